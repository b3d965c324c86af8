#include "engine/gap_text.h"

#include <gtest/gtest.h>

#include <random>

namespace corvala {
namespace {

// Random edits, reads and searches anywhere in the text, including occurrences that span the free
// space and replacements longer than the free space, must give what the same edits of a plain string give.
TEST(GapText, edits_and_searches_equal_those_of_a_plain_string) {
    std::mt19937 random(29);
    const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    const auto word = [&](std::size_t length) {
        Text text;
        while (text.size() < length) {
            text.push_back(u"ab [1]"[below(5)]);
        }
        return text;
    };
    // One text for every round: starting over must leave nothing of the round before.
    GapText gap;
    for (int round = 0; round < 400; ++round) {
        Text plain = word(below(40));
        gap.Assign(plain);
        for (int edit = 0; edit < 60; ++edit) {
            const std::size_t start = below(plain.size());
            const std::size_t end = start + below(plain.size() - start);
            switch (below(3)) {
                case 0: {
                    const Text with = word(below(12));
                    plain.replace(start, end - start, with);
                    gap.Replace(start, end, with);
                    break;
                }
                case 1: {
                    const auto [before, after] = gap.Split(start);
                    ASSERT_EQ(Text(before) + Text(after), plain);
                    ASSERT_EQ(before.size(), start);
                    break;
                }
                default: {
                    const Text part = word(1 + below(3));
                    ASSERT_EQ(gap.Find(part, start), plain.find(part, start)) << ToUtf8(plain) << " / " << ToUtf8(part);
                }
            }
            ASSERT_EQ(gap.size(), plain.size());
        }
        ASSERT_EQ(gap.Whole(), plain);
    }
}

}  // namespace
}  // namespace corvala
