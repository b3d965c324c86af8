#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>

#include "engine/vocabulary.h"
#include "input/name_form_conversion.h"

namespace corvala::testing {
namespace {

// Pieces that make names, parts of names and their neighbours meet at every edit: whole names in both
// forms, their halves, letters that begin or end one, blanks, digits, signs and brackets.
constexpr std::array<TextView, 24> kPieces = {u"asin", u"aSIN", u"XOR", u"xor", u"epw", u"EPW", u"iBMI", u"ibmi",
                                              u"acoh", u"aTAH", u"as",  u"in",  u"aS",  u"IH",  u"X",    u"OR",
                                              u"a",    u" ",    u"  ",  u"5",   u"~",   u"-",   u"(",    u"+"};

// Each conversion as the cache takes it and as a whole text is converted.
const std::array<std::pair<NameFormConversion::Conversion, Text (*)(TextView)>, 2> kConversions = {
    {{AppendInternalForms, ToInternalForms}, {AppendDisplayForms, ToDisplayForms}}};

Text RandomPieces(std::mt19937& random, int count) {
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    Text text;
    for (int i = 0; i < count; ++i) {
        text += kPieces[piece(random)];
    }
    return text;
}

// Next text of an editing session: mostly typing or deleting at the end, sometimes an edit in the
// middle, sometimes a text of its own.
Text Edited(std::mt19937& random, Text text) {
    std::uniform_int_distribution<int> kind(0, 9);
    const int edit = kind(random);
    if (edit < 5) {
        return text + RandomPieces(random, 1 + edit);
    }
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
    if (edit < 7) {
        return text.substr(0, at);
    }
    if (edit < 9) {
        return text.substr(0, at) + RandomPieces(random, 2) + text.substr(at);
    }
    return RandomPieces(random, 8);
}

// Differential: through thousands of edits, converting only what changed gives exactly what converting
// the whole text gives, in both directions.
TEST(NameFormConversion, equals_converting_the_whole_text_through_a_long_editing_session) {
    for (const auto& [append, conversion] : kConversions) {
        NameFormConversion cached(append);
        std::mt19937 random(15);
        Text text;
        for (int step = 0; step < 5000; ++step) {
            text = Edited(random, text);
            if (text.size() > 400) {
                text = text.substr(text.size() / 2);
            }
            ASSERT_EQ(cached.Convert(text), conversion(text)) << "step " << step;
        }
    }
}

// The seams that matter, one by one: a name completed or broken by the edit, right at the last blank.
TEST(NameFormConversion, follows_names_completed_or_broken_at_the_end) {
    struct Case {
        TextView before;
        TextView after;
    };
    const std::array<Case, 6> cases = {{{u"1 + as", u"1 + asin"},
                                        {u"1 + asin", u"1 + as"},
                                        {u"1 asin", u"1 bsin"},
                                        {u"1 XO", u"1 XOR 2"},
                                        {u"epw epw", u"epw ep"},
                                        {u"~5 - ~", u"~5 - ~3"}}};
    for (const Case& c : cases) {
        for (const auto& [append, conversion] : kConversions) {
            NameFormConversion cached(append);
            EXPECT_EQ(cached.Convert(c.before), conversion(c.before));
            EXPECT_EQ(cached.Convert(c.after), conversion(c.after)) << ToUtf8(c.before) << " -> " << ToUtf8(c.after);
        }
    }
}

}  // namespace
}  // namespace corvala::testing
