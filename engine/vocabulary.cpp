#include "engine/vocabulary.h"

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
    Text out(text);
    for (std::size_t i = 0; i < AliasDisplayNames.size(); ++i) {
        ReplaceAll(out, AliasDisplayNames[i], AliasInternalNames[i]);
    }
    return out;
}

Text ToDisplayForms(TextView text) {
    Text out(text);
    // Every internal form starts with one of these letters; most log lines (and every separator line)
    // hold none of them and need no search for each name.
    if (text.find_first_of(u"aiEx~") == TextView::npos) {
        return out;
    }
    for (std::size_t i = 0; i < AliasInternalNames.size(); ++i) {
        ReplaceAll(out, AliasInternalNames[i], AliasDisplayNames[i]);
    }
    ReplaceAll(out, u"~", u"-");
    return out;
}

}  // namespace corvala
