#include "input/field_access.h"

#include <limits>

#include "engine/vocabulary.h"

namespace corvala {

Text FieldAccess::Read(bool convertNames) const {
    Text text = field_.text();
    return convertNames ? ToInternalForms(text) : text;
}

void FieldAccess::Write(const Text& text, int caret) {
    field_.SetText(ToDisplayForms(text));
    field_.Focus();
    const int position = caret == kCaretAtEnd ? std::numeric_limits<int>::max() : caret;
    field_.SetSelection(position, position);
}

void FieldAccess::MoveCaretToEnd() {
    constexpr int kEnd = std::numeric_limits<int>::max();
    field_.SetSelection(kEnd, kEnd);
}

}  // namespace corvala
