#include "engine/text.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

namespace corvala {
namespace {

// What replacing every occurrence means, written with the library's own search: left to right, each
// search going on after the replacement, so overlapping occurrences are replaced once.
Text ReplacedWithLibrarySearch(Text text, TextView from, TextView to) {
    for (size_t pos = text.find(from); pos != Text::npos; pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

TEST(Text, replace_all_equals_the_library_search_on_runs_of_blanks_and_overlaps) {
    const std::vector<std::pair<Text, Text>> replacements = {{u"  ", u" "}, {u"aa", u"a"}, {u"aba", u"X"}, {u" a", u""},
                                                             {u"a", u"aa"}, {u"b", u"~ "}, {u"ab ", u"ba"}};
    std::mt19937 random(13);
    std::uniform_int_distribution<int> letter(0, 3);
    for (int n = 0; n < 3000; ++n) {
        Text text;
        for (int k = n % 24; k > 0; --k) {
            text.push_back(u" ab~"[letter(random)]);
        }
        for (const auto& [from, to] : replacements) {
            Text replaced = text;
            ReplaceAll(replaced, from, to);
            ASSERT_EQ(replaced, ReplacedWithLibrarySearch(text, from, to))
                << ToUtf8(text) << " / " << ToUtf8(from) << " -> " << ToUtf8(to);
        }
    }
}

TEST(Text, replace_all_equals_the_library_search_in_long_texts_with_few_occurrences) {
    const std::vector<std::pair<Text, Text>> replacements = {{u"  ", u" "}, {u"ab", u"X"}, {u"a b", u""}};
    std::mt19937 random(17);
    std::uniform_int_distribution<int> letter(0, 9);
    for (int n = 0; n < 500; ++n) {
        Text text;
        for (int k = n; k > 0; --k) {
            // Mostly "1 + " with now and then a letter or a second blank.
            const int pick = letter(random);
            text += pick == 0 ? u"a" : pick == 1 ? u" " : pick == 2 ? u"b" : u"1 + ";
        }
        for (const auto& [from, to] : replacements) {
            Text replaced = text;
            ReplaceAll(replaced, from, to);
            ASSERT_EQ(replaced, ReplacedWithLibrarySearch(text, from, to)) << n << " / " << ToUtf8(from);
        }
    }
}

TEST(Text, pad_number_fills_zeros_after_the_sign_up_to_the_width) {
    const std::vector<std::tuple<long long, int, Text>> cases = {
        {0, 3, u"000"},
        {7, 3, u"007"},
        {42, 3, u"042"},
        {999, 3, u"999"},
        {1000, 3, u"1000"},
        {-5, 3, u"-05"},
        {-123, 3, u"-123"},
        {12, 0, u"12"},
        {-9223372036854775807LL - 1, 3, u"-9223372036854775808"},
        // Wider than the digits ever are.
        {5, 60, Text(59, u'0') + u"5"},
        {-5, 60, u"-" + Text(58, u'0') + u"5"},
        {-12, 48, u"-" + Text(45, u'0') + u"12"}};
    for (const auto& [n, width, padded] : cases) {
        EXPECT_EQ(PadNumber(n, width), padded) << n << " " << width;
    }
}

}  // namespace
}  // namespace corvala
