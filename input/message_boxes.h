#pragma once

#include "engine/text.h"
#include "platform/surface.h"

namespace corvala {

// Message boxes of the program's own making: five per run, later requests are dropped.
class MessageBoxes {
public:
    explicit MessageBoxes(Surface& surface) : surface_(surface) {}

    void Request(const Text& text);

private:
    static constexpr int kBudget = 5;

    Surface& surface_;
    int msgBoxCount_ = 0;
};

}  // namespace corvala
