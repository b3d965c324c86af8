#pragma once

#include <string>

#include "cli/session.h"

namespace corvala::cli {

struct ScriptError {
    int line = 0;
    std::string message;
};

// One action line, read but not yet played.
struct ScriptAction {
    enum class Kind { Nothing, Type, Paste, Button, DoubleClick, Key, Caret, Tick, Select, Check };
    Kind kind = Kind::Nothing;  // Nothing for a blank line or a comment
    Text text;                  // what TYPE and PASTE enter
    int first = 0;              // the control, key code, caret position, tick count or list
    int second = 0;             // the position chosen in a list
    bool shift = false;
};

// Reads one action line; returns false and fills the error for a line it cannot read.
bool ReadScriptLine(const std::string& line, int lineNumber, ScriptAction& action, ScriptError& error);
void PlayScriptAction(Session& session, const ScriptAction& action);
// Reads one action line and plays it on the session.
bool PlayScriptLine(Session& session, const std::string& line, int lineNumber, ScriptError& error);

}  // namespace corvala::cli
