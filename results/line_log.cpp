#include "results/line_log.h"

#include <algorithm>

namespace corvala {

namespace {

constexpr size_t kFirstBlockCharacters = 256;
// 32 KiB: about a hundred LB2 lines; a longer line gets a block of its own size.
constexpr size_t kLargestBlockCharacters = 16384;

}  // namespace

Text& LineLog::BlockWithRoomFor(size_t length) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < length) {
        const size_t grown =
            blocks_.empty() ? kFirstBlockCharacters : std::min(2 * blocks_.back().capacity(), kLargestBlockCharacters);
        Text& block = blocks_.emplace_back();
        block.reserve(std::max(length, grown));
    }
    return blocks_.back();
}

void LineLog::AddLine(TextView line) {
    Text& block = BlockWithRoomFor(line.size());
    const size_t start = block.size();
    block.append(line);
    lines_.emplace_back(block.data() + start, line.size());
    if (observer_ != nullptr) {
        observer_->LinesAppended(lines_.size() - 1, 1);
    }
}

void LineLog::AppendNumbered(TextView text, Writer write) {
    if (!enabled_) {
        return;
    }
    ++lineNumber_;
    pending_.clear();
    AppendPadded(lineNumber_, 3, pending_);
    pending_ += u":  ";
    if (write != nullptr) {
        write(text, pending_);
    } else {
        pending_ += text;
    }
    AddLine(pending_);
}

void LineLog::KeepOneEmptyBlock() {
    if (blocks_.size() > 1) {
        blocks_.erase(blocks_.begin(), blocks_.end() - 1);
    }
    if (!blocks_.empty()) {
        blocks_.front().clear();
    }
}

void LineLog::Clear() {
    lines_.clear();
    KeepOneEmptyBlock();
    lineNumber_ = 0;
    if (observer_ != nullptr) {
        observer_->LinesCleared();
    }
}

LineLog::Room LineLog::ReleaseRoom() {
    Room room;
    KeepOneEmptyBlock();
    room.blocks = std::move(blocks_);
    blocks_.clear();
    room.lines = std::move(lines_);
    room.lines.clear();
    lines_.clear();
    room.pending = std::move(pending_);
    return room;
}

void LineLog::Reuse(Room room) {
    if (!lines_.empty() || !blocks_.empty()) {
        return;
    }
    blocks_ = std::move(room.blocks);
    lines_ = std::move(room.lines);
    pending_ = std::move(room.pending);
}

size_t LineLog::reservedCharacters() const {
    size_t characters = 0;
    for (const Text& block : blocks_) {
        characters += block.capacity();
    }
    return characters;
}

}  // namespace corvala
