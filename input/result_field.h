#pragma once

#include <utility>

#include "engine/text.h"
#include "platform/list_box.h"
#include "results/line_log.h"

namespace corvala {

// The text of a list box's selected line, or of its first line when none is selected; empty when the
// list holds no line.
Text ReadSelectedLine(const LineLog& lines, const ListBox& view);

// The one-line result list box and its horizontal scrolling.
class ResultField {
public:
    explicit ResultField(ListBox& view);

    // The one writer of the result field: a blank followed by the text becomes its only line.
    void Show(const Text& text);
    Text SelectedLine() const { return ReadSelectedLine(lines_, view_); }
    // The scrolling step on its own, for a text already shown (after "bar" or a font change).
    void UpdateScrollExtent(std::size_t textLength);
    const LineLog& lines() const { return lines_; }
    // The storage of the line, taken from the result field of a calculator that starts again.
    void TakeRoomFrom(ResultField& old) { lines_.TakeRoomFrom(old.lines_); }

    // The "bar" command forces a scrollbar; otherwise the font size step decides how long a result
    // may be before it needs one.
    bool forcedScrollbar = false;
    int inputFontSize = 7;

private:
    LineLog lines_;
    ListBox& view_;
    bool resultScrollOn_ = false;
};

}  // namespace corvala
