#pragma once

#include <QObject>

#include "platform/input_field.h"

class QLineEdit;

namespace corvala {

// The input field 1016 for the calculator. The listener hears every change; a program write reaches it
// while the caret still stands at 0, as on the original platform, so the change handler follows only
// the user's typing at the end of the text.
class WidgetInputField final : public QObject, public InputField {
    Q_OBJECT
public:
    explicit WidgetInputField(QLineEdit& edit);

    void SetListener(Listener* listener) override { listener_ = listener; }
    Text text() const override;
    void SetText(const Text& text) override;
    int selectionStart() const override;
    int selectionEnd() const override;
    void SetSelection(int start, int end) override;
    void Focus() override;

private:
    void TextChanged();

    QLineEdit& edit_;
    Listener* listener_ = nullptr;
    // Set while the program writes; QLineEdit's signals cannot tell such a write from typing.
    bool programWrite_ = false;
};

}  // namespace corvala
