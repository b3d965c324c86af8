/*
 * Checks input that depends on timing or on the keyboard: bracket buttons that act some ticks
 * after their click, special keys, and typed text that is evaluated as it grows. Bracket tests
 * advance the ticks by hand and look just before and at the due tick.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

TEST_F(CalculatorTest, a_bracket_click_acts_ten_ticks_later) {
    Press({kOpenBracket});
    Ticks(9);
    EXPECT_EQ(input(), u"");
    Ticks(1);
    EXPECT_EQ(input(), u" (");
    EXPECT_TRUE(calculator_.conditionRaised(Condition::BracketInput));
    EXPECT_EQ(mode(), ParseMode::FormulaParsing);
}

// The double click at tick 3 starts a new wait of ten ticks and takes the place of the single
// click, which neither inserts a bracket nor logs a notice.
TEST_F(CalculatorTest, a_double_click_wraps_the_input_in_brackets) {
    platform_.inputField.Paste(u"2 + 3");
    calculator_.Click(kCloseBracket);
    Ticks(3);
    calculator_.DoubleClick(kCloseBracket);
    Ticks(9);
    EXPECT_EQ(input(), u"2 + 3");
    Ticks(1);
    EXPECT_EQ(input(), u"(2 + 3) ");
    EXPECT_EQ(lb1(), std::vector<Text>{u"The ')' button was double-clicked. "});
}

// The brackets are counted after the wrapping: "((2 + 3) " has two opening and one closing, hence
// 2/1.
TEST_F(CalculatorTest, wrapping_an_unbalanced_formula_warns_with_both_counts) {
    platform_.inputField.Paste(u"(2 + 3");
    calculator_.DoubleClick(kOpenBracket);
    Ticks(10);
    EXPECT_EQ(input(), u"((2 + 3) ");
    EXPECT_EQ(lb1().back(), u"Attention, the number of opening and closing brackets do not match (2/1).");
}

// The click is due at tick 10, the double click at tick 12. At tick 10 the closing bracket finds
// the flag set by the other button and wraps the 4. That uses the flag up, so at tick 12 the
// opening bracket is inserted as a single one.
TEST_F(CalculatorTest, the_double_click_flag_is_shared_by_both_bracket_buttons) {
    platform_.inputField.Paste(u"4");
    calculator_.Click(kCloseBracket);
    Ticks(2);
    calculator_.DoubleClick(kOpenBracket);
    Ticks(8);
    EXPECT_EQ(input(), u"(4) ");
    Ticks(2);
    EXPECT_EQ(input(), u"(4) (");
}

TEST_F(CalculatorTest, return_and_the_enter_button_do_the_same) {
    Press({kDigit5, kPlus, kDigit3});
    calculator_.KeyDown(13, Shift::Released);
    EXPECT_EQ(result(), u"8");
    EXPECT_EQ(lb1().back(), u"The 'ENTER' button was clicked or the RETURN button was hit.");
}

// Key 48 is the digit 0. With Shift held, KeyDown returns true; without it, false, so the key is
// left to type its digit.
TEST_F(CalculatorTest, shift_zero_is_the_equals_key_and_is_swallowed) {
    platform_.inputField.Paste(u"6*7");
    EXPECT_TRUE(calculator_.KeyDown(48, Shift::Held));
    EXPECT_EQ(result(), u"42");
    EXPECT_FALSE(calculator_.KeyDown(48, Shift::Released));
}

// At the * the part before it gives 3 + 4 = 7. At the next plus the formula is evaluated anew as 3
// + 4 * 2 = 11; carrying the 7 on would give 14.
TEST_F(CalculatorTest, typing_evaluates_when_a_function_name_or_a_strong_enough_operator_completes) {
    Type(u"3+4*");
    EXPECT_EQ(result(), u"7");
    EXPECT_EQ(input(), u"3 + 4 * ");
    Type(u"2+");
    EXPECT_EQ(result(), u"11");
}

TEST_F(CalculatorTest, typing_a_function_name_letter_by_letter_evaluates_on_the_last_letter) {
    Type(u"9 sqr");
    EXPECT_EQ(result(), u"");
    Type(u"t");
    EXPECT_EQ(result(), u"3");
}

TEST_F(CalculatorTest, typing_in_the_middle_reformats_nothing) {
    Type(u"3+4");
    platform_.inputField.SetSelection(1, 1);
    Type(u"*");
    EXPECT_EQ(input(), u"3* + 4");
    EXPECT_EQ(result(), u"");
}

// The walk starts at 3 + 3, so the first Tab (key 9) shows 2 + 2. Entry 0 is empty and the fourth
// Tab stays there. Shift+Tab goes forward: three steps reach entry 3 and the fourth stays on it.
TEST_F(CalculatorTest, tab_walks_back_through_the_history_and_stops_at_the_empty_entry) {
    for (int id : {kDigit1, kDigit2, kDigit3}) {
        Press({kClear, id, kPlus, id, kEnter});
    }
    std::vector<Text> shown;
    for (int i = 0; i < 4; ++i) {
        calculator_.KeyDown(9, Shift::Released);
        shown.push_back(input());
    }
    EXPECT_EQ(shown, (std::vector<Text>{u"2 + 2", u"1 + 1", u"", u""}));
    EXPECT_EQ(lb1().back(), u"Number of the activated previous Calulation = 0");
    calculator_.KeyDown(9, Shift::Held);
    calculator_.KeyDown(9, Shift::Held);
    calculator_.KeyDown(9, Shift::Held);
    calculator_.KeyDown(9, Shift::Held);
    EXPECT_EQ(input(), u"3 + 3");
    EXPECT_EQ(calculator_.record().historyIndex(), 3);
}

}  // namespace
}  // namespace corvala::testing
