#pragma once

#include <optional>
#include <string_view>

#include "engine/civil_time.h"

namespace corvala::cli {

// A date of the Gregorian calendar written YYYY-MM-DD, with its weekday; nothing for any other text and
// for dates that do not exist (2023-02-29, 2024-04-31).
std::optional<CivilDate> ParseDateArgument(std::string_view text);

}  // namespace corvala::cli
