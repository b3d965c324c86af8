/*
 * Stores each calculation as a result plus a length into a shared text, and rebuilds the formula
 * from that pair on request.
 */
#include "input/executed_calculations.h"

namespace corvala {

void ExecutedCalculations::Append(TextView formula, Text result) {
    if (texts_.empty()) {
        texts_.emplace_back(formula);
    } else if (Text& last = texts_.back(); StartsWith(formula, last)) {
        // With "1+2" kept, "1+2*3" appends just "*3". The earlier entry still reads "1+2" through
        // its length of 3, so kept texts may grow at the end but must never be shortened or
        // changed.
        last.append(formula.substr(last.size()));
    } else if (!StartsWith(last, formula)) {
        texts_.emplace_back(formula);
    }
    entries_.push_back({texts_.size() - 1, formula.size(), std::move(result)});
}

// The view points into the kept text, so a later Append can invalidate it. The index must be below
// size().
TextView ExecutedCalculations::formula(std::size_t index) const {
    const Entry& entry = entries_[index];
    return TextView(texts_[entry.text]).substr(0, entry.length);
}

std::size_t ExecutedCalculations::storedCharacters() const {
    std::size_t characters = 0;
    for (const Text& text : texts_) {
        characters += text.size();
    }
    return characters;
}

}  // namespace corvala
