#pragma once

#include <memory>

#include "cli/line_input.h"

namespace corvala::cli {

// The line editor at a terminal (libedit): a prompt, editing and a history of the session's lines
// (arrow keys, Emacs keys). Ctrl-C abandons the line, Ctrl-D on an empty line ends the input.
class LineEditor final : public LineInput {
public:
    LineEditor();
    ~LineEditor() override;
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    Status Read(std::string& line, const std::string& start) override;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace corvala::cli
