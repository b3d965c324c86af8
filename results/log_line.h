#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/text.h"

namespace corvala {

// A line of a log as it is stored: one byte a character when every character of it is below 256, as
// the lines the calculator writes are, else two. A view: it stays valid as long as the log's line.
class LogLine {
public:
    LogLine() = default;
    LogLine(const char* characters, std::size_t size)
        : characters_(characters), size_(static_cast<std::uint32_t>(size)), narrow_(true) {}
    LogLine(const char16_t* characters, std::size_t size)
        : characters_(characters), size_(static_cast<std::uint32_t>(size)), narrow_(false) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The characters written onto the end of out.
    void AppendTo(Text& out) const;
    // The characters in UTF-16: the line itself when it is kept so, else room, which receives them.
    TextView InUtf16(Text& room) const;
    Text ToText() const {
        Text text;
        AppendTo(text);
        return text;
    }
    bool Contains(TextView part) const;

    // Where the characters are, one byte or two each.
    bool narrow() const { return narrow_; }
    const char* narrowCharacters() const { return static_cast<const char*>(characters_); }
    const char16_t* wideCharacters() const { return static_cast<const char16_t*>(characters_); }

private:
    const void* characters_ = nullptr;
    std::uint32_t size_ = 0;
    bool narrow_ = true;
};

// Writes the text a byte a character at out, as long as it has characters, and returns whether every
// one of them was below 256; if not, what it wrote is of no use.
bool WriteOneByte(TextView text, char* out);

}  // namespace corvala
