#pragma once

#include <string_view>
#include <vector>

#include "cli/session.h"

namespace corvala::cli {

enum class AfterCommand { Continue, Quit };

// One ":word [argument]" line of the interactive session: a window button by its word (":sav 2" is the
// button "sav2"), or one of the session's own words (:prec N, :base B, :lang L, :log, :help, :quit).
// A button word says what the button wrote last to LB1 and shows a result it changed.
// `lastCalculation` holds the LB2 lines of the session's last formula, for :log.
AfterCommand RunColonCommand(Session& session, std::string_view line, const std::vector<Text>& lastCalculation);

}  // namespace corvala::cli
