/*
 * Keeps the controls and fonts of a window in proportion to its size at the first show.
 * LayOutAtStart and PlaceAtStart come before that show, FirstShow records the reference size, and
 * ApplySavedSize then needs that reference. A resize by the program changes only the window; the
 * controls follow when Resized() is called, just as after a drag of the border. Each layout also
 * records the window's size and passes it to the listener.
 */
#include "shell/window_scaler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QScreen>

#include "controls/button_table.h"
#include "controls/control_layout.h"
#include "shell/colored_label.h"
#include "shell/colour_button.h"
#include "shell/dialog_controls.h"
#include "shell/font_families.h"
#include "shell/widget_input_field.h"
#include "window_logic/proportional_layout.h"
#include "window_logic/start_placement.h"

namespace corvala {

namespace {

void Place(QWidget* widget, const Rect& rect) {
    if (widget != nullptr) {
        widget->setGeometry(rect.left, rect.top, rect.width(), rect.height());
    }
}

}  // namespace

WindowScaler::WindowScaler(QWidget& window, DialogControls& controls, const FontFamilies& fonts)
    : window_(window), controls_(controls), fonts_(fonts) {}

void WindowScaler::Attach(std::function<void(WindowSize)> sizeRecorded) { sizeRecorded_ = std::move(sizeRecorded); }

void WindowScaler::LayOutAtStart() {
    window_.setMinimumSize(kSmallestWindowSize.width, kSmallestWindowSize.height);
    window_.resize(kOriginalWindowSize.width, kOriginalWindowSize.height);
    LayOutControls(kOriginalWindowSize.width, kOriginalWindowSize.height);
    // LayOutControls has just counted this layout, which must not pass for a resize by the user.
    layoutCount_ = 0;
}

void WindowScaler::PlaceAtStart(const UserSettings& settings) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const StartPlacement placement = CheckStartPlacement(settings.savedPos, settings.savedSize, screen.width(),
                                                         screen.height(), LargestWindowSize());
    winPos_ = placement.winPos;
    winSizeLast_ = placement.winSizeLast;
    // Kept until FirstShow hands it out.
    startNotice_ = placement.notice;
    window_.move(winPos_.x, winPos_.y);
}

std::optional<Message> WindowScaler::FirstShow() {
    winRect_ = QRect(window_.pos(), window_.size());
    firstClientWidth_ = window_.width();
    firstClientHeight_ = window_.height();
    firstShowDone_ = true;
    return startNotice_;
}

// Divides by the reference size, so FirstShow must have run: an unset QRect is 0 wide. With a
// first width of 800 and a saved one of 1000 the factor is 1.25.
void WindowScaler::ApplySavedSize() {
    if (winRect_.width() != winSizeLast_.width || winRect_.height() != winSizeLast_.height) {
        ApplyWindowLayout(static_cast<double>(winSizeLast_.width) / winRect_.width(),
                          static_cast<double>(winSizeLast_.height) / winRect_.height());
    }
}

void WindowScaler::Resized() {
    // Earlier resizes are ignored, as the reference size is not recorded yet.
    if (firstShowDone_) {
        LayOutControls(window_.width(), window_.height());
    }
}

void WindowScaler::Moved() {
    // Earlier moves must not replace the checked start position.
    if (firstShowDone_) {
        winPos_ = {window_.x(), window_.y()};
    }
}

void WindowScaler::ScaleWindow(double factor) { ApplyWindowLayout(factor, factor); }

bool WindowScaler::WindowFits(double factor) const {
    const WindowSize largest = LargestWindowSize();
    // Truncates as ApplyWindowLayout does, so the size tested is the size the window would get.
    return static_cast<int>(winRect_.width() * factor) <= largest.width &&
           static_cast<int>(winRect_.height() * factor) <= largest.height;
}

WindowSize WindowScaler::LargestWindowSize() const {
    const QRect available = window_.screen()->availableGeometry();
    // What the frame adds on both sides together: a frame 2 wide and 30 high leaves 1918 x 1020 of
    // an area of 1920 x 1050.
    const QSize frame = window_.frameGeometry().size() - window_.size();
    return {available.width() - frame.width(), available.height() - frame.height()};
}

void WindowScaler::RestoreOriginalSize() {
    ApplyWindowLayout(1.0, 1.0);
    // Set last, because ApplyWindowLayout records the window's own size.
    winSizeLast_ = kOriginalWindowSize;
}

std::optional<WindowSize> WindowScaler::UserResizedWindowSize() const {
    if (layoutCount_ > 0) {
        return WindowSize{window_.width(), window_.height()};
    }
    return std::nullopt;
}

// Holds until the next layout, where ApplyFonts sets the field's font from the scale again.
void WindowScaler::SetInputFontStep(int step) {
    controls_.inputField->setFont(
        WidgetInputField::FontForLength(fonts_.Font(InputFontOfStep(step)), controls_.inputField->text().size()));
}

void WindowScaler::ApplyWindowLayout(double factorX, double factorY) {
    // Set before the resize, which can lead to Resized() before it returns. That layout raises the
    // count to 0, and the next one, a resize by the user, to 1.
    layoutCount_ = -1;
    window_.resize(static_cast<int>(winRect_.width() * factorX), static_cast<int>(winRect_.height() * factorY));
    RecordWindowSize();
}

void WindowScaler::LayOutControls(int clientWidth, int clientHeight) {
    ++layoutCount_;
    // The reference is a double, so 1000 / 800 gives 1.25 and not 1.
    const double scaleX = clientWidth / firstClientWidth_;
    const double scaleY = clientHeight / firstClientHeight_;
    for (const ButtonSpec& button : ButtonTable) {
        Place(controls_.Find(button.controlId), ScaleRect(button.place, scaleX, scaleY));
    }
    for (const ControlSpec& control : OtherControls) {
        Place(controls_.Find(control.controlId), ScaleRect(control.place, scaleX, scaleY));
    }
    ApplyFonts(FontScale(clientWidth, clientHeight, firstClientWidth_, firstClientHeight_));
    RecordWindowSize();
    // The layout at start goes unreported, and calling an empty std::function would throw. The
    // size is recorded above, so the listener gets the new one.
    if (firstShowDone_ && sizeRecorded_) {
        sizeRecorded_(winSizeLast_);
    }
}

void WindowScaler::ApplyFonts(double scale) {
    const QFont& listFont = fonts_.Font(ListFont(scale));
    for (QWidget* widget : {static_cast<QWidget*>(controls_.lb1), static_cast<QWidget*>(controls_.lb2)}) {
        widget->setFont(listFont);
    }
    for (const IdentifiedControl<QComboBox>& list : controls_.selectionLists) {
        list.widget->setFont(listFont);
    }
    for (const IdentifiedControl<QCheckBox>& box : controls_.checkBoxes) {
        box.widget->setFont(listFont);
    }
    for (CColoredLabel* label : controls_.captions) {
        label->setFont(listFont);
    }
    const QFont& fieldFont = fonts_.Font(FieldFont(scale));
    controls_.resultField->setFont(fieldFont);
    // The text length is passed at each layout, so that a long text keeps its font without
    // shaping.
    controls_.inputField->setFont(WidgetInputField::FontForLength(fieldFont, controls_.inputField->text().size()));
    for (const ButtonSpec& entry : ButtonTable) {
        // The button's number is the index into the buttons, unlike the control id that places it.
        controls_.buttons[static_cast<size_t>(entry.number)]->setFont(fonts_.Font(ButtonFont(entry.number, scale)));
    }
}

void WindowScaler::RecordWindowSize() { winSizeLast_ = {window_.width(), window_.height()}; }

}  // namespace corvala
