/*
 * Lets text be put on a clipboard, with success or the kind of failure returned.
 */
#pragma once

#include "engine/text.h"

namespace corvala {

enum class ClipboardStatus { Ok, OpenFailed, EmptyFailed, SetFailed };

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual ClipboardStatus SetText(const Text& text) = 0;
};

}  // namespace corvala
