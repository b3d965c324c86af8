#pragma once

#include <array>

#include "engine/text.h"

// The keypad buttons that log a click notice and hand a token to the token processor. ENTER (1068)
// is not among them: it logs a message of its own.
namespace corvala {

struct KeypadKey {
    int controlId;
    TextView caption;  // as in the keypad layout ("x", "+-")
    TextView logName;  // quoted as it appears in the click notice; the BMI key's has no opening apostrophe
    int buttonNumber;  // its entry in ButtonTable
    TextView token;
};

inline constexpr size_t kKeypadKeyCount = 55;

extern const std::array<KeypadKey, kKeypadKeyCount> KeypadTable;

// The key with that control id, nullptr for any other control (ENTER included).
const KeypadKey* FindKeypadKey(int controlId);

}  // namespace corvala
