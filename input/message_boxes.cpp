/*
 * Counts every request, but shows the box only within the budget.
 */
#include "input/message_boxes.h"

namespace corvala {

void MessageBoxes::Request(const Text& text) {
    ++msgBoxCount_;
    if (msgBoxCount_ <= kBudget) {
        surface_.ShowMessageBox(text);
    }
}

}  // namespace corvala
