#include "input/name_form_conversion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/vocabulary.h"
#include "input/storage_handover.h"

namespace corvala {

namespace {

// The characters of every name in either form: the conversions replace nothing but these names.
constexpr std::array<bool, 128> kNameCharacters = [] {
    std::array<bool, 128> characters{};
    for (TextView name : AliasDisplayNames) {
        for (char16_t c : name) {
            characters[c] = true;
        }
    }
    for (TextView name : AliasInternalNames) {
        for (char16_t c : name) {
            characters[c] = true;
        }
    }
    return characters;
}();

bool SplitsNames(char16_t c) { return c < kNameCharacters.size() && !kNameCharacters[c]; }

std::size_t CommonPrefixLength(TextView a, TextView b) {
    // Blocks through memcmp first, as the texts can be long and are mostly equal; then a word of
    // four characters at a time, as most formulas are shorter than a block.
    constexpr std::size_t kBlock = 256;
    constexpr std::size_t kWord = sizeof(std::uint64_t) / sizeof(char16_t);
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t same = 0;
    while (same + kBlock <= shorter && std::memcmp(a.data() + same, b.data() + same, kBlock * sizeof(char16_t)) == 0) {
        same += kBlock;
    }
    for (; same + kWord <= shorter; same += kWord) {
        std::uint64_t wordA = 0;
        std::uint64_t wordB = 0;
        std::memcpy(&wordA, a.data() + same, sizeof wordA);
        std::memcpy(&wordB, b.data() + same, sizeof wordB);
        if (wordA != wordB) {
            break;
        }
    }
    while (same < shorter && a[same] == b[same]) {
        ++same;
    }
    return same;
}

}  // namespace

void NameFormConversion::TakeStorageFrom(NameFormConversion& old) {
    TakeEmptiedStorage(from_, old.from_);
    TakeEmptiedStorage(to_, old.to_);
}

const Text& NameFormConversion::Convert(TextView text) {
    const std::size_t same = valid_ ? CommonPrefixLength(from_, text) : 0;
    if (valid_ && same == from_.size() && same == text.size()) {
        return to_;
    }
    std::size_t split = same;
    while (split > 0 && !SplitsNames(text[split - 1])) {
        --split;
    }
    // Converted again in place: to_ keeps its storage.
    to_.resize(split);
    conversion_(text.substr(split), to_);
    from_.resize(same);
    from_.append(text.substr(same));
    valid_ = true;
    return to_;
}

}  // namespace corvala
