#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

namespace corvala {

// A blinking caret wakes the program twice a second for as long as the window has the focus. After a
// while without input the caret stands still, as desktop toolkits do, and the next key or click in the
// window starts it blinking again. The blink rate is the application's, so one window owns it.
class CaretBlink final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStillAfter{10000};

    explicit CaretBlink(QWidget& window, std::chrono::milliseconds stillAfter = kStillAfter);
    ~CaretBlink() override;

    bool blinking() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QTimer still_;
    int flashTime_;
};

}  // namespace corvala
