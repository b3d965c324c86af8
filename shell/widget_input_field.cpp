#include "shell/widget_input_field.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "shell/qt_text.h"

namespace corvala {

namespace {

// QLineEdit shapes its whole text to lay it out and once more in every paint, which takes tens of
// milliseconds each for the 60,000 characters a long formula's spaced form can reach. Beyond this
// length the field shows a small part of its text, so kerning and ligatures are given up there; scripts
// that need shaping keep it.
constexpr qsizetype kLongestShapedText = 1000;

// QLineEdit undoes a user's edit that its validator finds invalid, and validates but never undoes a
// program write.
class LengthValidator final : public QValidator {
public:
    LengthValidator(QObject* parent, std::function<bool(qsizetype)> allows)
        : QValidator(parent), allows_(std::move(allows)) {}

    State validate(QString& text, int&) const override { return allows_(text.size()) ? Acceptable : Invalid; }

private:
    std::function<bool(qsizetype)> allows_;
};

}  // namespace

WidgetInputField::WidgetInputField(QLineEdit& edit) : edit_(edit) {
    // QLineEdit cuts every text, the program's own writes included, at 32,767 characters by default.
    edit_.setMaxLength(std::numeric_limits<int>::max());
    edit_.setValidator(new LengthValidator(this, [this](qsizetype length) { return AllowsLength(length); }));
    connect(&edit_, &QLineEdit::textChanged, this, &WidgetInputField::TextChanged);
}

TextView WidgetInputField::view() const {
    viewed_ = edit_.text();
    return ToTextView(viewed_);
}

int WidgetInputField::length() const { return static_cast<int>(edit_.text().size()); }

void WidgetInputField::SetText(const Text& text) {
    const QString written = ToQString(text);
    // Laying out a long formula again takes tens of milliseconds, and the calculator writes back the
    // very text the field holds at every evaluation.
    if (written != edit_.text()) {
        // Before the write, so that a long text is laid out once, unshaped.
        if (written.size() > kLongestShapedText) {
            FitFontTo(written.size());
        }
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

QFont WidgetInputField::FontForLength(QFont font, qsizetype length) {
    font.setStyleStrategy(length > kLongestShapedText ? QFont::PreferNoShaping : QFont::PreferDefault);
    return font;
}

void WidgetInputField::FitFontTo(qsizetype length) {
    const QFont fitted = FontForLength(edit_.font(), length);
    if (fitted.styleStrategy() != edit_.font().styleStrategy()) {
        edit_.setFont(fitted);
    }
}

// A text longer than a user may enter can only come from the program; the user may still shorten it.
bool WidgetInputField::AllowsLength(qsizetype length) {
    if (programWrite_ || length <= kMaxUserLength || length <= acceptedLength_) {
        return true;
    }
    if (listener_ != nullptr) {
        listener_->InputFieldRefused();
    }
    return false;
}

void WidgetInputField::TextChanged() {
    acceptedLength_ = edit_.text().size();
    FitFontTo(acceptedLength_);
    if (!programWrite_ && listener_ != nullptr) {
        listener_->InputFieldChanged();
    }
}

}  // namespace corvala
