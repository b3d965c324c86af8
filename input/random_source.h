#pragma once

#include <cstdint>
#include <random>

namespace corvala {

// The calculator's one pseudo-random generator (button colours and the random-number pool),
// seeded with the time at start; a fixed seed makes a run repeatable.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}
    // A value in 0..bound-1.
    unsigned Next(unsigned bound) { return static_cast<unsigned>(engine_() % bound); }
    // Moves on as that many calls of Next would.
    void Discard(std::uint64_t count) { engine_.discard(count); }

private:
    std::minstd_rand engine_;
};

}  // namespace corvala
