#pragma once

#include "cli/options.h"

namespace corvala::cli {

// Without --eval, --script or -i: the window program beside this one replaces this process when a
// display answers (or the user chose a toolkit platform in QT_QPA_PLATFORM, or only the registration
// is asked for). Otherwise a bare `corvala` at a terminal starts the interactive session, and every
// other start says in one line why no window comes and exits with 2.
int StartWindow(const Options& options);

}  // namespace corvala::cli
