/*
 * Hands a text to the clipboard and gives each way of failing its own message in LB1, while
 * success stays silent.
 */
#include "input/clipboard_copy.h"

namespace corvala {

void ClipboardCopy::Copy(const Text& text) {
    // Without a default case, compilers can warn about a status added later.
    switch (clipboard_.SetText(text)) {
        case ClipboardStatus::Ok: break;
        case ClipboardStatus::OpenFailed: log_.AppendToLB1(catalogue_.General(Message::ClipboardNotOpened)); break;
        case ClipboardStatus::EmptyFailed: log_.AppendToLB1(catalogue_.General(Message::ClipboardNotEmptied)); break;
        case ClipboardStatus::SetFailed: log_.AppendToLB1(catalogue_.General(Message::ClipboardTextNotAdded)); break;
    }
}

}  // namespace corvala
