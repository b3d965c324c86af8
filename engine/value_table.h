#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/block_list.h"
#include "engine/text.h"
#include "engine/text_blocks.h"

namespace corvala {

// A value with the texts of the step that made it: the operands as they stood in the formula and the
// name of the operation. The three texts stand back to back in the table's blocks, so an entry holds
// one address and three lengths, 32 bytes where three views took 56: a long formula makes an entry
// for each of its thousands of steps.
class ValueEntry {
public:
    double value = 0.0;

    TextView leftText() const { return TextView(texts_, leftLength_); }
    TextView rightText() const { return TextView(texts_ + leftLength_, rightLength_); }
    // One of the vocabulary's names; empty for a value of its own.
    TextView opName() const { return TextView(texts_ + leftLength_ + rightLength_, opLength_); }

private:
    friend class ValueTable;

    const char16_t* texts_ = nullptr;
    std::uint32_t leftLength_ = 0;
    std::uint32_t rightLength_ = 0;
    std::uint32_t opLength_ = 0;
};

// The engine's values, numbered 1, 2, 3 ... in the order they were made since the last clear. The
// entries stand in a block list, so a long session never copies the table, and their texts back to
// back in blocks of their own.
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
        entry.leftLength_ = Length(leftText);
        entry.rightLength_ = Length(rightText);
        entry.opLength_ = Length(opName);
        const std::size_t length = leftText.size() + rightText.size() + opName.size();
        char16_t* at = length == 0 ? nullptr : texts_.Take(length);
        entry.texts_ = at;
        for (const TextView text : {leftText, rightText, opName}) {
            at += text.copy(at, text.size());
        }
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
    // A formula's text is far shorter than four billion characters, which a length can hold.
    static std::uint32_t Length(TextView text) {
        if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw std::length_error("operand text too long for a value entry");
        }
        return static_cast<std::uint32_t>(text.size());
    }

    // 128 entries: a block of 4 KiB.
    BlockList<ValueEntry, 128> entries_;
    TextBlocks texts_;
};

}  // namespace corvala
