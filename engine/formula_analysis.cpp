#include "engine/formula_analysis.h"

#include <algorithm>
#include <array>

namespace corvala {

namespace {

struct Candidate {
    TextView name;
    NameTable table;
    unsigned char position;
    unsigned char rank;
};
static_assert(kNameCount <= 256, "a name's rank is kept in a byte");

// The names of the three tables in NameTable order, each with its rank.
constexpr std::array<Candidate, kNameCount> kCandidates = [] {
    std::array<Candidate, kNameCount> candidates{};
    std::size_t rank = 0;
    const auto place = [&](const auto& table, NameTable which) {
        for (std::size_t k = 0; k < table.size(); ++k) {
            candidates[rank] = {table[k], which, static_cast<unsigned char>(k), static_cast<unsigned char>(rank)};
            ++rank;
        }
    };
    place(OneArgFunctions, NameTable::OneArg);
    place(Conversions, NameTable::Conversion);
    place(OtherTwoArgFunctions, NameTable::OtherTwoArg);
    return candidates;
}();

// The characters the names are made of, each with a number from 1 on; 0 for every other character.
// Every name is ASCII (checked below).
constexpr std::array<unsigned char, 128> kNameCharacterNumber = [] {
    std::array<bool, 128> used{};
    for (const Candidate& candidate : kCandidates) {
        for (const char16_t c : candidate.name) {
            used[c] = true;
        }
    }
    std::array<unsigned char, 128> numbers{};
    unsigned char next = 1;
    for (std::size_t c = 0; c < used.size(); ++c) {
        numbers[c] = used[c] ? next++ : 0;
    }
    return numbers;
}();

constexpr std::size_t kNameCharacterCount =
    1 + static_cast<std::size_t>(*std::max_element(kNameCharacterNumber.begin(), kNameCharacterNumber.end()));

// The beginnings of names, the empty one included: the states of the automaton below.
constexpr std::size_t kNameStateCount = [] {
    std::size_t count = 1;
    for (std::size_t k = 0; k < kCandidates.size(); ++k) {
        for (std::size_t length = 1; length <= kCandidates[k].name.size(); ++length) {
            const TextView prefix = kCandidates[k].name.substr(0, length);
            bool seen = false;
            for (std::size_t j = 0; j < k && !seen; ++j) {
                seen = kCandidates[j].name.starts_with(prefix);
            }
            count += seen ? 0 : 1;
        }
    }
    return count;
}();
static_assert(kNameStateCount <= 256, "a state is kept in a byte");

// All names at once (Aho and Corasick): the state after a character is the longest end of the text
// so far that begins some name. The names that end at a character are those of its state and of the
// states its chain of shorter ones leads to, so the text is read once, a character at a time.
struct NameAutomaton {
    std::array<std::array<unsigned char, kNameCharacterCount>, kNameStateCount> next{};
    // 1 + the rank of the name that is the whole beginning of a state, 0 when it is no name.
    std::array<unsigned char, kNameStateCount> name{};
    // The state itself when it is a name, else the longest shorter end of it that is one; 0 for none.
    std::array<unsigned char, kNameStateCount> firstName{};
    // The longest shorter end of a state that is a name; 0 for none.
    std::array<unsigned char, kNameStateCount> shorterName{};
};

constexpr NameAutomaton kNameAutomaton = [] {
    NameAutomaton automaton;
    std::size_t states = 1;
    for (const Candidate& candidate : kCandidates) {
        std::size_t state = 0;
        for (const char16_t c : candidate.name) {
            unsigned char& to = automaton.next[state][kNameCharacterNumber[c]];
            if (to == 0) {
                to = static_cast<unsigned char>(states++);
            }
            state = to;
        }
        automaton.name[state] = static_cast<unsigned char>(candidate.rank + 1);
    }
    // Breadth first, so that a state's shorter end is complete before the state: where a beginning
    // cannot go on with a character, the state goes where its longest shorter end goes.
    std::array<unsigned char, kNameStateCount> shorter{};
    std::array<unsigned char, kNameStateCount> queue{};
    std::size_t head = 0;
    std::size_t tail = 0;
    for (std::size_t c = 1; c < kNameCharacterCount; ++c) {
        if (automaton.next[0][c] != 0) {
            queue[tail++] = automaton.next[0][c];
        }
    }
    while (head < tail) {
        const unsigned char state = queue[head++];
        const unsigned char end = shorter[state];
        automaton.shorterName[state] = automaton.firstName[end];
        automaton.firstName[state] = automaton.name[state] != 0 ? state : automaton.shorterName[state];
        for (std::size_t c = 1; c < kNameCharacterCount; ++c) {
            unsigned char& to = automaton.next[state][c];
            if (to != 0) {
                shorter[to] = automaton.next[end][c];
                queue[tail++] = to;
            } else {
                to = automaton.next[end][c];
            }
        }
    }
    return automaton;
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
    for (const Candidate& candidate : kCandidates) {
        longest = std::max(longest, candidate.name.size());
    }
    return longest;
}();

static_assert(std::all_of(kCandidates.begin(), kCandidates.end(), [](const Candidate& candidate) {
    return std::any_of(candidate.name.begin(), candidate.name.end(), IsNameLetter) &&
           std::all_of(candidate.name.begin(), candidate.name.end(), [](char16_t c) { return c > 0 && c < 128; });
}));

// Calls found(candidate, position) for every name of the three tables in the text, in the order in
// which they end. Plain arithmetic holds no letter, and most of a formula with names is digits,
// blanks and operators: the text is read only as far around its letters as a name reaches.
template <typename Found>
void ScanNames(TextView text, Found found) {
    constexpr std::size_t kReach = kLongestName - 1;
    std::size_t read = 0;
    std::size_t state = 0;
    const auto readAround = [&](std::size_t start, std::size_t end) {
        // After a stretch that was not read, no name has begun yet.
        std::size_t at = start < kReach ? 0 : start - kReach;
        if (at > read) {
            state = 0;
        } else {
            at = read;
        }
        read = std::min(text.size(), end + kReach);
        for (; at < read; ++at) {
            const char16_t c = text[at];
            state = kNameAutomaton.next[state][c < kNameCharacterNumber.size() ? kNameCharacterNumber[c] : 0];
            for (std::size_t ending = kNameAutomaton.firstName[state]; ending != 0;
                 ending = kNameAutomaton.shorterName[ending]) {
                const Candidate& candidate = kCandidates[kNameAutomaton.name[ending] - 1u];
                found(candidate, at + 1 - candidate.name.size());
            }
        }
    };
    std::size_t i = 0;
    for (; i + kTextLanes <= text.size(); i += kTextLanes) {
        if (AnyLane(NameLetterLanes(LoadLanes(text.data() + i)))) {
            readAround(i, i + kTextLanes);
        }
    }
    for (; i < text.size(); ++i) {
        if (IsNameLetter(text[i])) {
            readAround(i, i + 1);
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

void FindNameOccurrences(TextView text, std::vector<NameOccurrence>& occurrences) {
    occurrences.clear();
    occurrences.reserve(text.size() / 4);
    ScanNames(text, [&occurrences](const Candidate& candidate, std::size_t position) {
        occurrences.push_back({candidate.name, position, candidate.table, candidate.rank});
    });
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
