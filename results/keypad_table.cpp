/*
 * Holds the fixed table of keypad keys and finds a row by its control id. A row pairs the id with
 * a label, a quoted name, a number and the text the key sends, and label and sent text may differ:
 * "x" sends "*" and "+-" sends "chs". Labels are not unique, since 1031 and 1074 both show and
 * send "-", so the id is the only column to search by. The ids have gaps, and the numbers in the
 * fourth column do not follow the row order, so neither can be computed from a row's position.
 */
#include "results/keypad_table.h"

#include <algorithm>

namespace corvala {

// "XOR" and the inverse trigonometric keys send the engine's internal names; "epw" sends its display
// name, which the token processor converts.
const std::array<KeypadKey, kKeypadKeyCount> KeypadTable{{
    {1000, u"1", u"'1'", 2, u"1"},
    {1002, u"2", u"'2'", 3, u"2"},
    {1003, u"3", u"'3'", 4, u"3"},
    {1004, u"4", u"'4'", 5, u"4"},
    {1005, u"5", u"'5'", 6, u"5"},
    {1006, u"6", u"'6'", 7, u"6"},
    {1007, u"7", u"'7'", 8, u"7"},
    {1008, u"8", u"'8'", 9, u"8"},
    {1009, u"9", u"'9'", 10, u"9"},
    {1010, u"0", u"'0'", 11, u"0"},
    {1011, u".", u"'.'", 12, u"."},
    {1012, u"(", u"'('", 13, u"("},
    {1013, u")", u"')'", 14, u")"},
    {1014, u"E", u"'E'", 15, u"E"},
    {1019, u"SPACE", u"'SPACE'", 18, u" "},
    {1020, u"=", u"'='", 56, u"="},
    {1030, u"+", u"'+'", 22, u"+"},
    {1031, u"-", u"'-'", 21, u"-"},
    {1032, u"x", u"'*'", 23, u"*"},
    {1033, u":", u"':'", 24, u":"},
    {1034, u"pow", u"'x power y'", 27, u"pow"},
    {1035, u"log", u"'x logarithm y'", 28, u"log"},
    {1036, u"mod", u"'mod'", 30, u"mod"},
    {1037, u"AND", u"'AND'", 31, u"AND"},
    {1038, u"OR", u"'OR'", 32, u"OR"},
    {1039, u"XOR", u"'XOR'", 33, u"xor"},
    {1040, u"NOT", u"'NOT'", 34, u"NOT"},
    {1041, u"BMI", u"BMI'", 25, u"BMI"},
    {1042, u"MAG", u"'MAG'", 26, u"MAG"},
    {1045, u"+-", u"'change sign'", 37, u"chs"},
    {1046, u"1/x", u"'1/x'", 38, u"1dx"},
    {1047, u"sqrt", u"'sqrt'", 39, u"sqrt"},
    {1048, u"pw2", u"'x power 2'", 40, u"pw2"},
    {1049, u"epw", u"'e power x'", 41, u"epw"},
    {1050, u"2pw", u"'2 power x'", 42, u"2pw"},
    {1051, u"lg2", u"'x logarithm 2'", 43, u"lg2"},
    {1052, u"lg10", u"'x logarithm 10'", 44, u"lg10"},
    {1053, u"ln", u"'ln'", 45, u"ln"},
    {1054, u"2dg", u"'to degree'", 48, u"2dg"},
    {1055, u"sin", u"'sin'", 52, u"sin"},
    {1056, u"cos", u"'cos'", 53, u"cos"},
    {1057, u"tan", u"'tan'", 54, u"tan"},
    {1058, u"Pi", u"'Pi'", 19, u"Pi"},
    {1059, u"e", u"'Euler e'", 20, u"e"},
    {1074, u"-", u"'-'", 1, u"-"},
    {1075, u"b", u"'b'", 16, u"b"},
    {1076, u"h", u"'h'", 17, u"h"},
    {1077, u"nrt", u"'nth root of x'", 29, u"nrt"},
    {1078, u"2CM", u"'2's complement'", 35, u"2CM"},
    {1079, u"rnd", u"'round'", 36, u"rnd"},
    {1080, u"abs", u"'absolute'", 46, u"abs"},
    {1081, u"2rd", u"'to radian'", 47, u"2rd"},
    {1082, u"sin-1", u"'sin-1'", 49, u"aSIN"},
    {1083, u"cos-1", u"'cos-1'", 50, u"aCOS"},
    {1084, u"tan-1", u"'tan-1'", 51, u"aTAN"},
}};

// Searches from the front, so the order of the rows does not matter, but ids must be unique: of
// two equal ids only the first would be found. The pointer leads into the table itself and stays
// valid, and the caller must not free it.
const KeypadKey* FindKeypadKey(int controlId) {
    const auto key = std::find_if(KeypadTable.begin(), KeypadTable.end(),
                                  [controlId](const KeypadKey& k) { return k.controlId == controlId; });
    // An id without a row, such as 1001, gives null, which callers have to check.
    return key == KeypadTable.end() ? nullptr : &*key;
}

}  // namespace corvala
