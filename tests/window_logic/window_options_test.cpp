/*
 * Feeds argument lists to ParseWindowOptions and checks the options that come back. Each call
 * parses a fresh list, so the cases do not affect one another.
 */
#include <gtest/gtest.h>

#include "platform/window_options.h"

namespace corvala {
namespace {

TEST(WindowOptions, script_switches_are_read_and_everything_else_is_left_alone) {
    // The value 12x is not a whole number, so that click is dropped rather than read as 12, and
    // parsing goes on with the switches after it. The -platform pair belongs to Qt and is passed
    // over.
    const WindowOptions options = ParseWindowOptions(
        {"-platform", "xcb", "--click", "1094", "--click", "12x", "--screenshot", "out.png", "--quit-when-shown"});
    EXPECT_EQ(options.clicks, std::vector<int>{1094});
    EXPECT_EQ(options.screenshotFile, "out.png");
    EXPECT_TRUE(options.quitWhenShown);
    // A switch at the end of the list has no value to take, so the option stays unset.
    EXPECT_FALSE(ParseWindowOptions({"--screenshot"}).screenshotFile.has_value());
}

TEST(WindowOptions, registration_switches_take_any_case_after_a_dash_two_dashes_or_a_slash) {
    EXPECT_EQ(ParseWindowOptions({"/RegServer"}).automation, AutomationSwitch::Register);
    EXPECT_EQ(ParseWindowOptions({"--register"}).automation, AutomationSwitch::Register);
    EXPECT_EQ(ParseWindowOptions({"-UNREGSERVER"}).automation, AutomationSwitch::Unregister);
    EXPECT_EQ(ParseWindowOptions({"/unregister"}).automation, AutomationSwitch::Unregister);
    EXPECT_EQ(ParseWindowOptions({"-Embedding"}).automation, AutomationSwitch::Server);
    EXPECT_EQ(ParseWindowOptions({"--automation"}).automation, AutomationSwitch::Server);
    // The whole word must match after one accepted prefix: no prefix, three dashes, an extra
    // letter, a shortened word and a trailing slash all fail.
    for (const char* notASwitch : {"Register", "---register", "-registers", "-reg", "/Embedding/"}) {
        EXPECT_EQ(ParseWindowOptions({notASwitch}).automation, AutomationSwitch::None) << notASwitch;
    }
    // A server run wins; otherwise the last registration switch counts.
    EXPECT_EQ(ParseWindowOptions({"-Unregister", "-Embedding", "-Register"}).automation, AutomationSwitch::Server);
    EXPECT_EQ(ParseWindowOptions({"-Register", "-Unregister"}).automation, AutomationSwitch::Unregister);
}

}  // namespace
}  // namespace corvala
