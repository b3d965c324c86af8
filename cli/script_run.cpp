/*
 * Plays a script of calculator actions from a file, or from standard input when the name is "-",
 * and turns the outcome into an exit code. The reading loop parses each line into a list of
 * actions; a session is made only after the end of input, and the list is then played in order
 * while log lines go straight to standard output. The input and result fields follow as the last
 * two lines.
 */
#include "cli/script_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cli/line_reader.h"
#include "cli/script.h"
#include "cli/session.h"
#include "cli/terminal_output.h"

namespace corvala::cli {

namespace {

class ScriptFile {
public:
    explicit ScriptFile(const std::string& name)
        : fd_(name == "-" ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC)), owned_(name != "-") {}
    // Standard input was not opened here, so it stays open; a failed open leaves -1, which has
    // nothing to close.
    ~ScriptFile() {
        if (owned_ && fd_ >= 0) {
            close(fd_);
        }
    }
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
    bool owned_;
};

// Opening a folder for reading succeeds, so its file status has to tell it from a script. A failed
// fstat counts as no folder.
bool IsFolder(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

int RunScript(const Options& options) {
    const std::string& name = options.scriptFile;
    const ScriptFile file(name);
    if (file.fd() < 0) {
        PrintDiagnostic("cannot read '" + name + "': " + std::strerror(errno));
        return 2;
    }
    if (IsFolder(file.fd())) {
        PrintDiagnostic("'" + name + "' is a folder, not a script");
        return 2;
    }
    // The whole script is read before the first action plays: a script that cannot be read prints no
    // transcript, and every complaint about it comes before the transcript.
    std::vector<ScriptAction> actions;
    LineReader reader(file.fd(), kMaxLineBytes);
    bool refused = false;
    ScriptError error;
    std::string line;
    for (LineReader::Status status; (status = reader.Next(line)) != LineReader::Status::End;) {
        const std::string where = name + ", line " + std::to_string(reader.lineNumber());
        if (status == LineReader::Status::Error) {
            PrintDiagnostic("cannot read '" + name + "': " + std::strerror(reader.errorNumber()));
            return 2;
        }
        if (status == LineReader::Status::TooLong) {
            PrintDiagnostic(where + ": longer than " + std::to_string(kMaxLineBytes) + " bytes; skipped");
            // An overlong line does not stop the reading: later lines still get their complaints
            // and the other actions play. The flag only turns the final exit code into 2.
            refused = true;
        } else if (ScriptAction action; !ReadScriptLine(line, reader.lineNumber(), action, error)) {
            PrintDiagnostic(where + ": " + error.message);
            return 2;
        } else if (action.kind != ScriptAction::Kind::Nothing) {
            actions.push_back(std::move(action));
        }
    }
    // The transcript is printed as it is written rather than kept: a long session writes millions of
    // lines.
    Session session(options, [](TextView prefix, TextView logLine) { PrintLine(prefix, logLine); });
    for (const ScriptAction& action : actions) {
        PlayScriptAction(session, action);
    }
    PrintLine(u"INPUT " + session.platform().inputField.text());
    PrintLine(u"RESULT " + session.ResultText());
    // A skipped line outranks the calculator's state: 2 even if the session also ended in error, 1
    // for that error alone, 0 otherwise.
    return refused ? 2 : session.EndedInError() ? 1 : 0;
}

}  // namespace corvala::cli
