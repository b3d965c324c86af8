#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

struct KeypadCase {
    const char* name;
    std::vector<int> buttons;
    std::u16string input;
    std::u16string result;
    std::vector<std::u16string> steps;
    ParseMode mode;
};

class KeypadSequence : public CalculatorTest, public ::testing::WithParamInterface<KeypadCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Keypad, KeypadSequence,
    ::testing::Values(
        KeypadCase{"chain_computes_when_second_operator_arrives",
                   {k5, kPlus, k3, kPlus, k2, kEnter},
                   u"5 + 3 + 2",
                   u"10",
                   {u"5 + 3 = 8", u"8 + 2 = 10"},
                   ParseMode::Incremental},
        KeypadCase{"function_applies_at_once", {k9, kSqrt}, u"9 sqrt ", u"3", {u"9 sqrt = 3"}, ParseMode::Incremental},
        KeypadCase{"function_on_second_operand",
                   {k2, kPlus, k9, kSqrt, kEnter},
                   u"2 + 9 sqrt ",
                   u"5",
                   {u"9 sqrt = 3", u"2 + 3 = 5"},
                   ParseMode::Incremental},
        KeypadCase{"lower_then_higher_priority_stays_incremental",
                   {k3, kTimes, k4, kPlus, k5, kEnter},
                   u"3 * 4 + 5",
                   u"17",
                   {u"3 * 4 = 12", u"12 + 5 = 17"},
                   ParseMode::Incremental},
        KeypadCase{"minus_on_empty_field_starts_a_negative_number",
                   {kSignMinus, k5, kPlus, k3, kEnter},
                   u"-5 + 3",
                   u"-2",
                   {u"-5 + 3 = -2"},
                   ParseMode::Incremental},
        KeypadCase{"operator_minus_after_an_operator_is_a_sign",
                   {k5, kTimes, kMinus, k3, kEnter},
                   u"5 * -3",
                   u"-15",
                   {u"5 * -3 = -15"},
                   ParseMode::Incremental},
        KeypadCase{"negative_first_number_minus_a_number",
                   {kMinus, k5, kMinus, k3, kEnter},
                   u"-5 - 3",
                   u"-8",
                   {u"-5 - 3 = -8"},
                   ParseMode::Incremental},
        KeypadCase{"second_enter_leaves_the_result",
                   {k5, kPlus, k3, kEnter, kEnter},
                   u"5 + 3",
                   u"8",
                   {u"5 + 3 = 8"},
                   ParseMode::Incremental},
        KeypadCase{"enter_on_a_number_shows_it", {k5, kEnter, kEnter}, u"5", u"5", {}, ParseMode::Incremental},
        KeypadCase{"second_minus_takes_the_sign_away_again",
                   {kSignMinus, kMinus, k5, kEnter},
                   u"5",
                   u"5",
                   {},
                   ParseMode::Incremental},
        KeypadCase{"third_minus_is_a_sign_again",
                   {kMinus, kMinus, kSignMinus, k5, kTimes, k2, kEnter},
                   u"-5 * 2",
                   u"-10",
                   {u"-5 * 2 = -10"},
                   ParseMode::Incremental},
        KeypadCase{"second_minus_after_an_operator_takes_the_sign_away",
                   {k5, kPlus, kMinus, kSignMinus, k3, kEnter},
                   u"5 + 3",
                   u"8",
                   {u"5 + 3 = 8"},
                   ParseMode::Incremental},
        KeypadCase{"xor_button_sends_the_internal_form_and_shows_the_display_form",
                   {k3, kXor, k5, kEnter},
                   u"3 XOR 5",
                   u"6",
                   {u"3 XOR 5 = 6"},
                   ParseMode::Incremental}),
    [](const ::testing::TestParamInfo<KeypadCase>& info) { return info.param.name; });

