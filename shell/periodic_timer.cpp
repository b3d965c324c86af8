/*
 * Runs the tick callback from a QTimer until it returns true, then stops the timer and starts a
 * clock. Wake turns that clock into missed ticks, reports them and restarts the timer; before
 * Start it does nothing.
 */
#include "shell/periodic_timer.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

namespace corvala {

PeriodicTimer::PeriodicTimer(QObject* parent, std::function<bool()> tick, std::function<void(std::uint64_t)> idleTicks)
    : QObject(parent), timer_(this), tick_(std::move(tick)), idleTicks_(std::move(idleTicks)) {
    connect(&timer_, &QTimer::timeout, this, &PeriodicTimer::Tick);
}

void PeriodicTimer::Start() {
    // An interval of 400 ms gives ticks of 40 ms. The lower limit of 1 also keeps Wake from
    // dividing by zero.
    timer_.setInterval(std::max(1, QGuiApplication::styleHints()->mouseDoubleClickInterval() / 10));
    started_ = true;
    timer_.start();
}

void PeriodicTimer::Wake() {
    if (started_ && !timer_.isActive()) {
        // Whole ticks only: 130 ms asleep at 40 ms a tick makes 3.
        const auto slept = static_cast<std::uint64_t>(asleepSince_.elapsed() / timer_.interval());
        if (slept > 0) {
            idleTicks_(slept);
        }
        timer_.start();
    }
}

void PeriodicTimer::Tick() {
    if (tick_()) {
        timer_.stop();
        asleepSince_.start();
    }
}

}  // namespace corvala
