/*
 * Checks which characters and names formulas may hold, and how names change between the typed
 * spelling and the internal one. Text goes in through ToInternalForms, where asin becomes aSIN,
 * and comes out through ToDisplayForms, which also turns ~ into -. Small cases spell out the
 * expected text by hand, while two random tests compare the single-pass conversions with plain
 * ReplaceAll calls over the alias tables. Those tables are paired by index, so their order
 * matters.
 */
#include "engine/vocabulary.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace corvala {
namespace {

// The characters are collected in rising code order, so expected has to be sorted by code as well:
// a newly allowed character belongs at its code's place, not at the end.
TEST(Vocabulary, valid_characters_are_exactly_those_of_the_names_and_number_characters) {
    const Text expected = u" %()*+,-./0123456789:ABCDEFGHIMNOPRSTW_abcdefghiklmnopqrstuwxy~";
    Text valid;
    for (char16_t c = 0; c < 0x3000; ++c) {
        if (IsValidChar(c)) {
            valid.push_back(c);
        }
    }
    EXPECT_EQ(valid, expected);
}

TEST(Vocabulary, valid_chars_string_starts_with_the_operand_characters_and_holds_every_name) {
    const Text& valid = ValidChars();
    EXPECT_TRUE(valid.starts_with(OperandChars));
    EXPECT_TRUE(Contains(valid, u"sqrt"));
    EXPECT_TRUE(Contains(valid, u"ibmi"));
    EXPECT_TRUE(Contains(valid, u"pes"));
    EXPECT_FALSE(Contains(valid, u'['));
    // The display spelling XOR would bring in a capital X, so this also shows that it is not among
    // the names in the string.
    EXPECT_FALSE(Contains(valid, u'X'));
}

TEST(Vocabulary, priority_classes_follow_the_four_tables) {
    EXPECT_EQ(PriorityClass(u"sqrt"), 1);
    EXPECT_EQ(PriorityClass(u"gdm"), 1);
    EXPECT_EQ(PriorityClass(u"wdy"), 1);
    EXPECT_EQ(PriorityClass(u":"), 2);
    EXPECT_EQ(PriorityClass(u"-"), 3);
    EXPECT_EQ(PriorityClass(u"pow"), 4);
    EXPECT_EQ(PriorityClass(u"sum"), 4);
    // asin and XOR are display spellings that belong to no class, so a text has to pass
    // ToInternalForms before its names are classed. The empty text gets 0 too.
    EXPECT_EQ(PriorityClass(u"asin"), 0);
    EXPECT_EQ(PriorityClass(u"XOR"), 0);
    EXPECT_EQ(PriorityClass(u""), 0);
}

TEST(Vocabulary, membership_is_exact_and_case_sensitive) {
    EXPECT_TRUE(IsMemberOf<TwoArgOperators>(u"xor"));
    EXPECT_FALSE(IsMemberOf<TwoArgOperators>(u"XOR"));
    EXPECT_FALSE(IsMemberOf<OneArgFunctions>(u"SIN"));
    EXPECT_FALSE(IsMemberOf<OneArgFunctions>(u"sin "));
}

// Names are compared as numbers of their characters: the length must count as well, and a text of
// more than four characters is never a name.
TEST(Vocabulary, membership_tells_names_from_texts_that_pack_alike) {
    for (TextView name : OneArgFunctions) {
        EXPECT_TRUE(IsMemberOf<OneArgFunctions>(name)) << ToUtf8(name);
        // A leading zero character adds nothing to a packed number, so a zero followed by sin
        // would equal sin if the length were left out. The zero is built with a count because a
        // plain literal would end at it.
        EXPECT_FALSE(IsMemberOf<OneArgFunctions>(Text(1, u'\0') + Text(name))) << ToUtf8(name);
        EXPECT_FALSE(IsMemberOf<OneArgFunctions>(name.substr(1))) << ToUtf8(name);
    }
    EXPECT_TRUE(IsMemberOf<AddSubOperators>(u"+"));
    // The explicit length 2 keeps the zero in the view; as a plain literal the text would end
    // before the plus and only repeat the empty case below.
    EXPECT_FALSE(IsMemberOf<AddSubOperators>(TextView(u"\0+", 2)));
    EXPECT_FALSE(IsMemberOf<AddSubOperators>(u""));
    EXPECT_FALSE(IsMemberOf<OneArgFunctions>(u"xsqrt"));
    EXPECT_FALSE(IsMemberOf<OneArgFunctions>(u"sqrtsqrt"));
}

TEST(Vocabulary, internal_forms_keep_names_from_containing_each_other) {
    EXPECT_EQ(ToInternalForms(u"0.5asin + 3 XOR 5 + 2 iBMI 1.8 + 1 epw"), u"0.5aSIN + 3 xor 5 + 2 ibmi 1.8 + 1 EPW");
    const Text internal = ToInternalForms(u"asin XOR iBMI");
    // Typed as asin, XOR and iBMI, the text contains sin, OR and BMI. As aSIN xor ibmi it contains
    // none of them, so a search for a short name cannot hit inside these longer ones.
    EXPECT_FALSE(Contains(internal, u"sin"));
    EXPECT_FALSE(Contains(internal, u"OR"));
    EXPECT_FALSE(Contains(internal, u"BMI"));
}

TEST(Vocabulary, display_forms_show_aliases_and_signs_as_typed) {
    EXPECT_EQ(ToDisplayForms(u"~13 + (~17 - 45 aTAH EPW) xor ~1 ibmi 2"), u"-13 + (-17 - 45 atah epw) XOR -1 iBMI 2");
    // Glued and repeated names, a name cut short at the end, and the neighbours of a replacement.
    EXPECT_EQ(ToDisplayForms(u"ibmibmi aSIHaSINaCOSaTANxorxorEPWEPW~~ aTA aSI~N"),
              u"iBMIbmi asihasinacosatanXORXORepwepw-- aTA aSI-N");
}

// The field is read in one pass; it must give what replacing the aliases one after the other gives,
// also where names, their pieces and other letters run into each other.
TEST(Vocabulary, internal_forms_in_one_pass_equal_the_aliases_replaced_one_by_one) {
    std::vector<TextView> pieces(AliasDisplayNames.begin(), AliasDisplayNames.end());
    pieces.insert(pieces.end(), AliasInternalNames.begin(), AliasInternalNames.end());
    for (TextView piece : {u"a", u"as", u"si", u"ih", u"co", u"ta", u"n", u"s", u"h", u"i", u"iB", u"BMI",
                           u"e", u"ep", u"pw", u"X",  u"XO", u"OR", u"R", u" ", u"~", u"3", u"(",  u"sinh"}) {
        pieces.push_back(piece);
    }
    std::mt19937 random(15);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    for (int n = 0; n < 5000; ++n) {
        Text text;
        for (int k = n % 12; k >= 0; --k) {
            text += pieces[pick(random)];
        }
        // The reference applies the aliases in table order, each to the outcome of the ones
        // before, so a replacement that creates or destroys a later name counts too.
        Text expected = text;
        for (std::size_t i = 0; i < AliasDisplayNames.size(); ++i) {
            ReplaceAll(expected, AliasDisplayNames[i], AliasInternalNames[i]);
        }
        ASSERT_EQ(ToInternalForms(text), expected) << ToUtf8(text);
    }
}

// Every LB2 line passes here, eight characters at a time: texts of up to 40 pieces put the names and
// signs at every place within those eight.
TEST(Vocabulary, display_forms_in_one_pass_equal_the_names_replaced_one_by_one) {
    std::vector<TextView> pieces(AliasInternalNames.begin(), AliasInternalNames.end());
    for (TextView piece : {u"a",  u"aS", u"SI", u"IH", u"aC", u"aT", u"N", u"i", u"ib", u"bm",         u"E",
                           u"EP", u"x",  u"xo", u"or", u" ",  u"~",  u"3", u"(", u"-",  u"Calculated", u"----------"}) {
        pieces.push_back(piece);
    }
    std::mt19937 random(16);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    for (int n = 0; n < 5000; ++n) {
        Text text;
        for (int k = n % 40; k >= 0; --k) {
            text += pieces[pick(random)];
        }
        Text expected = text;
        for (std::size_t i = 0; i < AliasInternalNames.size(); ++i) {
            ReplaceAll(expected, AliasInternalNames[i], AliasDisplayNames[i]);
        }
        ReplaceAll(expected, u"~", u"-");
        ASSERT_EQ(ToDisplayForms(text), expected) << ToUtf8(text);
    }
}

// Partners differ in case alone, as aTAH and atah do. Both loops take their length from the first
// table and index the second with it, so a name added to one needs its partner at the same
// position in the other.
TEST(Vocabulary, alias_and_case_tables_pair_up) {
    for (std::size_t i = 0; i < AliasDisplayNames.size(); ++i) {
        SCOPED_TRACE(ToUtf8(AliasDisplayNames[i]));
        EXPECT_EQ(ToLower(AliasDisplayNames[i]), ToLower(AliasInternalNames[i]));
    }
    for (std::size_t i = 0; i < LowerCaseNames.size(); ++i) {
        SCOPED_TRACE(ToUtf8(LowerCaseNames[i]));
        EXPECT_EQ(ToLower(LowerCaseNames[i]), ToLower(UpperCaseNames[i]));
    }
}

}  // namespace
}  // namespace corvala
