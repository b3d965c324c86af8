#pragma once

#include "engine/text.h"
#include "engine/vocabulary.h"
#include "input/name_form_conversion.h"
#include "platform/input_field.h"

namespace corvala {

// Reading and writing the input field at its boundary: the user sees and types display name forms
// ("asin", "XOR", "-"), the engine works with internal ones ("aSIN", "xor", "~").
class FieldAccess {
public:
    enum class NameForms { Display, Internal };

    static constexpr int kCaretAtEnd = -1;

    explicit FieldAccess(InputField& field) : field_(field) {}

    // The field's text in those forms, valid until the field is read, viewed or written again.
    TextView View(NameForms forms) const;
    Text Read(NameForms forms) const { return Text(View(forms)); }
    // Shows the text in display forms, focuses the field and puts the caret at the position.
    void Write(const Text& text, int caret = kCaretAtEnd);
    // Caret to the end and scrolled into view, the text left alone.
    void MoveCaretToEnd();

    // For a new field access: keeps the storage of the one it replaces (see storage_handover.h).
    void TakeStorageFrom(FieldAccess& old) {
        toInternal_.TakeStorageFrom(old.toInternal_);
        toDisplay_.TakeStorageFrom(old.toDisplay_);
    }

    InputField& field() { return field_; }
    const InputField& field() const { return field_; }

private:
    InputField& field_;
    // Every keypad press and typed character reads and writes the whole field; these convert only what
    // changed since the last read or write.
    mutable NameFormConversion toInternal_{AppendInternalForms};
    NameFormConversion toDisplay_{AppendDisplayForms};
};

}  // namespace corvala
