/*
 * Derives font heights from one window scale: a base height is multiplied, truncated and clamped,
 * then paired with a family.
 */
#include "window_logic/scaled_fonts.h"

#include <algorithm>
#include <cmath>

namespace corvala {

namespace {

// Truncates, not rounds: 13 at 1.5 gives 19. The lower bound keeps tiny windows from asking for
// height 0.
int Scaled(int base, double scale, int maximum) { return std::clamp(static_cast<int>(base * scale), 1, maximum); }

constexpr int kMaxHeight = 50;
constexpr int kMaxBlackStep = 20;

}  // namespace

double FontScale(double clientWidth, double clientHeight, double firstClientWidth, double firstClientHeight) {
    return std::min(clientWidth / firstClientWidth, clientHeight / firstClientHeight);
}

FontPick ListFont(double scale) { return {FontFamily::Normal, Scaled(13, scale, kMaxHeight)}; }

// Scales the step before multiplying by 5, so heights stay multiples of 5: at 1.5, 7 becomes step
// 10 and height 50.
FontPick FieldFont(double scale) { return {FontFamily::Black, 5 * Scaled(7, scale, kMaxBlackStep)}; }

FontPick ButtonFont(int buttonNumber, double scale) {
    switch (buttonNumber) {
        case 18:  // SPACE
        case 55:  // ENTER
            return ListFont(scale);
        case 49:  // sin-1
        case 50:  // cos-1
        case 51:  // tan-1
        case 57:  // size+
        case 60:  // font-
            return {FontFamily::Heavy, Scaled(14, scale, kMaxHeight)};
        default: break;
    }
    // At scale 1.5 the three bases give 30, 21 and 24.
    const int base = buttonNumber <= 57 ? 20 : buttonNumber <= 79 ? 14 : 16;
    return {FontFamily::Heavy, Scaled(base, scale, kMaxHeight)};
}

FontPick InputFontOfStep(int step) { return {FontFamily::Black, 5 * step}; }

int PixelSizeOfHeight(int cellHeight) { return std::max(1, static_cast<int>(std::lround(cellHeight * 0.75))); }

}  // namespace corvala
