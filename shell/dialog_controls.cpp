#include "shell/dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QScrollBar>

#include "results/button_table.h"
#include "shell/colored_label.h"
#include "shell/colour_button.h"
#include "shell/qt_text.h"

namespace corvala {

namespace {

struct Named {
    int controlId;
    const char* objectName;
    const char* accessibleName;
};

constexpr std::array<Named, 6> kCaptions{{
    {1087, "label_input", "Input"},
    {1088, "label_result", "Result"},
    {1089, "label_functions", "Functions"},
    {1090, "label_conversions", "Conversions"},
    {1091, "label_constants", "Constants"},
    {1092, "label_commands", "Commands"},
}};

constexpr std::array<Named, 4> kSelectionLists{{
    {1060, "combo_1060", "Functions"},
    {1061, "combo_1061", "Commands"},
    {1062, "combo_1062", "Conversions"},
    {1071, "combo_1071", "Constants"},
}};

constexpr std::array<Named, 3> kCheckBoxes{{
    {1028, "check_1028", "Stop entries into LB1"},
    {1029, "check_1029", "Stop entries into LB2"},
    {1096, "check_1096", "Top layer"},
}};

// A slim scrollbar, so the result's one line stays readable when a long result needs the bar.
class SlimScrollBarStyle final : public QProxyStyle {
public:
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
        buttons[static_cast<size_t>(entry.number)] = button;
        Register(entry.controlId, button);
    }
    inputField = new QLineEdit(&dialog);
    inputField->setObjectName(QStringLiteral("input_field"));
    inputField->setAccessibleName(QStringLiteral("Input"));
    Register(1016, inputField);
    resultField = MakeList(dialog, "result_field", "Result");
    resultField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* slim = new SlimScrollBarStyle;
    slim->setParent(resultField);
    resultField->horizontalScrollBar()->setStyle(slim);
    Register(1018, resultField);
    lb1 = MakeList(dialog, "list_lb1", "LB1 messages");
    Register(1001, lb1);
    lb2 = MakeList(dialog, "list_lb2", "LB2 calculations");
    Register(1017, lb2);
    led = new CColoredLabel(&dialog);
    led->setObjectName(QStringLiteral("led"));
    led->setAccessibleName(QStringLiteral("Mode indicator"));
    Register(1069, led);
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
        selectionLists[i] = {kSelectionLists[i].controlId, list};
        Register(kSelectionLists[i].controlId, list);
    }
    for (size_t i = 0; i < kCheckBoxes.size(); ++i) {
        auto* box = new QCheckBox(i < 2 ? QStringLiteral("Stop Entries") : QStringLiteral("Top Layer"), &dialog);
        box->setObjectName(QLatin1String(kCheckBoxes[i].objectName));
        box->setAccessibleName(QLatin1String(kCheckBoxes[i].accessibleName));
        checkBoxes[i] = {kCheckBoxes[i].controlId, box};
        Register(kCheckBoxes[i].controlId, box);
    }
}

QWidget* DialogControls::Find(int controlId) const {
    const auto it = byId_.find(controlId);
    return it == byId_.end() ? nullptr : it->second;
}

void DialogControls::Register(int controlId, QWidget* widget) { byId_[controlId] = widget; }

}  // namespace corvala
