#pragma once

#include <array>
#include <cstdint>

#include "input/random_source.h"

namespace corvala {

// 256 random bytes, refreshed one byte per timer tick; the random-number items read from it. The pool
// shares the calculator's generator with the button colours. Ticks that pass while the window's timer
// sleeps owe their refreshes, which are drawn before the pool or the generator is used again, so every
// value comes out as if each of those ticks had refreshed its byte.
class RandomPool {
public:
    explicit RandomPool(RandomSource& random) : random_(random) {}

    void FillAll();
    void RefreshOne();
    void OweRefreshes(std::uint64_t count) { owed_ += count; }
    // The generator for draws of its own, after the refreshes owed so far.
    RandomSource& Generator();
    // n bytes from the read position, the first byte the most significant; the position wraps.
    std::uint64_t Take(int n);
    std::uint8_t byteAt(int position) const { return bytes_[static_cast<size_t>(position)]; }
    int readPosition() const { return readPosition_; }

private:
    void CatchUp();
    void Refresh();

    RandomSource& random_;
    std::array<std::uint8_t, 256> bytes_{};
    std::uint8_t writePosition_ = 0;
    std::uint8_t readPosition_ = 0;
    std::uint64_t owed_ = 0;
};

}  // namespace corvala
