#include "engine/vocabulary.h"

#include <algorithm>
#include <bitset>

namespace corvala {

namespace {

struct ValidCharSet {
    Text chars;
    // Every valid character is ASCII, so membership is one bit per code unit below 128.
    std::bitset<128> ascii;

    ValidCharSet() {
        chars.append(OperandChars);
        chars.append(u"-()");
        for (TextView name : TwoArgOperators) {
            chars.append(name);
        }
        for (TextView name : OneArgFunctions) {
            chars.append(name);
        }
        for (TextView name : Conversions) {
            chars.append(name);
        }
        for (char16_t c : chars) {
            ascii.set(c);
        }
    }
};

const ValidCharSet& TheValidCharSet() {
    static const ValidCharSet set;
    return set;
}

}  // namespace

NameIndex::NameIndex(std::span<const TextView> names) : names_(names) {
    for (std::size_t k = 0; k < names_.size(); ++k) {
        byFirstChar_[names_[k][0]].push_back(k);
    }
}

const std::vector<std::size_t>& NameIndex::StartingWith(char16_t c) const { return c < 128 ? byFirstChar_[c] : none_; }

std::vector<bool> NamesPresent(TextView text, const NameIndex& index) {
    std::vector<bool> present(index.names().size(), false);
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (std::size_t k : index.StartingWith(text[i])) {
            if (!present[k] && text.substr(i).starts_with(index.names()[k])) {
                present[k] = true;
            }
        }
    }
    return present;
}

const Text& ValidChars() { return TheValidCharSet().chars; }

bool IsValidChar(char16_t c) { return c < 128 && TheValidCharSet().ascii.test(c); }

int PriorityClass(TextView name) {
    if (IsMemberOf(OneArgFunctions, name) || IsMemberOf(Conversions, name)) {
        return 1;
    }
    if (IsMemberOf(MulDivOperators, name)) {
        return 2;
    }
    if (IsMemberOf(AddSubOperators, name)) {
        return 3;
    }
    if (IsMemberOf(OtherTwoArgFunctions, name)) {
        return 4;
    }
    return 0;
}

Text ToInternalForms(TextView text) {
    // One pass, as every read of the input field passes here: no display form overlaps another (none
    // ends in a letter that one begins with) and no internal form can complete one next to it, so
    // replacing each where it stands equals replacing the names one after the other.
    static constexpr std::array<bool, 128> firstLetters = [] {
        std::array<bool, 128> letters{};
        for (TextView name : AliasDisplayNames) {
            letters[name[0]] = true;
        }
        return letters;
    }();
    Text out;
    out.reserve(text.size());
    std::size_t copied = 0;
    const char16_t* const data = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (data[i] >= firstLetters.size() || !firstLetters[data[i]]) {
            continue;
        }
        const TextView rest = text.substr(i);
        const auto alias = std::find_if(AliasDisplayNames.begin(), AliasDisplayNames.end(),
                                        [rest](TextView name) { return rest.starts_with(name); });
        if (alias == AliasDisplayNames.end()) {
            continue;
        }
        out.append(text.substr(copied, i - copied));
        out.append(AliasInternalNames[static_cast<std::size_t>(alias - AliasDisplayNames.begin())]);
        copied = i + alias->size();
        i = copied - 1;
    }
    out.append(text.substr(copied));
    return out;
}

void AppendDisplayForms(TextView text, Text& out) {
    // One pass over the text, as every LB2 line passes here: no internal name overlaps another or
    // arises next to a display form, so replacing each where it stands equals replacing the names
    // one after the other. Blocks without an early exit, which the compiler turns into vector
    // instructions, skip the stretches where no replacement can start (the dashes of a separator);
    // the first two letters of the internal forms rule out nearly every other place quickly.
    static constexpr std::array<char16_t, 5> starts = {u'~', u'a', u'i', u'E', u'x'};
    static_assert(std::all_of(AliasInternalNames.begin(), AliasInternalNames.end(), [](TextView name) {
        return std::find(starts.begin(), starts.end(), name[0]) != starts.end();
    }));
    static constexpr std::array<bool, 128> secondLetters = [] {
        std::array<bool, 128> letters{};
        for (TextView name : AliasInternalNames) {
            letters[name[1]] = true;
        }
        return letters;
    }();
    constexpr std::size_t kBlock = 32;
    const char16_t* const data = text.data();
    const std::size_t size = text.size();
    std::size_t copied = 0;
    std::size_t i = 0;
    while (i < size) {
        if (i + kBlock <= size) {
            unsigned found = 0;
            for (std::size_t j = i; j < i + kBlock; ++j) {
                for (const char16_t start : starts) {
                    found |= static_cast<unsigned>(data[j] == start);
                }
            }
            if (found == 0) {
                i += kBlock;
                continue;
            }
        }
        for (const std::size_t blockEnd = std::min(i + kBlock, size); i < blockEnd; ++i) {
            const char16_t c = data[i];
            if (std::find(starts.begin(), starts.end(), c) == starts.end()) {
                continue;
            }
            if (c != u'~' && !(i + 1 < size && data[i + 1] < secondLetters.size() && secondLetters[data[i + 1]])) {
                continue;
            }
            TextView display = u"-";
            std::size_t length = 1;
            if (c != u'~') {
                const auto alias = std::find_if(AliasInternalNames.begin(), AliasInternalNames.end(),
                                                [&](TextView name) { return text.substr(i).starts_with(name); });
                if (alias == AliasInternalNames.end()) {
                    continue;
                }
                const auto k = static_cast<std::size_t>(alias - AliasInternalNames.begin());
                display = AliasDisplayNames[k];
                length = alias->size();
            }
            out.append(text.substr(copied, i - copied));
            out.append(display);
            copied = i + length;
            i = copied - 1;
        }
    }
    out.append(text.substr(copied));
}

Text ToDisplayForms(TextView text) {
    Text out;
    out.reserve(text.size());
    AppendDisplayForms(text, out);
    return out;
}

}  // namespace corvala
