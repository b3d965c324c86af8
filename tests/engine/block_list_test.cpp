#include "engine/block_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace corvala {
namespace {

using SmallList = BlockList<int, 4>;

void AppendCount(SmallList& list, int count) {
    for (int n = 0; n < count; ++n) {
        list.push_back(n);
    }
}

// Items keep their place and their value while later ones fill new blocks, across every boundary.
TEST(BlockList, items_stay_where_they_were_written_across_blocks) {
    SmallList list;
    std::vector<const int*> places;
    for (int n = 0; n < 23; ++n) {
        list.Append() = n * 10;
        places.push_back(&list[static_cast<std::size_t>(n)]);
    }
    ASSERT_EQ(list.size(), 23u);
    EXPECT_EQ(list.back(), 220);
    for (std::size_t k = 0; k < places.size(); ++k) {
        EXPECT_EQ(places[k], &list[k]) << k;
        EXPECT_EQ(list[k], static_cast<int>(k) * 10) << k;
    }
}

// A cleared list writes into its first block again; a list moved from, or swapped with an empty one, is
// empty and takes new items into blocks of its own.
TEST(BlockList, cleared_moved_and_swapped_lists_hold_only_what_is_written_after) {
    SmallList list;
    AppendCount(list, 9);
    const int* first = &list[0];
    list.clear();
    EXPECT_TRUE(list.empty());
    list.push_back(7);
    EXPECT_EQ(&list[0], first);
    EXPECT_EQ(list.size(), 1u);

    SmallList moved(std::move(list));
    EXPECT_TRUE(list.empty());
    AppendCount(list, 5);
    EXPECT_EQ(list[4], 4);
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], 7);

    SmallList assigned;
    AppendCount(assigned, 2);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.size(), 1u);
    EXPECT_EQ(assigned[0], 7);
    EXPECT_TRUE(moved.empty());
    moved.push_back(3);
    EXPECT_EQ(moved[0], 3);

    SmallList other;
    other.swap(assigned);
    EXPECT_TRUE(assigned.empty());
    assigned.push_back(1);
    other.push_back(8);
    EXPECT_EQ(assigned[0], 1);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[1], 8);
}

}  // namespace
}  // namespace corvala
