#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "window_fixture.h"

namespace corvala::testing {
namespace {

constexpr const char* kSelectionLists[] = {"combo_1060", "combo_1061", "combo_1062", "combo_1071"};

// One notch towards the user, delivered to the window at the list's centre as the display would.
void WheelDownOver(QWidget& window, QComboBox& list) {
    const QPoint at = list.mapTo(&window, list.rect().center());
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.windowHandle(), &wheel);
}

using SelectionWheelTest = WindowTest;

TEST_F(SelectionWheelTest, the_wheel_over_an_unfocused_closed_list_chooses_nothing) {
    for (const char* name : kSelectionLists) {
        auto* list = Find<QComboBox>(name);
        ASSERT_TRUE(InputField()->hasFocus());
        const QStringList lb1 = LinesOf("list_lb1");
        // A wheel event from the display first focuses a widget that takes the focus by wheel (this
        // event, sent by the test, skips that step), so no list may take it that way.
        EXPECT_NE(list->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus) << name;
        WheelDownOver(dialog(), *list);
        WheelDownOver(dialog(), *list);
        EXPECT_EQ(list->currentIndex(), 0) << name;
        EXPECT_EQ(LinesOf("list_lb1"), lb1) << name;
        EXPECT_EQ(Input(), QString()) << name;
    }
}

TEST_F(SelectionWheelTest, the_wheel_over_the_focused_list_steps_through_it) {
    for (const char* name : kSelectionLists) {
        auto* list = Find<QComboBox>(name);
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(list->hasFocus());
        WheelDownOver(dialog(), *list);
        EXPECT_EQ(list->currentIndex(), 1) << name;
        InputField()->setFocus(Qt::MouseFocusReason);
    }
}

}  // namespace
}  // namespace corvala::testing
