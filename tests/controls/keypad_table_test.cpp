/*
 * Pins the keypad side of ButtonTable: which buttons carry a key, and which caption, log name and
 * token each key holds. Keys() walks the table and keeps the buttons that have a key, so the loops
 * cover all of them, while single lookups through FindKeypadKey fix the entries that break a
 * general rule. The tests only read the table, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "controls/button_table.h"

namespace corvala {
namespace {

Text TokenOf(int controlId) {
    const ButtonSpec* button = FindKeypadKey(controlId);
    return button == nullptr ? Text(u"<none>") : Text(button->key->token);
}

// Collects addresses of the table's own rows, not copies, which lets a test compare them directly
// with the pointers FindKeypadKey returns.
std::vector<const ButtonSpec*> Keys() {
    std::vector<const ButtonSpec*> keys;
    for (const ButtonSpec& button : ButtonTable) {
        if (button.key) {
            keys.push_back(&button);
        }
    }
    return keys;
}

TEST(KeypadTable, every_key_is_the_coloured_button_it_names) {
    std::set<int> ids;
    for (const ButtonSpec* key : Keys()) {
        EXPECT_TRUE(ids.insert(key->controlId).second) << key->controlId;
        ASSERT_GE(key->number, 1);
        ASSERT_LE(key->number, static_cast<int>(kButtonCount));
        EXPECT_EQ(ButtonNumberOfId(key->controlId), key->number) << key->controlId;
        EXPECT_EQ(FindKeypadKey(key->controlId), key) << key->controlId;
    }
    // Each insert above must succeed, so the number of distinct ids is also the number of keys.
    EXPECT_EQ(ids.size(), 55u);
}

TEST(KeypadTable, shares_the_button_captions_except_times_and_change_sign) {
    for (const ButtonSpec* button : Keys()) {
        if (button->controlId == 1032 || button->controlId == 1045) {
            continue;
        }
        EXPECT_EQ(button->key->caption, button->caption) << button->controlId;
    }
    EXPECT_EQ(Text(FindKeypadKey(1032)->key->caption), u"x");
    EXPECT_EQ(Text(FindKeypadKey(1045)->key->caption), u"+-");
}

TEST(KeypadTable, leaves_enter_to_its_own_message) {
    EXPECT_EQ(FindKeypadKey(1068), nullptr);
    EXPECT_EQ(FindKeypadKey(1070), nullptr);
}

TEST(KeypadTable, quotes_log_names_and_keeps_the_single_apostrophe_of_bmi) {
    for (const ButtonSpec* button : Keys()) {
        if (button->controlId == 1041) {
            continue;
        }
        const TextView logName = button->key->logName;
        // The length check rejects a lone apostrophe, which both starts and ends with one, and an
        // empty pair of quotes.
        EXPECT_TRUE(logName.starts_with(u"'") && logName.ends_with(u"'") && logName.size() > 2) << button->controlId;
    }
    EXPECT_EQ(Text(FindKeypadKey(1041)->key->logName), u"BMI'");
    EXPECT_EQ(Text(FindKeypadKey(1032)->key->logName), u"'*'");
    EXPECT_EQ(Text(FindKeypadKey(1078)->key->logName), u"'2's complement'");
    EXPECT_EQ(Text(FindKeypadKey(1059)->key->logName), u"'Euler e'");
}

TEST(KeypadTable, sends_the_listed_tokens) {
    EXPECT_EQ(TokenOf(1000), u"1");
    EXPECT_EQ(TokenOf(1019), u" ");
    EXPECT_EQ(TokenOf(1032), u"*");
    EXPECT_EQ(TokenOf(1039), u"xor");
    EXPECT_EQ(TokenOf(1045), u"chs");
    EXPECT_EQ(TokenOf(1046), u"1dx");
    EXPECT_EQ(TokenOf(1049), u"epw");
    EXPECT_EQ(TokenOf(1082), u"aSIN");
    EXPECT_EQ(TokenOf(1083), u"aCOS");
    EXPECT_EQ(TokenOf(1084), u"aTAN");
    // Compared with each other, so the two ids must agree whatever the token is.
    EXPECT_EQ(TokenOf(1074), TokenOf(1031));
}

TEST(KeypadTable, places_the_two_minus_keys_on_their_own_buttons) {
    EXPECT_EQ(FindKeypadKey(1074)->number, 1);
    EXPECT_EQ(FindKeypadKey(1031)->number, 21);
    EXPECT_EQ(FindKeypadKey(1020)->number, 56);
}

}  // namespace
}  // namespace corvala
