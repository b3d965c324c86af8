#include "shell/focused_wheel_only.h"

#include <QComboBox>
#include <QEvent>

namespace corvala {

void FocusedWheelOnly::Guard(QComboBox& list) {
    // A list takes the focus by click or TAB only: with the toolkit's default a wheel turned over it from
    // the display would give it the focus first, and the guard would then let the wheel through.
    list.setFocusPolicy(Qt::StrongFocus);
    list.installEventFilter(new FocusedWheelOnly(&list));
}

bool FocusedWheelOnly::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    const auto* list = static_cast<QComboBox*>(watched);
    if (list->hasFocus()) {
        return false;
    }
    event->ignore();
    return true;
}

}  // namespace corvala
