#include <unistd.h>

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

namespace {

using corvala::Text;
using corvala::cli::Options;
using corvala::cli::Session;

class Output {
public:
    ~Output() { Flush(); }
    void Line(const Text& text) {
        buffer_ += corvala::ToUtf8(text);
        buffer_ += '\n';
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

// Returns true when the formula ended in the error mode.
bool EvaluateOne(const Options& options, const std::string& formula, Output& out) {
    Session session(options);
    session.Paste(corvala::FromUtf8(formula));
    session.PressReturn();
    if (options.log) {
        for (const Text& line : session.transcript()) {
            out.Line(line);
        }
    }
    out.Line(session.ResultText());
    return session.EndedInError();
}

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
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path window = self.parent_path() / "corvala-window";
    if (!error) {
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
        case corvala::cli::Mode::Version: std::puts("corvala 1.11"); return 0;
        case corvala::cli::Mode::Window: return OpenWindow(argv);
        case corvala::cli::Mode::Script: return RunScript(options);
        case corvala::cli::Mode::Eval: {
            Output out;
            return EvaluateOne(options, options.formula, out) ? 1 : 0;
        }
        case corvala::cli::Mode::EvalStdin: {
            Output out;
            bool anyError = false;
            for (std::string line; std::getline(std::cin, line);) {
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                anyError = EvaluateOne(options, line, out) || anyError;
            }
            return anyError ? 1 : 0;
        }
    }
    return 2;
}
