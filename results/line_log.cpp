#include "results/line_log.h"

#include <utility>

namespace corvala {

namespace {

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

void LineLog::AddLine(TextView line) { KeepLine(blocks_.Add(line)); }

void LineLog::AppendNumbered(TextView text, Writer write) {
    if (!enabled_) {
        return;
    }
    ++lineNumber_;
    CountUp(numberText_);
    const size_t length = numberText_.size() + kNumberEnd.size() + text.size();
    Text& block = blocks_.WithRoomFor(length);
    const size_t start = block.size();
    block += numberText_;
    block += kNumberEnd;
    if (write != nullptr) {
        write(text, block);
    } else {
        block += text;
    }
    KeepLine(TextView(block).substr(start));
}

void LineLog::KeepLine(TextView line) {
    lines_.push_back(line);
    if (observer_ != nullptr) {
        observer_->LinesAppended(lines_.size() - 1, 1);
    }
}

void LineLog::Clear() {
    lines_.clear();
    blocks_.KeepOneEmpty();
    lineNumber_ = 0;
    numberText_.assign(kNoLineNumber);
    if (observer_ != nullptr) {
        observer_->LinesCleared();
    }
}

LineLog::Room LineLog::ReleaseRoom() {
    Room room;
    blocks_.KeepOneEmpty();
    room.blocks = std::move(blocks_);
    blocks_ = TextBlocks();
    room.lines = std::move(lines_);
    room.lines.clear();
    lines_.clear();
    return room;
}

void LineLog::Reuse(Room room) {
    if (!lines_.empty()) {
        return;
    }
    blocks_ = std::move(room.blocks);
    lines_ = std::move(room.lines);
}

}  // namespace corvala
