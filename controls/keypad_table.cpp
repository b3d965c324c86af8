/*
 * Maps a keypad button's control id to the texts and the button number that belong to it. The
 * table is constant, and FindKeypadKey searches it by control id and hands out a pointer to the
 * matching record. Caption, log name and token are separate because they can differ: the key with
 * caption "+-" is logged as 'change sign' and sends "chs". The records do not follow the button
 * numbers, so a position here says nothing about a position in ButtonTable: the first record,
 * digit 1, has button number 2.
 */
#include "controls/keypad_table.h"

#include <algorithm>

#include "controls/control_ids.h"

namespace corvala {

using namespace control;

// "XOR" and the inverse trigonometric keys send the engine's internal names; "epw" sends its display
// name, which the token processor converts.
const std::array<KeypadKey, kKeypadKeyCount> KeypadTable{{
    {kDigit1, u"1", u"'1'", 2, u"1"},
    {kDigit2, u"2", u"'2'", 3, u"2"},
    {kDigit3, u"3", u"'3'", 4, u"3"},
    {kDigit4, u"4", u"'4'", 5, u"4"},
    {kDigit5, u"5", u"'5'", 6, u"5"},
    {kDigit6, u"6", u"'6'", 7, u"6"},
    {kDigit7, u"7", u"'7'", 8, u"7"},
    {kDigit8, u"8", u"'8'", 9, u"8"},
    {kDigit9, u"9", u"'9'", 10, u"9"},
    {kDigit0, u"0", u"'0'", 11, u"0"},
    {kPoint, u".", u"'.'", 12, u"."},
    {kOpenBracket, u"(", u"'('", 13, u"("},
    {kCloseBracket, u")", u"')'", 14, u")"},
    {kExponent, u"E", u"'E'", 15, u"E"},
    {kSpace, u"SPACE", u"'SPACE'", 18, u" "},
    {kEquals, u"=", u"'='", 56, u"="},
    {kPlus, u"+", u"'+'", 22, u"+"},
    {kMinus, u"-", u"'-'", 21, u"-"},
    {kTimes, u"x", u"'*'", 23, u"*"},
    {kDivide, u":", u"':'", 24, u":"},
    {kPow, u"pow", u"'x power y'", 27, u"pow"},
    {kLog, u"log", u"'x logarithm y'", 28, u"log"},
    {kMod, u"mod", u"'mod'", 30, u"mod"},
    {kAnd, u"AND", u"'AND'", 31, u"AND"},
    {kOr, u"OR", u"'OR'", 32, u"OR"},
    {kXor, u"XOR", u"'XOR'", 33, u"xor"},
    {kNot, u"NOT", u"'NOT'", 34, u"NOT"},
    {kBmi, u"BMI", u"BMI'", 25, u"BMI"},
    {kMag, u"MAG", u"'MAG'", 26, u"MAG"},
    {kChangeSign, u"+-", u"'change sign'", 37, u"chs"},
    {kReciprocal, u"1/x", u"'1/x'", 38, u"1dx"},
    {kSqrt, u"sqrt", u"'sqrt'", 39, u"sqrt"},
    {kSquare, u"pw2", u"'x power 2'", 40, u"pw2"},
    {kEPower, u"epw", u"'e power x'", 41, u"epw"},
    {kTwoPower, u"2pw", u"'2 power x'", 42, u"2pw"},
    {kLog2, u"lg2", u"'x logarithm 2'", 43, u"lg2"},
    {kLog10, u"lg10", u"'x logarithm 10'", 44, u"lg10"},
    {kLn, u"ln", u"'ln'", 45, u"ln"},
    {kToDegree, u"2dg", u"'to degree'", 48, u"2dg"},
    {kSin, u"sin", u"'sin'", 52, u"sin"},
    {kCos, u"cos", u"'cos'", 53, u"cos"},
    {kTan, u"tan", u"'tan'", 54, u"tan"},
    {kPi, u"Pi", u"'Pi'", 19, u"Pi"},
    {kEuler, u"e", u"'Euler e'", 20, u"e"},
    {kSignMinus, u"-", u"'-'", 1, u"-"},
    {kBinary, u"b", u"'b'", 16, u"b"},
    {kHex, u"h", u"'h'", 17, u"h"},
    {kNthRoot, u"nrt", u"'nth root of x'", 29, u"nrt"},
    {kTwosComplement, u"2CM", u"'2's complement'", 35, u"2CM"},
    {kRound, u"rnd", u"'round'", 36, u"rnd"},
    {kAbs, u"abs", u"'absolute'", 46, u"abs"},
    {kToRadian, u"2rd", u"'to radian'", 47, u"2rd"},
    {kArcSin, u"sin-1", u"'sin-1'", 49, u"aSIN"},
    {kArcCos, u"cos-1", u"'cos-1'", 50, u"aCOS"},
    {kArcTan, u"tan-1", u"'tan-1'", 51, u"aTAN"},
}};

// The control id is the only safe search key, since two records, kMinus and kSignMinus, share
// caption, log name and token and differ only in id and button number.
const KeypadKey* FindKeypadKey(int controlId) {
    // A linear search that stops at the first match, so a second record with the same control id
    // would never be found.
    const auto key = std::find_if(KeypadTable.begin(), KeypadTable.end(),
                                  [controlId](const KeypadKey& k) { return k.controlId == controlId; });
    // The pointer leads into the constant table itself, so it stays valid while the program runs
    // and the caller must not free it.
    return key == KeypadTable.end() ? nullptr : &*key;
}

}  // namespace corvala
