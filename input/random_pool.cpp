#include "input/random_pool.h"

namespace corvala {

void RandomPool::FillAll() {
    CatchUp();
    for (std::uint8_t& byte : bytes_) {
        byte = static_cast<std::uint8_t>(random_.Next(256));
    }
}

void RandomPool::RefreshOne() {
    CatchUp();
    Refresh();
}

RandomSource& RandomPool::Generator() {
    CatchUp();
    return random_;
}

std::uint64_t RandomPool::Take(int n) {
    CatchUp();
    std::uint64_t value = 0;
    for (int i = 0; i < n; ++i) {
        value = (value << 8) | bytes_[readPosition_];
        ++readPosition_;
    }
    return value;
}

// Of a long debt only the last 256 refreshes leave their byte; the earlier ones only move the
// generator and the write position on.
void RandomPool::CatchUp() {
    if (owed_ > bytes_.size()) {
        const std::uint64_t overwritten = owed_ - bytes_.size();
        random_.Discard(overwritten);
        writePosition_ = static_cast<std::uint8_t>(writePosition_ + overwritten % bytes_.size());
        owed_ = bytes_.size();
    }
    for (; owed_ > 0; --owed_) {
        Refresh();
    }
}

void RandomPool::Refresh() {
    bytes_[writePosition_] = static_cast<std::uint8_t>(random_.Next(256));
    ++writePosition_;
}

}  // namespace corvala
