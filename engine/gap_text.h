#pragma once

#include <cstddef>
#include <utility>

#include "engine/text.h"

namespace corvala {

// A text edited step by step near a place that mostly moves forward, as a priority class rewrites a
// formula from left to right. The free space sits where the last edit or read was, so an edit moves
// only the characters between it and the one before, not the whole rest of a long formula.
class GapText {
public:
    // Starts over with text, keeping the room of the texts before.
    void Assign(TextView text);

    std::size_t size() const { return buffer_.size() - (gapEnd_ - gapStart_); }

    // The text before pos and the text from pos to the end, each in one piece. The views stay valid
    // until the next call of Split, Whole or Replace.
    std::pair<TextView, TextView> Split(std::size_t pos);
    TextView Whole() { return Split(size()).first; }

    // The first occurrence of part at or after from; npos when there is none.
    std::size_t Find(TextView part, std::size_t from) const;

    // Replaces the characters [start, end) by with.
    void Replace(std::size_t start, std::size_t end, TextView with);

    void swap(GapText& other) noexcept {
        buffer_.swap(other.buffer_);
        std::swap(gapStart_, other.gapStart_);
        std::swap(gapEnd_, other.gapEnd_);
    }

private:
    char16_t At(std::size_t pos) const { return pos < gapStart_ ? buffer_[pos] : buffer_[pos + gapEnd_ - gapStart_]; }
    void MoveGapTo(std::size_t pos);
    void Reserve(std::size_t gap);

    // [0, gapStart_) and [gapEnd_, buffer_.size()) hold the text; the gap between them is free space.
    Text buffer_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

}  // namespace corvala
