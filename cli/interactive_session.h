#pragma once

#include "cli/line_input.h"
#include "cli/options.h"

namespace corvala::cli {

// `corvala -i`: one calculator for the whole session. Formulas are answered line by line; lines starting
// with ":" are the window's buttons and the session's own words. At a terminal a greeting comes first.
int RunInteractive(const Options& options, LineInput& input, bool atTerminal);

// The same with the line editor when standard input is a terminal, else with plain lines.
int RunInteractive(const Options& options);

}  // namespace corvala::cli
