/*
 * Turns the calculator core's display requests into calls on the Qt widgets. The buttons and the
 * LED are reached through fields of the control table, other controls by id through Find, and an
 * id without a fitting widget is passed over. Text and colours are converted on the way by the
 * qt_text.h helpers, while font steps and window sizes go on to the scaler unchanged.
 */
#include "shell/dialog_surface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QWindow>

#include "controls/control_ids.h"
#include "shell/colored_label.h"
#include "shell/colour_button.h"
#include "shell/dialog_controls.h"
#include "shell/qt_text.h"
#include "shell/window_scaler.h"

namespace corvala {

DialogSurface::DialogSurface(QWidget& dialog, DialogControls& controls, WindowScaler& scaler)
    : dialog_(dialog), controls_(controls), scaler_(scaler) {}

void DialogSurface::SetButtonFace(int buttonNumber, Rgb colour) {
    // Entry 0 of the array stays empty, so the range starts at 1. With 99 entries 98 is the last
    // number that paints a button; 0 and 99 do nothing.
    if (buttonNumber >= 1 && buttonNumber < static_cast<int>(controls_.buttons.size())) {
        controls_.buttons[static_cast<size_t>(buttonNumber)]->SetFace(ToQColor(colour));
    }
}

void DialogSurface::SetLedColour(Rgb colour) { controls_.led->SetBackground(ToQColor(colour)); }

void DialogSurface::SetTooltip(int controlId, TextView text) {
    if (QWidget* widget = controls_.Find(controlId)) {
        widget->setToolTip(ToQString(text));
    }
}

void DialogSurface::SetLanguage(Language language) { toolkitTranslation_.Apply(language); }

void DialogSurface::SetCaption(int labelId, const Text& text) {
    if (auto* label = qobject_cast<CColoredLabel*>(controls_.Find(labelId))) {
        label->setText(ToQString(text));
    }
}

void DialogSurface::FillSelectionList(int controlId, const std::vector<Text>& items) {
    auto* list = qobject_cast<QComboBox*>(controls_.Find(controlId));
    if (list == nullptr) {
        return;
    }
    // Emptying and refilling the list moves its current index, which QComboBox would signal as if
    // an item had been chosen. The blocker holds until the function returns, so the last index
    // change is covered too.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const Text& item : items) {
        list->addItem(ToQString(item));
    }
    // With no items there is no row 0, and the list is left without a current item.
    list->setCurrentIndex(0);
}

void DialogSurface::SetChecked(int controlId, bool checked) {
    if (auto* box = qobject_cast<QCheckBox*>(controls_.Find(controlId))) {
        // setChecked emits toggled when the state changes; blocked, so that the program's own
        // change is not taken for the user's.
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    // Set on the window itself: QWidget::setWindowFlag would hide the dialog and may move it.
    if (controlId == control::kTopLayer && dialog_.windowHandle() != nullptr) {
        dialog_.windowHandle()->setFlag(Qt::WindowStaysOnTopHint, checked);
    }
}

// Opened rather than executed: the box is modal for the user, but the caller (possibly a timer tick)
// returns at once, so no tick or command runs nested inside another.
void DialogSurface::ShowMessageBox(const Text& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, dialog_.windowTitle(), ToQString(text), QMessageBox::Ok, &dialog_);
    box->setObjectName(QStringLiteral("message_box"));
    // Nobody keeps the pointer: the box deletes itself when closed, or goes with the dialog as its
    // child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->open();
}

void DialogSurface::SetInputFontStep(int step) { scaler_.SetInputFontStep(step); }

void DialogSurface::RestoreOriginalWindowSize() { scaler_.RestoreOriginalSize(); }

void DialogSurface::ScaleWindow(double factor) { scaler_.ScaleWindow(factor); }

bool DialogSurface::WindowFits(double factor) const { return scaler_.WindowFits(factor); }

std::optional<WindowSize> DialogSurface::UserResizedWindowSize() const { return scaler_.UserResizedWindowSize(); }

}  // namespace corvala
