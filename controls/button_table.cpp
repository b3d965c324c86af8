/*
 * Holds the keypad as one constant table: for each button its number, control id, face, colour and
 * place, and where it has them the key it sends and its tooltip. The small constexpr helpers above
 * the table turn block, column and row into rectangles, so that a table row names a cell instead
 * of coordinates. The lookups at the end go from a control id to the table through an index that
 * the first lookup builds. They rely on the rows standing in number order without gaps, beginning
 * with 1.
 */
#include "controls/button_table.h"

#include <array>
#include <cstddef>

#include "controls/control_ids.h"

namespace corvala {

using namespace control;

namespace {

// Fixed face colours for groups of buttons; the command buttons, numbers 63 to 79, carry an empty
// optional instead. Each table row names its colour itself, so the block a button stands in does
// not decide it: the register block mixes recall, save and execute faces.
constexpr Rgb kNumberFace{255, 255, 255};
constexpr Rgb kOperatorFace{255, 239, 213};
constexpr Rgb kFunctionFace{230, 230, 250};
constexpr Rgb kExecuteFace{255, 165, 0};
constexpr Rgb kSizeFace{224, 255, 255};
constexpr Rgb kFontFace{255, 255, 0};
constexpr Rgb kPrecisionFace{192, 255, 62};
constexpr Rgb kRecallFace{240, 255, 240};
constexpr Rgb kSaveFace{255, 228, 225};

// The keypad: seven rows under the two fields, in blocks of one colour group each.
constexpr int kKeypadTop = 102;
// With the gap a row takes 33 units, so the seven rows start at 102, 135, 168, 201, 234, 267 and
// 300, and the last ends at 329. A change here moves every row but the first, in all blocks at
// once, because each cell's top is derived from it.
constexpr int kRowHeight = 29;
constexpr int kGap = 4;

// A group of equally wide columns that shares the keypad's rows. Only the left edge and the column
// width differ from block to block, which keeps rows aligned across the keypad. Columns and rows
// count from 0, and the caller keeps them within the block: column 3 of the number block would
// begin at 144 and reach into the operators.
struct Block {
    int left;
    int columnWidth;

