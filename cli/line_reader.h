#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/input_field.h"

namespace corvala::cli {

// Room for a whole input field of three-byte characters, with a script action's name or a "\r" beside it.
inline constexpr std::size_t kMaxLineBytes = 3 * InputField::kMaxUserLength + 16;

// Reads text lines from a file descriptor, keeping at most a bounded part of any line in memory: a
// line from /dev/zero or a 100 MB paste costs no more than a short one.
class LineReader {
public:
    enum class Status {
        Line,     // a line, without its "\n" (and without a "\r" before it)
        TooLong,  // a line above the limit; the rest of it is skipped by the next call
        End,
        Error,  // a read failed; errorNumber() tells why
    };

    LineReader(int fd, std::size_t maxLineBytes) : fd_(fd), maxLineBytes_(maxLineBytes) {}

    // Called before every read that may wait for input, so that a co-process sees each answer before
    // it has to send the next question.
    void BeforeWaiting(std::function<void()> hook) { beforeWaiting_ = std::move(hook); }

    Status Next(std::string& line);
    // Whether the next call returns a line, or refuses one, without reading or waiting.
    bool HasWholeLine() const;
    // The number of the line that the last call returned, counted from 1.
    int lineNumber() const { return lineNumber_; }
    int errorNumber() const { return errorNumber_; }

private:
    // False at the end of the input or on an error (then errorNumber_ is set).
    bool Fill();
    bool SkipRestOfLine();
    Status EndOrError() const { return errorNumber_ != 0 ? Status::Error : Status::End; }

    int fd_;
    std::size_t maxLineBytes_;
    std::function<void()> beforeWaiting_;
    std::vector<char> buffer_ = std::vector<char>(1 << 16);
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool skipping_ = false;
    int errorNumber_ = 0;
    int lineNumber_ = 0;
};

}  // namespace corvala::cli
