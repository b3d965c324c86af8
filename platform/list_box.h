#pragma once

#include <cstddef>

#include "results/line_log.h"

namespace corvala {

// A list box showing the lines of a LineLog (LB1, LB2 and the one-line result field). The log owns
// the lines; the list box is told what changed and keeps the selection, which belongs to the user.
class ListBox : public LineLog::Observer {
public:
    virtual ~ListBox() = default;

    // Index of the selected line, -1 when none is selected.
    virtual int selectedIndex() const = 0;
    // Makes the line the top visible line. A list box also does this by itself for every line appended.
    virtual void SetTopIndex(std::size_t index) = 0;
    virtual void SetHorizontalExtent(int pixels) = 0;
};

}  // namespace corvala
