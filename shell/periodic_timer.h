#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace corvala {

// The one timer of the dialog. A tick lasts a tenth of the desktop's double-click interval, so the ten
// ticks a bracket button waits always cover a double click. The timer sleeps whenever a tick reports
// that nothing would change until an outside event wakes it; the ticks that passed meanwhile are
// handed over at once when it wakes.
class PeriodicTimer final : public QObject {
    Q_OBJECT
public:
    // tick runs one tick and returns true when the timer may sleep; idleTicks takes the ticks slept through.
    PeriodicTimer(QObject* parent, std::function<bool()> tick, std::function<void(std::uint64_t)> idleTicks);

    void Start();
    // Something happened that a tick may have to follow, or that reads what the ticks drive: hand over
    // the ticks slept through and run again. Called before the event's command runs.
    void Wake();

private:
    void Tick();

    QTimer timer_;
    std::function<bool()> tick_;
    std::function<void(std::uint64_t)> idleTicks_;
    QElapsedTimer asleepSince_;
    bool started_ = false;
};

}  // namespace corvala
