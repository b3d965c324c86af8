/*
 * Runs the program: main parses the arguments and hands the chosen mode to a function whose result
 * becomes the exit status. With --eval, each formula gets a Session of its own, while a script
 * plays all its lines on a single one. Results are gathered in Output for standard output, and
 * error messages go straight to standard error.
 */
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/script.h"
#include "cli/session.h"
#include "corvala_config.h"

namespace {

using corvala::Text;
using corvala::cli::Options;
using corvala::cli::Session;

class Output {
public:
    // The functions below return without flushing, so the last text is written here.
    ~Output() { Flush(); }
    void Line(const Text& text) {
        buffer_ += corvala::ToUtf8(text);
        buffer_ += '\n';
        // Long runs are written in portions of a little over 65536 bytes, so their output does not
        // pile up in memory.
        if (buffer_.size() > (1u << 16)) {
            Flush();
        }
    }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        std::fflush(stdout);
        buffer_.clear();
    }

private:
    std::string buffer_;
};

enum class Outcome { Ok, Error, TooLong };

Outcome EvaluateOne(const Options& options, const std::string& formula, Output& out) {
    const Text text = corvala::FromUtf8(formula);
    // The input field would cut a longer paste, and a cut formula would give a wrong result.
    if (text.size() > static_cast<size_t>(corvala::InputField::kMaxUserLength)) {
        std::fprintf(stderr, "corvala: a formula of %zu characters is longer than the input field's %d\n", text.size(),
                     corvala::InputField::kMaxUserLength);
        // The empty line holds the refused formula's place in the output.
        out.Line(Text());
        return Outcome::TooLong;
    }
    Session session(options);
    session.Paste(text);
    session.PressReturn();
    if (options.log) {
        for (const Text& line : session.transcript()) {
            out.Line(line);
        }
    }
    out.Line(session.ResultText());
    return session.EndedInError() ? Outcome::Error : Outcome::Ok;
}

// The numbers rise with severity, which lets the loop over standard input keep the worst one with
// std::max.
int ExitStatus(Outcome outcome) { return outcome == Outcome::Ok ? 0 : outcome == Outcome::Error ? 1 : 2; }

int RunScript(const Options& options) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (options.scriptFile != "-") {
        file.open(options.scriptFile, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "corvala: cannot read %s: %s\n", options.scriptFile.c_str(), std::strerror(errno));
            return 2;
        }
        in = &file;
    }
    Session session(options);
    corvala::cli::ScriptError error;
    int lineNumber = 0;
    for (std::string line; std::getline(*in, line);) {
        // Blank lines and comments are counted too, so the reported number matches the file. The
        // first bad line ends the run before anything is printed to standard output.
        if (!corvala::cli::PlayScriptLine(session, line, ++lineNumber, error)) {
            std::fprintf(stderr, "corvala: %s, line %d: %s\n", options.scriptFile.c_str(), error.line,
                         error.message.c_str());
            return 2;
        }
    }
    Output out;
    for (const Text& line : session.transcript()) {
        out.Line(line);
    }
    out.Line(u"INPUT " + session.platform().inputField.text());
    out.Line(u"RESULT " + session.ResultText());
    return session.EndedInError() ? 1 : 0;
}

// The window is a program of its own beside this one, so that a terminal run never loads the toolkit.
int OpenWindow(char** argv) {
    std::error_code error;
    // The link names the running executable, so the window is looked for beside it whatever the
    // working folder is.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path window = self.parent_path() / "corvala-window";
    if (!error) {
        // On success execv replaces this process and does not return. The message below is
        // therefore reached when either the link could not be read or the window could not be
        // started.
        execv(window.c_str(), argv);
    }
    std::fprintf(stderr, "corvala: the calculator window is not installed beside this program (%s).\n\n%s",
                 window.c_str(), corvala::cli::UsageText());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const corvala::cli::ParseResult parsed = corvala::cli::ParseArguments(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvala: %s\n\n%s", parsed.error.c_str(), corvala::cli::UsageText());
        return 2;
    }
    const Options& options = parsed.options;
    switch (options.mode) {
        case corvala::cli::Mode::Help: std::fputs(corvala::cli::UsageText(), stdout); return 0;
        case corvala::cli::Mode::Version: std::printf("corvala %s\n", corvala::kVersion.data()); return 0;
        case corvala::cli::Mode::Window: return OpenWindow(argv);
        case corvala::cli::Mode::Script: return RunScript(options);
        case corvala::cli::Mode::Eval: {
            Output out;
            return ExitStatus(EvaluateOne(options, options.formula, out));
        }
        case corvala::cli::Mode::EvalStdin: {
            Output out;
            int status = 0;
            for (std::string line; std::getline(std::cin, line);) {
                // Lines with "\r\n" endings would otherwise pass the "\r" on as part of the
                // formula.
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                // Outcomes of 0, 1 and 0 give 1: a later success does not hide an earlier failure.
                status = std::max(status, ExitStatus(EvaluateOne(options, line, out)));
            }
            return status;
        }
    }
    return 2;
}
