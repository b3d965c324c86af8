#include "input/appearance.h"

#include "controls/button_table.h"
#include "controls/tooltip_table.h"

namespace corvala {

namespace {

constexpr int kFirstRandomButton = 63;
constexpr int kLastRandomButton = 79;

}  // namespace

Appearance::Appearance(Surface& surface) : surface_(surface), ledColour_(kLedGreen) {
    for (const ButtonSpec& button : ButtonTable) {
        normalColours_[static_cast<size_t>(button.number)] = button.normalColour.value_or(Rgb{255, 255, 255});
    }
}

void Appearance::SetLedColour(Rgb colour) {
    ledColour_ = colour;
    surface_.SetLedColour(colour);
}

void Appearance::SetNormalColour(int buttonNumber, Rgb colour) {
    normalColours_[static_cast<size_t>(buttonNumber)] = colour;
    surface_.SetButtonFace(buttonNumber, colour);
}

void Appearance::ClickAppearance(int buttonNumber) { surface_.SetButtonFace(buttonNumber, normalColour(buttonNumber)); }

void Appearance::RestoreButtonColours() {
    for (int number = 1; number <= kButtonCount; ++number) {
        surface_.SetButtonFace(number, normalColour(number));
    }
}

void Appearance::AssignRandomColours(RandomSource& random) {
    std::array<bool, RandomPalette.size()> used{};
    for (int number = kFirstRandomButton; number <= kLastRandomButton; ++number) {
        unsigned k = random.Next(static_cast<unsigned>(RandomPalette.size()));
        while (used[k]) {
            k = random.Next(static_cast<unsigned>(RandomPalette.size()));
        }
        used[k] = true;
        SetNormalColour(number, RandomPalette[k]);
    }
}

void Appearance::BuildTooltips(Language language) {
    ++buildCount_;
    if (buildCount_ == 1) {
        tooltips_.clear();
        tooltips_.reserve(kTooltipRowCount);
        for (const TooltipRow& row : TooltipTable()) {
            tooltips_.push_back({row.controlId, row.english, row.german, std::nullopt});
        }
    }
    for (const TooltipTexts& row : tooltips_) {
        surface_.SetTooltip(row.controlId, row.In(language));
    }
}

void Appearance::UpdateTooltip(int controlId, const Text& text) {
    for (TooltipTexts& row : tooltips_) {
        if (row.controlId == controlId) {
            row.note = text;
            surface_.SetTooltip(controlId, *row.note);
            return;
        }
    }
}

Text Appearance::tooltip(int controlId, Language language) const {
    for (const TooltipTexts& row : tooltips_) {
        if (row.controlId == controlId) {
            return Text(row.In(language));
        }
    }
    return Text();
}

}  // namespace corvala
