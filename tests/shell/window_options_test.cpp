/*
 * Checks that ParseWindowOptions picks out the click, screenshot and quit switches while passing
 * over foreign arguments, a click number with a trailing letter, and a screenshot switch without a
 * file name.
 */
#include <gtest/gtest.h>

#include "shell/window_options.h"

namespace corvala {
namespace {

TEST(WindowOptions, script_switches_are_read_and_everything_else_is_left_alone) {
    const WindowOptions options = ParseWindowOptions(
        {"-platform", "xcb", "--click", "1094", "--click", "12x", "--screenshot", "out.png", "--quit-when-shown"});
    EXPECT_EQ(options.clicks, std::vector<int>{1094});
    EXPECT_EQ(options.screenshotFile, "out.png");
    EXPECT_TRUE(options.quitWhenShown);
    EXPECT_FALSE(ParseWindowOptions({"--screenshot"}).screenshotFile.has_value());
}

}  // namespace
}  // namespace corvala
