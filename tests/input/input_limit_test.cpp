/*
 * Checks the limit of 30000 characters for pasted and typed text: an insertion that would exceed
 * it leaves the field as it was and logs a notice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calculator_fixture.h"

namespace corvala::testing {
namespace {

const Text kRefused = u"The text was not inserted: the input field takes at most 30000 characters.";

TEST_F(CalculatorTest, a_paste_longer_than_the_field_takes_is_refused_whole_and_logged) {
    Type(u"12");
    platform_.inputField.Paste(Text(30001, u'7'));
    EXPECT_EQ(input(), u"12");
    EXPECT_EQ(lb1().back(), kRefused);
    // Exactly 30000 characters fit, because this paste replaces the 12 instead of adding to it.
    // The count of one below shows that it logged no second refusal.
    platform_.inputField.Paste(Text(30000, u'7'));
    EXPECT_EQ(input(), Text(30000, u'7'));
    const std::vector<Text> lines = lb1();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kRefused), 1);
}

TEST_F(CalculatorTest, a_character_typed_into_a_full_field_is_refused_and_logged_in_the_language) {
    platform_.inputField.Paste(Text(30000, u'7'));
    Type(u"8");
    EXPECT_EQ(input(), Text(30000, u'7'));
    EXPECT_EQ(lb1().back(), kRefused);
    Press({kLanguage});
    Type(u"8");
    EXPECT_EQ(lb1().back(), u"Der Text wurde nicht eingefügt: das Eingabefeld nimmt höchstens 30000 Zeichen auf.");
}

}  // namespace
}  // namespace corvala::testing
