#include "cli/batch.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "cli/failure_explanation.h"
#include "cli/line_reader.h"
#include "cli/session.h"
#include "cli/terminal_output.h"

namespace corvala::cli {

namespace {

enum Status : int { kComputed = 0, kFailed = 1, kRefused = 2 };

void RefuseLongFormula(int lineNumber) {
    PrintDiagnostic(
        "the formula is longer than the input field's " + std::to_string(InputField::kMaxUserLength) + " characters",
        lineNumber);
    PrintLine(Text());
}

// The line number is 0 for a formula from the command line. The session must be new or restarted.
Status EvaluateOne(const Options& options, Session& session, const std::string& formula, int lineNumber) {
    const Text text = FromUtf8(formula);
    // The input field would cut a longer paste, and a cut formula would give a wrong result.
    if (text.size() > static_cast<std::size_t>(InputField::kMaxUserLength)) {
        RefuseLongFormula(lineNumber);
        return kRefused;
    }
    session.Paste(text);
    // With --log the transcript lines are printed as they are written, before the result.
    session.PressReturn();
    PrintLine(session.ResultText());
    const Text explanation = FailureExplanation(session.calculator());
    if (explanation.empty()) {
        return kComputed;
    }
    if (!options.quiet) {
        PrintDiagnostic(explanation, lineNumber);
    }
    return kFailed;
}

Session BatchSession(const Options& options) {
    if (options.log) {
        return Session(options, [](TextView prefix, TextView line) { PrintLine(prefix, line); });
    }
    return Session(options, Session::Transcript::Dropped);
}

}  // namespace

int EvaluateFormula(const Options& options) {
    Session session = BatchSession(options);
    return EvaluateOne(options, session, options.formula, 0);
}

int EvaluateLines(const Options& options, int fd) {
    LineReader reader(fd, kMaxLineBytes);
    reader.BeforeWaiting(FlushOutput);
    int status = kComputed;
    Session session = BatchSession(options);
    std::string line;
    for (;;) {
        switch (reader.Next(line)) {
            case LineReader::Status::Line:
                status = std::max<int>(status, EvaluateOne(options, session, line, reader.lineNumber()));
                // Every line is calculated as in a new calculator.
                session.Restart();
                break;
            case LineReader::Status::TooLong:
                RefuseLongFormula(reader.lineNumber());
                status = kRefused;
                break;
            case LineReader::Status::Error:
                PrintDiagnostic(std::string("cannot read standard input: ") + std::strerror(reader.errorNumber()));
                return kRefused;
            case LineReader::Status::End: FlushOutput(); return status;
        }
    }
}

}  // namespace corvala::cli
