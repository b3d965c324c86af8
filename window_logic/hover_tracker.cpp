/*
 * Finds the button at a point, the lowest number winning where rectangles overlap, and turns it
 * into colour changes by comparing it with the number remembered from the call before.
 */
#include "window_logic/hover_tracker.h"

#include <cstddef>

namespace corvala {

int ButtonAt(const std::vector<Rect>& rects, Point point) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].Contains(point)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

HoverTracker::Change HoverTracker::Step(int buttonUnderCursor) {
    Change change;
    if (buttonUnderCursor == hoverButton_) {
        return change;
    }
    if (buttonUnderCursor > 0) {
        // Going from button 3 to 5 gives restoreAll and highlight 5; from none to 5, only the
        // highlight.
        change.restoreAll = hoverButton_ > 0;
        change.highlight = buttonUnderCursor;
    } else {
        change.restore = hoverButton_;
    }
    hoverButton_ = buttonUnderCursor;
    return change;
}

HoverTracker::Change HoverTracker::BackgroundMove() {
    Change change;
    change.restore = hoverButton_;
    hoverButton_ = 0;
    return change;
}

}  // namespace corvala
