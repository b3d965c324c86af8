#pragma once

#include <optional>

#include "platform/window_options.h"

namespace corvala {

// What a start does with the registration, before any window exists: a registration run writes or
// removes it and ends with the returned exit status; an ordinary start and a server run go on.
std::optional<int> ApplyRegistrationSwitch(AutomationSwitch automation);

// What an ordinary start does with the registration once its window is up: refreshes it, and goes on
// even when that fails (a server run leaves it alone).
void RefreshRegistration();

}  // namespace corvala
