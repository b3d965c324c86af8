#pragma once

#include <QFont>
#include <QObject>

#include "platform/input_field.h"

class QLineEdit;

namespace corvala {

// The input field 1016 for the calculator. The listener hears every change; a program write reaches it
// while the caret still stands at 0, as on the original platform, so the change handler follows only
// the user's typing at the end of the text. A program write is never cut; an edit of the user's that
// would make the text longer than kMaxUserLength is undone as a whole and reported.
class WidgetInputField final : public QObject, public InputField {
    Q_OBJECT
public:
    explicit WidgetInputField(QLineEdit& edit);

    void SetListener(Listener* listener) override { listener_ = listener; }
    TextView view() const override;
    int length() const override;
    void SetText(const Text& text) override;
    int selectionStart() const override;
    int selectionEnd() const override;
    void SetSelection(int start, int end) override;
    void Focus() override;

    // The field's font for a text of that length: a long text is drawn without shaping.
    static QFont FontForLength(QFont font, qsizetype length);

private:
    void FitFontTo(qsizetype length);
    void TextChanged();
    // Asked by the field's validator about every edit, before the edit takes effect.
    bool AllowsLength(qsizetype length);

    QLineEdit& edit_;
    // The text that view() shows: a shared copy of the field's, kept until the next view.
    mutable QString viewed_;
    Listener* listener_ = nullptr;
    // Set while the program writes; QLineEdit's signals cannot tell such a write from typing.
    bool programWrite_ = false;
    // The length of the text before the edit under validation.
    qsizetype acceptedLength_ = 0;
};

}  // namespace corvala
