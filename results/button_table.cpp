/*
 * Holds the fixed data of the calculator's buttons and the lookup from a control id to a button
 * number. Each row ties a number to a control id, a caption and an optional face colour. The rows
 * stand in number order from 1 to 98, so button n is at index n - 1, and a new row must keep that
 * order. Captions are not unique: "copy", "Copy Line", "Save-to-File" and "-" each occur twice, so
 * only the number or the control id identifies a button.
 */
#include "results/button_table.h"

#include <algorithm>

namespace corvala {

namespace {

// Shared by rows 1 to 20, which include a "-" with id 1074; the "-" of row 21 has id 1031 and the
// operator colour.
constexpr Rgb kNumberFace{255, 255, 255};
constexpr Rgb kOperatorFace{255, 239, 213};
// Rows 34 to 54 use it. NOT is among them, while AND, OR and XOR carry the operator colour.
constexpr Rgb kFunctionFace{230, 230, 250};
// Used by ENTER, "=" and "<==", which stand apart in the table as rows 55, 56 and 98. Rows 63 to
// 79 have no colour at all, so code that reads a face must handle an empty value.
constexpr Rgb kExecuteFace{255, 165, 0};
constexpr Rgb kSizeFace{224, 255, 255};
constexpr Rgb kFontFace{255, 255, 0};
constexpr Rgb kPrecisionFace{192, 255, 62};
// Covers both the "rca" rows 80 to 85 and the "rcl" rows 92 to 97, with the "sav" rows and their
// own colour between them.
constexpr Rgb kRecallFace{240, 255, 240};
constexpr Rgb kSaveFace{255, 228, 225};

}  // namespace

// Captions as the buttons show them; "*" and "±" replace the "x" and "+-" of the keypad layout.
const std::array<ButtonSpec, kButtonCount> ButtonTable{{
    {1, 1074, u"-", kNumberFace},
    {2, 1000, u"1", kNumberFace},
    {3, 1002, u"2", kNumberFace},
    {4, 1003, u"3", kNumberFace},
    {5, 1004, u"4", kNumberFace},
    {6, 1005, u"5", kNumberFace},
    {7, 1006, u"6", kNumberFace},
    {8, 1007, u"7", kNumberFace},
    {9, 1008, u"8", kNumberFace},
    {10, 1009, u"9", kNumberFace},
    {11, 1010, u"0", kNumberFace},
    {12, 1011, u".", kNumberFace},
    {13, 1012, u"(", kNumberFace},
    {14, 1013, u")", kNumberFace},
    {15, 1014, u"E", kNumberFace},
    {16, 1075, u"b", kNumberFace},
    {17, 1076, u"h", kNumberFace},
    {18, 1019, u"SPACE", kNumberFace},
    {19, 1058, u"Pi", kNumberFace},
    {20, 1059, u"e", kNumberFace},
    {21, 1031, u"-", kOperatorFace},
    {22, 1030, u"+", kOperatorFace},
    {23, 1032, u"*", kOperatorFace},
    {24, 1033, u":", kOperatorFace},
    {25, 1041, u"BMI", kOperatorFace},
    {26, 1042, u"MAG", kOperatorFace},
    {27, 1034, u"pow", kOperatorFace},
    {28, 1035, u"log", kOperatorFace},
    {29, 1077, u"nrt", kOperatorFace},
    {30, 1036, u"mod", kOperatorFace},
    {31, 1037, u"AND", kOperatorFace},
    {32, 1038, u"OR", kOperatorFace},
    {33, 1039, u"XOR", kOperatorFace},
    {34, 1040, u"NOT", kFunctionFace},
    {35, 1078, u"2CM", kFunctionFace},
    {36, 1079, u"rnd", kFunctionFace},
    {37, 1045, u"±", kFunctionFace},
    {38, 1046, u"1/x", kFunctionFace},
    {39, 1047, u"sqrt", kFunctionFace},
    {40, 1048, u"pw2", kFunctionFace},
    {41, 1049, u"epw", kFunctionFace},
    {42, 1050, u"2pw", kFunctionFace},
    {43, 1051, u"lg2", kFunctionFace},
    {44, 1052, u"lg10", kFunctionFace},
    {45, 1053, u"ln", kFunctionFace},
    {46, 1080, u"abs", kFunctionFace},
    {47, 1081, u"2rd", kFunctionFace},
    {48, 1054, u"2dg", kFunctionFace},
    {49, 1082, u"sin-1", kFunctionFace},
    {50, 1083, u"cos-1", kFunctionFace},
    {51, 1084, u"tan-1", kFunctionFace},
    {52, 1055, u"sin", kFunctionFace},
    {53, 1056, u"cos", kFunctionFace},
    {54, 1057, u"tan", kFunctionFace},
    {55, 1068, u"ENTER", kExecuteFace},
    {56, 1020, u"=", kExecuteFace},
    {57, 1094, u"size+", kSizeFace},
    {58, 1093, u"size-", kSizeFace},
    {59, 1072, u"font+", kFontFace},
    {60, 1073, u"font-", kFontFace},
    {61, 1044, u"prec+", kPrecisionFace},
    {62, 1043, u"prec-", kPrecisionFace},
    {63, 1066, u"E/G", std::nullopt},
    {64, 1067, u"Fmt", std::nullopt},
    {65, 1024, u"back", std::nullopt},
    {66, 1023, u"del", std::nullopt},
    {67, 1065, u"copy", std::nullopt},
    {68, 1022, u"clear", std::nullopt},
    {69, 1095, u"bar", std::nullopt},
    {70, 1025, u"copy", std::nullopt},
    {71, 1015, u"Clear LB1", std::nullopt},
    {72, 1063, u"Save-to-File", std::nullopt},
    {73, 1027, u"Copy Line", std::nullopt},
    {74, 1085, u"Clear All", std::nullopt},
    {75, 1021, u"Clear LB2", std::nullopt},
    {76, 1026, u"Save-to-File", std::nullopt},
    {77, 1064, u"Copy Line", std::nullopt},
    {78, 1086, u"Save All", std::nullopt},
    {79, 1070, u"dec/hex/bin", std::nullopt},
    {80, 1097, u"rca1", kRecallFace},
    {81, 1098, u"rca2", kRecallFace},
    {82, 1099, u"rca3", kRecallFace},
    {83, 1100, u"rca4", kRecallFace},
    {84, 1101, u"rca5", kRecallFace},
    {85, 1102, u"rca6", kRecallFace},
    {86, 1103, u"sav1", kSaveFace},
    {87, 1104, u"sav2", kSaveFace},
    {88, 1105, u"sav3", kSaveFace},
    {89, 1106, u"sav4", kSaveFace},
    {90, 1107, u"sav5", kSaveFace},
    {91, 1108, u"sav6", kSaveFace},
    {92, 1109, u"rcl1", kRecallFace},
    {93, 1110, u"rcl2", kRecallFace},
    {94, 1111, u"rcl3", kRecallFace},
    {95, 1112, u"rcl4", kRecallFace},
    {96, 1113, u"rcl5", kRecallFace},
    {97, 1114, u"rcl6", kRecallFace},
    {98, 1115, u"<==", kExecuteFace},
}};

// Some entries equal fixed faces, such as {255, 239, 213} for operators and {255, 255, 255} for
// numbers, so a colour from here does not tell a button's group. The list has 22 entries; more
// than kRandomPaletteSize would not compile, but fewer would compile and leave default colours at
// the end.
const std::array<Rgb, kRandomPaletteSize> RandomPalette{{
    {138, 43, 226},
    {127, 255, 212},
    {0, 255, 255},
    {255, 193, 193},
    {245, 245, 220},
    {255, 211, 155},
    {151, 255, 255},
    {255, 255, 255},
    {202, 255, 112},
    {173, 255, 47},
    {0, 255, 0},
    {255, 127, 0},
    {240, 255, 240},
    {255, 228, 225},
    {255, 240, 245},
    {255, 187, 255},
    {255, 222, 173},
    {255, 255, 240},
    {255, 245, 238},
    {255, 250, 205},
    {255, 239, 213},
    {255, 215, 0},
}};

// Returns 0 for an id without a button, which is unambiguous because numbers start at 1: 1020
// gives 56 and 1001 gives 0. Callers must check for 0 before they use the result minus 1 as an
// index.
int ButtonNumberOfId(int controlId) {
    // The ids are not sorted by row (1074 comes before 1000), so a binary search would miss
    // buttons; the scan takes the first match.
    const auto button = std::find_if(ButtonTable.begin(), ButtonTable.end(),
                                     [controlId](const ButtonSpec& button) { return button.controlId == controlId; });
    return button == ButtonTable.end() ? 0 : button->number;
}

}  // namespace corvala
