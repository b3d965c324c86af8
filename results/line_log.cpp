/*
 * Keeps log lines in block storage, with one byte per character where the text allows it and as
 * wide characters otherwise. AddLine and AppendNumbered both end in KeepLine, which records the
 * line and then tells the observer. The line number exists as a count and as ready text, and the
 * two must advance and reset together.
 */
#include "results/line_log.h"

namespace corvala {

namespace {

// Adds one to the decimal number that the text begins with and that ends where the text's last
// `end` characters begin, keeping its leading zeros: "009:  " becomes "010:  ".
void CountUp(Text& numbered, size_t end) {
    // When all digits are nines they turn to zeros and a 1 goes in front: "999:  " becomes "1000:
    // ".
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

void LineLog::AddLine(TextView first, TextView second) { KeepPieces(first, second); }

void LineLog::AppendNumbered(TextView text, Writer write) {
    // A disabled log uses up no number. AddLine does not test this flag.
    if (!enabled_) {
        return;
    }
    ++lineNumber_;
    CountUp(numberText_, kNumberEnd.size());
    if (write == nullptr) {
        KeepPieces(numberText_, text);
        return;
    }
    const size_t length = numberText_.size() + text.size();
    char16_t* const line = wideBlocks_.Take(length);
    // The writer must fill exactly text.size() characters, because the length is fixed beforehand.
    write(text, line + numberText_.copy(line, numberText_.size()));
    KeepWideLine(line, length);
}

void LineLog::KeepPieces(TextView first, TextView second) {
    const size_t length = first.size() + second.size();
    if (Narrowing()) {
        char* const narrow = narrowBlocks_.Take(length);
        if (WriteOneByte(first, narrow) && WriteOneByte(second, narrow + first.size())) {
            KeepLine(LogLine(narrow, length));
            return;
        }
        // A character that does not fit one byte undoes the narrow attempt, and both pieces are
        // stored wide.
        narrowBlocks_.GiveBack(length);
    }
    wideCharacters_ += length;
    char16_t* const line = wideBlocks_.Take(length);
    second.copy(line + first.copy(line, first.size()), second.size());
    KeepLine(LogLine(line, length));
}

void LineLog::KeepWideLine(char16_t* line, size_t length) {
    if (Narrowing()) {
        char* const narrow = narrowBlocks_.Take(length);
        if (WriteOneByte(TextView(line, length), narrow)) {
            // Released only now, because the wide line was the source of the narrow copy.
            wideBlocks_.GiveBack(length);
            KeepLine(LogLine(narrow, length));
            return;
        }
        narrowBlocks_.GiveBack(length);
    }
    wideCharacters_ += length;
    KeepLine(LogLine(line, length));
}

void LineLog::KeepLine(LogLine line) {
    // Stored before the observer is told, so the index it receives already exists.
    lines_.push_back(line);
    if (observer_ != nullptr) {
        observer_->LinesAppended(lines_.size() - 1, 1);
    }
}

void LineLog::Clear() {
    // The lines go first, since they refer to the blocks emptied next.
    lines_.clear();
    narrowBlocks_.KeepOneEmpty();
    wideBlocks_.KeepOneEmpty();
    wideCharacters_ = 0;
    lineNumber_ = 0;
    numberText_.assign(kNoLineNumber);
    if (observer_ != nullptr) {
        observer_->LinesCleared();
    }
}

void LineLog::TakeRoomFrom(LineLog& old) {
    old.lines_.clear();
    old.narrowBlocks_.KeepOneEmpty();
    old.wideBlocks_.KeepOneEmpty();
    old.wideCharacters_ = 0;
    // Swaps only into an empty log, as otherwise its own lines would move to the old one. The old
    // log is emptied either way, without notice to its observer.
    if (lines_.empty()) {
        lines_.swap(old.lines_);
        narrowBlocks_.swap(old.narrowBlocks_);
        wideBlocks_.swap(old.wideBlocks_);
    }
}

}  // namespace corvala
