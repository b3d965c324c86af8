/*
 * Creates the dialog's widgets, gives them their accessible names and files each in two ways: in a
 * typed member for code that knows which one it wants, and in byId_, where Find() looks it up by
 * control id. The dialog is the parent of these widgets and deletes them, so the pointers held
 * here are valid only while it lives. Places and list entries are not set here.
 */
#include "shell/dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QScrollBar>

#include "controls/button_table.h"
#include "controls/control_ids.h"
#include "shell/colored_label.h"
#include "shell/colour_button.h"
#include "shell/fitted_check_box_style.h"
#include "shell/focused_wheel_only.h"
#include "shell/qt_text.h"

namespace corvala {

using namespace control;

namespace {

struct Named {
    int controlId;
    const char* objectName;
    const char* accessibleName;
};

// Position matters: the constructor stores each entry at the same index in captions.
constexpr std::array<Named, 6> kCaptions{{
    {kInputCaption, "label_input", "Input"},
    {kResultCaption, "label_result", "Result"},
    {kFunctionsCaption, "label_functions", "Functions"},
    {kConversionsCaption, "label_conversions", "Conversions"},
    {kConstantsCaption, "label_constants", "Constants"},
    {kCommandsCaption, "label_commands", "Commands"},
}};

// The order is relied on elsewhere: CCalculatorDlg widens the drop-down of selectionLists[1],
// which has to stay Commands.
constexpr std::array<Named, 4> kSelectionLists{{
    {kFunctions, "combo_1060", "Functions"},
    {kCommands, "combo_1061", "Commands"},
    {kConversions, "combo_1062", "Conversions"},
    {kConstants, "combo_1071", "Constants"},
}};

// The constructor labels the first two "Stop Entries" and any later one "Top Layer", so a new or
// moved entry needs that test changed as well.
constexpr std::array<Named, 3> kCheckBoxes{{
    {kStopEntriesLB1, "check_1028", "Stop entries into LB1"},
    {kStopEntriesLB2, "check_1029", "Stop entries into LB2"},
    {kTopLayer, "check_1096", "Top layer"},
}};

// A slim scrollbar, so the result's one line stays readable when a long result needs the bar.
class SlimScrollBarStyle final : public QProxyStyle {
public:
    // Only the bar's thickness is replaced, by 7 pixels; other measures come from the underlying
    // style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_ScrollBarExtent ? 7 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QListView* MakeList(QWidget& dialog, const char* objectName, const char* accessibleName) {
    auto* list = new QListView(&dialog);
    list->setObjectName(QLatin1String(objectName));
    list->setAccessibleName(QLatin1String(accessibleName));
    return list;
}

}  // namespace

DialogControls::DialogControls(QWidget& dialog) {
    for (const ButtonSpec& entry : ButtonTable) {
        auto* button = new CColourButton(entry.controlId, ToQString(entry.caption), &dialog);
        button->setAccessibleName(ToQString(entry.caption));
        // Stored by button number rather than by table position; the dialog walks this array from
        // 1.
        buttons[static_cast<size_t>(entry.number)] = button;
        Register(entry.controlId, button);
    }
    inputField = new QLineEdit(&dialog);
    inputField->setObjectName(QStringLiteral("input_field"));
    inputField->setAccessibleName(QStringLiteral("Input"));
    Register(kInputField, inputField);
    resultField = MakeList(dialog, "result_field", "Result");
    resultField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A widget does not own the style set on it, so the list is made its parent and deletes it.
    auto* slim = new SlimScrollBarStyle;
    slim->setParent(resultField);
    resultField->horizontalScrollBar()->setStyle(slim);
    Register(kResultField, resultField);
    lb1 = MakeList(dialog, "list_lb1", "LB1 messages");
    Register(kLB1, lb1);
    lb2 = MakeList(dialog, "list_lb2", "LB2 calculations");
    Register(kLB2, lb2);
    led = new CColoredLabel(&dialog);
    led->setObjectName(QStringLiteral("led"));
    led->setAccessibleName(QStringLiteral("Mode indicator"));
    Register(kLed, led);
    for (size_t i = 0; i < kCaptions.size(); ++i) {
        captions[i] = new CColoredLabel(&dialog);
        captions[i]->setObjectName(QLatin1String(kCaptions[i].objectName));
        captions[i]->setAccessibleName(QLatin1String(kCaptions[i].accessibleName));
        Register(kCaptions[i].controlId, captions[i]);
    }
    for (size_t i = 0; i < kSelectionLists.size(); ++i) {
        auto* list = new QComboBox(&dialog);
        list->setObjectName(QLatin1String(kSelectionLists[i].objectName));
        list->setAccessibleName(QLatin1String(kSelectionLists[i].accessibleName));
        FocusedWheelOnly::Guard(*list);
        selectionLists[i] = {kSelectionLists[i].controlId, list};
        Register(kSelectionLists[i].controlId, list);
    }
    // One style serves all three boxes, so it belongs to the dialog rather than to one of them.
    auto* fittedIndicators = new FittedCheckBoxStyle;
    fittedIndicators->setParent(&dialog);
    for (size_t i = 0; i < kCheckBoxes.size(); ++i) {
        auto* box = new QCheckBox(i < 2 ? QStringLiteral("Stop Entries") : QStringLiteral("Top Layer"), &dialog);
        box->setStyle(fittedIndicators);
        box->setObjectName(QLatin1String(kCheckBoxes[i].objectName));
        box->setAccessibleName(QLatin1String(kCheckBoxes[i].accessibleName));
        checkBoxes[i] = {kCheckBoxes[i].controlId, box};
        Register(kCheckBoxes[i].controlId, box);
    }
}

// Gives nullptr for an id that was never registered.
QWidget* DialogControls::Find(int controlId) const {
    const auto it = byId_.find(controlId);
    return it == byId_.end() ? nullptr : it->second;
}

// A second widget registered under the same id replaces the first in byId_.
void DialogControls::Register(int controlId, QWidget* widget) { byId_[controlId] = widget; }

}  // namespace corvala