    // The cell at (column, row), spanning columns and rows.
    constexpr Rect Cell(int column, int row, int columns = 1, int rows = 1) const {
        const int x = left + column * (columnWidth + kGap);
        const int y = kKeypadTop + row * (kRowHeight + kGap);
        // A span covers its cells and the gaps between them, hence one gap fewer than cells. SPACE
        // is Cell(1, 6, 2) of the number block: left 52, right 52 + 84 + 4 = 140, the right edge
        // of column 2. ENTER is Cell(0, 3, 1, 4) of the execute block: top 201, bottom 201 + 116 +
        // 12 = 329, the end of the last row. With a span of 1 the gap terms vanish.
        return {x, y, x + columns * columnWidth + (columns - 1) * kGap, y + rows * kRowHeight + (rows - 1) * kGap};
    }
    // One of two equal buttons of a row in a three-column block.
    constexpr Rect Half(int half, int row) const {
        // Three columns with two gaps are as wide as two halves with one gap, which gives this
        // formula. For the command block a half is (258 + 4) / 2 = 131, and 131 + 4 + 131 = 266
        // equals 3 * 86 + 8. The division is on whole numbers: an odd column width with this gap
        // would round down and leave the right half one unit short of the block's edge.
        const int width = (3 * columnWidth + kGap) / 2;
        const Rect cell = Cell(0, row);
        // half is 0 for the left button and 1 for the right one: in the command block they cover
        // 646 to 777 and 781 to 912.
        const int x = left + half * (width + kGap);
        return {x, cell.top, x + width, cell.bottom};
    }
};

// The blocks stand side by side, each beginning 10 units after the previous one ends. The number
// block has three columns and ends at 6 + 3 * 42 + 2 * 4 = 140, so the operators start at 150;
// their two columns end at 254, and the next block starts at 264. The left edges are plain numbers
// and not derived, so widening a column or adding one means moving every block to its right by
// hand.
constexpr Block kNumberBlock{6, 42};
constexpr Block kOperatorBlock{150, 50};
// A single column that two buttons fill: "=" spans rows 0 to 2, from 102 to 197, and ENTER rows 3
// to 6, from 201 to 329.
constexpr Block kExecuteBlock{264, 60};
constexpr Block kFunctionBlock{334, 50};
// Columns 0, 1 and 2 hold rca, sav and rcl, and the row is the register's number less 1, so sav4
// is Cell(1, 3). Row 6 is left for "<==" across the full width, 502 to 636.
constexpr Block kRegisterBlock{502, 42};
// The last column ends at 646 + 3 * 86 + 2 * 4 = 912, which is also where the "prec" buttons end,
// so keypad and upper buttons share one right edge. Rows 1, 2, 3 and 6 are made of halves, rows 0,
// 4 and 5 of three cells.
constexpr Block kCommandBlock{646, 86};
// "size", "font" and "prec" beside the two fields, one column per pair.
constexpr Rect Window(int column, int row) {
    // These buttons have a size of their own, 52 by 42. The columns start at 748, 804 and 860, and
    // the third ends at 912.
    const int x = 748 + column * (52 + kGap);
    // Row 0 covers 6 to 48 and holds the minus buttons, row 1 covers 54 to 96 and holds the plus
    // buttons. The lower row ends 6 units above the keypad's top of 102, so a third row would
    // overlap the keypad unless kKeypadTop moves too.
    const int y = 6 + row * (42 + 6);
    return {x, y, x + 52, y + 42};
}

// The three texts are kept apart because they can differ from each other and from the face. The
// button "*" has caption "x" and token "*"; "±" has caption "+-" and token "chs"; SPACE has a
// single blank as its token. Changing a face therefore leaves what the key sends untouched.
constexpr std::optional<KeypadKey> Key(TextView caption, TextView logName, TextView token) {
    return KeypadKey{caption, logName, token};
}
// Marks a button that sends no key. ENTER and the buttons from 57 on have it, and FindKeypadKey
// answers null for them.
constexpr std::optional<KeypadKey> kNoKey;

// row is a numbering of its own and follows neither the button number nor the table order: button
// 1 has row 41, and "Clear LB1", button 71, has row 1. Each row occurs once in the table, so a new
// tooltip needs a number that is not taken. English comes before German; the two parameters have
// the same type, so the compiler would not notice a swap.
constexpr std::optional<TooltipTexts> Tip(int row, TextView english, TextView german) {
    return TooltipTexts{row, english, german};
}
// Stands for a button without a tooltip: the digits 0 and 2 to 9, SPACE and the operators "+",
// "-", "*" and ":".
constexpr std::optional<TooltipTexts> kNoTooltip;

}  // namespace

// Captions as the buttons show them; "*" and "±" replace the "x" and "+-" of the keypad layout.
// "XOR" and the inverse trigonometric keys send the engine's internal names; "epw" sends its display
// name, which the token processor converts.
const std::array<ButtonSpec, kButtonCount> ButtonTable{{
    // Digits and number characters.
    {1, kSignMinus, u"-", kNumberFace, kNumberBlock.Cell(0, 4), Key(u"-", u"'-'", u"-"),
     Tip(41,
         u"Sign of negative numbers, e.g. -0.123; please don't mix up the minus sign with the minus "
         u"operator below",
         u"Vorzeichen negativer Zahlen, z.B. -0,123; bitte verwechseln Sie das Minuszeichen nicht mit dem "
         u"darunter liegenden Minusoperator")},
    {2, kDigit1, u"1", kNumberFace, kNumberBlock.Cell(0, 3), Key(u"1", u"'1'", u"1"), Tip(87, u"", u"")},
    {3, kDigit2, u"2", kNumberFace, kNumberBlock.Cell(1, 3), Key(u"2", u"'2'", u"2"), kNoTooltip},
    {4, kDigit3, u"3", kNumberFace, kNumberBlock.Cell(2, 3), Key(u"3", u"'3'", u"3"), kNoTooltip},
    {5, kDigit4, u"4", kNumberFace, kNumberBlock.Cell(0, 2), Key(u"4", u"'4'", u"4"), kNoTooltip},
    {6, kDigit5, u"5", kNumberFace, kNumberBlock.Cell(1, 2), Key(u"5", u"'5'", u"5"), kNoTooltip},
    {7, kDigit6, u"6", kNumberFace, kNumberBlock.Cell(2, 2), Key(u"6", u"'6'", u"6"), kNoTooltip},
    {8, kDigit7, u"7", kNumberFace, kNumberBlock.Cell(0, 1), Key(u"7", u"'7'", u"7"), kNoTooltip},
    {9, kDigit8, u"8", kNumberFace, kNumberBlock.Cell(1, 1), Key(u"8", u"'8'", u"8"), kNoTooltip},
    {10, kDigit9, u"9", kNumberFace, kNumberBlock.Cell(2, 1), Key(u"9", u"'9'", u"9"), kNoTooltip},
    {11, kDigit0, u"0", kNumberFace, kNumberBlock.Cell(1, 4), Key(u"0", u"'0'", u"0"), kNoTooltip},
    {12, kPoint, u".", kNumberFace, kNumberBlock.Cell(2, 4), Key(u".", u"'.'", u"."),
     Tip(72, u"Decimal point", u"Dezimalpunkt")},
    {13, kOpenBracket, u"(", kNumberFace, kNumberBlock.Cell(0, 0), Key(u"(", u"'('", u"("),
     Tip(73, u"Double-click sets two brackets around the input, e.g. 3 + 4 => double-click => (3 + 4)",
         u"Doppelklick setzt zwei Klammern um die Eingabe, z.B. 3 + 4 => Doppelklick => (3 + 4)")},
    {14, kCloseBracket, u")", kNumberFace, kNumberBlock.Cell(1, 0), Key(u")", u"')'", u")"),
     Tip(74, u"Double-click sets two brackets around the input, e.g. 3 + 4 => double-click => (3 + 4)",
         u"Doppelklick setzt zwei Klammern um die Eingabe, z.B. 3 + 4 => Doppelklick => (3 + 4)")},
    {15, kExponent, u"E", kNumberFace, kNumberBlock.Cell(2, 0), Key(u"E", u"'E'", u"E"),
     Tip(22,
         u"Applies the consecutive input as 10 power number, e.g. 1E6 => 1 * 10 power 6 = 1 million "
         u"or 8E-7 => 8 * 10 power -7",
         u"Verwendet den nachfolgenden Wert als Exponent, z.B. 1E6 => 1 * 10 hoch 6 = 1 Million oder 8E-7 "
         u"=> 8 * 10 hoch -7")},
    {16, kBinary, u"b", kNumberFace, kNumberBlock.Cell(0, 5), Key(u"b", u"'b'", u"b"),
     Tip(42, u"For binary input of numbers add an b in front of the number, e.g. b10110101",
         u"Für die binäre Eingabe von Zahlen bitte ein b vor die Zahl setzen, z.B. b10110101")},
    {17, kHex, u"h", kNumberFace, kNumberBlock.Cell(1, 5), Key(u"h", u"'h'", u"h"),
     Tip(43, u"For hexadecimal input of numbers add an h in front of the number, e.g. hA73F",
         u"Für die hexadezimale Eingabe von Zahlen bitt ein h vor die Zahl setzen, z.B. hA73F")},
    {18, kSpace, u"SPACE", kNumberFace, kNumberBlock.Cell(1, 6, 2), Key(u"SPACE", u"'SPACE'", u" "), kNoTooltip},
    {19, kPi, u"Pi", kNumberFace, kNumberBlock.Cell(0, 6), Key(u"Pi", u"'Pi'", u"Pi"),
     Tip(39, u"The circle number Pi = 3.14159", u"Die Kreiszahl Pi = 3.14159")},
    {20, kEuler, u"e", kNumberFace, kNumberBlock.Cell(2, 5), Key(u"e", u"'Euler e'", u"e"),
     Tip(40, u"The Euler constant 2.71828", u"Die Euler-Konstante 2.71828")},
    // Two-argument operators.
    {21, kMinus, u"-", kOperatorFace, kOperatorBlock.Cell(1, 0), Key(u"-", u"'-'", u"-"), kNoTooltip},
    {22, kPlus, u"+", kOperatorFace, kOperatorBlock.Cell(0, 0), Key(u"+", u"'+'", u"+"), kNoTooltip},
    {23, kTimes, u"*", kOperatorFace, kOperatorBlock.Cell(0, 1), Key(u"x", u"'*'", u"*"), kNoTooltip},
    {24, kDivide, u":", kOperatorFace, kOperatorBlock.Cell(1, 1), Key(u":", u"':'", u":"), kNoTooltip},
    {25, kBmi, u"BMI", kOperatorFace, kOperatorBlock.Cell(0, 4), Key(u"BMI", u"BMI'", u"BMI"),
     Tip(26, u"Calculates the Body Mass Index BMI, e.g. input 100 BMI 1.80 => 30.86",
         u"Berechnet den Body Mass Index BMI, z.B. Eingabe 100 BMI 1.80 => 30.86")},
    {26, kMag, u"MAG", kOperatorFace, kOperatorBlock.Cell(1, 4), Key(u"MAG", u"'MAG'", u"MAG"),
     Tip(27, u"Calculates the magnitude of a complex number, e.g. input 3 MAG 4 => 5 [(3² + 4²)sqrt]",
         u"Berechnet die Größe einer komplexen Zahl, z.B. Eingabe 3 MAG 4 => 5 [(3² + 4²)sqrt]")},
    {27, kPow, u"pow", kOperatorFace, kOperatorBlock.Cell(0, 2), Key(u"pow", u"'x power y'", u"pow"),
     Tip(23, u"Result = x power y", u"Ergebnis = x hoch y")},
    {28, kLog, u"log", kOperatorFace, kOperatorBlock.Cell(1, 2), Key(u"log", u"'x logarithm y'", u"log"),
     Tip(24,
         u"Result (exponent) = x logarithm y (base), e.g. 17 log 4 => 17 logarithm base 4 = "
         u"2.043731421 (exponent)",
         u"Ergebnis (Exponent)  = x Logarithmus y (Basis), z.B. 17 log 4 => 17 Logarithmus zur Basis 4 = "
         u"2.043731421 (Exponent)")},
    {29, kNthRoot, u"nrt", kOperatorFace, kOperatorBlock.Cell(0, 3), Key(u"nrt", u"'nth root of x'", u"nrt"),
     Tip(44, u"Result (base) = nth root of x, e.g. 7 nrt 17 = 1.498919872 (base pow 7 = 17)",
         u"Ergebnis (Basis) = n-te Wurzel von x, z.B. 7 nrt 17 = 1.498919872 (Basis hoch 7 = 17)")},
    {30, kMod, u"mod", kOperatorFace, kOperatorBlock.Cell(1, 3), Key(u"mod", u"'mod'", u"mod"),
     Tip(25, u"The modulo operator (delivers the remainder of a division), e.g. 7 mod 3 = 1",
         u"Der Modulo-Operator (liefert den Rest einer Division), z.B. 7 mod 3 = 1")},
    {31, kAnd, u"AND", kOperatorFace, kOperatorBlock.Cell(0, 5), Key(u"AND", u"'AND'", u"AND"),
     Tip(75, u"Logical AND: 3 AND 5 = 0b0011 AND 0b0101 = 0b0001 = 1",
         u"Logisches UND: 3 AND 5 = 0b0011 AND 0b0101 = 0b0001 = 1")},
    {32, kOr, u"OR", kOperatorFace, kOperatorBlock.Cell(1, 5), Key(u"OR", u"'OR'", u"OR"),
     Tip(76, u"Logical OR: 3 OR 5 = 0b0011 OR 0b0101 = 0b0111 = 7",
         u"Logisches ODER: 3 OR 5 = 0b0011 OR 0b0101 = 0b0111 = 7")},
    {33, kXor, u"XOR", kOperatorFace, kOperatorBlock.Cell(0, 6, 2), Key(u"XOR", u"'XOR'", u"xor"),
     Tip(77, u"Logical X-OR: 3 XOR 5 = 0b0011 XOR 0b0101 = 0b0100 = 4",
         u"Logisches X-ODER: 3 XOR 5 = 0b0011 XOR 0b0101 = 0b0100 = 4")},
    // One-argument functions.
    {34, kNot, u"NOT", kFunctionFace, kFunctionBlock.Cell(0, 6), Key(u"NOT", u"'NOT'", u"NOT"),
     Tip(78, u"Logical NOT: 3 NOT = 0b0011 NOT = 0b1100 = 12", u"Logisches NOT: 3 NOT = 0b0011 NOT = 0b1100 = 12")},
    {35, kTwosComplement, u"2CM", kFunctionFace, kFunctionBlock.Cell(1, 6), Key(u"2CM", u"'2's complement'", u"2CM"),
     Tip(45,
         u"The 2's complement of integer numbers: (Variable + 1) NOT, e.g. 3 2CM = 4 NOT = 0b0100 "
         u"NOT = 0b1011 = 11",
         u"Das 2er-Komplement von ganzen Zahlen: (Variable+1) NOT, z.B. 3 2CM = 4 NOT = 0b0100 NOT = "
         u"0b1011 = 11")},
    {36, kRound, u"rnd", kFunctionFace, kFunctionBlock.Cell(2, 6), Key(u"rnd", u"'round'", u"rnd"),
     Tip(46, u"Round: 0.54 rnd = 0.5; 0.55 rnd = 0.6; -0.54 rnd = -0.5; -0.55 rnd = -0.6;",
         u"Rundung: 0.54 rnd = 0.5; 0.55 rnd = 0.6; -0.54 rnd = -0.5; -0.55 rnd = -0.6;")},
    {37, kChangeSign, u"±", kFunctionFace, kFunctionBlock.Cell(2, 5), Key(u"+-", u"'change sign'", u"chs"),
     Tip(30, u"Changes the sign => converts a positive number into a negative and vice versa",
         u"Ändert das Vorzeichen => wandelt eine positive Zahl in eine negative um und umgekehrt")},
    {38, kReciprocal, u"1/x", kFunctionFace, kFunctionBlock.Cell(2, 3), Key(u"1/x", u"'1/x'", u"1dx"),
     Tip(31, u"1dx", u"1dx")},
    {39, kSqrt, u"sqrt", kFunctionFace, kFunctionBlock.Cell(0, 3), Key(u"sqrt", u"'sqrt'", u"sqrt"),
     Tip(32, u"Square root", u"Quadratwurzel")},
    {40, kSquare, u"pw2", kFunctionFace, kFunctionBlock.Cell(1, 3), Key(u"pw2", u"'x power 2'", u"pw2"),
     Tip(79, u"Input number power 2, e.g. 4 pw2 = 16", u"Eingegebene Zahl zum Quadrat, z.B. 4 pw2 = 16")},
    {41, kEPower, u"epw", kFunctionFace, kFunctionBlock.Cell(0, 4), Key(u"epw", u"'e power x'", u"epw"),
     Tip(33, u"The Euler number e = 2.71828 power the input number",
         u"Die Euler-Zahl e = 2.71828 hoch der eingegebenen Zahl")},
    {42, kTwoPower, u"2pw", kFunctionFace, kFunctionBlock.Cell(1, 4), Key(u"2pw", u"'2 power x'", u"2pw"),
     Tip(80, u"Base 2, i.e. 2 to the power of the number entered, e.g. 5 2pw = 2 to the power of 5 = 25",
         u"Basis 2, also 2 hoch der eingegebenen Zahl, z.B. 5 2pw = 2 hoch 5 = 25")},
    {43, kLog2, u"lg2", kFunctionFace, kFunctionBlock.Cell(0, 5), Key(u"lg2", u"'x logarithm 2'", u"lg2"),
     Tip(81,
         u"Result (exponent) = x logarithm to base 2, e.g. 17 lg2 => 17 logarithm to base 2 = "
         u"4.087462841 (exponent)",
         u"Ergebnis (Exponent) = x Logarithmus zur Basis 2, z.B. 17 lg2 => 17 Logarithmus zur Basis 2 = "
         u"4.087462841 (Exponent)")},
    {44, kLog10, u"lg10", kFunctionFace, kFunctionBlock.Cell(1, 5), Key(u"lg10", u"'x logarithm 10'", u"lg10"),
     Tip(82,
         u"Result (exponent) = x logarithm to base 10, e.g. 17 lg10 => 17 logarithm to base 10 = "
         u"1.230448921 (exponent)",
         u"Ergebnis (Exponent) = x Logarithmus zur Basis 10, z.B. 17 lg10 => 17 Logarithmus zur Basis 10 = "
         u"1.230448921 (Exponent)")},
    {45, kLn, u"ln", kFunctionFace, kFunctionBlock.Cell(2, 4), Key(u"ln", u"'ln'", u"ln"),
     Tip(34, u"Result (exponent) = Natural logarithm with base e (Euler number)",
         u"Ergebnis (Exponent) = Natürlicher Logarithmus zur Basis e (Eulerzahl)")},
    {46, kAbs, u"abs", kFunctionFace, kFunctionBlock.Cell(2, 2), Key(u"abs", u"'absolute'", u"abs"),
     Tip(47, u"The absolute value of a number, e.g. 123 abs = -123 abs = 123",
         u"Der Absolutwert einer Zahl, z.B. 123 abs = -123 abs = 123")},
    {47, kToRadian, u"2rd", kFunctionFace, kFunctionBlock.Cell(1, 2), Key(u"2rd", u"'to radian'", u"2rd"),
     Tip(48,
         u"2rd converts degree input into radian (radiant = partition of Pi; 360° = 2 Pi = "
         u"6.283185307)",
         u"2rd wandelt Gradeingaben in Bogenmaß (Radiant = Bruchteile von Pi; 360° = 2 Pi = 6.283185307)")},
    {48, kToDegree, u"2dg", kFunctionFace, kFunctionBlock.Cell(0, 2), Key(u"2dg", u"'to degree'", u"2dg"),
     Tip(35, u"2dg converts radian input (partition of Pi) into degrees (2 Pi = 6.283185307 => 360°)",
         u"2dg konvertiert Bogenmaßeingaben (Bruchteile von Pi) in Grad (2 Pi = 6.283185307 => 360°)")},
    {49, kArcSin, u"sin-1", kFunctionFace, kFunctionBlock.Cell(0, 1), Key(u"sin-1", u"'sin-1'", u"aSIN"),
     Tip(49, u"asin", u"asin")},
    {50, kArcCos, u"cos-1", kFunctionFace, kFunctionBlock.Cell(1, 1), Key(u"cos-1", u"'cos-1'", u"aCOS"),
     Tip(50, u"acos", u"acos")},
    {51, kArcTan, u"tan-1", kFunctionFace, kFunctionBlock.Cell(2, 1), Key(u"tan-1", u"'tan-1'", u"aTAN"),
     Tip(51, u"atan", u"atan")},
    {52, kSin, u"sin", kFunctionFace, kFunctionBlock.Cell(0, 0), Key(u"sin", u"'sin'", u"sin"),
     Tip(36, u"Input the value in degrees (or value 2dg sin)", u"Eingabe des Werts in Grad (oder Wert 2dg sin)")},
    {53, kCos, u"cos", kFunctionFace, kFunctionBlock.Cell(1, 0), Key(u"cos", u"'cos'", u"cos"),
     Tip(37, u"Input the value in degrees (or value 2dg cos)", u"Eingabe des Werts in Grad (oder Wert 2dg cos)")},
    {54, kTan, u"tan", kFunctionFace, kFunctionBlock.Cell(2, 0), Key(u"tan", u"'tan'", u"tan"),
     Tip(38, u"Input the value in degrees (or value 2dg tan)", u"Eingabe des Werts in Grad (oder Wert 2dg tan)")},
    // "=" and a tall ENTER.
    {55, kEnter, u"ENTER", kExecuteFace, kExecuteBlock.Cell(0, 3, 1, 4), kNoKey,
     Tip(83, u"Execute Input", u"Ausführung der Eingabe")},
    {56, kEquals, u"=", kExecuteFace, kExecuteBlock.Cell(0, 0, 1, 3), Key(u"=", u"'='", u"="),
     Tip(84, u"Execute Calculation", u"Ausführung der Berechnung")},
    // Window size, input font and precision beside the two fields.
    {57, kSizePlus, u"size+", kSizeFace, Window(0, 1), kNoKey,
     Tip(20, u"Increases the calculator window size by 10 %", u"Vergrößert das Taschenrechnerfenster um 10 %")},
    {58, kSizeMinus, u"size-", kSizeFace, Window(0, 0), kNoKey,
     Tip(19, u"Decreases the calculator window size by 10 %", u"Verkleinert das Taschenrechnerfenster um 10 %")},
    {59, kFontPlus, u"font+", kFontFace, Window(1, 1), kNoKey,
     Tip(15, u"Increases the font size in the user input field, if the maximum was not yet reached",
         u"Erhöht die Schriftgröße im Benutzer-Eingabefeld, falls das Maximum noch nicht erreicht wurde")},
    {60, kFontMinus, u"font-", kFontFace, Window(1, 0), kNoKey,
     Tip(16, u"Decreases the font size in the user input field, if the minimum was not yet reached",
         u"Verringert die Schriftgröße im Benutzer-Eingabefeld, falls das Minimum noch nicht erreicht wurde")},
    {61, kPrecPlus, u"prec+", kPrecisionFace, Window(2, 1), kNoKey,
     Tip(29, u"Increments the indicated float format results by one digit behind the decimal point",
         u"Erhöht die angezeigten Kommastellen von Ergebnissen im Float-Format um eine Stelle")},
    {62, kPrecMinus, u"prec-", kPrecisionFace, Window(2, 0), kNoKey,
     Tip(28, u"Decrements the indicated float format results by one digit behind the decimal point",
         u"Verringert die angezeigten Kommastellen von Ergebnissen im Float-Format um eine Stelle")},
    // Commands, their faces drawn from the palette.
    {63, kLanguage, u"E/G", std::nullopt, kCommandBlock.Half(1, 3), kNoKey,
     Tip(12, u"Toggles the output language between English and German",
         u"Ändert die Ausgabesprache von Englisch nach Deutsch und wieder zurück")},
    {64, kFormat, u"Fmt", std::nullopt, kCommandBlock.Half(1, 1), kNoKey,
     Tip(13,
         u"Formats the string in the user input field for better readability by adding or removing "
         u"spaces",
         u"Formatiert die Zeichenkette im Benutzer-Eingabefeld zur besseren Lesbarkeit durch Hinzufügen "
         u"oder Entfernen von Leerzeichen")},
    {65, kBack, u"back", std::nullopt, kCommandBlock.Cell(0, 0), kNoKey,
     Tip(7, u"Deletes the right-most character in the user input field",
         u"Löscht das rechte Zeichen im Benutzer-Eingabefeld")},
    {66, kDel, u"del", std::nullopt, kCommandBlock.Cell(1, 0), kNoKey,
     Tip(8, u"Deletes the left-most character in the user input field",
         u"Löscht das linke Zeichen im Benutzer-Eingabefeld")},
    {67, kCopyFormula, u"copy", std::nullopt, kCommandBlock.Half(0, 1), kNoKey,
     Tip(9, u"Copies the user input formula into the Windows clip-board",
         u"Kopiert den Inhalt des Benutzer-Eingabefelds in die Windows-Zwischenablage")},
    {68, kClear, u"clear", std::nullopt, kCommandBlock.Cell(2, 0), kNoKey,
     Tip(10, u"Clears the user input field", u"Löscht den Inhalt des Benutzereingabefelds")},
    {69, kBar, u"bar", std::nullopt, kCommandBlock.Half(1, 2), kNoKey,
     Tip(21, u"Forces a horizontal scrollbar in the result window",
         u"Erzwingt eine horizontale Bildlaufleiste im Ergebnisfenster")},
    {70, kCopyResult, u"copy", std::nullopt, kCommandBlock.Half(0, 2), kNoKey,
     Tip(11, u"Copies the result into the Windows clip-board", u"Kopiert das Ergebnis in die Windows-Zwischenablage")},
    {71, kClearLB1, u"Clear LB1", std::nullopt, kCommandBlock.Cell(0, 4), kNoKey,
     Tip(1, u"Clears the left list-box", u"Löscht den Inhalt der linken Listbox")},
    {72, kSaveLB1, u"Save-to-File", std::nullopt, kCommandBlock.Cell(1, 4), kNoKey,
     Tip(2, u"Saves the left list-box content in a file and opens it in the standard text editor",
         u"Speichert den Inhalt der linken Listbox in einer Datei und öffnet sie anschließend im Standard "
         u"Texteditor")},
    {73, kCopyLineLB1, u"Copy Line", std::nullopt, kCommandBlock.Cell(2, 4), kNoKey,
     Tip(3, u"Copies the selected LB1 line into the Windows clip-board",
         u"Kopiert die ausgewählte LB1-Zeile in die Windows-Zwischenablage")},
    {74, kClearAll, u"Clear All", std::nullopt, kCommandBlock.Half(0, 6), kNoKey,
     Tip(17, u"Clears user input, result and the content of both list-boxes",
         u"Löscht die Benutzereingaben, das Ergebnis und den Inhalt beider Listenboxen")},
    {75, kClearLB2, u"Clear LB2", std::nullopt, kCommandBlock.Cell(0, 5), kNoKey,
     Tip(4, u"Clears the right list-box", u"Löscht den Inhalt der rechten Listbox")},
    {76, kSaveLB2, u"Save-to-File", std::nullopt, kCommandBlock.Cell(1, 5), kNoKey,
     Tip(5, u"Saves the right list-box content in a file and opens it in the standard text editor",
         u"Speichert den Inhalt der rechten Listbox in einer Datei und öffnet sie anschließend im Standard "
         u"Texteditor")},
    {77, kCopyLineLB2, u"Copy Line", std::nullopt, kCommandBlock.Cell(2, 5), kNoKey,
     Tip(6, u"Copies the selected LB2 line into the Windows clip-board",
         u"Kopiert die ausgewählte LB2-Zeile in die Windows-Zwischenablage")},
    {78, kSaveAll, u"Save All", std::nullopt, kCommandBlock.Half(1, 6), kNoKey,
     Tip(18, u"Saves user input, result and the content of both list-boxes in a text-file and opens it",
         u"Speichert die Benutzereingaben, das Ergebnis und den Inhalt der beiden Listenboxen in einer "
         u"Textdatei und öffnet sie anschließend")},
    {79, kNumberBase, u"dec/hex/bin", std::nullopt, kCommandBlock.Half(0, 3), kNoKey,
     Tip(14, u"Toggles the indicated number format between dec => hex => bin",
         u"Schaltet das angegebene Zahlenformat zwischen dez => hex => bin um")},
    // Registers: automatic recall, save and manual recall in columns, "<==" across.
    {80, kRca1, u"rca1", kRecallFace, kRegisterBlock.Cell(0, 0), kNoKey,
     Tip(52, u"Recall automatically stored value 1", u"Abruf des automatisch gespeicherten Werts 1")},
    {81, kRca2, u"rca2", kRecallFace, kRegisterBlock.Cell(0, 1), kNoKey,
     Tip(53, u"Recall automatically stored value 2", u"Abruf des automatisch gespeicherten Werts 2")},
    {82, kRca3, u"rca3", kRecallFace, kRegisterBlock.Cell(0, 2), kNoKey,
     Tip(54, u"Recall automatically stored value 3", u"Abruf des automatisch gespeicherten Werts 3")},
    {83, kRca4, u"rca4", kRecallFace, kRegisterBlock.Cell(0, 3), kNoKey,
     Tip(55, u"Recall automatically stored value 4", u"Abruf des automatisch gespeicherten Werts 4")},
    {84, kRca5, u"rca5", kRecallFace, kRegisterBlock.Cell(0, 4), kNoKey,
     Tip(56, u"Recall automatically stored value 5", u"Abruf des automatisch gespeicherten Werts 5")},
    {85, kRca6, u"rca6", kRecallFace, kRegisterBlock.Cell(0, 5), kNoKey,
     Tip(57, u"Recall automatically stored value 6", u"Abruf des automatisch gespeicherten Werts 6")},
    {86, kSav1, u"sav1", kSaveFace, kRegisterBlock.Cell(1, 0), kNoKey,
     Tip(58, u"Save current result as value 1", u"Speichere das aktuelle Ergebnis als Wert 1")},
    {87, kSav2, u"sav2", kSaveFace, kRegisterBlock.Cell(1, 1), kNoKey,
     Tip(59, u"Save current result as value 2", u"Speichere das aktuelle Ergebnis als Wert 2")},
    {88, kSav3, u"sav3", kSaveFace, kRegisterBlock.Cell(1, 2), kNoKey,
     Tip(60, u"Save current result as value 3", u"Speichere das aktuelle Ergebnis als Wert 3")},
    {89, kSav4, u"sav4", kSaveFace, kRegisterBlock.Cell(1, 3), kNoKey,
     Tip(61, u"Save current result as value 4", u"Speichere das aktuelle Ergebnis als Wert 4")},
    {90, kSav5, u"sav5", kSaveFace, kRegisterBlock.Cell(1, 4), kNoKey,
     Tip(62, u"Save current result as value 5", u"Speichere das aktuelle Ergebnis als Wert 5")},
    {91, kSav6, u"sav6", kSaveFace, kRegisterBlock.Cell(1, 5), kNoKey,
     Tip(63, u"Save current result as value 6", u"Speichere das aktuelle Ergebnis als Wert 6")},
    {92, kRcl1, u"rcl1", kRecallFace, kRegisterBlock.Cell(2, 0), kNoKey,
     Tip(64, u"Recall manually stored value 1", u"Abruf des manuell gespeicherten Werts 1")},
    {93, kRcl2, u"rcl2", kRecallFace, kRegisterBlock.Cell(2, 1), kNoKey,
     Tip(65, u"Recall manually stored value 2", u"Abruf des manuell gespeicherten Werts 2")},
    {94, kRcl3, u"rcl3", kRecallFace, kRegisterBlock.Cell(2, 2), kNoKey,
     Tip(66, u"Recall manually stored value 3", u"Abruf des manuell gespeicherten Werts 3")},
    {95, kRcl4, u"rcl4", kRecallFace, kRegisterBlock.Cell(2, 3), kNoKey,
     Tip(67, u"Recall manually stored value 4", u"Abruf des manuell gespeicherten Werts 4")},
    {96, kRcl5, u"rcl5", kRecallFace, kRegisterBlock.Cell(2, 4), kNoKey,
     Tip(68, u"Recall manually stored value 5", u"Abruf des manuell gespeicherten Werts 5")},
    {97, kRcl6, u"rcl6", kRecallFace, kRegisterBlock.Cell(2, 5), kNoKey,
     Tip(69, u"Recall manually stored value 6", u"Abruf des manuell gespeicherten Werts 6")},
    {98, kCopyResultToInput, u"<==", kExecuteFace, kRegisterBlock.Cell(0, 6, 3), kNoKey,
     Tip(70, u"Replace user input by the current result", u"Ersetze die Benutzereingabe duch das aktuelle Ergebnis")},
}};

// The list holds 22 colours, and kRandomPaletteSize has to agree with it: a smaller size does not
// compile, while a larger one does and fills the rest with default-made entries. Some colours
// equal fixed faces above, for example {240, 255, 240} the recall face and {255, 228, 225} the
// save face, so a colour taken from here does not by itself tell which group a button belongs to.
const std::array<Rgb, kRandomPaletteSize> RandomPalette{{
    {138, 43, 226},  {127, 255, 212}, {0, 255, 255},   {255, 193, 193}, {245, 245, 220}, {255, 211, 155},
    {151, 255, 255}, {255, 255, 255}, {202, 255, 112}, {173, 255, 47},  {0, 255, 0},     {255, 127, 0},
    {240, 255, 240}, {255, 228, 225}, {255, 240, 245}, {255, 187, 255}, {255, 222, 173}, {255, 255, 240},
    {255, 245, 238}, {255, 250, 205}, {255, 239, 213}, {255, 215, 0},
}};

// Looks up a button by control id in constant time instead of walking the 98 rows. The answer
// points into ButtonTable itself, so it stays valid as long as the table does and the caller must
// not delete it. Null means that the id lies outside the control range or belongs to a control
// that is no button.
const ButtonSpec* FindButton(int controlId) {
    // Each control id's button number, 0 for the other controls, made once: every click asks.
    static const std::array<int, control::kControlCount> numbers = [] {
        // The braces set every entry to 0 first, and 0 can serve as "no button" because button
        // numbers begin at 1. The language runs this initialiser once, on the first call, and
        // other threads that arrive meanwhile wait for it.
        std::array<int, control::kControlCount> table{};
        for (const ButtonSpec& button : ButtonTable) {
            // The slot is the id's distance from the first control id, the same sum that the
            // lookup makes below. The write relies on every id in the table lying within the
            // control range, and on no two rows sharing an id: the later would overwrite the
            // earlier, which could then no longer be found.
            table[static_cast<std::size_t>(button.controlId - control::kFirstControlId)] = button.number;
        }
        return table;
    }();
    const auto index = static_cast<std::size_t>(controlId - control::kFirstControlId);
    // The order of the tests matters: both range checks come before numbers[index], and || stops
    // at the first that holds, so the array is not read outside its bounds. The last test sorts
    // out ids that are in range but belong to no button.
    if (controlId < control::kFirstControlId || index >= numbers.size() || numbers[index] == 0) {
        return nullptr;
    }
    // Numbers start at 1 and positions at 0: the key "7" is button 8 at position 7, ENTER is
    // button 55 at position 54. This holds only while each row's number is its position plus 1, so
    // a row inserted in the middle or two rows swapped without renumbering would make ids find the
    // wrong button, without any error.
    return &ButtonTable[static_cast<std::size_t>(numbers[index] - 1)];
}

// 0 stands for "no button" and cannot be mistaken for one, as the table starts at 1: kEquals gives
// 56, an id that is not in the table gives 0.
int ButtonNumberOfId(int controlId) {
    const ButtonSpec* button = FindButton(controlId);
    return button == nullptr ? 0 : button->number;
}

// Narrows FindButton to buttons that send a key, the numbers 1 to 54 and 56, so a caller that gets
// a pointer can read its key without testing the optional again. Null covers two cases alike, no
// button and a button without a key: kEnter gives null although FindButton finds it, kEquals gives
// its row.
const ButtonSpec* FindKeypadKey(int controlId) {
    const ButtonSpec* button = FindButton(controlId);
    return button != nullptr && button->key ? button : nullptr;
}

}  // namespace corvala
