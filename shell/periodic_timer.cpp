#include "shell/periodic_timer.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

namespace corvala {

PeriodicTimer::PeriodicTimer(QObject* parent, std::function<bool()> tick)
    : QObject(parent), timer_(this), tick_(std::move(tick)) {
    connect(&timer_, &QTimer::timeout, this, &PeriodicTimer::Tick);
}

void PeriodicTimer::Start() {
    timer_.setInterval(std::max(1, QGuiApplication::styleHints()->mouseDoubleClickInterval() / 10));
    started_ = true;
    timer_.start();
}

void PeriodicTimer::Wake() {
    if (started_ && !timer_.isActive()) {
        timer_.start();
    }
}

void PeriodicTimer::Tick() {
    if (tick_()) {
        timer_.stop();
    }
}

}  // namespace corvala
