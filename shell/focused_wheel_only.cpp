#include "shell/focused_wheel_only.h"

#include <QComboBox>
#include <QEvent>

namespace corvala {

void FocusedWheelOnly::Guard(QComboBox& list) { list.installEventFilter(new FocusedWheelOnly(&list)); }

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
