#pragma once

#include <cstdint>

namespace corvala {

// The timer ticks since start. Deferred brackets and the record window are scheduled in ticks, which
// are counted, never read from a clock, so tests drive them directly.
class TickCount {
public:
    std::uint64_t value() const { return value_; }
    // Counts the tick that begins and returns its number.
    std::uint64_t Advance() { return ++value_; }
    // Counts ticks that passed without being handled one by one.
    void Skip(std::uint64_t count) { value_ += count; }

private:
    std::uint64_t value_ = 0;
};

}  // namespace corvala
