#include "shell/font_families.h"

#include <QStringList>
#include <algorithm>

namespace corvala {

namespace {

QFont MakeFont(const QString& face, QFont::Weight weight, int cellHeight) {
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    font.setPixelSize(PixelSizeOfHeight(cellHeight));
    return font;
}

}  // namespace

void FontFamilies::InstallSubstitutions() {
    const QStringList substitutes{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), substitutes);
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Black"), substitutes);
}

FontFamilies::FontFamilies() {
    for (int i = 0; i < 50; ++i) {
        normal_[static_cast<size_t>(i)] = MakeFont(QStringLiteral("Segoe UI"), QFont::Normal, i + 1);
        heavy_[static_cast<size_t>(i)] = MakeFont(QStringLiteral("Segoe UI"), QFont::Black, i + 1);
    }
    // The black face is heavy by design; its substitutes need the weight asked for explicitly.
    for (int i = 0; i < 20; ++i) {
        black_[static_cast<size_t>(i)] = MakeFont(QStringLiteral("Segoe UI Black"), QFont::Black, 5 * (i + 1));
    }
}

const QFont& FontFamilies::Font(FontPick pick) const {
    switch (pick.family) {
        case FontFamily::Normal: return normal_[static_cast<size_t>(std::clamp(pick.height, 1, 50) - 1)];
        case FontFamily::Heavy: return heavy_[static_cast<size_t>(std::clamp(pick.height, 1, 50) - 1)];
        case FontFamily::Black: break;
    }
    return black_[static_cast<size_t>(std::clamp(pick.height / 5, 1, 20) - 1)];
}

}  // namespace corvala
