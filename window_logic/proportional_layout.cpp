/*
 * Each edge depends only on its own coordinate and factor, so a shared edge at 33 scaled by 1.5
 * becomes 50 for both neighbours.
 */
#include "window_logic/proportional_layout.h"

#include <cmath>

namespace corvala {

Rect ScaleRect(const Rect& rect100, double scaleX, double scaleY) {
    const auto scale = [](int edge, double factor) { return static_cast<int>(std::lround(edge * factor)); };
    return {scale(rect100.left, scaleX), scale(rect100.top, scaleY), scale(rect100.right, scaleX),
            scale(rect100.bottom, scaleY)};
}

}  // namespace corvala
