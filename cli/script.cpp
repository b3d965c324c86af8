/*
 * Turns the text lines of a script into user actions and plays them on a Session. PlayScriptLine
 * joins the two steps: ReadScriptLine checks a line and fills a ScriptAction without touching the
 * session, and PlayScriptAction then carries it out. A line that cannot be read therefore changes
 * nothing, while the lines played before it keep their effect.
 */
#include "cli/script.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace corvala::cli {

namespace {

// The error text for tick spells this number out, so the two have to change together.
constexpr int kMaxTicks = 1000000;

// All of the word has to be read: "12" and "-3" pass, "12a" and "+3" do not.
bool ToInt(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

bool ReadScriptLine(const std::string& rawLine, int lineNumber, ScriptAction& action, ScriptError& error) {
    using Kind = ScriptAction::Kind;
    // Clears what an earlier line left in a reused action, so a blank line or a comment comes back
    // as Kind::Nothing.
    action = ScriptAction();
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') {
        return true;
    }
    const size_t verbEnd = line.find_first_of(" \t", first);
    // In "  type  a" the verb starts at 2 and ends at 6, so its length is 4. The rest starts at 7
    // and keeps the second blank.
    const std::string verb = line.substr(first, verbEnd == std::string::npos ? std::string::npos : verbEnd - first);
    // TYPE and PASTE take the rest of the line as it stands, blanks included.
    const std::string rest = verbEnd == std::string::npos ? std::string() : line.substr(verbEnd + 1);
    auto fail = [&](const std::string& message) {
        error = {lineNumber, message};
        return false;
    };
    // These two leave before comments are cut off, so a '#' is part of their text.
    if (verb == "type" || verb == "paste") {
        action.kind = verb == "type" ? Kind::Type : Kind::Paste;
        action.text = FromUtf8(rest);
        return true;
    }
    static const std::vector<std::string> kActions = {"button", "dblclick", "key", "caret", "tick", "select", "check"};
    // Checked ahead of the arguments, so that a misspelt action is reported as such and not as a
    // bad number.
    if (std::find(kActions.begin(), kActions.end(), verb) == kActions.end()) {
        return fail("unknown action: " + line.substr(first));
    }
    std::string arguments = rest;
    if (const size_t hash = arguments.find('#'); hash != std::string::npos) {
        arguments.resize(hash);
    }
    const std::vector<std::string> words = Words(arguments);
    std::vector<int> numbers;
    for (const std::string& word : words) {
        int value = 0;
        // "shift" goes into words but not into numbers, and the branches below compare both
        // counts. "key 65 shift" has 2 words and 1 number and passes; "button 5 shift" has the
        // same counts and is refused, as is "key shift 65", where shift is not the last word.
        if (word != "shift") {
            if (!ToInt(word, value)) {
                return fail("'" + word + "' is not a whole number");
            }
            numbers.push_back(value);
        }
    }
    const bool shift = !words.empty() && words.back() == "shift";
    if (!numbers.empty()) {
        action.first = numbers[0];
    }
    if (verb == "button" && numbers.size() == 1 && words.size() == 1) {
        action.kind = Kind::Button;
    } else if (verb == "dblclick" && numbers.size() == 1 && words.size() == 1) {
        action.kind = Kind::DoubleClick;
    } else if (verb == "key" && numbers.size() == 1 && words.size() == (shift ? 2u : 1u)) {
        action.kind = Kind::Key;
        action.shift = shift;
    } else if (verb == "caret" && numbers.size() == 1 && words.size() == 1) {
        action.kind = Kind::Caret;
    } else if (verb == "tick" && numbers.size() <= 1 && words.size() == numbers.size()) {
        action.kind = Kind::Tick;
        // A bare "tick" means one tick, and "tick 0" is valid and does nothing.
        action.first = numbers.empty() ? 1 : numbers[0];
        if (action.first < 0 || action.first > kMaxTicks) {
            return fail("tick takes a count from 0 to 1000000");
        }
    } else if (verb == "select" && numbers.size() == 2 && words.size() == 2) {
        action.kind = Kind::Select;
        action.second = numbers[1];
    } else if (verb == "check" && numbers.size() == 1 && words.size() == 1) {
        action.kind = Kind::Check;
    } else {
        return fail("unknown action: " + line.substr(first));
    }
    return true;
}

void PlayScriptAction(Session& session, const ScriptAction& action) {
    using Kind = ScriptAction::Kind;
    Calculator& calculator = session.calculator();
    switch (action.kind) {
        case Kind::Nothing: return;
        case Kind::Type: session.Type(action.text); return;
        case Kind::Paste: session.Paste(action.text); return;
        case Kind::Button:
        case Kind::Check: calculator.Click(action.first); return;
        case Kind::DoubleClick:
            // The control gets a plain click before the double click, so both handlers run, in
            // this order.
            calculator.Click(action.first);
            calculator.DoubleClick(action.first);
            return;
        case Kind::Key: calculator.KeyDown(action.first, action.shift ? Shift::Held : Shift::Released); return;
        // Equal ends select nothing and only place the caret.
        case Kind::Caret: session.platform().inputField.SetSelection(action.first, action.first); return;
        case Kind::Tick:
            for (int i = 0; i < action.first; ++i) {
                calculator.Tick();
            }
            return;
        case Kind::Select: calculator.Choose(action.first, action.second); return;
    }
}

bool PlayScriptLine(Session& session, const std::string& line, int lineNumber, ScriptError& error) {
    ScriptAction action;
    if (!ReadScriptLine(line, lineNumber, action, error)) {
        return false;
    }
    PlayScriptAction(session, action);
    return true;
}

}  // namespace corvala::cli
