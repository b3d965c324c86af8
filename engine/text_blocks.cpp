/*
 * Manages the blocks behind the inline Take: when the room between free_ and limit_ is too small,
 * NewBlock adds an array and points both at it, and KeepOneEmpty rewinds to the start of the last
 * one.
 */
#include "engine/text_blocks.h"

#include <algorithm>
#include <utility>

namespace corvala {

namespace {

constexpr std::size_t kFirstBlockCharacters = 256;
// 16,384 characters: about a hundred LB2 lines; a longer text gets a block of its own size.
constexpr std::size_t kLargestBlockCharacters = 16384;

}  // namespace

template <typename Char>
BasicTextBlocks<Char>& BasicTextBlocks<Char>::operator=(BasicTextBlocks&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    blocks_ = std::move(other.blocks_);
    free_ = std::exchange(other.free_, nullptr);
    limit_ = std::exchange(other.limit_, nullptr);
    // Empty to match the null cursor, so the next Take on other starts again at the first size.
    other.blocks_.clear();
    return *this;
}

template <typename Char>
void BasicTextBlocks<Char>::NewBlock(std::size_t length) {
    // After a block of 20,000 made for one long text, min(40,000, 16,384) brings the next back to
    // 16,384.
    const std::size_t grown =
        blocks_.empty() ? kFirstBlockCharacters : std::min(2 * blocks_.back().size, kLargestBlockCharacters);
    const std::size_t size = std::max(length, grown);
    Block& block = blocks_.emplace_back(Block{std::make_unique_for_overwrite<Char[]>(size), size});
    free_ = block.characters.get();
    limit_ = free_ + size;
}

template <typename Char>
void BasicTextBlocks<Char>::KeepOneEmpty() {
    if (blocks_.size() > 1) {
        blocks_.erase(blocks_.begin(), blocks_.end() - 1);
    }
    if (!blocks_.empty()) {
        // limit_ already marks the end of this block, so only the cursor goes back.
        free_ = blocks_.front().characters.get();
    }
}

template <typename Char>
std::size_t BasicTextBlocks<Char>::reservedCharacters() const {
    std::size_t characters = 0;
    for (const Block& block : blocks_) {
        characters += block.size;
    }
    return characters;
}

template class BasicTextBlocks<char16_t>;
template class BasicTextBlocks<char>;

}  // namespace corvala
