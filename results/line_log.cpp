#include "results/line_log.h"

namespace corvala {

namespace {

// Adds one to the decimal number that the text begins with and that ends where the text's last
// `end` characters begin, keeping its leading zeros: "009:  " becomes "010:  ".
void CountUp(Text& numbered, size_t end) {
    for (size_t i = numbered.size() - end; i-- > 0;) {
        if (numbered[i] != u'9') {
            ++numbered[i];
            return;
        }
        numbered[i] = u'0';
    }
    numbered.insert(numbered.begin(), u'1');
}

}  // namespace

void LineLog::AddLine(TextView first, TextView second) {
    char16_t* const line = blocks_.Take(first.size() + second.size());
    second.copy(line + first.copy(line, first.size()), second.size());
    KeepLine(TextView(line, first.size() + second.size()));
}

void LineLog::AppendNumbered(TextView text, Writer write) {
    if (!enabled_) {
        return;
    }
    ++lineNumber_;
    CountUp(numberText_, kNumberEnd.size());
    const size_t length = numberText_.size() + text.size();
    char16_t* const line = blocks_.Take(length);
    char16_t* const rest = line + numberText_.copy(line, numberText_.size());
    if (write != nullptr) {
        write(text, rest);
    } else {
        text.copy(rest, text.size());
    }
    KeepLine(TextView(line, length));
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

void LineLog::TakeRoomFrom(LineLog& old) {
    old.lines_.clear();
    old.blocks_.KeepOneEmpty();
    if (lines_.empty()) {
        lines_.swap(old.lines_);
        blocks_.swap(old.blocks_);
    }
}

}  // namespace corvala
