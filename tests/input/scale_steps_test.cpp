/*
 * Checks how the dialog size moves along a ladder of steps, where step n stands for the factor 0.5
 * + 0.1 * n, and which log line a click on a size button yields. ChangeSize takes the current step
 * and, after a border drag, the window size as well; it then works out the step from that size
 * first and moves on from there. The returned change carries the step, the resize and the log line
 * together, and a refused move still reports the step the window stands on.
 */
#include <gtest/gtest.h>

#include "input/scale_steps.h"

namespace corvala {
namespace {

TEST(ScaleSteps, every_step_is_a_tenth_from_half_to_four_times) {
    EXPECT_EQ(ScaleFactor(0), 0.5);
    EXPECT_EQ(ScaleFactor(5), 1.0);
    EXPECT_EQ(ScaleFactor(35), 4.0);
    // Window sizes are whole pixels, so a ratio can land just under its factor: at step 1 the
    // height of 347.4 becomes 347, and 347 / 579 = 0.5993 must still be found as 0.6.
    for (int step = 0; step < kScaleStepCount; ++step) {
        EXPECT_EQ(RederiveScaleStep({static_cast<int>(918 * ScaleFactor(step) + 0.5),
                                     static_cast<int>(579 * ScaleFactor(step) + 0.5)}),
                  step);
    }
}

TEST(ScaleSteps, a_resized_window_is_found_on_the_nearest_step_of_its_smaller_ratio) {
    EXPECT_EQ(RederiveScaleStep({1400, 600}), 5);  // min(1.525, 1.036) rounds to 1.0
    EXPECT_EQ(RederiveScaleStep({1000, 500}), 5);  // wider but lower than at 100 %
    EXPECT_EQ(RederiveScaleStep({470, 300}), 0);
    EXPECT_EQ(RederiveScaleStep({200, 100}), 5);  // below 50 %: no step matches
    EXPECT_EQ(RederiveScaleStep({1840, 1160}), 15);
}

TEST(ScaleSteps, size_plus_from_one_hundred_percent_logs_the_new_size) {
    const Catalogue catalogue;
    const SizeChange change = ChangeSize(Step::Up, 5, std::nullopt, catalogue);
    EXPECT_EQ(change.step, 6);
    EXPECT_EQ(change.logLine, u"The 'size+' button was clicked. The new dialog size is: 110.0 %.");
}

TEST(ScaleSteps, the_limits_log_their_message_and_keep_the_step) {
    const Catalogue catalogue;
    EXPECT_EQ(ChangeSize(Step::Down, 0, std::nullopt, catalogue).logLine,
              u"The 'size-' button was clicked. The minimum dialog size of 50 % was already achieved.");
    const SizeChange top = ChangeSize(Step::Up, 35, std::nullopt, catalogue);
    EXPECT_EQ(top.step, 35);
    EXPECT_EQ(top.logLine, u"The 'size+' button was clicked. The maximum dialog size of 400 %  was already achieved.");
}

TEST(ScaleSteps, after_a_border_drag_the_step_is_rederived_before_it_moves) {
    const Catalogue catalogue;
    // The window gives step 5, so one up is 6; counting from the passed 9 would give 10.
    EXPECT_EQ(ChangeSize(Step::Up, 9, WindowSize{1400, 600}, catalogue).step, 6);
    const SizeChange smallest = ChangeSize(Step::Down, 5, WindowSize{470, 300}, catalogue);
    EXPECT_EQ(smallest.step, 0);
    EXPECT_EQ(smallest.logLine,
              u"The 'size-' button was clicked. The minimum dialog size of 50 % was already achieved.");
}

// The screen takes the window up to 180 % here: the step to 190 % keeps step and size and says so,
// also when it was re-derived from a window the user resized.
TEST(ScaleSteps, size_plus_keeps_the_size_when_the_next_step_would_not_fit_the_screen) {
    const Catalogue catalogue;
    const FitsScreen upTo180 = [](double factor) { return factor <= 1.8; };
    const SizeChange refused = ChangeSize(Step::Up, 13, std::nullopt, catalogue, upTo180);
    EXPECT_EQ(refused.step, 13);
    EXPECT_FALSE(refused.resize);
    EXPECT_EQ(refused.logLine,
              u"The 'size+' button was clicked. The maximum dialog size for this screen was already achieved.");
    // Step 13 sits exactly on the limit, so its factor must not carry a rounding error above 1.8.
    EXPECT_TRUE(ChangeSize(Step::Up, 12, std::nullopt, catalogue, upTo180).resize);
    // 1652 / 918 and 1042 / 579 are both about 1.8, which is step 13 whatever the passed 5 says.
    // The next factor, 1.9, is refused, yet the change reports the 13 and not the 5.
    const SizeChange dragged = ChangeSize(Step::Up, 5, WindowSize{1652, 1042}, catalogue, upTo180);
    EXPECT_EQ(dragged.step, 13);
    EXPECT_FALSE(dragged.resize);
    EXPECT_TRUE(ChangeSize(Step::Down, 13, std::nullopt, catalogue, upTo180).resize);
}

TEST(ScaleSteps, the_messages_follow_the_language) {
    const Catalogue catalogue(Language::German);
    EXPECT_EQ(ChangeSize(Step::Down, 5, std::nullopt, catalogue).logLine,
              u"Der 'size-' Button wurde angeklickt. Die neue Dialoggröße ist: 90.0 %.");
}

}  // namespace
}  // namespace corvala
