#include "controls/button_table.h"

#include <algorithm>

#include "controls/control_ids.h"

namespace corvala {

using namespace control;

namespace {

constexpr Rgb kNumberFace{255, 255, 255};
constexpr Rgb kOperatorFace{255, 239, 213};
constexpr Rgb kFunctionFace{230, 230, 250};
constexpr Rgb kExecuteFace{255, 165, 0};
constexpr Rgb kSizeFace{224, 255, 255};
constexpr Rgb kFontFace{255, 255, 0};
constexpr Rgb kPrecisionFace{192, 255, 62};
constexpr Rgb kRecallFace{240, 255, 240};
constexpr Rgb kSaveFace{255, 228, 225};

}  // namespace

// Captions as the buttons show them; "*" and "±" replace the "x" and "+-" of the keypad layout.
const std::array<ButtonSpec, kButtonCount> ButtonTable{{
    {1, kSignMinus, u"-", kNumberFace},
    {2, kDigit1, u"1", kNumberFace},
    {3, kDigit2, u"2", kNumberFace},
    {4, kDigit3, u"3", kNumberFace},
    {5, kDigit4, u"4", kNumberFace},
    {6, kDigit5, u"5", kNumberFace},
    {7, kDigit6, u"6", kNumberFace},
    {8, kDigit7, u"7", kNumberFace},
    {9, kDigit8, u"8", kNumberFace},
    {10, kDigit9, u"9", kNumberFace},
    {11, kDigit0, u"0", kNumberFace},
    {12, kPoint, u".", kNumberFace},
    {13, kOpenBracket, u"(", kNumberFace},
    {14, kCloseBracket, u")", kNumberFace},
    {15, kExponent, u"E", kNumberFace},
    {16, kBinary, u"b", kNumberFace},
    {17, kHex, u"h", kNumberFace},
    {18, kSpace, u"SPACE", kNumberFace},
    {19, kPi, u"Pi", kNumberFace},
    {20, kEuler, u"e", kNumberFace},
    {21, kMinus, u"-", kOperatorFace},
    {22, kPlus, u"+", kOperatorFace},
    {23, kTimes, u"*", kOperatorFace},
    {24, kDivide, u":", kOperatorFace},
    {25, kBmi, u"BMI", kOperatorFace},
    {26, kMag, u"MAG", kOperatorFace},
    {27, kPow, u"pow", kOperatorFace},
    {28, kLog, u"log", kOperatorFace},
    {29, kNthRoot, u"nrt", kOperatorFace},
    {30, kMod, u"mod", kOperatorFace},
    {31, kAnd, u"AND", kOperatorFace},
    {32, kOr, u"OR", kOperatorFace},
    {33, kXor, u"XOR", kOperatorFace},
    {34, kNot, u"NOT", kFunctionFace},
    {35, kTwosComplement, u"2CM", kFunctionFace},
    {36, kRound, u"rnd", kFunctionFace},
    {37, kChangeSign, u"±", kFunctionFace},
    {38, kReciprocal, u"1/x", kFunctionFace},
    {39, kSqrt, u"sqrt", kFunctionFace},
    {40, kSquare, u"pw2", kFunctionFace},
    {41, kEPower, u"epw", kFunctionFace},
    {42, kTwoPower, u"2pw", kFunctionFace},
    {43, kLog2, u"lg2", kFunctionFace},
    {44, kLog10, u"lg10", kFunctionFace},
    {45, kLn, u"ln", kFunctionFace},
    {46, kAbs, u"abs", kFunctionFace},
    {47, kToRadian, u"2rd", kFunctionFace},
    {48, kToDegree, u"2dg", kFunctionFace},
    {49, kArcSin, u"sin-1", kFunctionFace},
    {50, kArcCos, u"cos-1", kFunctionFace},
    {51, kArcTan, u"tan-1", kFunctionFace},
    {52, kSin, u"sin", kFunctionFace},
    {53, kCos, u"cos", kFunctionFace},
    {54, kTan, u"tan", kFunctionFace},
    {55, kEnter, u"ENTER", kExecuteFace},
    {56, kEquals, u"=", kExecuteFace},
    {57, kSizePlus, u"size+", kSizeFace},
    {58, kSizeMinus, u"size-", kSizeFace},
    {59, kFontPlus, u"font+", kFontFace},
    {60, kFontMinus, u"font-", kFontFace},
    {61, kPrecPlus, u"prec+", kPrecisionFace},
    {62, kPrecMinus, u"prec-", kPrecisionFace},
    {63, kLanguage, u"E/G", std::nullopt},
    {64, kFormat, u"Fmt", std::nullopt},
    {65, kBack, u"back", std::nullopt},
    {66, kDel, u"del", std::nullopt},
    {67, kCopyFormula, u"copy", std::nullopt},
    {68, kClear, u"clear", std::nullopt},
    {69, kBar, u"bar", std::nullopt},
    {70, kCopyResult, u"copy", std::nullopt},
    {71, kClearLB1, u"Clear LB1", std::nullopt},
    {72, kSaveLB1, u"Save-to-File", std::nullopt},
    {73, kCopyLineLB1, u"Copy Line", std::nullopt},
    {74, kClearAll, u"Clear All", std::nullopt},
    {75, kClearLB2, u"Clear LB2", std::nullopt},
    {76, kSaveLB2, u"Save-to-File", std::nullopt},
    {77, kCopyLineLB2, u"Copy Line", std::nullopt},
    {78, kSaveAll, u"Save All", std::nullopt},
    {79, kNumberBase, u"dec/hex/bin", std::nullopt},
    {80, kRca1, u"rca1", kRecallFace},
    {81, kRca2, u"rca2", kRecallFace},
    {82, kRca3, u"rca3", kRecallFace},
    {83, kRca4, u"rca4", kRecallFace},
    {84, kRca5, u"rca5", kRecallFace},
    {85, kRca6, u"rca6", kRecallFace},
    {86, kSav1, u"sav1", kSaveFace},
    {87, kSav2, u"sav2", kSaveFace},
    {88, kSav3, u"sav3", kSaveFace},
    {89, kSav4, u"sav4", kSaveFace},
    {90, kSav5, u"sav5", kSaveFace},
    {91, kSav6, u"sav6", kSaveFace},
    {92, kRcl1, u"rcl1", kRecallFace},
    {93, kRcl2, u"rcl2", kRecallFace},
    {94, kRcl3, u"rcl3", kRecallFace},
    {95, kRcl4, u"rcl4", kRecallFace},
    {96, kRcl5, u"rcl5", kRecallFace},
    {97, kRcl6, u"rcl6", kRecallFace},
    {98, kCopyResultToInput, u"<==", kExecuteFace},
}};

const std::array<Rgb, kRandomPaletteSize> RandomPalette{{
    {138, 43, 226},  {127, 255, 212}, {0, 255, 255},   {255, 193, 193}, {245, 245, 220}, {255, 211, 155},
    {151, 255, 255}, {255, 255, 255}, {202, 255, 112}, {173, 255, 47},  {0, 255, 0},     {255, 127, 0},
    {240, 255, 240}, {255, 228, 225}, {255, 240, 245}, {255, 187, 255}, {255, 222, 173}, {255, 255, 240},
    {255, 245, 238}, {255, 250, 205}, {255, 239, 213}, {255, 215, 0},
}};

int ButtonNumberOfId(int controlId) {
    const auto button = std::find_if(ButtonTable.begin(), ButtonTable.end(),
                                     [controlId](const ButtonSpec& entry) { return entry.controlId == controlId; });
    return button == ButtonTable.end() ? 0 : button->number;
}

}  // namespace corvala
