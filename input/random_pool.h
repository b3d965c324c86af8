#pragma once

#include <array>
#include <cstdint>

#include "input/random_source.h"

namespace corvala {

// 256 random bytes, refreshed one byte per timer tick; the random-number items read from it.
class RandomPool {
public:
    void FillAll(RandomSource& random);
    void RefreshOne(RandomSource& random);
    // n bytes from the read position, the first byte the most significant; the position wraps.
    std::uint64_t Take(int n);
    std::uint8_t byteAt(int position) const { return bytes_[static_cast<size_t>(position)]; }
    int readPosition() const { return readPosition_; }

private:
    std::array<std::uint8_t, 256> bytes_{};
    std::uint8_t writePosition_ = 0;
    std::uint8_t readPosition_ = 0;
};

}  // namespace corvala
