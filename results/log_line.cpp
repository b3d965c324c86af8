#include "results/log_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace corvala {

namespace {

// Eight characters of a narrow line, as the lanes of a wide one hold them.
using ByteLanes = std::uint8_t __attribute__((vector_size(kTextLanes)));

}  // namespace

void LogLine::AppendTo(Text& out) const {
    if (!narrow_) {
        out.append(wideCharacters(), size_);
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + size_);
    char16_t* const to = out.data() + start;
    const char* const from = narrowCharacters();
    std::size_t i = 0;
    for (; i + kTextLanes <= size_; i += kTextLanes) {
        ByteLanes bytes;
        std::memcpy(&bytes, from + i, sizeof bytes);
        const TextLanes lanes = __builtin_convertvector(bytes, TextLanes);
        std::memcpy(to + i, &lanes, sizeof lanes);
    }
    for (; i < size_; ++i) {
        to[i] = static_cast<unsigned char>(from[i]);
    }
}

void LogLine::AppendAsUtf8(std::string& out) const {
    if (!narrow_) {
        corvala::AppendAsUtf8(TextView(wideCharacters(), size_), out);
        return;
    }
    // Nearly every line is ASCII, which UTF-8 keeps as it is: eight bytes are tested at once.
    const char* const from = narrowCharacters();
    std::size_t i = 0;
    while (i < size_) {
        std::size_t ascii = i;
        for (std::uint64_t word = 0; ascii + sizeof word <= size_; ascii += sizeof word) {
            std::memcpy(&word, from + ascii, sizeof word);
            if ((word & 0x8080'8080'8080'8080) != 0) {
                break;
            }
        }
        while (ascii < size_ && static_cast<unsigned char>(from[ascii]) < 0x80) {
            ++ascii;
        }
        out.append(from + i, ascii - i);
        if (ascii < size_) {
            const auto c = static_cast<unsigned char>(from[ascii]);
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            ++ascii;
        }
        i = ascii;
    }
}

bool LogLine::Contains(TextView part) const {
    if (!narrow_) {
        return corvala::Contains(TextView(wideCharacters(), size_), part);
    }
    if (part.empty()) {
        return true;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(narrowCharacters());
    return std::search(bytes, bytes + size_, part.begin(), part.end(),
                       [](unsigned char byte, char16_t c) { return byte == c; }) != bytes + size_;
}

bool WriteOneByte(TextView text, char* out) {
    TextLanes seen{};
    std::size_t i = 0;
    for (; i + kTextLanes <= text.size(); i += kTextLanes) {
        const TextLanes lanes = LoadLanes(text.data() + i);
        seen |= lanes;
        const ByteLanes bytes = __builtin_convertvector(lanes, ByteLanes);
        std::memcpy(out + i, &bytes, sizeof bytes);
    }
    char16_t rest = 0;
    for (; i < text.size(); ++i) {
        rest |= text[i];
        out[i] = static_cast<char>(text[i]);
    }
    return rest < 256 && !AnyLane(seen & static_cast<TextLane>(0xFF00));
}

}  // namespace corvala
