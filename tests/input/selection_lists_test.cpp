/*
 * Drives the calculator through its four selection lists and reads back the input field, the
 * result, the log and the message boxes. Choose takes a list and a zero-based row, and it is the
 * row that picks the action, so the bare numbers in these tests depend on the order of the list
 * items. Reordering a list means changing them here too.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"
#include "results/selection_items.h"

namespace corvala::testing {
namespace {

constexpr int kRemainder = 14;
constexpr int kSpeedHeader = 3;
constexpr int kNeutronMass = 10;

TEST_F(CalculatorTest, a_choice_is_logged_with_its_list_number) {
    calculator_.Choose(kConversions, kSpeedHeader);
    EXPECT_EQ(lb1().back(), u"'***  Speed:  ***' was selected through combo-box 2.");
    EXPECT_EQ(input(), u"");
    calculator_.Choose(kFunctions, kRemainder);
    EXPECT_EQ(lb1()[1], u"'Remainder' was selected through combo-box 1.");
}

TEST_F(CalculatorTest, a_separator_of_the_commands_list_does_nothing) {
    calculator_.Choose(kCommands, 1);
    EXPECT_TRUE(lb1().empty());
}

TEST_F(CalculatorTest, function_items_hand_their_token_to_the_keypad) {
    Press({kDigit7, kDigit5});
    calculator_.Choose(kFunctions, kRemainder);
    Press({kDigit2, kEnter});
    EXPECT_EQ(input(), u"75 rem 2");
    EXPECT_EQ(result(), u"1");
}

TEST_F(CalculatorTest, german_functions_list_keeps_the_action_of_each_row) {
    Press({kLanguage});
    EXPECT_EQ(platform_.surface.listItems(kFunctions)[5], u"Wochentag des eingegebenen Datums");
    platform_.inputField.Paste(u"17.12.2026");
    // 17.12.2026 is a Thursday, hence 4. The row works on the pasted date at once, without Enter.
    calculator_.Choose(kFunctions, 5);
    EXPECT_EQ(result(), u"4");
}

TEST_F(CalculatorTest, constants_are_appended_and_evaluate_to_their_stored_value) {
    Press({kDigit2, kTimes});
    calculator_.Choose(kConstants, kNeutronMass);
    // The field shows only three places of the constant, but the evaluation below must use all of
    // them: working from the shown text would give 3.348e-27 instead of about 3.34985e-27.
    EXPECT_EQ(input(), u"2 * 1.674EE-27");
    Press({kPrecPlus, kEnter});
    EXPECT_EQ(calculator_.lastResult(), 2 * 1.67492749804e-27);
}

TEST_F(CalculatorTest, random_numbers_take_bytes_from_the_pool_with_the_first_most_significant) {
    Ticks(1);
    const RandomPool& pool = calculator_.randomPool();
    // The expected text is built before the choice, from the bytes about to be drawn. High and low
    // half of a byte give one digit each, so bytes 0x0A and 0x3F would read 0x0A3F, leading zero
    // kept.
    Text expected = u"0x";
    for (int i = 0; i < 2; ++i) {
        const int byte = pool.byteAt(i);
        const char16_t digits[] = u"0123456789ABCDEF";
        expected += digits[byte >> 4];
        expected += digits[byte & 15];
    }
    calculator_.Choose(kFunctions, 18);
    EXPECT_EQ(input(), expected);
    EXPECT_EQ(pool.readPosition(), 2);
    calculator_.Choose(kFunctions, 20);
    // The second number is appended to the first: 0x with 4 digits, then 0x with 16 digits from 8
    // further bytes, which moves the read position from 2 to 10.
    EXPECT_EQ(input().size(), 6u + 18u);
    EXPECT_EQ(pool.readPosition(), 10);
}

TEST_F(CalculatorTest, show_all_commands_writes_the_separator_and_every_item) {
    calculator_.Choose(kCommands, 20);
    const std::vector<Text> lines = lb1();
    // One line for the choice, one separator and the 25 items of the list; row n is therefore
    // found at index n + 2.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[1], Text(500, u'-'));
    EXPECT_EQ(lines[2], u"Restore the Original Window Size");
    EXPECT_EQ(lines[3], Text(kSelectionSeparator));
}

TEST_F(CalculatorTest, test_calculations_replace_the_input_and_evaluate_as_stated) {
    const std::vector<std::pair<int, Text>> cases = {{22, u"-11.387"}, {23, u"123467.711"}, {24, u"1939977.772"}};
    for (const auto& [position, expected] : cases) {
        // The field is not cleared between the rounds, so a choice that appended would spoil the
        // second result.
        calculator_.Choose(kCommands, position);
        Press({kEnter});
        EXPECT_EQ(result(), expected) << "test calculation at " << position;
    }
}

TEST_F(CalculatorTest, precision_commands_set_the_bounds) {
    Press({kDigit1, kDivide, kDigit3, kEnter});
    calculator_.Choose(kCommands, 15);
    EXPECT_EQ(lb1().back(), u"The new precision is: 1.");
    EXPECT_EQ(result(), u"0.3");
    Press({kNumberBase});
    calculator_.Choose(kCommands, 14);
    // Hexadecimal drops the fraction of 1/3, whatever the precision.
    EXPECT_EQ(result(), u"0x0");
}

TEST_F(CalculatorTest, message_boxes_stop_after_five_per_run) {
    for (int i = 0; i < 6; ++i) {
        calculator_.Choose(kCommands, 4);
    }
    ASSERT_EQ(platform_.surface.messageBoxes().size(), 5u);
    EXPECT_EQ(platform_.surface.messageBoxes()[0].substr(0, 34), u"The following Priorities do apply:");
}

}  // namespace
}  // namespace corvala::testing
