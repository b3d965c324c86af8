#include "input/clipboard_copy.h"

namespace corvala {

void ClipboardCopy::Copy(const Text& text) {
    switch (clipboard_.SetText(text)) {
        case ClipboardStatus::Ok: break;
        case ClipboardStatus::OpenFailed: log_.AppendToLB1(catalogue_.General(16)); break;
        case ClipboardStatus::EmptyFailed: log_.AppendToLB1(catalogue_.General(17)); break;
        case ClipboardStatus::SetFailed: log_.AppendToLB1(catalogue_.General(18)); break;
    }
}

}  // namespace corvala
