#pragma once

#include <functional>
#include <vector>

#include "engine/text.h"

namespace corvala {

// The lines of one list box (LB1, LB2 or the result field). The log owns the lines; a view on the
// platform side is told what changed and reads them from here, so no line is ever stored twice.
class LineLog {
public:
    class Observer {
    public:
        virtual void LinesAppended(size_t first, size_t count) = 0;
        virtual void LinesCleared() = 0;

    protected:
        ~Observer() = default;
    };

    void SetObserver(Observer* observer) { observer_ = observer; }

    // Adds the text as one line, unnumbered (the result field).
    void AddLine(Text line);
    // Writes text onto the end of a line.
    using Writer = void (*)(TextView text, Text& line);

    // Numbers the text "007:  text" and adds it, unless the log is muted; write, when given, puts
    // the text into the line in place of a plain copy.
    void AppendNumbered(TextView text, Writer write = nullptr);
    void Clear();

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    int lineNumber() const { return lineNumber_; }

    const std::vector<Text>& lines() const { return lines_; }
    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const Text& line(size_t index) const { return lines_[index]; }
    // Empty text when the log holds no line.
    Text LastLine() const;

private:
    std::vector<Text> lines_;
    bool enabled_ = true;
    int lineNumber_ = 0;
    Observer* observer_ = nullptr;
};

}  // namespace corvala
