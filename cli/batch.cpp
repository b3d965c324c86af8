#include "cli/batch.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "cli/batch_output.h"
#include "cli/failure_explanation.h"
#include "cli/line_reader.h"
#include "cli/session.h"
#include "cli/terminal_output.h"
#include "cli/thread_team.h"

namespace corvala::cli {

namespace {

enum Status : int { kComputed = 0, kFailed = 1, kRefused = 2 };

// A line of the input as the batch takes it: a formula, or a line too long to be one.
struct BatchLine {
    std::string formula;
    int number = 0;
    bool tooLong = false;
};

// One calculator of the batch.
class BatchCalculator {
public:
    explicit BatchCalculator(const Options& options) : options_(options), session_(NewSession()) {}
    BatchCalculator(const BatchCalculator&) = delete;
    BatchCalculator& operator=(const BatchCalculator&) = delete;

    // Every line in a calculator as new, what they print kept in output; the worst status of them.
    Status Evaluate(std::span<const BatchLine> lines, BatchOutput& output) {
        output_ = &output;
        Status worst = kComputed;
        for (const BatchLine& line : lines) {
            if (!fresh_) {
                session_.Restart();
            }
            fresh_ = false;
            worst = std::max(worst, line.tooLong ? RefuseLongFormula(line.number) : EvaluateOne(line));
        }
        return worst;
    }

private:
    Session NewSession() {
        if (options_.log) {
            // The transcript lines come before the result, in the order written.
            return Session(options_, [this](TextView prefix, TextView line) { output_->Line(prefix, line); });
        }
        return Session(options_, Session::Transcript::Dropped);
    }

    Status RefuseLongFormula(int lineNumber) {
        output_->Diagnostic("the formula is longer than the input field's " +
                                std::to_string(InputField::kMaxUserLength) + " characters",
                            lineNumber);
        output_->Line(Text());
        return kRefused;
    }

    // The line number is 0 for a formula from the command line.
    Status EvaluateOne(const BatchLine& line) {
        AssignFromUtf8(line.formula, formula_);
        // The input field would cut a longer paste, and a cut formula would give a wrong result.
        if (formula_.size() > static_cast<std::size_t>(InputField::kMaxUserLength)) {
            return RefuseLongFormula(line.number);
        }
        session_.Paste(formula_);
        session_.PressReturn();
        output_->Line(session_.ResultText());
        const Text explanation = FailureExplanation(session_.calculator());
        if (explanation.empty()) {
            return kComputed;
        }
        if (!options_.quiet) {
            output_->Diagnostic(ToUtf8(explanation), line.number);
        }
        return kFailed;
    }

    const Options& options_;
    // Where the lines being computed print.
    BatchOutput* output_ = nullptr;
    Session session_;
    // The line being computed, converted; its storage serves every line.
    Text formula_;
    bool fresh_ = true;
};

// The lines of a round are computed side by side, on as many cores as the options allow, each core
// with its calculator; the output is written in the order of the lines.
class BatchCalculators {
public:
    explicit BatchCalculators(const Options& options)
        : options_(options),
          cores_(options.jobs > 0 ? static_cast<std::size_t>(options.jobs) : UsableCores()),
          outputs_(1) {
        calculators_.push_back(std::make_unique<BatchCalculator>(options));
    }

    // Enough lines for every core to work a while between two meetings; a round's output waits until
    // the round ends.
    std::size_t MostLinesPerRound() const { return kLinesPerCore * cores_; }

    Status Evaluate(std::span<const BatchLine> lines) {
        const std::size_t parts = std::min(cores_, lines.size());
        if (parts <= 1 || !StartTeam(parts)) {
            const Status status = calculators_[0]->Evaluate(lines, outputs_[0]);
            outputs_[0].WriteOut();
            return status;
        }
        // The lines are handed out a few at a time to whichever core is free: the cores of a machine
        // do not all compute at the same speed, and with fixed shares the faster one would wait.
        const std::size_t perPiece =
            std::clamp<std::size_t>(lines.size() / (kPiecesPerCore * parts), 1, kMostLinesPerPiece);
        const std::size_t pieces = (lines.size() + perPiece - 1) / perPiece;
        if (outputs_.size() < pieces) {
            outputs_.resize(pieces);
        }
        std::atomic<std::size_t> nextPiece{0};
        std::vector<Status> statuses(team_->size(), kComputed);
        team_->Run([&](std::size_t member) {
            if (member >= parts) {
                return;
            }
            for (std::size_t piece = nextPiece++; piece < pieces; piece = nextPiece++) {
                const std::span<const BatchLine> share =
                    lines.subspan(piece * perPiece).first(std::min(perPiece, lines.size() - piece * perPiece));
                statuses[member] = std::max(statuses[member], calculators_[member]->Evaluate(share, outputs_[piece]));
            }
        });
        for (std::size_t piece = 0; piece < pieces; ++piece) {
            outputs_[piece].WriteOut();
        }
        return *std::max_element(statuses.begin(), statuses.end());
    }

private:
    static constexpr std::size_t kLinesPerCore = 256;
    // Pieces small enough that the cores finish a round close together, large enough that taking one
    // costs nothing beside its lines.
    static constexpr std::size_t kPiecesPerCore = 8;
    static constexpr std::size_t kMostLinesPerPiece = 16;

    // The calculators and threads are made when a round first needs them: a single formula starts no
    // thread. Where no thread can be started (a limit on processes or threads), the batch goes on
    // on one core.
    bool StartTeam(std::size_t parts) {
        if (!team_) {
            try {
                team_.emplace(cores_ - 1);
            } catch (const std::system_error&) {
                cores_ = 1;
                return false;
            }
        }
        while (calculators_.size() < parts) {
            calculators_.push_back(std::make_unique<BatchCalculator>(options_));
        }
        return true;
    }

    const Options& options_;
    std::size_t cores_;
    std::vector<std::unique_ptr<BatchCalculator>> calculators_;
    // What each piece of a round printed, in the order of the pieces.
    std::vector<BatchOutput> outputs_;
    std::optional<ThreadTeam> team_;
};

}  // namespace

int EvaluateFormula(const Options& options) {
    BatchCalculators calculators(options);
    const BatchLine line{options.formula, 0, false};
    return calculators.Evaluate(std::span(&line, 1));
}

int EvaluateLines(const Options& options, int fd) {
    LineReader reader(fd, kMaxLineBytes);
    reader.BeforeWaiting(FlushOutput);
    BatchCalculators calculators(options);
    std::vector<BatchLine> round(calculators.MostLinesPerRound());
    int status = kComputed;
    for (;;) {
        // The first line of a round may have to be waited for, so everything before it is written
        // first; the rest of the round are lines that have arrived already.
        std::size_t count = 0;
        while (count < round.size() && (count == 0 || reader.HasWholeLine())) {
            BatchLine& line = round[count];
            const LineReader::Status read = reader.Next(line.formula);
            if (read == LineReader::Status::Error) {
                PrintDiagnostic(std::string("cannot read standard input: ") + std::strerror(reader.errorNumber()));
                return kRefused;
            }
            if (read == LineReader::Status::End) {
                FlushOutput();
                return status;
            }
            line.number = reader.lineNumber();
            line.tooLong = read == LineReader::Status::TooLong;
            ++count;
        }
        status = std::max<int>(status, calculators.Evaluate(std::span(round).first(count)));
    }
}

}  // namespace corvala::cli
