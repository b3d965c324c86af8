#pragma once

#include "engine/text.h"

namespace corvala {

// The one-line input field. Positions count UTF-16 units, as the field's caret does.
class InputField {
public:
    // What a user can type or paste into the field; program writes are not limited.
    static constexpr int kMaxUserLength = 30000;

    // Told after every change of the field's text, also after a program write (SetText), and of every
    // typed or pasted text that the field refused as a whole because it would exceed kMaxUserLength.
    class Listener {
    public:
        virtual void InputFieldChanged() = 0;
        virtual void InputFieldRefused() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~InputField() = default;

    virtual void SetListener(Listener* listener) = 0;
    // The field's text without a copy, valid until the text changes or the field is viewed again
    // (text() views it too).
    virtual TextView view() const = 0;
    // A copy of the text, to keep.
    Text text() const { return Text(view()); }
    // The length of text(), without a copy of a text that may be long.
    virtual int length() const = 0;
    // A program write. The change notification arrives while the caret still stands at position 0,
    // so the change handler can tell it from typing at the end of the text. The field has taken the
    // text before it notifies: the handler may write the field again, and with it change the text
    // that this write was given.
    virtual void SetText(const Text& text) = 0;
    virtual int selectionStart() const = 0;
    virtual int selectionEnd() const = 0;
    // Positions beyond the text are clamped to its end.
    virtual void SetSelection(int start, int end) = 0;
    virtual void Focus() = 0;

    // Number of unselected characters on the caret's line (the field has one line).
    int UnselectedLength() const { return length() - (selectionEnd() - selectionStart()); }
};

}  // namespace corvala
