#pragma once

#include <optional>

#include "platform/window_options.h"

namespace corvala {

// What a start does with the registration, before any window exists: a registration run writes or
// removes it and ends with the returned exit status; an ordinary start refreshes it and goes on even
// when that fails; a server run leaves it alone.
std::optional<int> ApplyRegistrationSwitch(AutomationSwitch automation);

}  // namespace corvala
