#include "engine/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace corvala {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(Text& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// The UTF-8 bytes of a code point at out, which has room for four; returns how many were written.
size_t EncodeUtf8(char32_t cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

}  // namespace

Text FromUtf8(std::string_view utf8) {
    Text out;
    AssignFromUtf8(utf8, out);
    return out;
}

void AssignFromUtf8(std::string_view utf8, Text& out) {
    out.clear();
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            // Formulas are mostly ASCII: a run of it is widened in one go.
            std::size_t end = i + 1;
            while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) {
                ++end;
            }
            const std::size_t at = out.size();
            out.resize(at + (end - i));
            std::transform(utf8.begin() + static_cast<std::ptrdiff_t>(i),
                           utf8.begin() + static_cast<std::ptrdiff_t>(end),
                           out.begin() + static_cast<std::ptrdiff_t>(at),
                           [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
            i = end;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool valid = i + extra < utf8.size();
        for (int k = 0; valid && k < extra; ++k, ++j) {
            const auto next = static_cast<unsigned char>(utf8[j]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        AppendCodePoint(out, cp);
        i = j;
    }
}

std::string ToUtf8(TextView text) {
    std::string out;
    AppendAsUtf8(text, out);
    return out;
}

void AppendAsUtf8(TextView text, std::string& out) {
    // Room for the longest encoding, three bytes per unit (a pair needs four for its two units), so that
    // the loops below write without a size check per byte.
    size_t used = out.size();
    out.resize(used + 3 * text.size());
    char* const bytes = out.data();
    const char16_t* const units = text.data();
    const size_t size = text.size();
    // Transcripts are nearly all ASCII: whole blocks of it are tested and copied in loops without an early
    // exit, which the compiler vectorises.
    constexpr size_t kBlock = 16;
    size_t i = 0;
    while (i < size) {
        const size_t blockEnd = i + std::min(kBlock, size - i);
        if (blockEnd - i == kBlock) {
            // The block read as whole words: ASCII when no unit has a bit above the lowest seven.
            std::uint64_t words[kBlock * sizeof(char16_t) / sizeof(std::uint64_t)];
            std::memcpy(words, units + i, sizeof words);
            std::uint64_t seen = 0;
            for (std::uint64_t word : words) {
                seen |= word;
            }
            if ((seen & 0xFF80'FF80'FF80'FF80) == 0) {
                // Local copies: the compiler does not vectorise stores through a char pointer, which might
                // alias the text.
                char16_t block[kBlock];
                std::memcpy(block, units + i, sizeof block);
                char narrow[kBlock];
                for (size_t k = 0; k < kBlock; ++k) {
                    narrow[k] = static_cast<char>(block[k]);
                }
                std::memcpy(bytes + used, narrow, kBlock);
                used += kBlock;
                i = blockEnd;
                continue;
            }
        }
        // A pair may end one unit after the block.
        while (i < blockEnd) {
            char32_t cp = units[i++];
            if (cp < 0x80) {
                bytes[used++] = static_cast<char>(cp);
                continue;
            }
            if (cp >= 0xD800 && cp <= 0xDBFF && i < size && units[i] >= 0xDC00 && units[i] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i++] - 0xDC00u);
            } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                cp = kReplacement;
            }
            used += EncodeUtf8(cp, bytes + used);
        }
    }
    out.resize(used);
}

Text FromAscii(std::string_view ascii) { return Text(ascii.begin(), ascii.end()); }

bool IsWhite(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

TextView TrimLeft(TextView text) {
    size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) {
        ++i;
    }
    return text.substr(i);
}

TextView TrimRight(TextView text) {
    size_t n = text.size();
    while (n > 0 && IsWhite(text[n - 1])) {
        --n;
    }
    return text.substr(0, n);
}

TextView Trim(TextView text) { return TrimLeft(TrimRight(text)); }

bool Contains(TextView text, TextView part) { return text.find(part) != TextView::npos; }

bool Contains(TextView text, char16_t c) { return text.find(c) != TextView::npos; }

