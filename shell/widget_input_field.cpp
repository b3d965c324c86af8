#include "shell/widget_input_field.h"

#include <QLineEdit>
#include <algorithm>

#include "shell/qt_text.h"

namespace corvala {

WidgetInputField::WidgetInputField(QLineEdit& edit) : edit_(edit) {
    connect(&edit_, &QLineEdit::textChanged, this, &WidgetInputField::TextChanged);
}

Text WidgetInputField::text() const { return ToText(edit_.text()); }

void WidgetInputField::SetText(const Text& text) {
    const QString written = ToQString(text);
    // Laying out a long formula again takes tens of milliseconds, and the calculator writes back the
    // very text the field holds at every evaluation.
    if (written != edit_.text()) {
        programWrite_ = true;
        edit_.setText(written);
        programWrite_ = false;
    }
    edit_.setCursorPosition(0);
    if (listener_ != nullptr) {
        listener_->InputFieldChanged();
    }
}

int WidgetInputField::selectionStart() const {
    return edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
}

int WidgetInputField::selectionEnd() const {
    return edit_.hasSelectedText() ? edit_.selectionEnd() : edit_.cursorPosition();
}

void WidgetInputField::SetSelection(int start, int end) {
    const int length = static_cast<int>(edit_.text().size());
    const int from = std::clamp(start, 0, length);
    const int to = std::clamp(end, from, length);
    if (from == to) {
        edit_.setCursorPosition(from);
    } else {
        edit_.setSelection(from, to - from);
    }
}

void WidgetInputField::Focus() { edit_.setFocus(Qt::OtherFocusReason); }

void WidgetInputField::TextChanged() {
    if (!programWrite_ && listener_ != nullptr) {
        listener_->InputFieldChanged();
    }
}

}  // namespace corvala
