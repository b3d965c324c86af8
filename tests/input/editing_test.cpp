/*
 * Drives the calculator through key presses and pasted text, then compares the input field, the
 * result, the LB1 log and the clipboard with exact strings, blanks included. Each press acts on
 * what earlier presses left behind, so the order within a test matters. The tests on the fixture
 * read everything back through the headless platform, while the last one works on a result field
 * and a list box of its own.
 */
#include <gtest/gtest.h>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

TEST_F(CalculatorTest, back_removes_the_last_character_and_continues_from_its_own_text) {
    Press({kDigit5, kPlus, kDigit3});
    Press({kBack});
    EXPECT_EQ(input(), u"5 + ");
    EXPECT_EQ(lb1().back(),
              u"The formula parsing was activated due to the following condition:  The user input field "
              u"was modified through the back/del button.");
    Press({kBack});
    EXPECT_EQ(input(), u"5 +");
    Press({kBack});
    EXPECT_EQ(input(), u"5 ");
}

TEST_F(CalculatorTest, del_removes_the_first_character_and_keeps_operator_capitals) {
    platform_.inputField.Paste(u"12 AND 3");
    Press({kDel});
    EXPECT_EQ(input(), u"2 AND 3");
    Press({kDel});
    EXPECT_EQ(input(), u" AND 3");
}

TEST_F(CalculatorTest, back_keeps_display_forms) {
    // The field shows operators in their display form: "asin" stays lower case, while the pasted
    // "xor" is held as "XOR". Deleting the 5 from "3 XOR 5" must leave "3 XOR " with its capitals
    // and its trailing blank.
    platform_.inputField.Paste(u"30 asin");
    Press({kBack});
    EXPECT_EQ(input(), u"30 asi");
    platform_.inputField.Paste(u"3 xor 5");
    Press({kBack});
    EXPECT_EQ(input(), u"3 XOR ");
}

TEST_F(CalculatorTest, back_on_an_empty_field_leaves_it_empty) {
    Press({kBack, kDel});
    EXPECT_EQ(input(), u"");
}

TEST_F(CalculatorTest, clear_empties_both_fields_and_returns_to_incremental_mode) {
    Press({kDigit3, kPlus, kDigit4, kTimes, kDigit5, kEnter});
    // Asserted first, because the return to incremental mode below proves nothing unless Enter has
    // left it.
    ASSERT_EQ(mode(), ParseMode::FormulaParsing);
    Press({kClear});
    EXPECT_EQ(input(), u"");
    EXPECT_EQ(result(), u"");
    EXPECT_EQ(platform_.surface.ledColour(), kLedGreen);
    Press({kDigit5, kPlus, kDigit3, kPlus});
    EXPECT_EQ(result(), u"8");
    EXPECT_EQ(mode(), ParseMode::Incremental);
}

TEST_F(CalculatorTest, reset_adds_one_separator_to_lb2) {
    // Enter puts the calculation on the first line and the first clear adds the dashes. The second
    // clear finds nothing new to separate, so two lines remain.
    Press({kDigit5, kPlus, kDigit3, kEnter, kClear, kClear});
    const std::vector<Text> lines = lb2();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], Text(500, u'-'));
}

TEST_F(CalculatorTest, fmt_respaces_the_field_without_evaluating) {
    platform_.inputField.Paste(u"3+4*5");
    Press({kFormat});
    EXPECT_EQ(input(), u"3 + 4 * 5");
    EXPECT_EQ(result(), u"");
    EXPECT_EQ(lb1().back(), u"The 'Format User Input' button was clicked. ");
}

TEST_F(CalculatorTest, copy_commands_put_text_on_the_clipboard) {
    Press({kDigit9, kSqrt});
    Press({kCopyResult});
    EXPECT_EQ(platform_.clipboard.text(), u"3");
    EXPECT_EQ(lb1().back(), u"The  (into the Windows clip-board) button was clicked. ");
    Press({kCopyFormula});
    EXPECT_EQ(platform_.clipboard.text(), u"9 sqrt ");
}

TEST_F(CalculatorTest, clipboard_failures_are_logged) {
    const std::vector<std::pair<ClipboardStatus, Text>> cases = {
        {ClipboardStatus::OpenFailed, u"The Windows clip-board could not be opened"},
        {ClipboardStatus::EmptyFailed, u"The Windows clip-board could not be emptied"},
        {ClipboardStatus::SetFailed, u"The selected text could not be added to the clip-board"},
    };
    for (const auto& [status, message] : cases) {
        platform_.clipboard.FailWith(status);
        Press({kCopyFormula});
        EXPECT_EQ(lb1().back(), message);
    }
}

TEST(ResultField, a_long_result_gets_a_scroll_extent_and_a_short_one_loses_it) {
    HeadlessListBox view;
    ResultField field(view);
    // The font size is set before each Show. The same 25 characters need no extent at size 4 but
    // get 5000 at size 5, so size counts as well as length.
    field.inputFontSize = 4;
    field.Show(Text(25, u'1'));
    EXPECT_EQ(view.horizontalExtent(), 0);
    field.inputFontSize = 5;
    field.Show(Text(25, u'1'));
    EXPECT_EQ(view.horizontalExtent(), 5000);
    field.Show(u"1");
    EXPECT_EQ(view.horizontalExtent(), 0);
}

}  // namespace
}  // namespace corvala::testing
