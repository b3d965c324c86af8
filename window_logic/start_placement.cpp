/*
 * Accepts a saved window placement whole or replaces both position and size with defaults, plus a
 * notice.
 */
#include "window_logic/start_placement.h"

#include "input/scale_steps.h"

namespace corvala {

StartPlacement CheckStartPlacement(WindowPoint savedPos, WindowSize savedSize, int screenWidth, int screenHeight,
                                   std::optional<WindowSize> largestSize) {
    // On a 1920 by 1080 screen, an 800 by 600 window may start at most at 1520, 780; the limits
    // themselves pass.
    const bool badPosition = savedPos.x < 0 || savedPos.y < 0 || savedPos.x > screenWidth - savedSize.width / 2 ||
                             savedPos.y > screenHeight - savedSize.height / 2;
    const WindowSize largest = largestSize.value_or(WindowSize{screenWidth, screenHeight});
    const bool badSize = savedSize.width > largest.width || savedSize.height > largest.height ||
                         savedSize.width < kSmallestWindowSize.width || savedSize.height < kSmallestWindowSize.height;
    if (badPosition || badSize) {
        // When both checks fail, only the position is reported.
        return {WindowPoint{}, kOriginalWindowSize,
                badPosition ? Message::ImplausiblePosition : Message::ImplausibleSize};
    }
    return {savedPos, savedSize, std::nullopt};
}

}  // namespace corvala
