#include "shell/font_families.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

namespace corvala {

namespace {

// The face itself where it is installed, else the first installed one of its stand-ins, which have the
// same metrics. Naming an installed family spares Qt the sorted fallback list of the whole font
// configuration, which it builds for a family that is missing (a tenth of the start's work).
QString InstalledFace(const QString& face) {
    for (const QString& candidate : {face, QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")}) {
        if (QFontDatabase::hasFamily(candidate)) {
            return candidate;
        }
    }
    return face;
}

QFont MakeFont(const QString& face, QFont::Weight weight, int cellHeight) {
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    font.setPixelSize(PixelSizeOfHeight(cellHeight));
    return font;
}

}  // namespace

FontFamilies::FontFamilies() {
    const QString face = InstalledFace(QStringLiteral("Segoe UI"));
    const QString blackFace = InstalledFace(QStringLiteral("Segoe UI Black"));
    for (int i = 0; i < 50; ++i) {
        normal_[static_cast<size_t>(i)] = MakeFont(face, QFont::Normal, i + 1);
        heavy_[static_cast<size_t>(i)] = MakeFont(face, QFont::Black, i + 1);
    }
    // The black face is heavy by design; its substitutes need the weight asked for explicitly.
    for (int i = 0; i < 20; ++i) {
        black_[static_cast<size_t>(i)] = MakeFont(blackFace, QFont::Black, 5 * (i + 1));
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
