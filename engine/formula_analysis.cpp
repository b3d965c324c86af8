#include "engine/formula_analysis.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace corvala {

namespace {

enum class NameTable : unsigned char { OneArgFunctions, Conversions, OtherTwoArgFunctions };

struct Candidate {
    TextView name;
    NameTable table;
    unsigned char position;
};

constexpr std::size_t kNameCount = OneArgFunctions.size() + Conversions.size() + OtherTwoArgFunctions.size();

// The names of the three tables grouped by their first character (every name starts with an ASCII
// one): those beginning with c are candidates[first[c]] up to candidates[first[c + 1]].
struct NamesByFirstChar {
    std::array<Candidate, kNameCount> candidates{};
    std::array<unsigned char, 129> first{};
};

constexpr NamesByFirstChar kNamesByFirstChar = [] {
    NamesByFirstChar index;
    std::array<unsigned char, 129> next{};
    const auto count = [&](const auto& table) {
        for (TextView name : table) {
            ++index.first[name[0] + 1u];
        }
    };
    count(OneArgFunctions);
    count(Conversions);
    count(OtherTwoArgFunctions);
    for (std::size_t c = 1; c < index.first.size(); ++c) {
        index.first[c] = static_cast<unsigned char>(index.first[c] + index.first[c - 1]);
    }
    next = index.first;
    const auto place = [&](const auto& table, NameTable which) {
        for (std::size_t k = 0; k < table.size(); ++k) {
            index.candidates[next[table[k][0]]++] = {table[k], which, static_cast<unsigned char>(k)};
        }
    };
    place(OneArgFunctions, NameTable::OneArgFunctions);
    place(Conversions, NameTable::Conversions);
    place(OtherTwoArgFunctions, NameTable::OtherTwoArgFunctions);
    return index;
}();

void Mark(FoundNames& found, const Candidate& candidate) {
    switch (candidate.table) {
        case NameTable::OneArgFunctions: found.oneArgFunctions.set(candidate.position); break;
        case NameTable::Conversions: found.conversions.set(candidate.position); break;
        case NameTable::OtherTwoArgFunctions: found.otherTwoArgFunctions.set(candidate.position); break;
    }
}

// 1 + the position in ArithmeticOperators of every operator character, 0 for every other character.
constexpr std::array<unsigned char, 128> kArithmeticOperatorNumber = [] {
    std::array<unsigned char, 128> numbers{};
    for (std::size_t k = 0; k < ArithmeticOperators.size(); ++k) {
        numbers[ArithmeticOperators[k][0]] = static_cast<unsigned char>(k + 1);
    }
    return numbers;
}();

// Every name holds an ASCII letter or a percent sign (checked below for the tables).
constexpr bool IsNameLetter(char16_t c) { return static_cast<char16_t>((c | 0x20) - u'a') < 26 || c == u'%'; }

// Four characters, one in each 16-bit lane of a word, are tested at once: a lane at 0x40 or above
// (every letter, and the sign marker) or one that equals the percent sign, found by the usual test
// for a lane of zero, may hold a name letter.
constexpr std::size_t kWordChars = sizeof(std::uint64_t) / sizeof(char16_t);
constexpr std::uint64_t kLanes = 0x0001'0001'0001'0001;

bool MayHoldNameLetter(std::uint64_t word) {
    const std::uint64_t percent = word ^ (kLanes * u'%');
    return (word & (kLanes * 0xFFC0)) != 0 || ((percent - kLanes) & ~percent & (kLanes * 0x8000)) != 0;
}

constexpr std::size_t kLongestName = [] {
    std::size_t longest = 0;
    for (const Candidate& candidate : kNamesByFirstChar.candidates) {
        longest = std::max(longest, candidate.name.size());
    }
    return longest;
}();

static_assert(std::all_of(kNamesByFirstChar.candidates.begin(), kNamesByFirstChar.candidates.end(),
                          [](const Candidate& candidate) {
                              return std::any_of(candidate.name.begin(), candidate.name.end(), IsNameLetter);
                          }));

// Marks every name that begins at position i.
void MarkNamesAt(FoundNames& found, TextView text, std::size_t i) {
    const char16_t c = text[i];
    if (c >= 128) {
        return;
    }
    for (std::size_t k = kNamesByFirstChar.first[c]; k < kNamesByFirstChar.first[c + 1u]; ++k) {
        const Candidate& candidate = kNamesByFirstChar.candidates[k];
        const TextView name = candidate.name;
        // The first character matches already; names are a few characters long.
        std::size_t same = 1;
        while (same < name.size() && i + same < text.size() && text[i + same] == name[same]) {
            ++same;
        }
        if (same == name.size()) {
            Mark(found, candidate);
        }
    }
}

}  // namespace

