#pragma once

#include <array>
#include <unordered_map>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListView;
class QWidget;

namespace corvala {

class CColoredLabel;
class CColourButton;

// A control with the id the calculator knows it by.
template <typename Widget>
struct IdentifiedControl {
    int controlId = 0;
    Widget* widget = nullptr;
};

// Every control of the dialog, made once, each with its stable object name and an accessible name
// that does not change with the language.
class DialogControls {
public:
    explicit DialogControls(QWidget& dialog);

    // By button number 1..98; entry 0 stays empty.
    std::array<CColourButton*, 99> buttons{};
    QLineEdit* inputField = nullptr;
    QListView* resultField = nullptr;
    QListView* lb1 = nullptr;
    QListView* lb2 = nullptr;
    CColoredLabel* led = nullptr;
    // 1087..1092.
    std::array<CColoredLabel*, 6> captions{};
    // 1060 Functions, 1061 Commands, 1062 Conversions, 1071 Constants.
    std::array<IdentifiedControl<QComboBox>, 4> selectionLists{};
    // 1028, 1029 "Stop Entries" and 1096 "Top Layer".
    std::array<IdentifiedControl<QCheckBox>, 3> checkBoxes{};

    // Any control by its id, nullptr for an unknown id.
    QWidget* Find(int controlId) const;

private:
    void Register(int controlId, QWidget* widget);

    std::unordered_map<int, QWidget*> byId_;
};

}  // namespace corvala
