#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/text.h"

namespace corvala {

// Texts written back to back into blocks that never move, so a long run of them costs their
// characters, not an allocation each, and a view of one stays valid until the blocks are emptied.
// The blocks are plain arrays written through a cursor: the value table alone stores two texts per
// step, and a string's append checks its length and capacity again for each of them.
class TextBlocks {
public:
    TextBlocks() = default;
    TextBlocks(TextBlocks&& other) noexcept { *this = std::move(other); }
    TextBlocks& operator=(TextBlocks&& other) noexcept;

    // Room for length characters at the end of the last block, for the caller to write all of them:
    // a new block when the last one is too full, twice as large as that one up to a limit, so a few
    // short texts stay small.
    char16_t* Take(std::size_t length) {
        if (static_cast<std::size_t>(limit_ - free_) < length) {
            NewBlock(length);
        }
        char16_t* const at = free_;
        free_ += length;
        return at;
    }
    // Writes text into a block and returns where it stands; an empty text needs no room.
    TextView Add(TextView text) {
        if (text.empty()) {
            return TextView();
        }
        char16_t* const at = Take(text.size());
        text.copy(at, text.size());
        return TextView(at, text.size());
    }
    void swap(TextBlocks& other) noexcept {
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
        std::unique_ptr<char16_t[]> characters;
        std::size_t size;
    };

    void NewBlock(std::size_t length);

    std::vector<Block> blocks_;
    // The free room of the last block.
    char16_t* free_ = nullptr;
    char16_t* limit_ = nullptr;
};

}  // namespace corvala
