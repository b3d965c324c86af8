/*
 * Translates between positions in the text, which skip the gap, and positions in the buffer, which
 * count it. Replace brings the gap to the edited range, widens it over the removed characters and
 * writes the new ones at its start; Split moves it to the requested place. Find is const and
 * leaves the gap alone, so it searches before, across and after it.
 */
#include "engine/gap_text.h"

#include <algorithm>

namespace corvala {

void GapText::Assign(TextView text) {
    buffer_.assign(text);
    gapStart_ = buffer_.size();
    gapEnd_ = buffer_.size();
}

std::pair<TextView, TextView> GapText::Split(std::size_t pos) {
    // Needs pos <= size(). Afterwards the gap starts exactly at pos.
    MoveGapTo(pos);
    const TextView all = buffer_;
    return {all.substr(0, gapStart_), all.substr(gapEnd_)};
}

std::size_t GapText::Find(TextView part, std::size_t from) const {
    const TextView all = buffer_;
    if (from < gapStart_) {
        const std::size_t before = all.substr(0, gapStart_).find(part, from);
        if (before != TextView::npos) {
            return before;
        }
        // Occurrences that begin before the gap and end after it.
        for (std::size_t pos = std::max(from, gapStart_ + 1 - std::min(part.size(), gapStart_ + 1));
             pos < gapStart_ && pos + part.size() <= size(); ++pos) {
            // With "ab" before the gap, "cd" after it and part "bc", the scan starts at 2 + 1 - 2
            // = 1 and matches there.
            std::size_t matched = 0;
            while (matched < part.size() && At(pos + matched) == part[matched]) {
                ++matched;
            }
            if (matched == part.size()) {
                return pos;
            }
        }
        from = gapStart_;
    }
    const std::size_t after = all.substr(gapEnd_).find(part, from - gapStart_);
    return after == TextView::npos ? TextView::npos : after + gapStart_;
}

void GapText::Replace(std::size_t start, std::size_t end, TextView with) {
    // A range that spans the gap needs no move. Since characters shift and the buffer may be
    // reallocated, with must not point into this text.
    if (end <= gapStart_) {
        MoveGapTo(end);
    } else if (start >= gapStart_) {
        MoveGapTo(start);
    }
    // Uses the old gapStart_, so it must come before the next line: end - gapStart_ characters of
    // the range lie behind the gap.
    gapEnd_ += end - gapStart_;
    gapStart_ = start;
    Reserve(with.size());
    std::copy(with.begin(), with.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
    gapStart_ += with.size();
}

void GapText::MoveGapTo(std::size_t pos) {
    const auto data = buffer_.begin();
    if (pos < gapStart_) {
        // Source and target may overlap with the target further back, so the copy runs from the
        // end; the other branch copies forwards for the mirrored reason.
        std::copy_backward(data + static_cast<std::ptrdiff_t>(pos), data + static_cast<std::ptrdiff_t>(gapStart_),
                           data + static_cast<std::ptrdiff_t>(gapEnd_));
        gapEnd_ -= gapStart_ - pos;
    } else if (pos > gapStart_) {
        const std::size_t count = pos - gapStart_;
        std::copy(data + static_cast<std::ptrdiff_t>(gapEnd_), data + static_cast<std::ptrdiff_t>(gapEnd_ + count),
                  data + static_cast<std::ptrdiff_t>(gapStart_));
        gapEnd_ += count;
    }
    gapStart_ = pos;
}

void GapText::Reserve(std::size_t gap) {
    if (gapEnd_ - gapStart_ >= gap) {
        return;
    }
    const std::size_t tail = buffer_.size() - gapEnd_;
    // Growing by at least half the buffer keeps reallocations rare over many small edits.
    const std::size_t grown = buffer_.size() + std::max(gap, buffer_.size() / 2 + 16);
    buffer_.resize(grown);
    std::copy_backward(buffer_.begin() + static_cast<std::ptrdiff_t>(gapEnd_),
                       buffer_.begin() + static_cast<std::ptrdiff_t>(gapEnd_ + tail), buffer_.end());
    gapEnd_ = grown - tail;
}

}  // namespace corvala
