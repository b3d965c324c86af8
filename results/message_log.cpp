/*
 * Converts text to display forms for LB2, skipping that work while muted.
 */
#include "results/message_log.h"

#include "engine/vocabulary.h"

namespace corvala {

void MessageLog::AppendToLB2(const Text& text) {
    if (!lb2.enabled()) {
        return;
    }
    lb2.AppendNumbered(ToDisplayForms(text));
}

}  // namespace corvala
