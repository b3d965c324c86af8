#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/text.h"

namespace corvala {

// "[n]", which stands in a formula for the engine's value numbered n, written without an allocation:
// every step makes one.
class Placeholder {
public:
    explicit Placeholder(std::int32_t number) {
        chars_.back() = u']';
        first_ = static_cast<std::size_t>(
            WriteDigitsBefore(chars_.data() + chars_.size() - 1, static_cast<std::uint32_t>(number)) - chars_.data());
        chars_[--first_] = u'[';
    }
    operator TextView() const { return TextView(chars_.data() + first_, chars_.size() - first_); }
    std::size_t size() const { return chars_.size() - first_; }

private:
    // A bracket, the ten digits of the largest number and a bracket.
    std::array<char16_t, 12> chars_;
    std::size_t first_;
};

// The number that text names as a placeholder: digits between square brackets, leading zeros
// allowed; nullopt for anything else and for a number beyond 32 bits. Every operand that holds a
// bracket is read here.
inline std::optional<std::int32_t> PlaceholderNumber(TextView text) {
    if (text.size() < 3 || text.front() != u'[' || text.back() != u']') {
        return std::nullopt;
    }
    long long number = 0;
    for (const char16_t c : text.substr(1, text.size() - 2)) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        number = number * 10 + (c - u'0');
        if (number > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(number);
}

}  // namespace corvala
