/*
 * Splits what a descriptor delivers into lines through one fixed buffer, in which begin_ to end_
 * marks the bytes not yet handed out. Next appends pieces to the caller's string until it meets a
 * newline, and calls Fill once the buffer is used up. A line above the limit is given up at once,
 * and skipping_ carries the remainder over to the next call.
 */
#include "cli/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvala::cli {

bool LineReader::Fill() {
    if (beforeWaiting_) {
        beforeWaiting_();
    }
    for (;;) {
        const ssize_t count = read(fd_, buffer_.data(), buffer_.size());
        if (count > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(count);
            return true;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero here is what tells the end of the input from a failed read in Next and EndOrError.
        errorNumber_ = count < 0 ? errno : 0;
        return false;
    }
}

bool LineReader::SkipRestOfLine() {
    for (;;) {
        const void* newline = std::memchr(buffer_.data() + begin_, '\n', end_ - begin_);
        if (newline != nullptr) {
            begin_ = static_cast<std::size_t>(static_cast<const char*>(newline) - buffer_.data()) + 1;
            return true;
        }
        begin_ = end_;
        if (!Fill()) {
            return false;
        }
    }
}

bool LineReader::HasWholeLine() const {
    // While skipping_ is set, the next newline only ends the refused line.
    return !skipping_ && std::memchr(buffer_.data() + begin_, '\n', end_ - begin_) != nullptr;
}

LineReader::Status LineReader::Next(std::string& line) {
    line.clear();
    if (skipping_) {
        skipping_ = false;
        if (!SkipRestOfLine()) {
            return EndOrError();
        }
    }
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            // Text before an end without a newline still counts as a line; a failed read is
            // reported even then.
            if (errorNumber_ != 0 || line.empty()) {
                return EndOrError();
            }
            break;
        }
        const char* start = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const void* newline = std::memchr(start, '\n', available);
        const std::size_t length =
            newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) : available;
        // With a limit of 10, 6 bytes gathered and 5 more make 11, so the line is refused before
        // it is copied.
        if (line.size() + length > maxLineBytes_) {
            ++lineNumber_;
            begin_ += newline != nullptr ? length + 1 : available;
            skipping_ = newline == nullptr;
            line.clear();
            return Status::TooLong;
        }
        line.append(start, length);
        begin_ += length;
        if (newline != nullptr) {
            ++begin_;
            break;
        }
    }
    ++lineNumber_;
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return Status::Line;
}

}  // namespace corvala::cli
