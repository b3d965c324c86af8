#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text.h"

namespace corvala {

// Texts written back to back into blocks that never move, so a long run of them costs their
// characters, not an allocation each, and a view of one stays valid until the blocks are emptied.
// The blocks are plain arrays written through a cursor: the value table alone stores two texts per
// step, and a string's append checks its length and capacity again for each of them.
template <typename Char>
class BasicTextBlocks {
public:
    BasicTextBlocks() = default;
    BasicTextBlocks(BasicTextBlocks&& other) noexcept { *this = std::move(other); }
    BasicTextBlocks& operator=(BasicTextBlocks&& other) noexcept;

    // Room for length characters at the end of the last block, for the caller to write all of them:
    // a new block when the last one is too full, twice as large as that one up to a limit, so a few
    // short texts stay small.
    Char* Take(std::size_t length) {
        if (static_cast<std::size_t>(limit_ - free_) < length) {
            NewBlock(length);
        }
        Char* const at = free_;
        free_ += length;
        return at;
    }
    // Hands back the room of the last Take, which the next one then writes over.
    void GiveBack(std::size_t length) { free_ -= length; }
    // Writes text into a block and returns where it stands; an empty text needs no room.
    std::basic_string_view<Char> Add(std::basic_string_view<Char> text) {
        if (text.empty()) {
            return {};
        }
        Char* const at = Take(text.size());
        text.copy(at, text.size());
        return {at, text.size()};
    }
    void swap(BasicTextBlocks& other) noexcept {
        blocks_.swap(other.blocks_);
        std::swap(free_, other.free_);
        std::swap(limit_, other.limit_);
    }
    // Drops every block but the last, the one texts were being written into, and empties it.
    void KeepOneEmpty();
    // Characters the blocks have room for, used or not.
    std::size_t reservedCharacters() const;

private:
    struct Block {
        std::unique_ptr<Char[]> characters;
        std::size_t size;
    };

    void NewBlock(std::size_t length);

    std::vector<Block> blocks_;
    // The free room of the last block.
    Char* free_ = nullptr;
    Char* limit_ = nullptr;
};

using TextBlocks = BasicTextBlocks<char16_t>;
// Texts of characters below 256, one byte each.
using NarrowTextBlocks = BasicTextBlocks<char>;

extern template class BasicTextBlocks<char16_t>;
extern template class BasicTextBlocks<char>;

}  // namespace corvala
