#include "engine/formula_analysis.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace corvala {

namespace {

struct Candidate {
    TextView name;
    NameTable table;
    unsigned char position;
    unsigned char rank;
};
static_assert(kNameCount <= 256, "a name's rank is kept in a byte");

// The names of the three tables grouped by their first character (every name starts with an ASCII
// one): those beginning with c are candidates[first[c]] up to candidates[first[c + 1]]. Bit d of
// seconds[c] is set when a name begins with c and d, and every bit when the name c alone is one: most
// letters of a formula begin no name, which the character after them shows at once.
struct NamesByFirstChar {
    std::array<Candidate, kNameCount> candidates{};
    std::array<unsigned char, 129> first{};
    std::array<std::array<std::uint64_t, 2>, 128> seconds{};

    constexpr void SetSecond(char16_t c, char16_t d) { seconds[c][d / 64u] |= std::uint64_t{1} << (d % 64u); }
    constexpr bool HasSecond(char16_t c, char16_t d) const { return ((seconds[c][d / 64u] >> (d % 64u)) & 1u) != 0; }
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
    std::size_t rank = 0;
    const auto place = [&](const auto& table, NameTable which) {
        for (std::size_t k = 0; k < table.size(); ++k) {
            const TextView name = table[k];
            index.candidates[next[name[0]]++] = {name, which, static_cast<unsigned char>(k),
                                                 static_cast<unsigned char>(rank++)};
            if (name.size() == 1) {
                index.seconds[name[0]] = {~std::uint64_t{0}, ~std::uint64_t{0}};
            } else {
                index.SetSecond(name[0], name[1]);
            }
        }
    };
    place(OneArgFunctions, NameTable::OneArg);
    place(Conversions, NameTable::Conversion);
    place(OtherTwoArgFunctions, NameTable::OtherTwoArg);
    return index;
}();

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

// IsNameLetter for eight characters at once.
TextLanes NameLetterLanes(TextLanes units) {
    return (TextLanes((units | TextLane(0x20)) - TextLane(u'a')) < TextLane(26)) | (units == TextLane(u'%'));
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

// Calls found(candidate, i) for every name that begins at position i.
template <typename Found>
void NamesAt(TextView text, std::size_t i, Found& found) {
    const char16_t c = text[i];
    const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
    if (c >= 128 || !kNamesByFirstChar.HasSecond(c, next < 128 ? next : 0)) {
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
            found(candidate, i);
        }
    }
}

// Calls found(candidate, position) for every name of the three tables in the text, by position.
// Plain arithmetic holds no letter, and most of a formula with names is digits, blanks and operators:
// names are looked for only around the characters that may be part of one.
template <typename Found>
void ScanNames(TextView text, Found found) {
    const std::size_t size = text.size();
    std::size_t searched = 0;
    const auto searchAround = [&](std::size_t start, std::size_t end) {
        constexpr std::size_t kReach = kLongestName - 1;
        for (std::size_t i = std::max(searched, start < kReach ? 0 : start - kReach); i < end; ++i) {
            NamesAt(text, i, found);
        }
        searched = end;
    };
    std::size_t i = 0;
    for (; i + kTextLanes <= size; i += kTextLanes) {
        if (AnyLane(NameLetterLanes(LoadLanes(text.data() + i)))) {
            searchAround(i, i + kTextLanes);
        }
    }
    for (; i < size; ++i) {
        if (IsNameLetter(text[i])) {
            searchAround(i, i + 1);
        }
    }
}

// Calls counted() for each arithmetic operator that counts, until it returns false: only the first
// occurrence of each decides, all five found in one pass; one right after a capital E is an exponent
// sign.
template <typename Counted>
void VisitCountedOperators(TextView formula, Counted counted) {
    std::array<bool, ArithmeticOperators.size() + 1> seen{};
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char16_t c = formula[i];
        const unsigned char number = c < kArithmeticOperatorNumber.size() ? kArithmeticOperatorNumber[c] : 0;
        if (number == 0 || seen[number]) {
            continue;
        }
        seen[number] = true;
        if (!(i > 0 && formula[i - 1] == u'E') && !counted()) {
            return;
        }
    }
}

int CountArithmeticOperators(TextView formula) {
    int count = 0;
    VisitCountedOperators(formula, [&count] {
        ++count;
        return true;
    });
    return count;
}

bool HoldsArithmeticOperator(TextView formula) {
    bool holds = false;
    VisitCountedOperators(formula, [&holds] {
        holds = true;
        return false;
    });
    return holds;
}

}  // namespace

bool MayHoldNames(TextView text) {
    std::size_t i = 0;
    for (; i + kTextLanes <= text.size(); i += kTextLanes) {
        if (AnyLane(NameLetterLanes(LoadLanes(text.data() + i)))) {
            return true;
        }
    }
    return std::any_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), IsNameLetter);
}

FoundNames FindNames(TextView text) {
    FoundNames found;
    ScanNames(text,
              [&found](const Candidate& candidate, std::size_t) { found.Set(candidate.table, candidate.position); });
    return found;
}

std::vector<NameOccurrence> FindNameOccurrences(TextView text) {
    std::vector<NameOccurrence> occurrences;
    occurrences.reserve(text.size() / 4);
    ScanNames(text, [&occurrences](const Candidate& candidate, std::size_t position) {
        occurrences.push_back({candidate.name, position, candidate.table, candidate.rank});
    });
    return occurrences;
}

void FoundNames::Set(NameTable table, std::size_t index) {
    switch (table) {
        case NameTable::OneArg: oneArgFunctions.set(index); break;
        case NameTable::Conversion: conversions.set(index); break;
        case NameTable::OtherTwoArg: otherTwoArgFunctions.set(index); break;
    }
}

bool FoundNames::Contains(NameTable table, std::size_t index) const {
    switch (table) {
        case NameTable::OneArg: return oneArgFunctions[index];
        case NameTable::Conversion: return conversions[index];
        case NameTable::OtherTwoArg: return otherTwoArgFunctions[index];
    }
    return false;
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
    return !word.empty() && EndsTwoArgOperator(word.back()) && IsMemberOf<TwoArgOperators>(word);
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
    counts.operators = static_cast<int>(names.otherTwoArgFunctions.count()) + CountArithmeticOperators(formula);
    counts.total = counts.conversions + counts.oneArgFunctions + counts.operators;
    return counts;
}

bool HoldsOperation(TextView formula) { return HoldsArithmeticOperator(formula) || !FindNames(formula).none(); }

}  // namespace corvala
