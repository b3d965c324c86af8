#include <gtest/gtest.h>

#include "results/catalogue.h"
#include "window_logic/start_placement.h"

namespace corvala {
namespace {

TEST(StartPlacement, a_plausible_saved_place_is_kept) {
    const StartPlacement placement = CheckStartPlacement({100, 50}, {1009, 636}, 1920, 1080);
    EXPECT_EQ(placement.winPos, (WindowPoint{100, 50}));
    EXPECT_EQ(placement.winSizeLast, (WindowSize{1009, 636}));
    EXPECT_EQ(placement.notice, std::nullopt);
}

TEST(StartPlacement, a_position_off_the_screen_is_corrected_with_the_position_notice) {
    const StartPlacement placement = CheckStartPlacement({-10, 0}, {918, 579}, 1920, 1080);
    EXPECT_EQ(placement.winPos, (WindowPoint{0, 0}));
    EXPECT_EQ(Catalogue().General(*placement.notice),
              u"The saved window position of the application is not plausible and will be corrected.");
    // More than half of the window right of the screen.
    EXPECT_EQ(CheckStartPlacement({1920 - 459 + 1, 0}, {918, 579}, 1920, 1080).notice, Message::ImplausiblePosition);
    EXPECT_EQ(CheckStartPlacement({1920 - 459, 0}, {918, 579}, 1920, 1080).notice, std::nullopt);
}

TEST(StartPlacement, a_size_larger_than_the_screen_is_corrected_with_the_size_notice) {
    const StartPlacement placement = CheckStartPlacement({0, 0}, {2000, 579}, 1920, 1080);
    EXPECT_EQ(placement.winSizeLast, (WindowSize{918, 579}));
    EXPECT_EQ(Catalogue(Language::German).General(*placement.notice),
              u"Die gespeicherte Fenstergröße der Anwendung ist nicht plausibel und wird korrigiert.");
}

// What "size+" may reach is accepted at the next start, and nothing beyond it: on a 1920 x 1080 screen
// with a 40-pixel panel and a frame of 2 x 23 pixels the largest window is 1918 x 1017.
TEST(StartPlacement, the_size_check_agrees_with_the_largest_size_size_plus_reaches) {
    const WindowSize largest{1918, 1017};
    EXPECT_EQ(CheckStartPlacement({0, 0}, {1652, 1017}, 1920, 1080, largest).notice, std::nullopt);
    EXPECT_EQ(CheckStartPlacement({0, 0}, {1652, 1018}, 1920, 1080, largest).notice, Message::ImplausibleSize);
    EXPECT_EQ(CheckStartPlacement({0, 0}, {1919, 600}, 1920, 1080, largest).notice, Message::ImplausibleSize);
}

// A saved size below the 50 % step gives a window that may never be seen, and the close would save it
// again: each of these starts in the original size with the size notice.
TEST(StartPlacement, a_size_below_the_smallest_step_is_corrected_with_the_size_notice) {
    const WindowSize tooSmall[] = {{0, 0}, {1, 1}, {-918, -579}, {458, 579}, {918, 288}, {150, 90}};
    for (const WindowSize& size : tooSmall) {
        const StartPlacement placement = CheckStartPlacement({100, 50}, size, 1920, 1080);
        EXPECT_EQ(placement.winPos, (WindowPoint{0, 0})) << size.width << "x" << size.height;
        EXPECT_EQ(placement.winSizeLast, (WindowSize{918, 579})) << size.width << "x" << size.height;
        EXPECT_EQ(placement.notice, Message::ImplausibleSize) << size.width << "x" << size.height;
    }
    // The 50 % step itself, 918 x 0.5 by 579 x 0.5 truncated, is a size the window can take.
    EXPECT_EQ(CheckStartPlacement({100, 50}, {459, 289}, 1920, 1080).winSizeLast, (WindowSize{459, 289}));
}

}  // namespace
}  // namespace corvala
