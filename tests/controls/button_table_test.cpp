/*
 * Holds the button table and the random palette to expected values written out here: numbering,
 * control ids, captions and colours. A deliberate change of the table therefore needs the matching
 * change in these tests. Button numbers count from 1, table positions from 0, and Button converts
 * between them.
 */
#include "controls/button_table.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace corvala {
namespace {

// Button(1) is entry 0. The number must lie between 1 and the table's size, as nothing checks it
// here.
const ButtonSpec& Button(int number) { return ButtonTable[static_cast<size_t>(number - 1)]; }

// std::set needs an ordering, which a tuple supplies: red first, then green, then blue.
auto Key(Rgb colour) { return std::tuple(colour.r, colour.g, colour.b); }

TEST(ButtonTable, numbers_the_buttons_one_to_98_in_order) {
    for (size_t i = 0; i < ButtonTable.size(); ++i) {
        EXPECT_EQ(ButtonTable[i].number, static_cast<int>(i + 1));
    }
}

TEST(ButtonTable, gives_every_control_at_most_one_button) {
    std::set<int> ids;
    for (const ButtonSpec& button : ButtonTable) {
        // insert reports false in second when the id is already there, so a duplicate fails at its
        // second button.
        EXPECT_TRUE(ids.insert(button.controlId).second) << button.controlId;
        EXPECT_FALSE(button.caption.empty()) << button.controlId;
    }
}

TEST(ButtonTable, finds_button_numbers_by_control_id) {
    EXPECT_EQ(ButtonNumberOfId(1074), 1);
    EXPECT_EQ(ButtonNumberOfId(1068), 55);
    EXPECT_EQ(ButtonNumberOfId(1070), 79);
    EXPECT_EQ(ButtonNumberOfId(1115), 98);
    // An id without a button gives 0, which cannot be mistaken for a button, since the numbers
    // start at 1.
    EXPECT_EQ(ButtonNumberOfId(1016), 0);
    EXPECT_EQ(ButtonNumberOfId(0), 0);
}

TEST(ButtonTable, shows_star_and_plus_minus_captions) {
    EXPECT_EQ(Button(23).controlId, 1032);
    EXPECT_EQ(Text(Button(23).caption), u"*");
    EXPECT_EQ(Button(37).controlId, 1045);
    EXPECT_EQ(Text(Button(37).caption), u"±");
    EXPECT_EQ(Text(Button(79).caption), u"dec/hex/bin");
    EXPECT_EQ(Text(Button(91).caption), u"sav6");
}

TEST(ButtonTable, draws_exactly_the_command_buttons_from_the_palette) {
    for (const ButtonSpec& button : ButtonTable) {
        // Both ends count: 63 to 79 are 17 buttons, the ones without a normal colour in the table.
        const bool random = button.number >= 63 && button.number <= 79;
        EXPECT_EQ(!button.normalColour.has_value(), random) << button.number;
    }
}

TEST(ButtonTable, colours_the_fixed_groups) {
    // The ranges include both ends and leave out 63 to 79, which have no fixed colour to compare.
    const struct {
        int first;
        int last;
        Rgb colour;
    } groups[] = {
        {1, 20, {255, 255, 255}},  {21, 33, {255, 239, 213}}, {34, 54, {230, 230, 250}}, {55, 56, {255, 165, 0}},
        {57, 58, {224, 255, 255}}, {59, 60, {255, 255, 0}},   {61, 62, {192, 255, 62}},  {80, 85, {240, 255, 240}},
        {86, 91, {255, 228, 225}}, {92, 97, {240, 255, 240}}, {98, 98, {255, 165, 0}},
    };
    for (const auto& group : groups) {
        for (int number = group.first; number <= group.last; ++number) {
            EXPECT_EQ(Button(number).normalColour, group.colour) << number;
        }
    }
}

TEST(RandomPalette, has_22_different_colours_so_17_buttons_can_differ) {
    std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> colours;
    for (Rgb colour : RandomPalette) {
        EXPECT_TRUE(colours.insert(Key(colour)).second);
    }
    EXPECT_EQ(colours.size(), 22u);
    EXPECT_EQ(RandomPalette.front(), (Rgb{138, 43, 226}));
    EXPECT_EQ(RandomPalette.back(), (Rgb{255, 215, 0}));
}

TEST(ButtonTable, highlights_in_red) { EXPECT_EQ(kHighlight, (Rgb{255, 0, 0})); }

}  // namespace
}  // namespace corvala
