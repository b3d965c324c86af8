#pragma once

#include "cli/options.h"

namespace corvala::cli {

// --script FILE: plays every action line on one fresh calculator, then prints the transcript, the input
// field and the result field.
int RunScript(const Options& options);

}  // namespace corvala::cli
