/*
 * Stops the caret blinking after a spell without input by setting the application's flash time to
 * 0. A filter on the whole application restarts the single-shot timer at each key or mouse press
 * in the window and puts the saved flash time back.
 */
#include "shell/caret_blink.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace corvala {

CaretBlink::CaretBlink(QWidget& window, std::chrono::milliseconds stillAfter)
    : QObject(&window), window_(window), flashTime_(QApplication::cursorFlashTime()) {
    still_.setSingleShot(true);
    still_.setInterval(stillAfter);
    connect(&still_, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
    qApp->installEventFilter(this);
    still_.start();
}

CaretBlink::~CaretBlink() { QApplication::setCursorFlashTime(flashTime_); }

bool CaretBlink::blinking() const { return QApplication::cursorFlashTime() != 0; }

bool CaretBlink::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    // Events also pass here on their way to objects that are not widgets, for which the cast gives
    // nullptr.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    if (!blinking()) {
        QApplication::setCursorFlashTime(flashTime_);
    }
    still_.start();
    return false;
}

}  // namespace corvala
