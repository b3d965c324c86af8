#pragma once

#include "cli/options.h"

namespace corvala::cli {

// --script FILE: reads every action line, plays them on one fresh calculator while it prints the
// transcript, then prints the input field and the result field.
int RunScript(const Options& options);

}  // namespace corvala::cli
