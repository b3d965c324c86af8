/*
 * Serves LineInput from a LineReader, with FlushOutput hooked in before each read that may wait.
 */
#include "cli/plain_line_input.h"

#include "cli/terminal_output.h"

namespace corvala::cli {

PlainLineInput::PlainLineInput(int fd) : reader_(fd, kMaxLineBytes) { reader_.BeforeWaiting(FlushOutput); }

LineInput::Status PlainLineInput::Read(std::string& line, const std::string&) {
    switch (reader_.Next(line)) {
        case LineReader::Status::Line: return Status::Line;
        case LineReader::Status::TooLong: return Status::TooLong;
        case LineReader::Status::End:
        // LineInput has no status for a failed read, so it ends the session like the end of the
        // input.
        case LineReader::Status::Error: break;
    }
    return Status::End;
}

}  // namespace corvala::cli
