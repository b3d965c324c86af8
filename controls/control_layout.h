#pragma once

#include <array>
#include <optional>

#include "controls/button_table.h"
#include "controls/geometry.h"

// The dialog's controls other than the coloured buttons, one record each: where the control sits in
// the 918 x 579 client area at 100 % and what its tooltip says. Other sizes scale these rectangles.
namespace corvala {

struct ControlSpec {
    int controlId;
    Rect place;
    std::optional<TooltipTexts> tooltip;
};

inline constexpr size_t kOtherControlCount = 18;

// In layout order: the caption labels and the LED, the three list boxes, the four selection lists, the
// three check boxes and the input field.
extern const std::array<ControlSpec, kOtherControlCount> OtherControls;

// Where a button or another control sits, nullopt for an unknown id.
std::optional<Rect> PlaceOf(int controlId);

}  // namespace corvala
