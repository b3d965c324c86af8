#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/input_field.h"
#include "platform/list_box.h"
#include "platform/surface.h"

namespace corvala {

// Everything outside the core that a calculator talks to. The window and the terminal front end
// each provide one; the calculator keeps references for its whole life.
struct Platform {
    InputField& inputField;
    ListBox& resultField;
    ListBox& lb1;
    ListBox& lb2;
    Surface& surface;
    Clipboard& clipboard;
    Desktop& desktop;
    const Clock& clock;
};

}  // namespace corvala
