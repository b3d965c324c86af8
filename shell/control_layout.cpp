#include "shell/control_layout.h"

namespace corvala {

namespace {

// The keypad: seven rows under the two fields, in blocks of one colour group each.
constexpr int kKeypadTop = 102;
constexpr int kRowHeight = 29;
constexpr int kGap = 4;

struct Block {
    int left;
    int columnWidth;

    // The cell at (column, row), spanning columns and rows.
    constexpr Rect Cell(int column, int row, int columns = 1, int rows = 1) const {
        const int x = left + column * (columnWidth + kGap);
        const int y = kKeypadTop + row * (kRowHeight + kGap);
        return {x, y, x + columns * columnWidth + (columns - 1) * kGap, y + rows * kRowHeight + (rows - 1) * kGap};
    }
    // One of two equal buttons of a row in a three-column block.
    constexpr Rect Half(int half, int row) const {
        const int width = (3 * columnWidth + kGap) / 2;
        const Rect cell = Cell(0, row);
        const int x = left + half * (width + kGap);
        return {x, cell.top, x + width, cell.bottom};
    }
};

constexpr Block kNumbers{6, 42};
constexpr Block kOperators{150, 50};
constexpr Block kExecute{264, 60};
constexpr Block kFunctions{334, 50};
constexpr Block kRegisters{502, 42};
constexpr Block kCommands{646, 86};
// "size", "font" and "prec" beside the two fields, one column per pair.
constexpr Rect Window(int column, int row) {
    const int x = 748 + column * (52 + kGap);
    const int y = 6 + row * (42 + 6);
    return {x, y, x + 52, y + 42};
}

}  // namespace

const std::array<ControlPlace, kButtonPlaceCount> ButtonPlaces{{
    // Digits and number characters, a calculator pad with a wide SPACE.
    {1012, kNumbers.Cell(0, 0)}, {1013, kNumbers.Cell(1, 0)}, {1014, kNumbers.Cell(2, 0)},
    {1007, kNumbers.Cell(0, 1)}, {1008, kNumbers.Cell(1, 1)}, {1009, kNumbers.Cell(2, 1)},
    {1004, kNumbers.Cell(0, 2)}, {1005, kNumbers.Cell(1, 2)}, {1006, kNumbers.Cell(2, 2)},
    {1000, kNumbers.Cell(0, 3)}, {1002, kNumbers.Cell(1, 3)}, {1003, kNumbers.Cell(2, 3)},
    {1074, kNumbers.Cell(0, 4)}, {1010, kNumbers.Cell(1, 4)}, {1011, kNumbers.Cell(2, 4)},
    {1075, kNumbers.Cell(0, 5)}, {1076, kNumbers.Cell(1, 5)}, {1059, kNumbers.Cell(2, 5)},
    {1058, kNumbers.Cell(0, 6)}, {1019, kNumbers.Cell(1, 6, 2)},
    // Two-argument operators, the arithmetic ones on top.
    {1030, kOperators.Cell(0, 0)}, {1031, kOperators.Cell(1, 0)},
    {1032, kOperators.Cell(0, 1)}, {1033, kOperators.Cell(1, 1)},
    {1034, kOperators.Cell(0, 2)}, {1035, kOperators.Cell(1, 2)},
    {1077, kOperators.Cell(0, 3)}, {1036, kOperators.Cell(1, 3)},
    {1041, kOperators.Cell(0, 4)}, {1042, kOperators.Cell(1, 4)},
    {1037, kOperators.Cell(0, 5)}, {1038, kOperators.Cell(1, 5)},
    {1039, kOperators.Cell(0, 6, 2)},
    // "=" and a tall ENTER.
    {1020, kExecute.Cell(0, 0, 1, 3)}, {1068, kExecute.Cell(0, 3, 1, 4)},
    // One-argument functions: trigonometry, angles, powers and roots, logarithms, integers.
    {1055, kFunctions.Cell(0, 0)}, {1056, kFunctions.Cell(1, 0)}, {1057, kFunctions.Cell(2, 0)},
    {1082, kFunctions.Cell(0, 1)}, {1083, kFunctions.Cell(1, 1)}, {1084, kFunctions.Cell(2, 1)},
    {1054, kFunctions.Cell(0, 2)}, {1081, kFunctions.Cell(1, 2)}, {1080, kFunctions.Cell(2, 2)},
    {1047, kFunctions.Cell(0, 3)}, {1048, kFunctions.Cell(1, 3)}, {1046, kFunctions.Cell(2, 3)},
    {1049, kFunctions.Cell(0, 4)}, {1050, kFunctions.Cell(1, 4)}, {1053, kFunctions.Cell(2, 4)},
    {1051, kFunctions.Cell(0, 5)}, {1052, kFunctions.Cell(1, 5)}, {1045, kFunctions.Cell(2, 5)},
    {1040, kFunctions.Cell(0, 6)}, {1078, kFunctions.Cell(1, 6)}, {1079, kFunctions.Cell(2, 6)},
    // Registers: automatic recall, save and manual recall in columns, "<==" across.
    {1097, kRegisters.Cell(0, 0)}, {1103, kRegisters.Cell(1, 0)}, {1109, kRegisters.Cell(2, 0)},
    {1098, kRegisters.Cell(0, 1)}, {1104, kRegisters.Cell(1, 1)}, {1110, kRegisters.Cell(2, 1)},
    {1099, kRegisters.Cell(0, 2)}, {1105, kRegisters.Cell(1, 2)}, {1111, kRegisters.Cell(2, 2)},
    {1100, kRegisters.Cell(0, 3)}, {1106, kRegisters.Cell(1, 3)}, {1112, kRegisters.Cell(2, 3)},
    {1101, kRegisters.Cell(0, 4)}, {1107, kRegisters.Cell(1, 4)}, {1113, kRegisters.Cell(2, 4)},
    {1102, kRegisters.Cell(0, 5)}, {1108, kRegisters.Cell(1, 5)}, {1114, kRegisters.Cell(2, 5)},
    {1115, kRegisters.Cell(0, 6, 3)},
    // Commands: the input field, the result and language, then LB1, LB2 and both lists.
    {1024, kCommands.Cell(0, 0)}, {1023, kCommands.Cell(1, 0)}, {1022, kCommands.Cell(2, 0)},
    {1065, kCommands.Half(0, 1)}, {1067, kCommands.Half(1, 1)},
    {1025, kCommands.Half(0, 2)}, {1095, kCommands.Half(1, 2)},
    {1070, kCommands.Half(0, 3)}, {1066, kCommands.Half(1, 3)},
    {1015, kCommands.Cell(0, 4)}, {1063, kCommands.Cell(1, 4)}, {1027, kCommands.Cell(2, 4)},
    {1021, kCommands.Cell(0, 5)}, {1026, kCommands.Cell(1, 5)}, {1064, kCommands.Cell(2, 5)},
    {1085, kCommands.Half(0, 6)}, {1086, kCommands.Half(1, 6)},
    // Window size, input font and precision.
    {1093, Window(0, 0)}, {1094, Window(0, 1)},
    {1073, Window(1, 0)}, {1072, Window(1, 1)},
    {1043, Window(2, 0)}, {1044, Window(2, 1)},
}};

const std::array<ControlPlace, kOtherPlaceCount> OtherPlaces{{
    {1087, {6, 6, 76, 48}},
    {1088, {6, 54, 76, 96}},
    // The selection lists stand where the dialog template put them (x 5, 153, 302, 450 and y 206 of
    // 601 x 332 units, 145 units wide), their captions just above.
    {1089, {8, 337, 229, 355}},
    {1090, {234, 337, 455, 355}},
    {1091, {461, 337, 682, 355}},
    {1092, {687, 337, 908, 355}},
    {1069, {712, 54, 742, 96}},
    {1001, {6, 389, 456, 549}},
    {1017, {462, 389, 912, 549}},
    {1018, {80, 54, 706, 96}},
    {1060, {8, 358, 229, 383}},
    {1061, {687, 358, 908, 383}},
    {1062, {234, 358, 455, 383}},
    {1071, {461, 358, 682, 383}},
    {1028, {6, 553, 156, 573}},
    {1029, {462, 553, 612, 573}},
    {1096, {812, 553, 912, 573}},
    {1016, {80, 6, 742, 48}},
}};

std::optional<Rect> PlaceOf(int controlId) {
    for (const ControlPlace& place : ButtonPlaces) {
        if (place.controlId == controlId) {
            return place.rect;
        }
    }
    for (const ControlPlace& place : OtherPlaces) {
        if (place.controlId == controlId) {
            return place.rect;
        }
    }
    return std::nullopt;
}

}  // namespace corvala
