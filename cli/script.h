#pragma once

#include <string>

#include "cli/session.h"

namespace corvala::cli {

struct ScriptError {
    int line = 0;
    std::string message;
};

// Plays one action line on the session; returns false and fills the error for a line it cannot read.
bool PlayScriptLine(Session& session, const std::string& line, int lineNumber, ScriptError& error);

}  // namespace corvala::cli
