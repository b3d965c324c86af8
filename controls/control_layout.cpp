#include "controls/control_layout.h"

#include "controls/control_ids.h"

namespace corvala {

using namespace control;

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

constexpr Block kNumberBlock{6, 42};
constexpr Block kOperatorBlock{150, 50};
constexpr Block kExecuteBlock{264, 60};
constexpr Block kFunctionBlock{334, 50};
constexpr Block kRegisterBlock{502, 42};
constexpr Block kCommandBlock{646, 86};
// "size", "font" and "prec" beside the two fields, one column per pair.
constexpr Rect Window(int column, int row) {
    const int x = 748 + column * (52 + kGap);
    const int y = 6 + row * (42 + 6);
    return {x, y, x + 52, y + 42};
}

}  // namespace

// The rows are laid out as the keypad shows them.
// clang-format off
const std::array<ControlPlace, kButtonPlaceCount> ButtonPlaces{{
    // Digits and number characters, a calculator pad with a wide SPACE.
    {kOpenBracket, kNumberBlock.Cell(0, 0)}, {kCloseBracket, kNumberBlock.Cell(1, 0)}, {kExponent, kNumberBlock.Cell(2, 0)},
    {kDigit7, kNumberBlock.Cell(0, 1)}, {kDigit8, kNumberBlock.Cell(1, 1)}, {kDigit9, kNumberBlock.Cell(2, 1)},
    {kDigit4, kNumberBlock.Cell(0, 2)}, {kDigit5, kNumberBlock.Cell(1, 2)}, {kDigit6, kNumberBlock.Cell(2, 2)},
    {kDigit1, kNumberBlock.Cell(0, 3)}, {kDigit2, kNumberBlock.Cell(1, 3)}, {kDigit3, kNumberBlock.Cell(2, 3)},
    {kSignMinus, kNumberBlock.Cell(0, 4)}, {kDigit0, kNumberBlock.Cell(1, 4)}, {kPoint, kNumberBlock.Cell(2, 4)},
    {kBinary, kNumberBlock.Cell(0, 5)}, {kHex, kNumberBlock.Cell(1, 5)}, {kEuler, kNumberBlock.Cell(2, 5)},
    {kPi, kNumberBlock.Cell(0, 6)}, {kSpace, kNumberBlock.Cell(1, 6, 2)},
    // Two-argument operators, the arithmetic ones on top.
    {kPlus, kOperatorBlock.Cell(0, 0)}, {kMinus, kOperatorBlock.Cell(1, 0)},
    {kTimes, kOperatorBlock.Cell(0, 1)}, {kDivide, kOperatorBlock.Cell(1, 1)},
    {kPow, kOperatorBlock.Cell(0, 2)}, {kLog, kOperatorBlock.Cell(1, 2)},
    {kNthRoot, kOperatorBlock.Cell(0, 3)}, {kMod, kOperatorBlock.Cell(1, 3)},
    {kBmi, kOperatorBlock.Cell(0, 4)}, {kMag, kOperatorBlock.Cell(1, 4)},
    {kAnd, kOperatorBlock.Cell(0, 5)}, {kOr, kOperatorBlock.Cell(1, 5)},
    {kXor, kOperatorBlock.Cell(0, 6, 2)},
    // "=" and a tall ENTER.
    {kEquals, kExecuteBlock.Cell(0, 0, 1, 3)}, {kEnter, kExecuteBlock.Cell(0, 3, 1, 4)},
    // One-argument functions: trigonometry, angles, powers and roots, logarithms, integers.
    {kSin, kFunctionBlock.Cell(0, 0)}, {kCos, kFunctionBlock.Cell(1, 0)}, {kTan, kFunctionBlock.Cell(2, 0)},
    {kArcSin, kFunctionBlock.Cell(0, 1)}, {kArcCos, kFunctionBlock.Cell(1, 1)}, {kArcTan, kFunctionBlock.Cell(2, 1)},
    {kToDegree, kFunctionBlock.Cell(0, 2)}, {kToRadian, kFunctionBlock.Cell(1, 2)}, {kAbs, kFunctionBlock.Cell(2, 2)},
    {kSqrt, kFunctionBlock.Cell(0, 3)}, {kSquare, kFunctionBlock.Cell(1, 3)}, {kReciprocal, kFunctionBlock.Cell(2, 3)},
    {kEPower, kFunctionBlock.Cell(0, 4)}, {kTwoPower, kFunctionBlock.Cell(1, 4)}, {kLn, kFunctionBlock.Cell(2, 4)},
    {kLog2, kFunctionBlock.Cell(0, 5)}, {kLog10, kFunctionBlock.Cell(1, 5)}, {kChangeSign, kFunctionBlock.Cell(2, 5)},
    {kNot, kFunctionBlock.Cell(0, 6)}, {kTwosComplement, kFunctionBlock.Cell(1, 6)}, {kRound, kFunctionBlock.Cell(2, 6)},
    // Registers: automatic recall, save and manual recall in columns, "<==" across.
    {kRca1, kRegisterBlock.Cell(0, 0)}, {kSav1, kRegisterBlock.Cell(1, 0)}, {kRcl1, kRegisterBlock.Cell(2, 0)},
    {kRca2, kRegisterBlock.Cell(0, 1)}, {kSav2, kRegisterBlock.Cell(1, 1)}, {kRcl2, kRegisterBlock.Cell(2, 1)},
    {kRca3, kRegisterBlock.Cell(0, 2)}, {kSav3, kRegisterBlock.Cell(1, 2)}, {kRcl3, kRegisterBlock.Cell(2, 2)},
    {kRca4, kRegisterBlock.Cell(0, 3)}, {kSav4, kRegisterBlock.Cell(1, 3)}, {kRcl4, kRegisterBlock.Cell(2, 3)},
    {kRca5, kRegisterBlock.Cell(0, 4)}, {kSav5, kRegisterBlock.Cell(1, 4)}, {kRcl5, kRegisterBlock.Cell(2, 4)},
    {kRca6, kRegisterBlock.Cell(0, 5)}, {kSav6, kRegisterBlock.Cell(1, 5)}, {kRcl6, kRegisterBlock.Cell(2, 5)},
    {kCopyResultToInput, kRegisterBlock.Cell(0, 6, 3)},
    // Commands: the input field, the result and language, then LB1, LB2 and both lists.
    {kBack, kCommandBlock.Cell(0, 0)}, {kDel, kCommandBlock.Cell(1, 0)}, {kClear, kCommandBlock.Cell(2, 0)},
    {kCopyFormula, kCommandBlock.Half(0, 1)}, {kFormat, kCommandBlock.Half(1, 1)},
    {kCopyResult, kCommandBlock.Half(0, 2)}, {kBar, kCommandBlock.Half(1, 2)},
    {kNumberBase, kCommandBlock.Half(0, 3)}, {kLanguage, kCommandBlock.Half(1, 3)},
    {kClearLB1, kCommandBlock.Cell(0, 4)}, {kSaveLB1, kCommandBlock.Cell(1, 4)}, {kCopyLineLB1, kCommandBlock.Cell(2, 4)},
    {kClearLB2, kCommandBlock.Cell(0, 5)}, {kSaveLB2, kCommandBlock.Cell(1, 5)}, {kCopyLineLB2, kCommandBlock.Cell(2, 5)},
    {kClearAll, kCommandBlock.Half(0, 6)}, {kSaveAll, kCommandBlock.Half(1, 6)},
    // Window size, input font and precision.
    {kSizeMinus, Window(0, 0)}, {kSizePlus, Window(0, 1)},
    {kFontMinus, Window(1, 0)}, {kFontPlus, Window(1, 1)},
    {kPrecMinus, Window(2, 0)}, {kPrecPlus, Window(2, 1)},
}};

