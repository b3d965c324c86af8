#include "input/appearance.h"

#include <algorithm>

#include "controls/button_table.h"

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

TextView Appearance::TooltipShown(const TooltipRow& row, Language language) const {
    const auto note = notes_.find(row.controlId);
    return note != notes_.end() ? TextView(note->second) : TooltipText(row, language);
}

void Appearance::BuildTooltips(Language language) {
    for (const TooltipRow& row : TooltipTable()) {
        surface_.SetTooltip(row.controlId, TooltipShown(row, language));
    }
}

void Appearance::UpdateTooltip(int controlId, const Text& text) {
    const auto& table = TooltipTable();
    if (std::any_of(table.begin(), table.end(),
                    [controlId](const TooltipRow& row) { return row.controlId == controlId; })) {
        Text& note = notes_[controlId];
        note = text;
        surface_.SetTooltip(controlId, note);
    }
}

}  // namespace corvala
