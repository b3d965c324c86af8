#pragma once

#include "cli/line_input.h"
#include "cli/line_reader.h"

namespace corvala::cli {

// Lines from a file or a pipe: no prompt, no editing, nothing offered to edit.
class PlainLineInput final : public LineInput {
public:
    explicit PlainLineInput(int fd);
    Status Read(std::string& line, const std::string& start) override;

private:
    LineReader reader_;
};

}  // namespace corvala::cli
