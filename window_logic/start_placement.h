#pragma once

#include <optional>

#include "results/message.h"
#include "results/settings_file.h"

namespace corvala {

struct StartPlacement {
    WindowPoint winPos;
    WindowSize winSizeLast;
    // The notice for LB1, when one is due.
    std::optional<Message> notice;
};

// The saved position and size must keep at least half of the window on the screen, and the window no
// larger than the largest size "size+" grows it to and no smaller than its 50 % step (a smaller one may
// never be seen, and the close would save it again); otherwise the window starts at the top left in
// its original size. largestSize is the screen's available area less the window's frame; without it,
// the screen's size.
StartPlacement CheckStartPlacement(WindowPoint savedPos, WindowSize savedSize, int screenWidth, int screenHeight,
                                   std::optional<WindowSize> largestSize = std::nullopt);

}  // namespace corvala
