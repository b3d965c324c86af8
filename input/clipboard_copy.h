#pragma once

#include "engine/text.h"
#include "platform/clipboard.h"
#include "results/catalogue.h"
#include "results/message_log.h"

namespace corvala {

// Puts a text on the clipboard; a failure is explained in LB1.
class ClipboardCopy {
public:
    ClipboardCopy(Clipboard& clipboard, MessageLog& log, const Catalogue& catalogue)
        : clipboard_(clipboard), log_(log), catalogue_(catalogue) {}

    void Copy(const Text& text);

private:
    Clipboard& clipboard_;
    MessageLog& log_;
    const Catalogue& catalogue_;
};

}  // namespace corvala
