#pragma once

#include <array>
#include <optional>

#include "controls/geometry.h"

// Where every control sits in the 918 x 579 client area at 100 %. Other sizes scale these rectangles.
namespace corvala {

struct ControlPlace {
    int controlId;
    Rect rect;
};

inline constexpr size_t kButtonPlaceCount = 98;
inline constexpr size_t kOtherPlaceCount = 18;

// The keypad and command buttons, block by block.
extern const std::array<ControlPlace, kButtonPlaceCount> ButtonPlaces;
// The other controls in layout order: the caption labels and the LED, the three list boxes, the four
// selection lists, the three check boxes and the input field.
extern const std::array<ControlPlace, kOtherPlaceCount> OtherPlaces;

std::optional<Rect> PlaceOf(int controlId);

}  // namespace corvala
