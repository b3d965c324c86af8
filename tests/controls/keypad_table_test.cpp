#include "controls/keypad_table.h"

#include <gtest/gtest.h>

#include <set>

#include "controls/button_table.h"

namespace corvala {
namespace {

Text TokenOf(int controlId) {
    const KeypadKey* key = FindKeypadKey(controlId);
    return key == nullptr ? Text(u"<none>") : Text(key->token);
}

TEST(KeypadTable, every_key_is_the_coloured_button_it_names) {
    std::set<int> ids;
    for (const KeypadKey& key : KeypadTable) {
        EXPECT_TRUE(ids.insert(key.controlId).second) << key.controlId;
        ASSERT_GE(key.buttonNumber, 1);
        ASSERT_LE(key.buttonNumber, static_cast<int>(kButtonCount));
        EXPECT_EQ(ButtonNumberOfId(key.controlId), key.buttonNumber) << key.controlId;
    }
}

TEST(KeypadTable, shares_the_button_captions_except_times_and_change_sign) {
    for (const KeypadKey& key : KeypadTable) {
        const ButtonSpec& button = ButtonTable[static_cast<size_t>(key.buttonNumber - 1)];
        if (key.controlId == 1032 || key.controlId == 1045) {
            continue;
        }
        EXPECT_EQ(key.caption, button.caption) << key.controlId;
    }
    EXPECT_EQ(Text(FindKeypadKey(1032)->caption), u"x");
    EXPECT_EQ(Text(FindKeypadKey(1045)->caption), u"+-");
}

TEST(KeypadTable, leaves_enter_to_its_own_message) {
    EXPECT_EQ(FindKeypadKey(1068), nullptr);
    EXPECT_EQ(FindKeypadKey(1070), nullptr);
}

TEST(KeypadTable, quotes_log_names_and_keeps_the_single_apostrophe_of_bmi) {
    for (const KeypadKey& key : KeypadTable) {
        if (key.controlId == 1041) {
            continue;
        }
        EXPECT_TRUE(key.logName.starts_with(u"'") && key.logName.ends_with(u"'") && key.logName.size() > 2)
            << key.controlId;
    }
    EXPECT_EQ(Text(FindKeypadKey(1041)->logName), u"BMI'");
    EXPECT_EQ(Text(FindKeypadKey(1032)->logName), u"'*'");
    EXPECT_EQ(Text(FindKeypadKey(1078)->logName), u"'2's complement'");
    EXPECT_EQ(Text(FindKeypadKey(1059)->logName), u"'Euler e'");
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
    EXPECT_EQ(TokenOf(1074), TokenOf(1031));
}

TEST(KeypadTable, places_the_two_minus_keys_on_their_own_buttons) {
    EXPECT_EQ(FindKeypadKey(1074)->buttonNumber, 1);
    EXPECT_EQ(FindKeypadKey(1031)->buttonNumber, 21);
    EXPECT_EQ(FindKeypadKey(1020)->buttonNumber, 56);
}

}  // namespace
}  // namespace corvala
