// A fresh calculator fed an arbitrary sequence of user actions: the input is read as a `corvala
// --script` file (button, dblclick, key, type, paste, caret, tick, select, check), so keypad, keyboard,
// ticks, selection lists and registers are all reached, and a finding replays as
// `corvala --today 2026-12-16 --script FILE`. Lines the script reader refuses are skipped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/script.h"
#include "cli/session.h"
#include "fuzz/scratch_folder.h"

namespace {

// The window runs one tick per timer event; the script allows a million in one line, which would
// make a single input as slow as thousands of user actions.
bool IsLongTickRun(const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    long long count = 0;
    return words >> verb && verb == "tick" && words >> count && count > 100;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    corvala::cli::Options options;
    options.today = corvala::CivilDate{2026, 12, 16, 3};
    options.baseFolder = corvala::fuzz::ScratchFolder();
    corvala::cli::Session session(options);
    corvala::cli::ScriptError error;
    int lineNumber = 0;
    for (std::size_t start = 0; start < script.size();) {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        const std::string line(script.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (!IsLongTickRun(line)) {
            corvala::cli::PlayScriptLine(session, line, lineNumber, error);
        }
    }
    return 0;
}
