/*
 * Runs the read and answer loop of the interactive session on one calculator. Each line from the
 * input is skipped if blank, handed to the colon commands if it starts with ":", or else computed
 * as a formula. Lines pass between the two paths through the session's state: a formula leaves its
 * LB2 lines for :log, and a command may leave text to start the next line with. The loop ends at
 * :quit or the end of input, with status 0 even if formulas failed.
 */
#include "cli/interactive_session.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/colon_commands.h"
#include "cli/failure_explanation.h"
#include "cli/line_editor.h"
#include "cli/plain_line_input.h"
#include "cli/session.h"
#include "cli/terminal_output.h"
#include "controls/control_ids.h"
#include "corvala_config.h"

namespace corvala::cli {

namespace {

void ReportLongFormula() {
    PrintDiagnostic("the formula is longer than the input field's " + std::to_string(InputField::kMaxUserLength) +
                    " characters");
}

class InteractiveSession {
public:
    explicit InteractiveSession(const Options& options) : options_(options), session_(options) {}

    int Run(LineInput& input) {
        std::string line;
        for (;;) {
            // Taken out and cleared before reading, so the text is offered for one line only, even
            // if that line is interrupted or too long.
            const std::string start = std::move(start_);
            start_.clear();
            switch (input.Read(line, start)) {
                case LineInput::Status::Line: break;
                // Here continue belongs to the loop, not the switch: the next line is read and
                // nothing is computed.
                case LineInput::Status::Interrupted: std::puts("(interrupt) use :quit or Ctrl-D to leave"); continue;
                case LineInput::Status::TooLong: ReportLongFormula(); continue;
                case LineInput::Status::End: FlushOutput(); return 0;
            }
            const size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos) {
                continue;
            }
            if (line[first] == ':') {
                // A copy from before the command, as only a field the command changed is offered
                // for editing.
                const Text fieldBefore = session_.platform().inputField.text();
                if (RunColonCommand(session_, std::string_view(line).substr(first), lastCalculation_) ==
                    AfterCommand::Quit) {
                    FlushOutput();
                    return 0;
                }
                // A button that wrote the input field ("<==", a register) leaves its text to go on editing.
                const Text field = session_.platform().inputField.text();
                if (field != fieldBefore) {
                    start_ = ToUtf8(field);
                }
                continue;
            }
            Calculate(FromUtf8(line));
        }
    }

private:
    // As in the window after "clear": the input field holds the formula alone, and an error of the last
    // formula does not stay.
    void Calculate(const Text& formula) {
        // Counted after the conversion from UTF-8, in the units of Text rather than bytes. A
        // refused formula returns before anything is touched, so :log still shows the one before.
        if (formula.size() > static_cast<std::size_t>(InputField::kMaxUserLength)) {
            ReportLongFormula();
            return;
        }
        // Must precede the clicks, or lines of earlier formulas would be printed and kept for :log
        // again.
        session_.ForgetTranscript();
        session_.calculator().Click(control::kClear);
        session_.Paste(formula);
        session_.PressReturn();
        session_.LetPendingTicksPass();
        lastCalculation_.clear();
        // With the log option every transcript line is printed, while only LB2 lines are kept,
        // without their four-character prefix.
        for (const Text& line : session_.transcript()) {
            if (options_.log) {
                PrintLine(line);
            }
            if (line.starts_with(u"LB2 ")) {
                lastCalculation_.push_back(line.substr(4));
            }
        }
        if (const Text result = session_.ResultText(); !result.empty()) {
            PrintLine(result);
        }
        // Checked even when a result was printed, since the error mode has an explanation of its
        // own; quiet drops only this message.
        if (const Text explanation = FailureExplanation(session_.calculator());
            !explanation.empty() && !options_.quiet) {
            PrintDiagnostic(explanation);
        }
    }

    // A reference, so the caller's options must outlive the session.
    const Options& options_;
    Session session_;
    std::vector<Text> lastCalculation_;
    std::string start_;
};

}  // namespace

int RunInteractive(const Options& options, LineInput& input, bool atTerminal) {
    if (atTerminal) {
        std::printf("corvala %s: type a formula and press Return; :help lists the words, :quit leaves.\n",
                    kVersion.data());
    }
    InteractiveSession session(options);
    return session.Run(input);
}

int RunInteractive(const Options& options) {
    if (isatty(STDIN_FILENO)) {
        // Created only for a terminal, as its constructor changes the SIGINT handling and sets up
        // libedit; piped input goes without both.
        LineEditor editor;
        return RunInteractive(options, editor, true);
    }
    PlainLineInput lines(STDIN_FILENO);
    return RunInteractive(options, lines, false);
}

}  // namespace corvala::cli
