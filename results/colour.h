#pragma once

#include <cstdint>

namespace corvala {

// 24-bit colour of button faces, the LED and the labels.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kLedGreen{0, 255, 0};
inline constexpr Rgb kLedBlue{0, 0, 255};
inline constexpr Rgb kLedRed{255, 0, 0};
inline constexpr Rgb kLedInactive{229, 229, 229};

}  // namespace corvala
