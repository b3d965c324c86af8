#include <QScreen>
#include <QTest>

#include "window_fixture.h"

namespace corvala::testing {
namespace {

constexpr int kSizeMinus = 1093;
constexpr int kSizePlus = 1094;

using WindowSizeLimitsTest = WindowTest;

// On the 1920 x 1080 test screen 180 % (1652 x 1042) is the largest step that fits; 190 % would be
// 1100 pixels high.
TEST_F(WindowSizeLimitsTest, size_plus_stops_at_the_largest_step_that_fits_the_screen_and_says_so) {
    ASSERT_EQ(dialog().screen()->availableGeometry().size(), QSize(1920, 1080));
    for (int click = 0; click < 8; ++click) {
        Click({kSizePlus});
    }
    ASSERT_EQ(dialog().size(), QSize(1652, 1042));
    const QStringList before = LinesOf("list_lb1");
    Click({kSizePlus});
    EXPECT_EQ(dialog().size(), QSize(1652, 1042));
    const QStringList after = LinesOf("list_lb1");
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.last().mid(6), QStringLiteral("The 'size+' button was clicked. The maximum dialog size for this "
                                                  "screen was already achieved."));
    // The step stays where the window is: one "size-" goes to 170 %.
    Click({kSizeMinus});
    EXPECT_EQ(dialog().size(), QSize(1560, 984));
    dialog().close();
    EXPECT_NE(SettingsFileText().find("StartSize = 1560,984\r\n"), std::string::npos) << SettingsFileText();
}

TEST_F(WindowSizeLimitsTest, the_window_never_gets_smaller_than_its_fifty_percent_step) {
    dialog().resize(150, 90);
    EXPECT_EQ(dialog().size(), QSize(459, 289));
    for (int click = 0; click < 7; ++click) {
        Click({kSizeMinus});
    }
    EXPECT_EQ(dialog().size(), QSize(459, 289));
}

// The largest size that "size+" reaches is a plausible size at the next start.
class LargestSavedSizeTest : public WindowTest {
protected:
    std::string StartSettings() const override {
        return "Language = English\r\nStartPosition = 0,0\r\nStartSize = 1652,1042\r\n";
    }
};

TEST_F(LargestSavedSizeTest, the_largest_size_that_fits_is_restored_at_the_next_start) {
    EXPECT_EQ(dialog().size(), QSize(1652, 1042));
    EXPECT_FALSE(LinesOf("list_lb1").join(u'\n').contains(QStringLiteral("not plausible")));
}

}  // namespace
}  // namespace corvala::testing
