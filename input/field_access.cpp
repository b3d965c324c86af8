#include "input/field_access.h"

#include <limits>

namespace corvala {

TextView FieldAccess::View(NameForms forms) const {
    const TextView text = field_.view();
    return forms == NameForms::Internal ? TextView(toInternal_.Convert(text)) : text;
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
