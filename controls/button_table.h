#pragma once

#include <array>
#include <optional>

#include "controls/geometry.h"
#include "engine/text.h"
#include "results/colour.h"

// The 98 coloured buttons, one record each: what the button shows, its face colour, where it sits,
// what it hands the token processor as a keypad key and what its tooltip says.
namespace corvala {

// A keypad button logs a click notice and hands a token to the token processor. ENTER is not a key:
// it logs a message of its own.
struct KeypadKey {
    TextView caption;  // as in the keypad layout ("x", "+-"), where the button shows "*" and "±"
    TextView logName;  // quoted as it appears in the click notice; the BMI key's has no opening apostrophe
    TextView token;
};

// A control's row of the tooltip table, numbered from 1. An empty text means no tooltip in that language.
struct TooltipTexts {
    int row;
    TextView english;
    TextView german;
};

struct ButtonSpec {
    int number;  // 1..98, the position in ButtonTable plus one
    int controlId;
    TextView caption;
    std::optional<Rgb> normalColour;  // nullopt: a random palette colour, drawn at start and by "Clear All"
    Rect place;                       // in the 918 x 579 client area at 100 %
    std::optional<KeypadKey> key;
    std::optional<TooltipTexts> tooltip;
};

inline constexpr size_t kButtonCount = 98;
inline constexpr size_t kRandomPaletteSize = 22;

// Button number n is ButtonTable[n - 1].
extern const std::array<ButtonSpec, kButtonCount> ButtonTable;

// The colours the command buttons draw from, pairwise different per button; in index order 0..21.
extern const std::array<Rgb, kRandomPaletteSize> RandomPalette;

// The button with that control id, nullptr when no coloured button has it.
const ButtonSpec* FindButton(int controlId);

// The number of the button with that control id, 0 when no coloured button has it.
int ButtonNumberOfId(int controlId);

// The keypad button with that control id, nullptr for any other control (ENTER included).
const ButtonSpec* FindKeypadKey(int controlId);

// Face colour of the button under the mouse.
inline constexpr Rgb kHighlight{255, 0, 0};

}  // namespace corvala
