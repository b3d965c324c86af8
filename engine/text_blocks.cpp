#include "engine/text_blocks.h"

#include <algorithm>

namespace corvala {

namespace {

constexpr std::size_t kFirstBlockCharacters = 256;
// 32 KiB: about a hundred LB2 lines; a longer text gets a block of its own size.
constexpr std::size_t kLargestBlockCharacters = 16384;

}  // namespace

Text& TextBlocks::NewBlock(std::size_t length) {
    const std::size_t grown =
        blocks_.empty() ? kFirstBlockCharacters : std::min(2 * blocks_.back().capacity(), kLargestBlockCharacters);
    Text& block = blocks_.emplace_back();
    block.reserve(std::max(length, grown));
    return block;
}

void TextBlocks::KeepOneEmpty() {
    if (blocks_.size() > 1) {
        blocks_.erase(blocks_.begin(), blocks_.end() - 1);
    }
    if (!blocks_.empty()) {
        blocks_.front().clear();
    }
}

std::size_t TextBlocks::reservedCharacters() const {
    std::size_t characters = 0;
    for (const Text& block : blocks_) {
        characters += block.capacity();
    }
    return characters;
}

}  // namespace corvala
