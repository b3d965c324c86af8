#include "input/field_access.h"

#include <limits>

#include "engine/vocabulary.h"

namespace corvala {

Text FieldAccess::Read(NameForms forms) const {
    Text text = field_.text();
    return forms == NameForms::Internal ? ToInternalForms(text) : text;
}

void FieldAccess::Write(const Text& text, int caret) {
    field_.SetText(ToDisplayForms(text));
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
