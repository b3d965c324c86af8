/*
 * Steps the LED and hover logic by hand and checks what each step asks the window to draw. Both
 * objects remember earlier steps, so the order of calls within a test is part of what it checks.
 * ButtonAt answers with a button number counted from 1, or 0 for none, and HoverTracker takes
 * numbers of the same kind.
 */
#include <gtest/gtest.h>

#include "window_logic/hover_tracker.h"
#include "window_logic/led_activity.h"

namespace corvala {
namespace {

using Show = LedActivity::Show;

TEST(LedActivity, a_change_of_activity_shows_after_it_has_lasted_two_ticks) {
    LedActivity led;
    EXPECT_EQ(led.Step(true), Show::Nothing);
    EXPECT_EQ(led.Step(true), Show::StatusColour);
    EXPECT_EQ(led.Step(true), Show::Nothing);
    EXPECT_TRUE(led.Settled(true));
    EXPECT_EQ(led.Step(false), Show::Nothing);
    // One differing tick draws nothing yet, but the change is pending, so the state does not count
    // as settled.
    EXPECT_FALSE(led.Settled(false));
    EXPECT_EQ(led.Step(false), Show::Inactive);
    EXPECT_TRUE(led.Settled(false));
}

TEST(LedActivity, a_one_tick_flicker_changes_nothing) {
    LedActivity led;
    led.Step(true);
    led.Step(true);
    EXPECT_EQ(led.Step(false), Show::Nothing);
    // Going back to the shown state drops the pending change, so two inactive ticks in a row are
    // needed afresh.
    EXPECT_EQ(led.Step(true), Show::Nothing);
    EXPECT_EQ(led.Step(true), Show::Nothing);
    EXPECT_EQ(led.Step(false), Show::Nothing);
    EXPECT_EQ(led.Step(false), Show::Inactive);
    EXPECT_EQ(led.Step(true), Show::Nothing);
    EXPECT_EQ(led.Step(false), Show::Nothing);
    EXPECT_TRUE(led.Settled(false));
}

TEST(Hover, the_first_button_holding_the_point_edges_included_is_found) {
    const std::vector<Rect> rects{{0, 0, 10, 10}, {10, 0, 20, 10}, {30, 0, 40, 10}};
    EXPECT_EQ(ButtonAt(rects, {5, 5}), 1);
    // This corner belongs to the first two rectangles; the earlier one wins.
    EXPECT_EQ(ButtonAt(rects, {10, 10}), 1);
    EXPECT_EQ(ButtonAt(rects, {15, 0}), 2);
    EXPECT_EQ(ButtonAt(rects, {25, 5}), 0);
}

TEST(Hover, moving_from_button_to_button_restores_all_and_highlights_the_new_one) {
    HoverTracker hover;
    HoverTracker::Change change = hover.Step(4);
    EXPECT_FALSE(change.restoreAll);
    EXPECT_EQ(change.highlight, 4);
    change = hover.Step(4);
    EXPECT_EQ(change.highlight, 0);
    EXPECT_EQ(change.restore, 0);
    change = hover.Step(9);
    EXPECT_TRUE(change.restoreAll);
    EXPECT_EQ(change.highlight, 9);
    change = hover.Step(0);
    EXPECT_EQ(change.restore, 9);
    EXPECT_EQ(hover.hoverButton(), 0);
}

TEST(Hover, the_dialog_background_drops_the_highlight) {
    HoverTracker hover;
    hover.Step(3);
    EXPECT_EQ(hover.BackgroundMove().restore, 3);
    // The first background move already dropped button 3, so nothing is left to restore.
    EXPECT_EQ(hover.BackgroundMove().restore, 0);
}

}  // namespace
}  // namespace corvala
