/*
 * Follows results into the automatic registers, filled by recording, and the manual ones, filled
 * by the save buttons, and back into the input field by recall. The tests also check what the user
 * reads on the way: tooltips, notices and the logged steps. Most need an ENTER first, since recall
 * and save are refused while there is no value.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

TEST_F(CalculatorTest, seven_recorded_results_fill_the_ring_and_overwrite_the_oldest) {
    for (int i = 1; i <= 7; ++i) {
        // The digits 2 to 7 have the ids kDigit1 + 2 to kDigit1 + 7, so only the first round adds
        // nothing.
        Press({kClear, kDigit1 + (i == 1 ? 0 : i), kEnter});
    }
    const Registers& registers = calculator_.registers();
    // With six registers the seventh result lands in register 1 again, over the 1, while 2 to 6
    // keep theirs.
    EXPECT_EQ(registers.automatic(1), 7.0);
    EXPECT_EQ(registers.automatic(2), 2.0);
    EXPECT_EQ(registers.automatic(6), 6.0);
    EXPECT_EQ(calculator_.record().historyCount(), 7);
    EXPECT_EQ(platform_.surface.tooltip(kRca1), u"7.000000 [7]");
}

// The token shows 0.333, but the register holds the full third. The shortened number would give
// 0.999 instead of 1.
TEST_F(CalculatorTest, recall_inserts_a_register_token_that_computes_with_the_full_value) {
    Press({kDigit1, kDivide, kDigit3, kEnter, kClear});
    Press({kRca1});
    EXPECT_EQ(input(), u" 0.333_rca1 ");
    Press({kTimes, kDigit3, kEnter});
    EXPECT_EQ(result(), u"1");
    EXPECT_EQ(steps().back(), u"0.333 * 3 = 1");
}

// The token is cut to 123.4..., so the step adds the full value in brackets.
TEST_F(CalculatorTest, register_token_in_a_formula_shows_the_register_value_in_lb2) {
    Press({kDigit1, kDigit2, kDigit3, kPoint, kDigit4, kDigit5, kDigit6, kEnter, kClear});
    Press({kRca1, kPlus, kDigit1, kEquals});
    EXPECT_EQ(result(), u"124.456");
    EXPECT_EQ(steps().back(), u"123.4..._rca1 (123.456) + 1 = 124.456");
}

TEST_F(CalculatorTest, recall_of_an_empty_register_inserts_nothing) {
    Press({kRca2});
    EXPECT_EQ(input(), u"");
    EXPECT_EQ(lb1().back(),
              u"Attention, no value was stored yet in corresponding variable. Thus, the variable call "
              u"will not be executed.");
}

// A token directly behind the 3 would run two numbers together. After the plus it is accepted, and
// register 1 still holds 5: 5 + 3 + 5 = 13.
TEST_F(CalculatorTest, recall_right_after_a_number_is_refused_instead_of_glued) {
    Press({kDigit5, kEnter, kClear, kDigit5, kPlus, kDigit3});
    Press({kRca1});
    EXPECT_EQ(input(), u"5 + 3");
    EXPECT_EQ(lb1().back(),
              u"Attention, a stored value can only be recalled where a number may stand: into an empty "
              u"input field, after an operator or after an opening bracket.");
    Press({kPlus, kRca1, kEnter});
    EXPECT_EQ(result(), u"13");
}

TEST_F(CalculatorTest, save_stores_the_latest_result_and_notes_it_on_both_buttons) {
    Press({kDigit5, kPlus, kDigit3, kEnter, kSav1});
    EXPECT_EQ(lb1().back(), u"The 'sav1' button was clicked.  [rcl1 = 8]");
    EXPECT_EQ(calculator_.registers().manual(1), 8.0);
    EXPECT_EQ(platform_.surface.tooltip(kSav1), u"8.000000 [5 + 3]");
    EXPECT_EQ(platform_.surface.tooltip(kRcl1), u"8.000000 [5 + 3]");
}

TEST_F(CalculatorTest, save_without_a_result_stores_nothing_also_after_clear) {
    Press({kSav1});
    EXPECT_EQ(lb1().back(),
              u"Attention, no calculation has been performed yet. Thus, no value will be stored in the "
              u"corresponding variable.");
    // Clearing drops the current result, so there is nothing to save although 5 had been computed.
    Press({kDigit5, kEnter, kClear, kSav1});
    EXPECT_EQ(calculator_.registers().manual(1), NoValue);
    Press({kCopyResultToInput, kPrecPlus});
    EXPECT_EQ(input(), u"");
    EXPECT_EQ(result(), u"");
}

// The fourth value was never saved, yet recall inserts a 0 instead of refusing, because the
// register now holds a number.
TEST_F(CalculatorTest, clear_all_fills_every_register_with_zero) {
    Press({kDigit5, kEnter, kSav1, kClearAll});
    Press({kRcl4});
    EXPECT_EQ(input(), u" 0_rcl4 ");
    EXPECT_EQ(platform_.surface.tooltip(kSav1), u"Save current result as value 1");
}

TEST_F(CalculatorTest, labels_follow_the_number_base) {
    Press({kDigit1, kDigit2, kDigit3, kPoint, kDigit4, kDigit5, kDigit6, kEnter, kSav1, kNumberBase});
    // The last line belongs to the number base button, so the save notice is one before it. It
    // keeps its decimal label; the second save shows only the whole part, 7 * 16 + 11 = 123.
    EXPECT_EQ(lb1()[lb1().size() - 2], u"The 'sav1' button was clicked.  [rcl1 = 123.4...]");
    Press({kSav1});
    EXPECT_EQ(lb1().back(), u"The 'sav1' button was clicked.  [rcl1 = 0x7B]");
}

// The number base changes only the shown result; the copy is decimal, 0xFF = 255.
TEST_F(CalculatorTest, copy_result_to_input_writes_six_decimal_places) {
    Press({kDigit2, kDigit5, kDigit5, kEnter, kNumberBase, kCopyResultToInput});
    EXPECT_EQ(result(), u"0xFF");
    EXPECT_EQ(input(), u"255.000000");
}

}  // namespace
}  // namespace corvala::testing
