#pragma once

#include <string>

namespace corvala::cli {

// Where the interactive session's lines come from: the line editor at a terminal, or plain lines.
class LineInput {
public:
    enum class Status {
        Line,
        Interrupted,  // Ctrl-C: the line was abandoned
        TooLong,      // the line was skipped
        End,          // Ctrl-D on an empty line, or the end of the input
    };

    virtual ~LineInput() = default;
    // `start` is offered as the beginning of the line, for the user to go on editing it.
    virtual Status Read(std::string& line, const std::string& start) = 0;
};

}  // namespace corvala::cli
