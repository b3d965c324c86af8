#pragma once

#include <functional>
#include <memory>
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
    // Where each transcript line goes as it is written, instead of being kept: its "LB1 " or "LB2 " and
    // the log's line, given apart so that nothing is copied to join them.
    using TranscriptSink = std::function<void(TextView prefix, TextView line)>;
    // For a session whose transcript nobody reads: no transcript line is built.
    enum class Transcript { Dropped };

    explicit Session(const Options& options, TranscriptSink sink = nullptr);
    Session(const Options& options, Transcript);
    ~Session();

    // The calculator back in its start state, as a new session would have it, and the transcript empty
    // again. Much cheaper than a new session: the calculator returns to its start in place.
    void Restart();

    Calculator& calculator() { return calculator_; }
    HeadlessPlatform& platform() { return *platform_; }

    // A paste: one key-down, then the text replaces the field in one edit, caret at the end.
    void Paste(const Text& text);
    // For each character its key-down, then the character at the caret.
    void Type(const Text& text);
    void PressReturn() { calculator_.KeyDown(kKeyReturn, Shift::Released); }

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
    void ListenToLogs();
    void AddToTranscript(TextView prefix, const LineLog& log, std::size_t first, std::size_t count);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<HeadlessPlatform> platform_;
    Calculator calculator_;
    TranscriptSink sink_;
    // Room for a line that the log keeps a byte a character, as the sink takes it.
    Text sinkLine_;
    std::vector<Text> transcript_;
};

}  // namespace corvala::cli
