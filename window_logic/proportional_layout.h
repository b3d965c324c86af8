#pragma once

#include "controls/geometry.h"

namespace corvala {

// A control's rectangle for a client area scaled by (scaleX, scaleY) from its 100 % rectangle: every
// edge is scaled and rounded on its own, halves away from zero, so neighbours never overlap.
Rect ScaleRect(const Rect& rect100, double scaleX, double scaleY);

}  // namespace corvala
