#pragma once

#include "engine/civil_time.h"

namespace corvala {

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    CivilDate Today() const { return Now().date; }
};

// The local date and time of the machine.
class SystemClock final : public Clock {
public:
    LocalTime Now() const override;
};

// A clock that stands still, for runs that must not depend on the day.
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime now) : now_(now) {}
    LocalTime Now() const override { return now_; }
    void Set(LocalTime now) { now_ = now; }

private:
    LocalTime now_;
};

}  // namespace corvala
