/*
 * Shows a result as the list box's only line and switches horizontal scrolling to suit its length.
 * The line log passes its changes to the list box, which observes it.
 */
#include "input/result_field.h"

namespace corvala {

namespace {

constexpr int kScrollExtent = 5000;

// Larger font steps leave room for fewer characters. At step 7, 15 characters still fit and the
// 16th turns scrolling on; steps outside 2..8 get 10.
size_t CharacterLimit(int inputFontSize) {
    switch (inputFontSize) {
        case 2: return 40;
        case 3: return 33;
        case 4: return 26;
        case 5: return 21;
        case 6: return 18;
        case 7: return 15;
        case 8: return 12;
        default: return 10;
    }
}

}  // namespace

Text ReadSelectedLine(const LineLog& lines, const ListBox& view) {
    const int selected = view.selectedIndex();
    const size_t index = selected < 0 ? 0 : static_cast<size_t>(selected);
    return index < lines.size() ? lines.line(index).ToText() : Text();
}

ResultField::ResultField(ListBox& view) : view_(view) {
    lines_.SetObserver(&view_);
    view_.SetHorizontalExtent(0);
}

void ResultField::Show(const Text& text) {
    lines_.Clear();
    lines_.AddLine(u" ", text);
    view_.SetTopIndex(0);
    UpdateScrollExtent(text.size());
}

void ResultField::UpdateScrollExtent(std::size_t textLength) {
    if (forcedScrollbar) {
        view_.SetHorizontalExtent(kScrollExtent);
        // Recorded here too, so that a short text can take the extent back once the scrollbar is
        // no longer forced.
        resultScrollOn_ = true;
        return;
    }
    const size_t limit = CharacterLimit(inputFontSize);
    if (textLength <= limit && resultScrollOn_) {
        view_.SetHorizontalExtent(0);
        resultScrollOn_ = false;
    } else if (textLength > limit && !resultScrollOn_) {
        view_.SetHorizontalExtent(kScrollExtent);
        resultScrollOn_ = true;
    }
}

}  // namespace corvala
