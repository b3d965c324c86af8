#include "input/field_access.h"

#include <limits>

namespace corvala {

Text FieldAccess::Read(NameForms forms) const {
    Text text = field_.text();
    if (forms == NameForms::Internal) {
        // Returned from the variable rather than a conditional, which would copy the field's text once more.
        text = toInternal_.Convert(text);
    }
    return text;
}

void FieldAccess::Write(const Text& text, int caret) {
    // The field takes the converted text before the change handler, which may write again, runs.
    field_.SetText(toDisplay_.Convert(text));
    field_.Focus();
    if (caret == kCaretAtEnd) {
        MoveCaretToEnd();
    } else {
        field_.SetSelection(caret, caret);
    }
}

void FieldAccess::MoveCaretToEnd() {
    // The field clamps a position beyond its text to the end.
    constexpr int kEnd = std::numeric_limits<int>::max();
    field_.SetSelection(kEnd, kEnd);
}

}  // namespace corvala
