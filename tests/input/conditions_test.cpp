/*
 * Covers what moves the calculator from keypad input to formula parsing or into the error mode,
 * and how the user is told: by a line in LB1, an LED colour and a parse mode. Most tests send
 * key-downs, clicks and pastes through the fixture's started calculator, while one drives
 * ConditionReporter directly. Order matters in them, because an explanation given once is not
 * repeated until a clear.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

// The text itself holds a colon with two blanks. WithoutNumbers cuts at the first one, which
// belongs to the line number, so the sentence stays whole.
const Text kKeyboardExplained =
    u"The formula parsing was activated due to the following condition:  The user input field was modified through "
    u"the keyboard.";

TEST_F(CalculatorTest, first_key_press_explains_the_switch_once_and_turns_the_led_blue) {
    calculator_.KeyDown(16, Shift::Held);
    calculator_.KeyDown(37, Shift::Released);
    EXPECT_EQ(lb1(), std::vector<Text>{kKeyboardExplained});
    EXPECT_EQ(platform_.surface.ledColour(), kLedBlue);
    EXPECT_EQ(mode(), ParseMode::FormulaParsing);
}

TEST_F(CalculatorTest, a_bracket_after_a_key_press_is_recorded_silently) {
    calculator_.KeyDown(65, Shift::Released);
    Press({kOpenBracket});
    Ticks(10);
    EXPECT_TRUE(calculator_.conditionRaised(Condition::BracketInput));
    EXPECT_EQ(lb1(), (std::vector<Text>{kKeyboardExplained, u"The '(' button was clicked. "}));
    EXPECT_EQ(platform_.surface.ledColour(), kLedBlue);
}

TEST(ConditionReporter, an_error_is_explained_once_and_stays_until_reset) {
    HeadlessSurface surface;
    const Catalogue catalogue;
    MessageLog log(catalogue);
    Appearance appearance(surface);
    ConditionReporter reporter(log, catalogue, appearance);
    EXPECT_EQ(reporter.Report(Condition::InvalidCharacter, u"["), 2);
    EXPECT_EQ(WithoutNumbers(log.lb1),
              (std::vector<Text>{u"Calculation of the given exercise is not possible due to the following error: ",
                                 u"An invalid character was recognized within the user input field. The "
                                 u"invalid character was: ["}));
    EXPECT_EQ(surface.ledColour(), kLedRed);

    EXPECT_EQ(reporter.Report(Condition::ClearErrorFlags, Text()), 1);
    EXPECT_EQ(surface.ledColour(), kLedBlue);
    // ClearErrorFlags turned the LED back to blue but did not make errors explainable again, so
    // even a different error adds no line and no red. The mode still becomes Error, and the
    // returned 2 is therefore no count of written lines.
    EXPECT_EQ(reporter.Report(Condition::BracketCountsDiffer, Text()), 2);
    EXPECT_EQ(log.lb1.size(), 2u);
    EXPECT_EQ(surface.ledColour(), kLedBlue);
    EXPECT_EQ(reporter.parseMode(), ParseMode::Error);
}

TEST_F(CalculatorTest, clear_ends_the_error_mode_and_the_next_key_is_explained_again) {
    PasteAndReturn(u"3 + [4");
    EXPECT_EQ(mode(), ParseMode::Error);
    Press({kClear});
    EXPECT_EQ(platform_.surface.ledColour(), kLedGreen);
    EXPECT_EQ(mode(), ParseMode::Incremental);
    // The key-down inside PasteAndReturn had used up the explanation; finding it as the last line
    // again shows that clear re-armed it.
    calculator_.KeyDown(65, Shift::Released);
    EXPECT_EQ(lb1().back(), kKeyboardExplained);
}

// A field changed without a key press (a paste through the mouse) is found by the next keypad token:
// the keypad's own text, blanks aside, followed by nothing but operand characters is still keypad
// input; anything else was typed in.
TEST_F(CalculatorTest, a_keypad_token_finds_what_was_typed_into_the_field_without_a_key) {
    struct Case {
        std::vector<int> keypad;
        Text field;
        bool typed;
    };
    // After 5 and + the keypad's text without blanks is 5+. The field 5 + 3 * 2 starts with it but
    // leaves 3*2, and * is no operand character, so it counts as typed; 7 + 3 already fails at its
    // start.
    const std::vector<Case> cases = {
        {{kDigit5, kPlus}, u"5 + 3", false},
        {{kDigit5, kPlus}, u" 5  +  3 x ", false},
        {{kDigit5, kPlus}, u"5 + 3 * 2", true},
        {{kDigit5, kPlus}, u"7 + 3", true},
        {{kDigit5, kPlus}, u"", true},
        {{kDigit5, kPlus}, u"5 +", false},
        {{}, u"12", false},
        {{}, u"  ", false},
        {{}, u"1 * 2", true},
        {{}, u" ab,5 ", false},
    };
    for (const auto& [keypad, field, typed] : cases) {
        calculator_.Restart();
        for (const int id : keypad) {
            calculator_.Click(id);
        }
        platform_.inputField.Paste(field);
        // Paste sends no key-down, so this click is what makes the calculator examine the field.
        Press({kDigit2});
        EXPECT_EQ(calculator_.conditionRaised(Condition::KeyboardInput), typed) << ToUtf8(field);
    }
}

TEST_F(CalculatorTest, german_explanations_use_the_german_catalogue) {
    calculator_.Click(kLanguage);
    calculator_.KeyDown(65, Shift::Released);
    EXPECT_EQ(lb1().back(),
              u"Das Formelparsing wurde aufgrund der folgenden Bedingung aktiviert:  Der Inhalt des "
              u"Benutzer-Eingabefelds wurde über die Tastatur geändert.");
}

}  // namespace
}  // namespace corvala::testing
