#pragma once

#include <cstdint>

namespace corvala {

// The terms that the `sum` operations of one evaluation may add up one by one. One budget serves a
// whole formula, so that a formula of many long sums is bounded as a whole and not only each sum: ten
// million additions take about 15 ms, well within what a window may spend on one event. A sum that no
// longer fits takes the closed form instead.
class LoopBudget {
public:
    static constexpr std::uint64_t kStepsPerEvaluation = 10'000'000;

    // Takes the steps when that many remain, else takes nothing and returns false.
    bool Take(std::uint64_t steps) {
        if (steps > remaining_) {
            return false;
        }
        remaining_ -= steps;
        return true;
    }
    void Refill() { remaining_ = kStepsPerEvaluation; }
    std::uint64_t remaining() const { return remaining_; }

private:
    std::uint64_t remaining_ = kStepsPerEvaluation;
};

}  // namespace corvala
