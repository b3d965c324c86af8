#pragma once

#include <cstddef>
#include <vector>

#include "engine/text.h"

namespace corvala {

// Texts written back to back into blocks that never move, so a long run of them costs their
// characters, not an allocation each, and a view of one stays valid until the blocks are emptied.
class TextBlocks {
public:
    // The last block, with room for length more characters at its end: a new block when the last
    // one is full, twice as large as that one up to a limit, so a few short texts stay small.
    Text& WithRoomFor(std::size_t length) {
        return !blocks_.empty() && blocks_.back().capacity() - blocks_.back().size() >= length ? blocks_.back()
                                                                                               : NewBlock(length);
    }
    // Writes text into a block and returns where it stands; an empty text needs no room.
    TextView Add(TextView text) {
        if (text.empty()) {
            return TextView();
        }
        Text& block = WithRoomFor(text.size());
        const std::size_t start = block.size();
        block.append(text);
        return TextView(block).substr(start);
    }
    // Drops every block but the last, the one texts were being written into, and empties it.
    void KeepOneEmpty();
    // Characters the blocks have room for, used or not.
    std::size_t reservedCharacters() const;

private:
    Text& NewBlock(std::size_t length);

    // Every block keeps the room it was given first: a text is only ever written into room reserved
    // before, so no block's text moves once a view points into it.
    std::vector<Text> blocks_;
};

}  // namespace corvala
