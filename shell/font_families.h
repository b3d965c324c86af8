#pragma once

#include <QFont>
#include <array>

#include "window_logic/scaled_fonts.h"

namespace corvala {

// The three families every control takes its font from, made once at start, so scaling only picks.
// "Segoe UI" and "Segoe UI Black" where they are installed, else Noto Sans (or DejaVu Sans) in their
// place with the same metrics. Made after the application exists.
class FontFamilies {
public:
    FontFamilies();

    const QFont& Font(FontPick pick) const;

private:
    std::array<QFont, 50> normal_;
    std::array<QFont, 50> heavy_;
    std::array<QFont, 20> black_;
};

}  // namespace corvala
