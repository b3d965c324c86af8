#include "results/line_log.h"

#include <algorithm>

namespace corvala {

namespace {

constexpr size_t kFirstBlockCharacters = 256;
// 32 KiB: about a hundred LB2 lines; a longer line gets a block of its own size.
constexpr size_t kLargestBlockCharacters = 16384;
constexpr TextView kNumberEnd = u":  ";

// Adds one to a decimal number written in digits, keeping its leading zeros: "009" becomes "010".
void CountUp(Text& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != u'9') {
            ++digits[i];
            return;
        }
        digits[i] = u'0';
    }
    digits.insert(digits.begin(), u'1');
}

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
    KeepLine(block, start);
}

void LineLog::AppendNumbered(TextView text, Writer write) {
    if (!enabled_) {
        return;
    }
    ++lineNumber_;
    CountUp(numberText_);
    const size_t length = numberText_.size() + kNumberEnd.size() + text.size();
    Text& block = BlockWithRoomFor(length);
    const size_t start = block.size();
    block += numberText_;
    block += kNumberEnd;
    if (write != nullptr) {
        write(text, block);
    } else {
        block += text;
    }
    KeepLine(block, start);
}

void LineLog::KeepLine(const Text& block, size_t start) {
    lines_.emplace_back(block.data() + start, block.size() - start);
    if (observer_ != nullptr) {
        observer_->LinesAppended(lines_.size() - 1, 1);
    }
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
    numberText_.assign(kNoLineNumber);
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
    return room;
}

void LineLog::Reuse(Room room) {
    if (!lines_.empty() || !blocks_.empty()) {
        return;
    }
    blocks_ = std::move(room.blocks);
    lines_ = std::move(room.lines);
}

size_t LineLog::reservedCharacters() const {
    size_t characters = 0;
    for (const Text& block : blocks_) {
        characters += block.capacity();
    }
    return characters;
}

}  // namespace corvala
