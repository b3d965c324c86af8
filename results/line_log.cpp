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
    Text line;
    line.reserve(8 + text.size());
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
