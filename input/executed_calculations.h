#pragma once

#include <cstddef>
#include <vector>

#include "engine/text.h"
#include "input/storage_handover.h"

namespace corvala {

// The list of executed calculations that the export writes: each formula as the input field held it,
// with its rendered result. A session's formulas mostly extend the one before (typing at the end of
// the field, the keypad's chain of partial results), so a formula that extends or repeats the start of
// the text kept last is stored as a length into that text: a long session holds each character once
// rather than once per result.
class ExecutedCalculations {
public:
    void Append(TextView formula, Text result);

    std::size_t size() const { return entries_.size(); }
    TextView formula(std::size_t index) const;
    const Text& result(std::size_t index) const { return entries_[index].result; }
    // The formula characters held for all entries together.
    std::size_t storedCharacters() const;
    // For a new list: keeps the storage of the one it replaces (see storage_handover.h).
    void TakeStorageFrom(ExecutedCalculations& old) {
        TakeEmptiedStorage(texts_, old.texts_);
        TakeEmptiedStorage(entries_, old.entries_);
    }

private:
    struct Entry {
        std::size_t text;    // index into texts_
        std::size_t length;  // of the formula, a prefix of that text
        Text result;
    };

    std::vector<Text> texts_;
    std::vector<Entry> entries_;
};

}  // namespace corvala
