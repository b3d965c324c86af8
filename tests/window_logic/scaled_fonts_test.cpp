/*
 * Checks the arithmetic that fits fonts and control rectangles to the window size. The two round
 * differently: font heights are cut down to whole numbers and clamped, while rectangle edges are
 * rounded to the nearest.
 */
#include <gtest/gtest.h>

#include "window_logic/proportional_layout.h"
#include "window_logic/scaled_fonts.h"

namespace corvala {
namespace {

TEST(ScaledFonts, at_one_hundred_percent_the_groups_have_their_default_heights) {
    // The parentheses around the braced value keep its commas from splitting the macro's
    // arguments.
    EXPECT_EQ(ListFont(1.0), (FontPick{FontFamily::Normal, 13}));
    EXPECT_EQ(FieldFont(1.0), (FontPick{FontFamily::Black, 35}));
    EXPECT_EQ(ButtonFont(6, 1.0), (FontPick{FontFamily::Heavy, 20}));
    EXPECT_EQ(ButtonFont(70, 1.0), (FontPick{FontFamily::Heavy, 14}));
    EXPECT_EQ(ButtonFont(85, 1.0), (FontPick{FontFamily::Heavy, 16}));
    EXPECT_EQ(ButtonFont(49, 1.0), (FontPick{FontFamily::Heavy, 14}));
    EXPECT_EQ(ButtonFont(57, 1.0), (FontPick{FontFamily::Heavy, 14}));
    EXPECT_EQ(ButtonFont(18, 1.0), (FontPick{FontFamily::Normal, 13}));
    EXPECT_EQ(ButtonFont(55, 1.0), (FontPick{FontFamily::Normal, 13}));
}

TEST(ScaledFonts, heights_scale_with_the_smaller_ratio_truncated_and_clamped) {
    // The width ratio is 1836 / 918 = 2 and the height ratio 1737 / 579 = 3; the smaller one
    // counts.
    const double scale = FontScale(1836, 1737, 918, 579);
    EXPECT_EQ(scale, 2.0);
    EXPECT_EQ(ListFont(scale).height, 26);
    EXPECT_EQ(FieldFont(scale).height, 70);
    // 35 x 4 = 140 is held at the upper limit of 100.
    EXPECT_EQ(FieldFont(4.0).height, 100);
    EXPECT_EQ(ButtonFont(1, 4.0).height, 50);
    // 13 x 0.5 = 6.5 is truncated to 6.
    EXPECT_EQ(ListFont(0.5).height, 6);
    EXPECT_EQ(ButtonFont(60, 0.05).height, 1);
}

TEST(ProportionalLayout, edges_scale_on_their_own_with_halves_away_from_zero) {
    EXPECT_EQ(ScaleRect({6, 102, 48, 131}, 1.1, 1.1), (Rect{7, 112, 53, 144}));
    // 2.5, 7.5, 12.5 and 17.5 each round up.
    EXPECT_EQ(ScaleRect({5, 15, 25, 35}, 0.5, 0.5), (Rect{3, 8, 13, 18}));
    EXPECT_EQ(ScaleRect({6, 102, 48, 131}, 1.0, 1.0), (Rect{6, 102, 48, 131}));
}

}  // namespace
}  // namespace corvala
