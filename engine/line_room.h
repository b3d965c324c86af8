#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace corvala {

// Room for a line that is written through a cursor and read before the next one is written: the
// engine's step lines and sub-expression lines. The room keeps no content from one line to the next,
// so it grows without copying and without clearing, and only the characters written are touched.
class LineRoom {
public:
    // Room for at least characters, at its start; what was written there before is gone.
    char16_t* Reserve(std::size_t characters) {
        if (size_ < characters) {
            size_ = std::max(characters, 2 * size_);
            characters_ = std::make_unique_for_overwrite<char16_t[]>(size_);
        }
        return characters_.get();
    }
    void swap(LineRoom& other) noexcept {
        characters_.swap(other.characters_);
        std::swap(size_, other.size_);
    }

private:
    std::unique_ptr<char16_t[]> characters_;
    std::size_t size_ = 0;
};

}  // namespace corvala
