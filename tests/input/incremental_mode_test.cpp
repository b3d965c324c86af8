/*
 * Clicks the calculator's buttons and checks that operators and functions are worked out while the
 * formula is still being entered. A table of button sequences runs through one parameterized test,
 * which compares the input field, the result, the logged steps and the parse mode after the last
 * click. The single tests look at what such sequences leave behind: the switch to formula parsing,
 * the click notices, the registers and history, the caret. No clicks carry over between tests,
 * since googletest builds a new fixture for each one.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

// The texts are compared exactly, blanks included, so "9 sqrt " keeps its trailing blank. An empty
// steps list means that no operator or function was computed, as when ENTER only shows a number.
struct KeypadCase {
    const char* name;
    std::vector<int> buttons;
    std::u16string input;
    std::u16string result;
    std::vector<std::u16string> steps;
    ParseMode mode;
};

// CalculatorTest already brings the googletest base class, so the row comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class KeypadSequence : public CalculatorTest, public ::testing::WithParamInterface<KeypadCase> {};

// No ticks pass between the clicks or before the checks, so a row cannot use the bracket buttons,
// which act ten ticks after their click.
TEST_P(KeypadSequence, builds_the_formula_and_computes) {
    const KeypadCase& c = GetParam();
    for (int id : c.buttons) {
        calculator_.Click(id);
    }
    EXPECT_EQ(input(), c.input);
    EXPECT_EQ(result(), c.result);
    EXPECT_EQ(steps(), c.steps);
    EXPECT_EQ(mode(), c.mode);
}

// In 5 + 3 + 2 the second plus computes 5 + 3 = 8, and the 8 becomes the left operand of 8 + 2 =
// 10, while the input field keeps the whole formula. A minus on an empty field or after an
// operator toggles a sign: one or three clicks before the 5 leave -5, two leave 5. After a number
// it subtracts, as in -5 - 3. Row names become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keypad, KeypadSequence,
    ::testing::Values(
        KeypadCase{"chain_computes_when_second_operator_arrives",
                   {kDigit5, kPlus, kDigit3, kPlus, kDigit2, kEnter},
                   u"5 + 3 + 2",
                   u"10",
                   {u"5 + 3 = 8", u"8 + 2 = 10"},
                   ParseMode::Incremental},
        KeypadCase{
            "function_applies_at_once", {kDigit9, kSqrt}, u"9 sqrt ", u"3", {u"9 sqrt = 3"}, ParseMode::Incremental},
        KeypadCase{"function_on_second_operand",
                   {kDigit2, kPlus, kDigit9, kSqrt, kEnter},
                   u"2 + 9 sqrt ",
                   u"5",
                   {u"9 sqrt = 3", u"2 + 3 = 5"},
                   ParseMode::Incremental},
        KeypadCase{"lower_then_higher_priority_stays_incremental",
                   {kDigit3, kTimes, kDigit4, kPlus, kDigit5, kEnter},
                   u"3 * 4 + 5",
                   u"17",
                   {u"3 * 4 = 12", u"12 + 5 = 17"},
                   ParseMode::Incremental},
        KeypadCase{"minus_on_empty_field_starts_a_negative_number",
                   {kSignMinus, kDigit5, kPlus, kDigit3, kEnter},
                   u"-5 + 3",
                   u"-2",
                   {u"-5 + 3 = -2"},
                   ParseMode::Incremental},
        KeypadCase{"operator_minus_after_an_operator_is_a_sign",
                   {kDigit5, kTimes, kMinus, kDigit3, kEnter},
                   u"5 * -3",
                   u"-15",
                   {u"5 * -3 = -15"},
                   ParseMode::Incremental},
        KeypadCase{"negative_first_number_minus_a_number",
                   {kMinus, kDigit5, kMinus, kDigit3, kEnter},
                   u"-5 - 3",
                   u"-8",
                   {u"-5 - 3 = -8"},
                   ParseMode::Incremental},
        KeypadCase{"second_enter_leaves_the_result",
                   {kDigit5, kPlus, kDigit3, kEnter, kEnter},
                   u"5 + 3",
                   u"8",
                   {u"5 + 3 = 8"},
                   ParseMode::Incremental},
        KeypadCase{"enter_on_a_number_shows_it", {kDigit5, kEnter, kEnter}, u"5", u"5", {}, ParseMode::Incremental},
        KeypadCase{"second_minus_takes_the_sign_away_again",
                   {kSignMinus, kMinus, kDigit5, kEnter},
                   u"5",
                   u"5",
                   {},
                   ParseMode::Incremental},
        KeypadCase{"third_minus_is_a_sign_again",
                   {kMinus, kMinus, kSignMinus, kDigit5, kTimes, kDigit2, kEnter},
                   u"-5 * 2",
                   u"-10",
                   {u"-5 * 2 = -10"},
                   ParseMode::Incremental},
        KeypadCase{"second_minus_after_an_operator_takes_the_sign_away",
                   {kDigit5, kPlus, kMinus, kSignMinus, kDigit3, kEnter},
                   u"5 + 3",
                   u"8",
                   {u"5 + 3 = 8"},
                   ParseMode::Incremental},
        KeypadCase{"xor_button_sends_the_internal_form_and_shows_the_display_form",
                   {kDigit3, kXor, kDigit5, kEnter},
                   u"3 XOR 5",
                   u"6",
                   {u"3 XOR 5 = 6"},
                   ParseMode::Incremental}),
    [](const ::testing::TestParamInfo<KeypadCase>& row) { return row.param.name; });

// The switch comes with the click on *, before its right operand exists. Computing the waiting 3 +
// 4 first would lead to 7 * 5 = 35; parsing the whole formula gives 3 + 20 = 23.
TEST_F(CalculatorTest, higher_priority_after_lower_switches_to_formula_parsing) {
    Press({kDigit3, kPlus, kDigit4, kTimes});
    EXPECT_EQ(mode(), ParseMode::FormulaParsing);
    EXPECT_EQ(lb1().back(),
              u"The formula parsing was activated due to the following condition:  Priorities can only be processed "
              u"from higher to equal and lower in the incremental mode.");
    Press({kDigit5, kEnter});
    EXPECT_EQ(result(), u"23");
    EXPECT_EQ(input(), u"3 + 4 * 5");
}

TEST_F(CalculatorTest, a_sign_taken_away_logs_only_the_clicks) {
    Press({kDigit5, kTimes, kMinus, kMinus, kDigit3, kEnter});
    EXPECT_EQ(lb1(), (std::vector<Text>{u"The '5' button was clicked. ", u"The '*' button was clicked. ",
                                        u"The '-' button was clicked. ", u"The '-' button was clicked. ",
                                        u"The '3' button was clicked. ",
                                        u"The 'ENTER' button was clicked or the RETURN button was hit."}));
    // The two minus clicks cancel out, so the multiplication is logged with a plain 3.
    EXPECT_EQ(steps(), std::vector<Text>{u"5 * 3 = 15"});
}

TEST_F(CalculatorTest, each_button_logs_its_click_notice) {
    Press({kDigit1, kTimes, kDigit2, kBmi});
    EXPECT_EQ(lb1(), (std::vector<Text>{u"The '1' button was clicked. ", u"The '*' button was clicked. ",
                                        u"The '2' button was clicked. ", u"The BMI' button was clicked. "}));
}

// The second plus shows the partial result 8 but leaves register 1 empty. ENTER then records 10,
// and the whole chain makes one history entry, not one per operator.
TEST_F(CalculatorTest, partial_results_outside_the_record_window_are_not_recorded) {
    Press({kDigit5, kPlus, kDigit3, kPlus});
    EXPECT_EQ(result(), u"8");
    EXPECT_EQ(calculator_.registers().automatic(1), NoValue);
    Press({kDigit2, kEnter});
    EXPECT_EQ(calculator_.registers().automatic(1), 10.0);
    EXPECT_EQ(calculator_.record().historyCount(), 1);
}

// ENTER opens the window. Checking after 99 ticks and again after 100 pins the boundary: the
// hundredth tick is the one that closes it.
TEST_F(CalculatorTest, record_window_closes_after_one_hundred_ticks) {
    Press({kDigit5, kEnter});
    Ticks(99);
    EXPECT_TRUE(calculator_.record().armed());
    Ticks(1);
    EXPECT_FALSE(calculator_.record().armed());
}

TEST_F(CalculatorTest, a_token_goes_where_the_caret_stands_and_the_caret_jumps_to_the_end) {
    Press({kDigit2, kDigit3});
    // An empty selection at 1 puts the caret between 2 and 3 without marking text that the next
    // digit would replace. The caret then ends at 3, the length of 213, not at 2 right behind the
    // new digit.
    platform_.inputField.SetSelection(1, 1);
    Press({kDigit1});
    EXPECT_EQ(input(), u"213");
    EXPECT_EQ(platform_.inputField.selectionStart(), 3);
}

// The multiplication goes first, 2 + 12 = 14, and the result is recorded in register 1 just as one
// from ENTER is.
TEST_F(CalculatorTest, equals_hands_the_whole_formula_to_the_formula_processing) {
    Press({kDigit2, kPlus, kDigit3, kTimes, kDigit4, kEquals});
    EXPECT_EQ(result(), u"14");
    EXPECT_TRUE(calculator_.conditionRaised(Condition::EqualsUsed));
    EXPECT_EQ(calculator_.registers().automatic(1), 14.0);
}

// Unlike a minus, which would start a negative number here, * needs a left operand, and the empty
// field has none.
TEST_F(CalculatorTest, an_operator_without_a_left_operand_is_an_error) {
    Press({kTimes});
    EXPECT_EQ(mode(), ParseMode::Error);
    EXPECT_EQ(lb1().back(), u"No operand was found on the left side of the operator.");
}

TEST_F(CalculatorTest, weekday_of_a_date_keeps_the_state) {
    platform_.inputField.Paste(u"16.12.2026");
    calculator_.Choose(kFunctions, 4);
    EXPECT_EQ(result(), u"3");
    EXPECT_EQ(steps(),
              (std::vector<Text>{u"0=Sunday, 1=Monday, 2=Tuesday, 3=Wednesday, 4=Thursday, 5=Friday, 6=Saturday",
                                 u"16.12.2026 wdy = 3"}));
    // The date came in by pasting and the function from the list, so the state is still NoOperand
    // although a result is shown.
    EXPECT_EQ(calculator_.incrementalState(), IncrementalState::NoOperand);
}

}  // namespace
}  // namespace corvala::testing
