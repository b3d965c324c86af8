/*
 * Turns stored lines back into UTF-16 and packs UTF-16 text into bytes, a vector of characters at
 * a time and the tail one by one. The readers branch on narrow_ first, because that flag alone
 * tells how the untyped pointer is to be read.
 */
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
    // Room comes first, because growing may move the characters and leave an earlier data()
    // pointer dangling.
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
        // By way of unsigned char: where char is signed, 0xE4 would widen to 0xFFE4.
        to[i] = static_cast<unsigned char>(from[i]);
    }
}

TextView LogLine::InUtf16(Text& room) const {
    if (!narrow_) {
        return TextView(wideCharacters(), size_);
    }
    room.clear();
    AppendTo(room);
    return room;
}

bool LogLine::Contains(TextView part) const {
    if (!narrow_) {
        return corvala::Contains(TextView(wideCharacters(), size_), part);
    }
    // On an empty line std::search returns the end even for an empty part, which would read as not
    // found.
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
    // One test for the whole text: a single 0x20AC leaves high bits behind and gives false.
    return rest < 256 && !AnyLane(seen & static_cast<TextLane>(0xFF00));
}

}  // namespace corvala
