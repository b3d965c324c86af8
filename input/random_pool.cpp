#include "input/random_pool.h"

namespace corvala {

void RandomPool::FillAll(RandomSource& random) {
    for (std::uint8_t& byte : bytes_) {
        byte = static_cast<std::uint8_t>(random.Next(256));
    }
}

void RandomPool::RefreshOne(RandomSource& random) {
    bytes_[writePosition_] = static_cast<std::uint8_t>(random.Next(256));
    ++writePosition_;
}

std::uint64_t RandomPool::Take(int n) {
    std::uint64_t value = 0;
    for (int i = 0; i < n; ++i) {
        value = (value << 8) | bytes_[readPosition_];
        ++readPosition_;
    }
    return value;
}

}  // namespace corvala
