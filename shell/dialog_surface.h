/*
 * Declares the Qt implementation of the Surface interface, through which the core reaches the
 * dialog without knowing its widgets. It keeps no display state of its own: requests go to the
 * dialog, its controls, the scaler or the toolkit translation.
 */
#pragma once

#include "platform/surface.h"
#include "shell/toolkit_translation.h"

class QWidget;

namespace corvala {

class DialogControls;
class WindowScaler;

// What the calculator core shows on the dialog's controls.
class DialogSurface final : public Surface {
public:
    DialogSurface(QWidget& dialog, DialogControls& controls, WindowScaler& scaler);

    void SetButtonFace(int buttonNumber, Rgb colour) override;
    void SetLedColour(Rgb colour) override;
    void SetTooltip(int controlId, TextView text) override;
    void SetCaption(int labelId, const Text& text) override;
    void SetLanguage(Language language) override;
    void FillSelectionList(int controlId, const std::vector<Text>& items) override;
    void SetChecked(int controlId, bool checked) override;
    void ShowMessageBox(const Text& text) override;
    void SetInputFontStep(int step) override;
    void RestoreOriginalWindowSize() override;
    void ScaleWindow(double factor) override;
    bool WindowFits(double factor) const override;
    std::optional<WindowSize> UserResizedWindowSize() const override;

private:
    // Held by reference and not owned: the dialog, the controls and the scaler must outlive the
    // surface.
    QWidget& dialog_;
    DialogControls& controls_;
    WindowScaler& scaler_;
    // Held by value, so the translator it may have installed in the application lives as long as
    // the surface.
    ToolkitTranslation toolkitTranslation_;
};

}  // namespace corvala
