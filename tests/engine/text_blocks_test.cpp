#include "engine/text_blocks.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace corvala {
namespace {

Text Numbered(int n) { return u"text " + PadNumber(n, 0); }

// Texts of every length, one longer than any block, stay where they were written while later ones
// fill new blocks.
TEST(TextBlocks, views_stay_valid_across_blocks_of_every_size) {
    TextBlocks blocks;
    const Text longText(40000, u'7');
    std::vector<std::pair<TextView, Text>> written;
    for (int n = 0; n < 5000; ++n) {
        const Text text = n == 2500 ? longText : Numbered(n) + Text(static_cast<std::size_t>(n % 37), u'x');
        written.emplace_back(blocks.Add(text), text);
    }
    EXPECT_TRUE(blocks.Add(u"").empty());
    for (const auto& [view, text] : written) {
        ASSERT_EQ(view, text);
    }
}

// The texts move along with their blocks; the blocks left behind start empty and write elsewhere.
TEST(TextBlocks, moved_blocks_keep_their_texts_and_the_ones_left_behind_start_afresh) {
    TextBlocks first;
    const TextView kept = first.Add(u"kept");
    TextBlocks second(std::move(first));
    const TextView later = first.Add(u"over");
    EXPECT_EQ(second.Add(u"next"), u"next");
    EXPECT_EQ(kept, u"kept");
    EXPECT_EQ(later, u"over");

    TextBlocks third;
    third = std::move(second);
    EXPECT_EQ(second.reservedCharacters(), 0u);
    EXPECT_EQ(second.Add(u"fresh"), u"fresh");
    EXPECT_EQ(kept, u"kept");
}

// Emptied blocks keep the last one and write from its start again: a text as long as that block fits.
TEST(TextBlocks, emptied_blocks_keep_one_block_and_write_from_its_start) {
    TextBlocks blocks;
    for (int n = 0; n < 2000; ++n) {
        blocks.Add(Numbered(n));
    }
    blocks.KeepOneEmpty();
    const std::size_t reserved = blocks.reservedCharacters();
    ASSERT_GT(reserved, 0u);
    const Text filling(reserved, u'f');
    EXPECT_EQ(blocks.Add(filling), filling);
    EXPECT_EQ(blocks.reservedCharacters(), reserved);
}

}  // namespace
}  // namespace corvala
