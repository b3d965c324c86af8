#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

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
// entries live in blocks that stay where they are, so a long session never copies the table; an empty
// table has no block yet, and a cleared one keeps its first block for the values to come. The operand
// texts stand back to back in blocks of their own.
class ValueTable {
public:
    // The entry numbered index; nullptr when there is none.
    const ValueEntry* Find(long long index) const {
        return index >= 1 && static_cast<unsigned long long>(index) <= size_
                   ? &Entry(static_cast<std::size_t>(index - 1))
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
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

    // Adds an entry, written in place, and returns its number.
    std::int32_t Add(double value, TextView leftText, TextView rightText, TextView opName) {
        if (size_ == blocks_.size() * kBlockSize) {
            blocks_.push_back(std::make_unique<Block>());
        }
        ValueEntry& entry = Entry(size_);
        entry.value = value;
        entry.leftText = texts_.Add(leftText);
        entry.rightText = texts_.Add(rightText);
        entry.opName = opName;
        return static_cast<std::int32_t>(++size_);
    }
    // Entries past the size are never read, and Add overwrites every field of one.
    void clear() {
        blocks_.resize(std::min<std::size_t>(blocks_.size(), 1));
        texts_.KeepOneEmpty();
        size_ = 0;
    }
    void swap(ValueTable& other) noexcept {
        blocks_.swap(other.blocks_);
        texts_.swap(other.texts_);
        std::swap(size_, other.size_);
    }

private:
    static constexpr std::size_t kBlockSize = 64;
    using Block = std::array<ValueEntry, kBlockSize>;

    const ValueEntry& Entry(std::size_t k) const { return (*blocks_[k / kBlockSize])[k % kBlockSize]; }
    ValueEntry& Entry(std::size_t k) { return (*blocks_[k / kBlockSize])[k % kBlockSize]; }

    std::vector<std::unique_ptr<Block>> blocks_;
    TextBlocks texts_;
    std::size_t size_ = 0;
};

}  // namespace corvala
