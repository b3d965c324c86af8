#pragma once

#include <vector>

#include "controls/geometry.h"

namespace corvala {

// The number (1..98) of the first button whose rectangle holds the point; 0 when none does.
// rects[0] belongs to button 1.
int ButtonAt(const std::vector<Rect>& rects, Point point);

// Which button wears the red highlight. Faces change only when the button under the cursor changes,
// so an idle cursor costs no redraw.
class HoverTracker {
public:
    struct Change {
        bool restoreAll = false;  // every button back to its normal colour
        int restore = 0;          // this button back to its normal colour
        int highlight = 0;        // this button in the highlight colour
    };

    // The per-tick step with the button under the cursor (0 for none).
    Change Step(int buttonUnderCursor);
    // The cursor moved over the dialog's own background.
    Change BackgroundMove();
    int hoverButton() const { return hoverButton_; }

private:
    int hoverButton_ = 0;
};

}  // namespace corvala