FoundNames FindNames(TextView text) {
    // Plain arithmetic holds no letter, and most of a formula with names is digits, blanks and
    // operators: names are looked for only around the characters that may be part of one.
    FoundNames found;
    const std::size_t size = text.size();
    std::size_t searched = 0;
    const auto searchAround = [&](std::size_t start, std::size_t end) {
        constexpr std::size_t kReach = kLongestName - 1;
        for (std::size_t i = std::max(searched, start < kReach ? 0 : start - kReach); i < end; ++i) {
            MarkNamesAt(found, text, i);
        }
        searched = end;
    };
    std::size_t i = 0;
    for (; i + kWordChars <= size; i += kWordChars) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (MayHoldNameLetter(word)) {
            searchAround(i, i + kWordChars);
        }
    }
    for (; i < size; ++i) {
        if (IsNameLetter(text[i])) {
            searchAround(i, i + 1);
        }
    }
    return found;
}

bool EndsTwoArgOperator(char16_t c) {
    static constexpr std::array<bool, 128> lastCharacters = [] {
        std::array<bool, 128> characters{};
        for (TextView op : TwoArgOperators) {
            characters[op.back()] = true;
        }
        return characters;
    }();
    return c < lastCharacters.size() && lastCharacters[c];
}

bool IsTwoArgOperator(TextView word) {
    return !word.empty() && EndsTwoArgOperator(word.back()) && IsMemberOf(TwoArgOperators, word);
}

Text TrailingOperatorClass(TextView formula) {
    // The last word as LastWord finds it, looked at where it stands rather than copied.
    const TextView stripped = TrimRight(formula);
    const std::size_t blank = stripped.rfind(u' ');
    if (blank == TextView::npos) {
        return u"";
    }
    const TextView word = Trim(stripped.substr(blank + 1));
    if (word == u"*" || word == u"/" || word == u":") {
        return u"2";
    }
    if (word == u"+" || word == u"-") {
        return u"3";
    }
    if (IsTwoArgOperator(word)) {
        return u"4";
    }
    return u"";
}

OperationCounts CountOperations(TextView formula) {
    const FoundNames names = FindNames(formula);
    OperationCounts counts;
    counts.conversions = static_cast<int>(names.conversions.count());
    counts.oneArgFunctions = static_cast<int>(names.oneArgFunctions.count());
    counts.operators = static_cast<int>(names.otherTwoArgFunctions.count());
    // Only the first occurrence of each arithmetic operator decides, all five found in one pass.
    std::array<bool, ArithmeticOperators.size() + 1> seen{};
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char16_t c = formula[i];
        const unsigned char number = c < kArithmeticOperatorNumber.size() ? kArithmeticOperatorNumber[c] : 0;
        if (number == 0 || seen[number]) {
            continue;
        }
        seen[number] = true;
        if (!(i > 0 && formula[i - 1] == u'E')) {
            ++counts.operators;
        }
    }
    counts.total = counts.conversions + counts.oneArgFunctions + counts.operators;
    return counts;
}

}  // namespace corvala