const std::array<ControlPlace, kOtherPlaceCount> OtherPlaces{{
    {kInputCaption, {6, 6, 76, 48}},
    {kResultCaption, {6, 54, 76, 96}},
    // The selection lists stand where the dialog template put them (x 5, 153, 302, 450 and y 206 of
    // 601 x 332 units, 145 units wide), their captions just above.
    {kFunctionsCaption, {8, 337, 229, 355}},
    {kConversionsCaption, {234, 337, 455, 355}},
    {kConstantsCaption, {461, 337, 682, 355}},
    {kCommandsCaption, {687, 337, 908, 355}},
    {kLed, {712, 54, 742, 96}},
    {kLB1, {6, 389, 456, 549}},
    {kLB2, {462, 389, 912, 549}},
    {kResultField, {80, 54, 706, 96}},
    {kFunctions, {8, 358, 229, 383}},
    {kCommands, {687, 358, 908, 383}},
    {kConversions, {234, 358, 455, 383}},
    {kConstants, {461, 358, 682, 383}},
    {kStopEntriesLB1, {6, 553, 156, 573}},
    {kStopEntriesLB2, {462, 553, 612, 573}},
    {kTopLayer, {812, 553, 912, 573}},
    {kInputField, {80, 6, 742, 48}},
}};
// clang-format on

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
