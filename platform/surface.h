#pragma once

#include <optional>
#include <vector>

#include "engine/text.h"
#include "results/colour.h"
#include "results/language.h"
#include "results/settings_file.h"

namespace corvala {

// The dialog's other controls as far as the calculator core drives them: coloured button faces, the
// LED, tooltips, caption labels, the selection lists, check boxes and message boxes.
class Surface {
public:
    virtual ~Surface() = default;

    // Button numbers are those of the button table, 1..98.
    virtual void SetButtonFace(int buttonNumber, Rgb colour) = 0;
    virtual void SetLedColour(Rgb colour) = 0;
    // An empty text leaves the control without a tooltip. The text stays valid until the next call
    // for the same control or the end of the calculator, so a surface may keep the view.
    virtual void SetTooltip(int controlId, TextView text) = 0;
    virtual void SetCaption(int labelId, const Text& text) = 0;
    // The calculator's language, for what the window shows beyond the core's own texts (the standard
    // menus and buttons of the toolkit).
    virtual void SetLanguage(Language language) = 0;
    // Replaces the items of a selection list and selects the first one.
    virtual void FillSelectionList(int controlId, const std::vector<Text>& items) = 0;
    virtual void SetChecked(int controlId, bool checked) = 0;
    // A modal box with an OK button; the core keeps the per-run budget.
    virtual void ShowMessageBox(const Text& text) = 0;
    // The input field's font: "Segoe UI Black" at five times the step in height.
    virtual void SetInputFontStep(int step) = 0;
    // Back to the window's first size at 100 %.
    virtual void RestoreOriginalWindowSize() = 0;
    // The window at that factor of its first size ("size-" and "size+").
    virtual void ScaleWindow(double factor) = 0;
    // Whether the window at that factor of its first size, frame included, fits the screen's available
    // area.
    virtual bool WindowFits(double factor) const = 0;
    // The window's size when the user resized it since the program last sized it; nothing otherwise.
    virtual std::optional<WindowSize> UserResizedWindowSize() const = 0;
};

}  // namespace corvala
