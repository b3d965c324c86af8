#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/block_list.h"
#include "engine/text.h"
#include "engine/text_blocks.h"

namespace corvala {

struct ValueEntry {
    double value = 0.0;
    // Views of the table's own copies.
    TextView leftText;
    TextView rightText;
    // One of the vocabulary's names, which live as long as the program; empty for a value of its own.
    TextView opName;
};

// The engine's values, numbered 1, 2, 3 ... in the order they were made since the last clear. The
// entries stand in a block list, so a long session never copies the table, and the operand texts
// back to back in blocks of their own.
class ValueTable {
public:
    // The entry numbered index; nullptr when there is none.
    const ValueEntry* Find(long long index) const {
        return index >= 1 && static_cast<unsigned long long>(index) <= entries_.size()
                   ? &entries_[static_cast<std::size_t>(index - 1)]
                   : nullptr;
    }
    // As Find, but an entry that does not exist is a fault of the caller.
    const ValueEntry& at(std::int32_t index) const {
        const ValueEntry* entry = Find(index);
        if (entry == nullptr) {
            throw std::out_of_range("no value with this number");
        }
        return *entry;
    }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    // Adds an entry, written in place, and returns its number.
    std::int32_t Add(double value, TextView leftText, TextView rightText, TextView opName) {
        ValueEntry& entry = entries_.Append();
        entry.value = value;
        entry.leftText = texts_.Add(leftText);
        entry.rightText = texts_.Add(rightText);
        entry.opName = opName;
        return static_cast<std::int32_t>(entries_.size());
    }
    // Entries past the size are never read, and Add overwrites every field of one.
    void clear() {
        entries_.clear();
        texts_.KeepOneEmpty();
    }
    void swap(ValueTable& other) noexcept {
        entries_.swap(other.entries_);
        texts_.swap(other.texts_);
    }

private:
    BlockList<ValueEntry, 64> entries_;
    TextBlocks texts_;
};

}  // namespace corvala
