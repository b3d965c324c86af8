#include "results/line_log.h"

namespace corvala {

void LineLog::AddLine(Text line) {
    lines_.push_back(std::move(line));
    if (observer_ != nullptr) {
        observer_->LinesAppended(lines_.size() - 1, 1);
    }
}

void LineLog::AppendNumbered(TextView text, Writer write) {
    if (!enabled_) {
        return;
    }
    ++lineNumber_;
    // A long session keeps every line: room for exactly the number, the colon, the blanks and the
    // text, which the display forms do not lengthen.
    std::size_t digits = 3;
    for (int rest = lineNumber_ / 1000; rest > 0; rest /= 10) {
        ++digits;
    }
    Text line;
    line.reserve(digits + 3 + text.size());
    AppendPadded(lineNumber_, 3, line);
    line += u":  ";
    if (write != nullptr) {
        write(text, line);
    } else {
        line += text;
    }
    AddLine(std::move(line));
}

void LineLog::Clear() {
    lines_.clear();
    lineNumber_ = 0;
    if (observer_ != nullptr) {
        observer_->LinesCleared();
    }
}

Text LineLog::LastLine() const { return lines_.empty() ? Text() : lines_.back(); }

}  // namespace corvala
