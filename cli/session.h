#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "input/calculator.h"
#include "platform/headless.h"

namespace corvala::cli {

// One fresh calculator on the headless platform, with every LB1 and LB2 line it writes kept in the
// order written (also lines that a later clear removes).
class Session {
public:
    // Where each transcript line goes as it is written, instead of being kept.
    using TranscriptSink = std::function<void(const Text& line)>;

    explicit Session(const Options& options, TranscriptSink sink = nullptr);
    ~Session();

    // A new calculator in its start state, as a new session would have, on the same platform; the
    // transcript starts empty again. Cheaper than a new session: the platform's tables stay.
    void Restart();

    Calculator& calculator() { return *calculator_; }
    HeadlessPlatform& platform() { return *platform_; }

    // A paste: one key-down, then the text replaces the field in one edit, caret at the end.
    void Paste(const Text& text);
    // For each character its key-down, then the character at the caret.
    void Type(const Text& text);
    void PressReturn() { calculator_->KeyDown(kKeyReturn, Shift::Released); }

    // "LB1 ..." and "LB2 ..." lines, in the order they were appended; empty with a sink.
    const std::vector<Text>& transcript() const { return transcript_; }
    // A long interactive session keeps only what its current line wrote.
    void ForgetTranscript() { transcript_.clear(); }
    // The result field's text without its leading blank.
    Text ResultText() const;
    bool EndedInError() const;
    // The timer's ticks that a waiting action needs (deferred bracket clicks, the record window), as if
    // the user had paused.
    void LetPendingTicksPass();

private:
    void StartCalculator();
    void AddToTranscript(Text line);

    CalculatorOptions calculatorOptions_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<HeadlessPlatform> platform_;
    // In place: a restart reuses the storage of the calculator before.
    std::optional<Calculator> calculator_;
    TranscriptSink sink_;
    std::vector<Text> transcript_;
};

}  // namespace corvala::cli
