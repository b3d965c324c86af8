#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

namespace corvala {

// A window manager's destroy request (as `xdotool windowclose` makes it) removes the X window without
// the close request that the close box sends, and Qt tells the widget nothing. The watch hears the
// display's notice that the window is gone, so the calculator can end as the close box ends it instead
// of living on without a window.
class DestroyedWindowWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit DestroyedWindowWatch(QWidget& window);
    ~DestroyedWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // Queued: the display's event has been handled when the signal arrives.
    void windowDestroyed();

private:
    QWidget& window_;
};

}  // namespace corvala
