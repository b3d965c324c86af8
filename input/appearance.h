#pragma once

#include <array>
#include <vector>

#include "controls/tooltip_table.h"
#include "engine/text.h"
#include "input/random_source.h"
#include "platform/surface.h"
#include "results/catalogue.h"
#include "results/colour.h"

namespace corvala {

// What the buttons, the LED and the tooltips show: the normal colour of every button, the status
// colour of the LED, and the live tooltip rows (register buttons carry value notes in them).
class Appearance {
public:
    static constexpr int kButtonCount = 98;

    explicit Appearance(Surface& surface);

    Rgb ledColour() const { return ledColour_; }
    // Stores the status colour and shows it at once.
    void SetLedColour(Rgb colour);

    Rgb normalColour(int buttonNumber) const { return normalColours_[static_cast<size_t>(buttonNumber)]; }
    // Replaces a button's normal colour and shows it.
    void SetNormalColour(int buttonNumber, Rgb colour);
    // The ordinary look after a click: the button's own normal colour, which drops a hover highlight.
    void ClickAppearance(int buttonNumber);
    void RestoreButtonColours();
    // Buttons 63..79 get pairwise different colours of the palette.
    void AssignRandomColours(RandomSource& random);

    // Shows every row's text in the language, or its value note.
    void BuildTooltips(Language language);
    // Drops the value notes; the next BuildTooltips shows the fixed texts again.
    void ResetTooltips();
    // Both language texts of the control's row become the text.
    void UpdateTooltip(int controlId, Text text);

    // The LED and button colours shown now become the look ReturnToStartLook goes back to.
    void KeepAsStartLook();
    // The kept look again, with the fixed tooltips of the language and no value note. Only what differs
    // from what this appearance last showed is shown again, so the surface must still show that.
    void ReturnToStartLook(Language language);

private:
    using Colours = std::array<Rgb, kButtonCount + 1>;

    struct Note {
        bool shown = false;
        Text text;
    };

    TextView TooltipShown(size_t row, Language language) const;

    Surface& surface_;
    Rgb ledColour_;
    Colours normalColours_;
    // A row shows the fixed texts of the tooltip table until a value note replaces both. Only the notes
    // are the calculator's own: every calculator starts without one and shares the table.
    std::array<Note, kTooltipRowCount> notes_;
    // The rows whose note is shown, in the order the notes came.
    std::vector<size_t> notedRows_;
    Language tooltipLanguage_ = Language::English;
    Rgb startLedColour_;
    Colours startColours_;
    // Whether a normal colour was replaced since the start look was kept or shown again.
    bool coloursChanged_ = false;
};

}  // namespace corvala
