#pragma once

#include <cstdint>
#include <deque>

#include "engine/text.h"

namespace corvala {

struct ValueEntry {
    double value = 0.0;
    Text leftText;
    Text rightText;
    // One of the vocabulary's names, which live as long as the program; empty for a value of its own.
    TextView opName;
};

// The engine's values, numbered 1, 2, 3 ... in the order they were made since the last clear. A
// deque keeps every entry where it was made, so a long session never copies the table.
class ValueTable {
public:
    // The entry numbered index; nullptr when there is none.
    const ValueEntry* Find(long long index) const {
        return index >= 1 && static_cast<unsigned long long>(index) <= entries_.size()
                   ? &entries_[static_cast<std::size_t>(index - 1)]
                   : nullptr;
    }
    // As Find, but an entry that does not exist is a fault of the caller.
    const ValueEntry& at(std::int32_t index) const { return entries_.at(static_cast<std::size_t>(index - 1)); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Adds the entry and returns its number.
    std::int32_t Add(ValueEntry entry) {
        entries_.push_back(std::move(entry));
        return static_cast<std::int32_t>(entries_.size());
    }
    void clear() { entries_.clear(); }

private:
    std::deque<ValueEntry> entries_;
};

}  // namespace corvala
