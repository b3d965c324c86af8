#include "engine/text.h"

#include <gtest/gtest.h>

#include <random>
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

}  // namespace
}  // namespace corvala
