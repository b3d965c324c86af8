/*
 * Holds the button colours, the LED colour and the tooltip notes, and passes changes of them on to
 * a Surface. KeepAsStartLook takes the current colours as the start look, and ReturnToStartLook
 * goes back to it. In between, coloursChanged_ and notedRows_ record what may have departed from
 * that look, so that the return repaints only what differs unless the language changed too.
 */
#include "input/appearance.h"

#include <optional>
#include <utility>

#include "controls/button_table.h"

namespace corvala {

namespace {

constexpr int kFirstRandomButton = 63;
constexpr int kLastRandomButton = 79;

// Indexed by button number, hence the extra place: the loops over buttons start at 1. A button
// without a colour of its own becomes white.
std::array<Rgb, Appearance::kButtonCount + 1> TableColours() {
    std::array<Rgb, Appearance::kButtonCount + 1> colours{};
    for (const ButtonSpec& button : ButtonTable) {
        colours[static_cast<size_t>(button.number)] = button.normalColour.value_or(Rgb{255, 255, 255});
    }
    return colours;
}

}  // namespace

Appearance::Appearance(Surface& surface) : surface_(surface), ledColour_(kLedGreen), startLedColour_(kLedGreen) {
    static const Colours kTableColours = TableColours();
    normalColours_ = kTableColours;
    startColours_ = kTableColours;
}

void Appearance::SetLedColour(Rgb colour) {
    ledColour_ = colour;
    surface_.SetLedColour(colour);
}

void Appearance::SetNormalColour(int buttonNumber, Rgb colour) {
    normalColours_[static_cast<size_t>(buttonNumber)] = colour;
    coloursChanged_ = true;
    surface_.SetButtonFace(buttonNumber, colour);
}

void Appearance::ClickAppearance(int buttonNumber) { surface_.SetButtonFace(buttonNumber, normalColour(buttonNumber)); }

void Appearance::RestoreButtonColours() {
    for (int number = 1; number <= kButtonCount; ++number) {
        surface_.SetButtonFace(number, normalColour(number));
    }
}

// Gives buttons 63 to 79 a different palette entry each by drawing again while an entry is taken.
// The palette needs at least 17 entries, or the inner loop would never end.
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

TextView Appearance::TooltipShown(size_t row, Language language) const {
    const Note& note = notes_[row];
    return note.shown ? TextView(note.text) : TooltipText(TooltipTable()[row], language);
}

void Appearance::BuildTooltips(Language language) {
    tooltipLanguage_ = language;
    const auto& table = TooltipTable();
    for (size_t row = 0; row < table.size(); ++row) {
        surface_.SetTooltip(table[row].controlId, TooltipShown(row, language));
    }
}

// Clears the marks only; the surface keeps its texts until the caller sets them.
void Appearance::ResetTooltips() {
    for (const size_t row : notedRows_) {
        notes_[row].shown = false;
    }
    notedRows_.clear();
}

void Appearance::UpdateTooltip(int controlId, Text text) {
    if (const std::optional<size_t> row = TooltipRowIndex(controlId)) {
        Note& note = notes_[*row];
        note.text = std::move(text);
        // The flag keeps a row from entering notedRows_ twice when its note is updated again.
        if (!note.shown) {
            note.shown = true;
            notedRows_.push_back(*row);
        }
        surface_.SetTooltip(controlId, note.text);
    }
}

void Appearance::KeepAsStartLook() {
    startLedColour_ = ledColour_;
    startColours_ = normalColours_;
    coloursChanged_ = false;
}

void Appearance::ReturnToStartLook(Language language) {
    if (ledColour_ != startLedColour_) {
        SetLedColour(startLedColour_);
    }
    if (coloursChanged_) {
        for (int number = 1; number <= kButtonCount; ++number) {
            if (normalColour(number) != startColours_[static_cast<size_t>(number)]) {
                SetNormalColour(number, startColours_[static_cast<size_t>(number)]);
            }
        }
        // Cleared after the loop, as SetNormalColour sets it again.
        coloursChanged_ = false;
    }
    if (language != tooltipLanguage_) {
        // Notes go first, so that BuildTooltips finds none shown and writes the table's text in
        // every row.
        ResetTooltips();
        BuildTooltips(language);
        return;
    }
    const auto& table = TooltipTable();
    for (const size_t row : notedRows_) {
        surface_.SetTooltip(table[row].controlId, TooltipText(table[row], language));
    }
    // Comes last because it empties notedRows_, which the loop above walks.
    ResetTooltips();
}

}  // namespace corvala