bool SameText(TextView a, TextView b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

bool StartsWith(TextView text, TextView prefix) {
    return prefix.size() <= text.size() && SameText(text.substr(0, prefix.size()), prefix);
}

namespace {

// The first occurrence of part at or after position start. A plain loop over the first character,
// then the rest: the library's search calls a character search for every hit of the first one, which
// a pattern of blanks in a text of blanks makes several times slower. Before it, blocks without an
// early exit, which the compiler turns into vector instructions, skip the stretches of a long text
// where the first two characters of the pattern do not stand together (two blanks in a long formula).
size_t FindFrom(TextView text, TextView part, size_t start) {
    if (part.size() > text.size()) {
        return TextView::npos;
    }
    const char16_t* const data = text.data();
    const char16_t first = part[0];
    const TextView rest = part.substr(1);
    const size_t last = text.size() - part.size();
    size_t i = start;
    if (!rest.empty()) {
        constexpr size_t kBlock = 64;
        for (; i + kBlock <= last + 1; i += kBlock) {
            unsigned found = 0;
            for (size_t j = i; j < i + kBlock; ++j) {
                found |= static_cast<unsigned>(data[j] == first) & static_cast<unsigned>(data[j + 1] == rest[0]);
            }
            if (found != 0) {
                break;
            }
        }
    }
    for (; i <= last; ++i) {
        if (data[i] == first &&
            (rest.empty() || (data[i + 1] == rest[0] && SameText(TextView(data + i + 1, rest.size()), rest)))) {
            return i;
        }
    }
    return TextView::npos;
}

}  // namespace

void ReplaceAll(Text& text, TextView from, TextView to) {
    if (from.empty()) {
        return;
    }
    size_t pos = FindFrom(text, from, 0);
    if (pos == TextView::npos) {
        return;
    }
    if (to.size() <= from.size()) {
        // In place, as the text does not grow: what is kept moves to the front, never past the part
        // still to be searched.
        char16_t* const data = text.data();
        size_t kept = 0;
        size_t start = 0;
        while (pos != TextView::npos) {
            std::char_traits<char16_t>::move(data + kept, data + start, pos - start);
            kept += pos - start;
            kept += to.copy(data + kept, to.size());
            start = pos + from.size();
            pos = FindFrom(text, from, start);
        }
        std::char_traits<char16_t>::move(data + kept, data + start, text.size() - start);
        text.resize(kept + text.size() - start);
        return;
    }
    Text out;
    out.reserve(text.size());
    size_t start = 0;
    while (pos != TextView::npos) {
        out.append(text, start, pos - start);
        out.append(to);
        start = pos + from.size();
        pos = FindFrom(text, from, start);
    }
    out.append(text, start, Text::npos);
    text = std::move(out);
}

bool ConsistsOf(TextView text, const AsciiSet& allowed) {
    return std::all_of(text.begin(), text.end(), [&allowed](char16_t c) { return allowed.Holds(c); });
}

TextView LastWord(TextView text) {
    const TextView stripped = TrimRight(text);
    const size_t blank = stripped.rfind(u' ');
    const TextView word = blank == TextView::npos ? stripped : stripped.substr(blank + 1);
    return Trim(word);
}

Text ToLower(TextView text) {
    Text out(text);
    for (char16_t& c : out) {
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c = static_cast<char16_t>(c + 0x20);
        }
    }
    return out;
}

char16_t* WriteDigitsBefore(char16_t* end, unsigned long long n) {
    // Two digits per division, from a table of "00" to "99", each pair moved as one.
    static constexpr auto kPairs = [] {
        std::array<char16_t, 200> pairs{};
        for (int k = 0; k < 100; ++k) {
            pairs[static_cast<std::size_t>(2 * k)] = static_cast<char16_t>(u'0' + k / 10);
            pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char16_t>(u'0' + k % 10);
        }
        return pairs;
    }();
    char16_t* first = end;
    while (n >= 100) {
        const auto pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        first -= 2;
        std::memcpy(first, &kPairs[pair], 2 * sizeof(char16_t));
    }
    if (n >= 10) {
        first -= 2;
        std::memcpy(first, &kPairs[static_cast<std::size_t>(n) * 2], 2 * sizeof(char16_t));
    } else {
        *--first = static_cast<char16_t>(u'0' + n);
    }
    return first;
}

char16_t* WriteInteger(long long n, char16_t* out) {
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    if (n < 0) {
        *out++ = u'-';
    }
    // The number of digits first, so that they are written once, from their end: from the number of
    // bits, log10(2) being close to 1233 / 4096, and one comparison with the power of ten it names.
    // The first entry is 0, so that 0 has one digit too.
    static constexpr auto kPowers = [] {
        std::array<unsigned long long, 20> powers{};
        unsigned long long power = 1;
        for (std::size_t k = 1; k < powers.size(); ++k) {
            power *= 10;
            powers[k] = power;
        }
        return powers;
    }();
    const auto bits = static_cast<std::size_t>(64 - std::countl_zero(magnitude | 1));
    const std::size_t guess = bits * 1233 >> 12;
    const std::size_t digits = guess + (magnitude >= kPowers[guess] ? 1 : 0);
    WriteDigitsBefore(out + digits, magnitude);
    return out + digits;
}

Text PadNumber(long long n, int width) {
    // Digits, padding and sign are written from the end of one buffer; padding wider than the buffer
    // goes into the text first.
    Text out;
    char16_t buffer[32];
    char16_t* const end = buffer + sizeof buffer / sizeof buffer[0];
    char16_t* first =
        WriteDigitsBefore(end, n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n));
    const long fill = width - (end - first) - (n < 0 ? 1 : 0);
    if (fill > first - buffer - 1) {
        out += n < 0 ? u"-" : u"";
        out.append(static_cast<std::size_t>(fill), u'0');
    } else {
        for (long i = 0; i < fill; ++i) {
            *--first = u'0';
        }
        if (n < 0) {
            *--first = u'-';
        }
    }
    out.append(first, static_cast<std::size_t>(end - first));
    return out;
}

}  // namespace corvala
