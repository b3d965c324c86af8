#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace corvala {

// The one timer of the dialog. A tick lasts a tenth of the desktop's double-click interval, so the ten
// ticks a bracket button waits always cover a double click. The timer sleeps whenever a tick reports
// that nothing would change until an outside event wakes it.
class PeriodicTimer final : public QObject {
    Q_OBJECT
public:
    // tick runs one tick and returns true when the timer may sleep.
    PeriodicTimer(QObject* parent, std::function<bool()> tick);

    void Start();
    // Something happened that a tick may have to follow: run again if sleeping.
    void Wake();

private:
    void Tick();

    QTimer timer_;
    std::function<bool()> tick_;
    bool started_ = false;
};

}  // namespace corvala
