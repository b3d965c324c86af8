/*
 * Follows one caret through idle, key and click, checking both its own state and the
 * application-wide cursor flash time, which is 0 while the caret stands still and the desktop's
 * value while it blinks.
 */
#include "shell/caret_blink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace corvala {
namespace {

using namespace std::chrono_literals;

// A window with an input field, and a second one whose input must not wake the first one's caret.
class CaretBlinkTest : public ::testing::Test {
protected:
    CaretBlinkTest() {
        window_.show();
        other_.show();
    }

    // Runs the event loop while waiting, so timers can fire; 2000 ms is only the ceiling, and
    // false means the caret was still blinking then.
    static bool StillWithin(const CaretBlink& blink) {
        return QTest::qWaitFor([&blink] { return !blink.blinking(); }, 2000);
    }

    // Read before the test body creates a CaretBlink, which changes this global value.
    const int desktopFlashTime_ = QApplication::cursorFlashTime();
    QWidget window_;
    QLineEdit* field_ = new QLineEdit(&window_);
    QWidget other_;
    QLineEdit* otherField_ = new QLineEdit(&other_);
};

TEST_F(CaretBlinkTest, stands_still_without_input_and_blinks_again_on_the_next_key_or_click) {
    {
        CaretBlink blink(window_, 50ms);
        EXPECT_TRUE(blink.blinking());
        ASSERT_TRUE(StillWithin(blink));
        EXPECT_EQ(QApplication::cursorFlashTime(), 0);

        QTest::keyClick(otherField_, Qt::Key_A);
        EXPECT_FALSE(blink.blinking()) << "a key in another window";

        QTest::keyClick(field_, Qt::Key_A);
        EXPECT_TRUE(blink.blinking());
        EXPECT_EQ(QApplication::cursorFlashTime(), desktopFlashTime_);
        // Still again first, or the click below would prove nothing.
        ASSERT_TRUE(StillWithin(blink));

        QTest::mouseClick(field_, Qt::LeftButton);
        EXPECT_TRUE(blink.blinking());
        ASSERT_TRUE(StillWithin(blink));
    }
    EXPECT_EQ(QApplication::cursorFlashTime(), desktopFlashTime_) << "the desktop's rate comes back";
}

}  // namespace
}  // namespace corvala
