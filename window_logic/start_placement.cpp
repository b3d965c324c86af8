#include "window_logic/start_placement.h"

#include "input/scale_steps.h"

namespace corvala {

StartPlacement CheckStartPlacement(WindowPoint savedPos, WindowSize savedSize, int screenWidth, int screenHeight) {
    const bool badPosition = savedPos.x < 0 || savedPos.y < 0 || savedPos.x > screenWidth - savedSize.width / 2 ||
                             savedPos.y > screenHeight - savedSize.height / 2;
    const bool badSize = savedSize.width > screenWidth || savedSize.height > screenHeight ||
                         savedSize.width < kSmallestWindowSize.width || savedSize.height < kSmallestWindowSize.height;
    if (badPosition || badSize) {
        return {WindowPoint{}, kOriginalWindowSize,
                badPosition ? Message::ImplausiblePosition : Message::ImplausibleSize};
    }
    return {savedPos, savedSize, std::nullopt};
}

}  // namespace corvala
