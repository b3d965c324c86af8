#pragma once

#include <array>
#include <optional>

#include "engine/text.h"
#include "results/colour.h"

// The 98 coloured buttons: what each shows and the face colour of its group.
namespace corvala {

struct ButtonSpec {
    int number;  // 1..98, the position in ButtonTable plus one
    int controlId;
    TextView caption;
    std::optional<Rgb> normalColour;  // nullopt: a random palette colour, drawn at start and by "Clear All"
};

inline constexpr size_t kButtonCount = 98;
inline constexpr size_t kRandomPaletteSize = 22;

// Button number n is ButtonTable[n - 1].
extern const std::array<ButtonSpec, kButtonCount> ButtonTable;

// The colours the command buttons draw from, pairwise different per button; in index order 0..21.
extern const std::array<Rgb, kRandomPaletteSize> RandomPalette;

// The number of the button with that control id, 0 when no coloured button has it.
int ButtonNumberOfId(int controlId);

// Face colour of the button under the mouse.
inline constexpr Rgb kHighlight{255, 0, 0};

}  // namespace corvala