TEST_F(CalculatorTest, higher_priority_after_lower_switches_to_formula_parsing) {
    Press({k3, kPlus, k4, kTimes});
    EXPECT_EQ(mode(), ParseMode::FormulaParsing);
    EXPECT_EQ(lb1().back(),
              u"The formula parsing was activated due to the following condition:  Priorities can only be processed "
              u"from higher to equal and lower in the incremental mode.");
    Press({k5, kEnter});
    EXPECT_EQ(result(), u"23");
    EXPECT_EQ(input(), u"3 + 4 * 5");
}

TEST_F(CalculatorTest, a_sign_taken_away_logs_only_the_clicks) {
    Press({k5, kTimes, kMinus, kMinus, k3, kEnter});
    EXPECT_EQ(lb1(), (std::vector<Text>{u"The '5' button was clicked. ", u"The '*' button was clicked. ",
                                        u"The '-' button was clicked. ", u"The '-' button was clicked. ",
                                        u"The '3' button was clicked. ",
                                        u"The 'ENTER' button was clicked or the RETURN button was hit."}));
    EXPECT_EQ(steps(), std::vector<Text>{u"5 * 3 = 15"});
}

TEST_F(CalculatorTest, each_button_logs_its_click_notice) {
    Press({k1, kTimes, k2, 1041});
    EXPECT_EQ(lb1(), (std::vector<Text>{u"The '1' button was clicked. ", u"The '*' button was clicked. ",
                                        u"The '2' button was clicked. ", u"The BMI' button was clicked. "}));
}

TEST_F(CalculatorTest, partial_results_outside_the_record_window_are_not_recorded) {
    Press({k5, kPlus, k3, kPlus});
    EXPECT_EQ(result(), u"8");
    EXPECT_EQ(calculator_.parts().registers.automatic(1), NoValue);
    Press({k2, kEnter});
    EXPECT_EQ(calculator_.parts().registers.automatic(1), 10.0);
    EXPECT_EQ(calculator_.parts().record.historyCount(), 1);
}

TEST_F(CalculatorTest, record_window_closes_after_one_hundred_ticks) {
    Press({k5, kEnter});
    Ticks(99);
    EXPECT_TRUE(calculator_.parts().record.armed());
    Ticks(1);
    EXPECT_FALSE(calculator_.parts().record.armed());
}

TEST_F(CalculatorTest, a_token_goes_where_the_caret_stands_and_the_caret_jumps_to_the_end) {
    Press({k2, k3});
    platform_.inputField.SetSelection(1, 1);
    Press({k1});
    EXPECT_EQ(input(), u"213");
    EXPECT_EQ(platform_.inputField.selectionStart(), 3);
}

TEST_F(CalculatorTest, equals_hands_the_whole_formula_to_the_formula_processing) {
    Press({k2, kPlus, k3, kTimes, k4, kEquals});
    EXPECT_EQ(result(), u"14");
    EXPECT_TRUE(calculator_.parts().conditions.flag(2));
    EXPECT_EQ(calculator_.parts().registers.automatic(1), 14.0);
}

TEST_F(CalculatorTest, an_operator_without_a_left_operand_is_an_error) {
    Press({kTimes});
    EXPECT_EQ(mode(), ParseMode::Error);
    EXPECT_EQ(lb1().back(), u"No operand was found on the left side of the operator.");
}

TEST_F(CalculatorTest, weekday_of_a_date_keeps_the_state) {
    platform_.inputField.Paste(u"16.12.2026");
    calculator_.Choose(kFunctions, 4);
    EXPECT_EQ(result(), u"3");
    EXPECT_EQ(steps(), (std::vector<Text>{u"0=Sunday, 1=Monday, 2=Tuesday, 3=Wednesday, 4=Thursday, 5=Friday, 6=Saturday",
                                          u"16.12.2026 wdy = 3"}));
    EXPECT_EQ(state().incrementalState, IncrementalState::NoOperand);
}

}  // namespace
}  // namespace corvala::testing
