#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "engine/text_blocks.h"

namespace corvala {

// The text of every bracket the engine evaluated, under the placeholder "[n]" that stands for it.
// Placeholders are numbered in the order they are made, so the list stays sorted by adding at its
// end. A view of a stored text stays valid until the list is cleared, and a cleared list keeps one
// block for the texts to come.
class ExpressionList {
public:
    // The text stored under placeholder, exactly as the engine writes it; nullptr when there is none.
    const TextView* Find(TextView placeholder) const;
    // As Find, but a placeholder without a text is a fault of the caller.
    TextView at(TextView placeholder) const;
    bool empty() const { return entries_.empty(); }

    // Stores text under the placeholder numbered number, which must be larger than every number
    // stored before; returns the stored copy.
    TextView Add(std::int32_t number, TextView text);
    void clear();
    void swap(ExpressionList& other) noexcept {
        entries_.swap(other.entries_);
        texts_.swap(other.texts_);
    }

private:
    std::vector<std::pair<std::int32_t, TextView>> entries_;
    TextBlocks texts_;
};

}  // namespace corvala
