#pragma once

#include <QFont>
#include <array>

#include "window_logic/scaled_fonts.h"

namespace corvala {

// The three families every control takes its font from, made once at start, so scaling only picks.
// "Segoe UI" and "Segoe UI Black" are requested by name; the substitutions make every machine show
// Noto Sans (or DejaVu Sans) in their place with the same metrics.
class FontFamilies {
public:
    FontFamilies();

    // Call once, after the application exists and before any font is used.
    static void InstallSubstitutions();

    const QFont& Font(FontPick pick) const;

private:
    std::array<QFont, 50> normal_;
    std::array<QFont, 50> heavy_;
    std::array<QFont, 20> black_;
};

}  // namespace corvala
