/*
 * Drives the buttons that change how results, logs and the window look, then reads back the result
 * field, both lists, the clipboard and the headless surface. Most tests click through one
 * calculator, so an expected line or number depends on the clicks before it. LB1 records the
 * clicks, while LB2 receives the calculation steps in display forms.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

TEST_F(CalculatorTest, precision_commands_redisplay_the_result_and_stop_at_their_bounds) {
    Press({kDigit1, kDivide, kDigit3, kEnter});
    EXPECT_EQ(result(), u"0.333");
    Press({kPrecMinus});
    EXPECT_EQ(result(), u"0.33");
    EXPECT_EQ(lb1().back(), u"The 'prec-' button was clicked. The new precision is: 2");
    Press({kPrecMinus, kPrecMinus});
    EXPECT_EQ(result(), u"0.3");
    EXPECT_EQ(lb1().back(), u"The 'prec-' button was clicked. The minimum precision of 1 was already achieved.");
    // Starting from 1, nineteen clicks reach 20 and the other six change nothing.
    for (int i = 0; i < 25; ++i) {
        Press({kPrecPlus});
    }
    EXPECT_EQ(calculator_.precision(), 20);
    // Twenty decimals go past what a double can hold of one third, so the digits after the
    // sixteenth 3 come from its binary value.
    EXPECT_EQ(result(), u"0.33333333333333331483");
}

TEST_F(CalculatorTest, number_base_cycles_recolours_its_button_and_redisplays) {
    Press({kDigit2, kDigit5, kDigit5, kEnter});
    const int baseButton = 79;
    Press({kNumberBase});
    EXPECT_EQ(result(), u"0xFF");
    EXPECT_EQ(platform_.surface.face(baseButton), (Rgb{255, 255, 0}));
    EXPECT_EQ(lb1().back(), u"The 'dec/hex/bin button was clicked. The new format is: hexadecimal.");
    Press({kNumberBase});
    EXPECT_EQ(result(), u"1111 1111");
    Press({kPrecPlus});
    EXPECT_EQ(result(), u"1111 1111");
    Press({kNumberBase});
    EXPECT_EQ(result(), u"255");
    EXPECT_EQ(platform_.surface.face(baseButton), (Rgb{224, 255, 255}));
}

// Only the state after a reset has no result to show; a finished calculation may end in NoValue.
TEST_F(CalculatorTest, number_base_redisplays_a_result_that_equals_no_value) {
    // With no operator between 2 and the bracket, the calculation ends in NoValue, which still has
    // to be shown like any number.
    PasteAndReturn(u"2(3+4)");
    EXPECT_EQ(result(), RenderFixed(NoValue, 3));
    Press({kNumberBase});
    EXPECT_EQ(result(), u"Number is bigger than (2 power 64) - 1 => too long for hexadecimal conversion");
    // The copy renders the value afresh with six decimals: neither the message on display nor the
    // three decimals shown earlier go into the input field.
    Press({kCopyResultToInput});
    EXPECT_EQ(input(), RenderFixed(NoValue, 6));
}

TEST_F(CalculatorTest, stop_entries_mutes_a_list_and_clear_restarts_its_numbers) {
    // The 5 is clicked while LB1 is muted, so it leaves no line and uses up no number; the next
    // recorded click, on 6, gets 001.
    Press({kStopEntriesLB1, kClearLB1, kDigit5});
    EXPECT_TRUE(calculator_.lb1Lines().empty());
    EXPECT_TRUE(platform_.surface.checked(kStopEntriesLB1));
    Press({kStopEntriesLB1, kDigit6});
    ASSERT_EQ(calculator_.lb1Lines().size(), 1u);
    EXPECT_EQ(calculator_.lb1Lines().line(0).ToText(), u"001:  The '6' button was clicked. ");
}

TEST_F(CalculatorTest, clear_lb2_logs_in_lb1_first) {
    Press({kDigit5, kPlus, kDigit3, kEnter, kClearLB2});
    EXPECT_TRUE(calculator_.lb2Lines().empty());
    EXPECT_EQ(lb1().back(), u"The 'Clear LB2' button was clicked. ");
}

TEST_F(CalculatorTest, copy_line_copies_the_selected_or_the_first_line_with_its_number) {
    Press({kDigit5, kDigit6});
    Press({kCopyLineLB1});
    EXPECT_EQ(platform_.clipboard.text(), u"001:  The '5' button was clicked.");
    // Select counts from zero, so 2 is the third line, the one the first copy click wrote after
    // 001 and 002.
    platform_.lb1.Select(2);
    Press({kCopyLineLB1});
    EXPECT_EQ(platform_.clipboard.text(),
              u"003:  The 'Copy LB1 Line' (into the Windows clip-board) button was clicked.");
    Press({kCopyLineLB2});
    // A copy that finds no line empties the clipboard instead of leaving the LB1 line there.
    EXPECT_EQ(platform_.clipboard.text(), u"");
}

TEST_F(CalculatorTest, size_buttons_step_the_window_and_restore_starts_again_at_one_hundred_percent) {
    Press({kSizePlus});
    EXPECT_EQ(lb1().back(), u"The 'size+' button was clicked. The new dialog size is: 110.0 %.");
    EXPECT_EQ(platform_.surface.windowScale(), 1.1);
    Press({kSizeMinus, kSizeMinus});
    EXPECT_EQ(lb1().back(), u"The 'size-' button was clicked. The new dialog size is: 90.0 %.");
    EXPECT_EQ(platform_.surface.windowScale(), 0.9);
    calculator_.Choose(kCommands, 0);
    EXPECT_EQ(platform_.surface.windowScale(), 1.0);
    // One step up from the restored 100 % gives 1.1. Had the restore changed the window but kept
    // the step at 90 %, this click would give 1.0.
    Press({kSizePlus});
    EXPECT_EQ(platform_.surface.windowScale(), 1.1);
}

TEST(MessageLog, lb2_shows_display_forms) {
    const Catalogue catalogue;
    MessageLog log(catalogue);
    log.AppendToLB2(u"~5 xor 3 aSIN EPW");
    EXPECT_EQ(WithoutNumbers(log.lb2).back(), u"-5 XOR 3 asin epw");
    log.AppendToLB1(u"~5 xor");
    EXPECT_EQ(WithoutNumbers(log.lb1).back(), u"~5 xor");
}

// A formula without internal forms hands its lines to LB2 as they stand; what they are made of besides
// the formula (catalogue texts, rendered numbers, register values, limit texts) must hold none either.
TEST_F(CalculatorTest, lb2_lines_are_in_display_forms_in_every_language_and_number_base) {
    const std::vector<std::u16string> formulas = {
        u"(0 - 4) sqrt + 1 : 0", u"2 pow 2000 - 2 pow 70", u"(1 + 2) * (3 - 5) + 0.5",
        u"3 sto1 + rcl1 * 2",    u"5 xor 3 - 2 asin + -1",
    };
    // These flags prove that the formulas brought up each of these kinds of text; without them the
    // loop would also pass on lines that never put the conversion to the test.
    bool sawNan = false;
    bool sawHexLimit = false;
    bool sawConvertedName = false;
    bool sawGermanHeader = false;
    for (int language = 0; language < 2; ++language) {
        for (int base = 0; base < 3; ++base) {
            for (const std::u16string& formula : formulas) {
                PasteAndReturn(formula);
            }
            for (const Text& line : lb2()) {
                // Converting a line already in display forms changes nothing, so an internal name
                // or a ~ left in it shows up as a difference.
                EXPECT_EQ(ToDisplayForms(line), line);
                sawNan = sawNan || Contains(line, u"= nan");
                sawHexLimit = sawHexLimit || Contains(line, u"too long for hexadecimal");
                sawConvertedName = sawConvertedName || Contains(line, u"5 XOR ");
                sawGermanHeader = sawGermanHeader || line.starts_with(u"Berechneter Teilausdruck: ");
            }
            // Three clicks on the number base, one per round, come back to decimal for the next
            // language, and clearing LB2 limits each round to its own lines.
            Press({kClearLB2, kNumberBase});
        }
        Press({kLanguage});
    }
    EXPECT_TRUE(sawNan && sawHexLimit && sawConvertedName && sawGermanHeader);
}

TEST_F(CalculatorTest, clear_all_resets_lists_registers_history_and_colours) {
    Press({kDigit5, kPlus, kDigit3, kEnter});
    Press({kClearAll});
    EXPECT_EQ(input(), u"");
    EXPECT_EQ(result(), u"");
    EXPECT_TRUE(calculator_.lb2Lines().empty());
    // The list is emptied before the click is logged, so this line survives and the numbers start
    // again at 001.
    EXPECT_EQ(Lines(calculator_.lb1Lines()), std::vector<Text>{u"001:  The 'Clear All' button was clicked. "});
    EXPECT_EQ(calculator_.registers().automatic(1), 0.0);
    EXPECT_EQ(calculator_.record().historyCount(), 0);
    EXPECT_EQ(calculator_.record().executedCalculations().size(), 1u);
    std::vector<Rgb> colours;
    for (int number = 63; number <= 79; ++number) {
        const Rgb colour = calculator_.normalColour(number);
        // Each colour is sought among those collected so far, so no two of the buttons 63 to 79
        // may share one.
        EXPECT_EQ(std::count(colours.begin(), colours.end(), colour), 0);
        colours.push_back(colour);
    }
}

TEST_F(CalculatorTest, language_toggle_switches_captions_lists_and_tooltips) {
    Press({kLanguage});
    // The click is logged in the language in force before the switch: English on the way to
    // German, German on the way back.
    EXPECT_EQ(lb1().back(), u"The 'Toggle Language English/German' button was clicked. ");
    EXPECT_EQ(platform_.surface.caption(kInputCaption), u"Eingabe:");
    EXPECT_EQ(platform_.surface.caption(kCommandsCaption), u"Befehle:");
    EXPECT_EQ(platform_.surface.listItems(kConversions).front(), u"Celsius zu Fahrenheit");
    EXPECT_EQ(platform_.surface.tooltip(kClearLB1), u"Löscht den Inhalt der linken Listbox");
    EXPECT_EQ(platform_.surface.tooltip(kTopLayer), u"");
    Press({kLanguage});
    EXPECT_EQ(lb1().back(), u"Der 'Toggle Language English/German' Button wurde angeklickt. ");
    EXPECT_EQ(platform_.surface.caption(kInputCaption), u"Input:");
}

}  // namespace
}  // namespace corvala::testing
