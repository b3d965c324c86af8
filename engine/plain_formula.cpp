// The token path of the formula engine. Most texts the engine evaluates, once their brackets are
// resolved, are plain formulas ("(33 - [2] sqrt * 8 pow 2)"). Rewriting such a text searches it, splits
// it and rewrites it once per name; on its tokens each name takes its neighbours, as the rewrite would
// take the texts beside it, and the steps, values and LB2 lines come out the same.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/first_character_index.h"
#include "engine/formula_engine.h"
#include "engine/literals.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

// A word that the token path reads as a name of a priority class, or as a named value (class 0).
struct KnownWord {
    TextView name;
    std::int8_t priorityClass;
};

constexpr std::array<std::pair<std::span<const TextView>, std::int8_t>, 6> kWordTables{{
    {OneArgFunctions, 1},
    {Conversions, 1},
    {MulDivOperators, 2},
    {AddSubOperators, 3},
    {OtherTwoArgFunctions, 4},
    {NamedValueTokens, 0},
}};

// Whether no name occurs in word but word itself, as a whole, and no other class has that name. The
// rewrite finds a name wherever it occurs, also inside another word; where every word holds no name
// but itself, each name occurs exactly at its own token.
constexpr bool StandsAlone(TextView word) {
    int exact = 0;
    for (const auto& [names, priorityClass] : kWordTables) {
        for (const TextView name : names) {
            for (std::size_t at = word.find(name); at != TextView::npos; at = word.find(name, at + 1)) {
                if (at != 0 || name.size() != word.size()) {
                    // A named value may hold another named value; only the names of the classes count.
                    if (priorityClass != 0) {
                        return false;
                    }
                } else {
                    ++exact;
                }
            }
        }
    }
    return exact == 1;
}

constexpr std::size_t kStandingWords = [] {
    std::size_t count = 0;
    for (const auto& [names, priorityClass] : kWordTables) {
        for (const TextView name : names) {
            count += StandsAlone(name) ? 1 : 0;
        }
    }
    return count;
}();

// Every name and named-value token that stands alone.
constexpr auto kKnownWords = [] {
    std::array<KnownWord, kStandingWords> words{};
    std::size_t next = 0;
    for (const auto& [names, priorityClass] : kWordTables) {
        for (const TextView name : names) {
            if (StandsAlone(name)) {
                words[next++] = {name, priorityClass};
            }
        }
    }
    return words;
}();

constexpr FirstCharacterIndex<kKnownWords> kKnownWordIndex;

// The operand as a step takes it from the formula text; a value made in this evaluation is named by
// its placeholder, written into name.
Operand Taken(const PlainToken& token, TextView text, std::optional<Placeholder>& name) {
    if (!token.made()) {
        return {token.placeholder ? OperandKind::ValueRef : OperandKind::Literal, token.placeholder, token.value,
                token.WordIn(text)};
    }
    name.emplace(static_cast<std::int32_t>(token.startOrMade));
    return {OperandKind::ValueRef, true, token.value, *name};
}

}  // namespace

// A plain formula is an operand, then any number of one-argument names after it, then any number of
// two-argument names each followed by an operand and its one-argument names, with single blanks between
// and the whole in one pair of brackets or none. So every name has its operands beside it when its class
// comes, and every step rewrites. An operand is what rewriting reads without reporting anything, and
// whose text ends at the blanks and brackets around it: a plain decimal, a known placeholder after its
// signs, or a named value that has a value.
std::optional<unsigned> FormulaEngine::ReadPlainFormula(TextView text) {
    std::vector<PlainToken>& tokens = room_.tokens;
    tokens.clear();
    // A token holds its word's start in 32 bits; a longer text is left to the rewriting path.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    // The words are counted from the text as given, brackets and all, which the steps take them from.
    std::size_t first = 0;
    std::size_t last = text.size();
    if (last >= 2 && text.front() == u'(' && text.back() == u')') {
        first = 1;
        --last;
    }
    // Single blanks between the words allow at most one word per two characters: room for all of them
    // at once, as a long formula would otherwise be copied at every doubling.
    tokens.reserve((last - first) / 2 + 1);
    unsigned classes = 0;
    bool operandNext = true;
    for (std::size_t start = first;;) {
        std::size_t end = start;
        while (end < last && text[end] != u' ') {
            ++end;
        }
        const TextView word(text.data() + start, end - start);
        if (word.size() > PlainToken::kLongestWord) {
            return std::nullopt;
        }
        const auto at = static_cast<std::uint32_t>(start);
        const auto length = static_cast<std::uint16_t>(word.size());
        if (operandNext) {
            std::size_t signs = 0;
            while (signs < word.size() && word[signs] == u'~') {
                ++signs;
            }
            // A word with a bracket anywhere else reads neither as a number nor as a value.
            const bool placeholder = signs < word.size() && word[signs] == u'[';
            std::optional<double> value = placeholder ? PlaceholderValue(word) : PlainDecimalValue(word);
            if (!value && !placeholder) {
                const KnownWord* known = kKnownWordIndex.Find(word);
                if (known != nullptr && known->priorityClass == 0) {
                    value = NamedValue(word, host_);
                }
            }
            if (!value || *value == NoValue) {
                return std::nullopt;
            }
            tokens.push_back({*value, at, length, 0, placeholder});
            operandNext = false;
        } else {
            const KnownWord* known = kKnownWordIndex.Find(word);
            if (known == nullptr || known->priorityClass == 0) {
                return std::nullopt;
            }
            tokens.push_back({0.0, at, length, known->priorityClass, false});
            classes |= 1U << known->priorityClass;
            operandNext = known->priorityClass != 1;
        }
        if (end == last) {
            // The text ends with an operand or a one-argument name.
            return operandNext ? std::nullopt : std::optional<unsigned>(classes);
        }
        start = end + 1;
    }
}

// Class by class, each name in the order of its position takes the operand before it, which an earlier
// step of the class may have made, and for two arguments the one after it, as the rewrite of the first
// occurrence of the name would.
bool FormulaEngine::EvaluatePlainFormula(TextView text) {
    const std::optional<unsigned> classes = ReadPlainFormula(text);
    if (!classes) {
        return false;
    }
    std::vector<PlainToken>& tokens = room_.tokens;
    for (const int priorityClass : {1, 2, 3, 4}) {
        if ((*classes & (1U << priorityClass)) == 0) {
            continue;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].priorityClass != priorityClass) {
                tokens[kept++] = tokens[i];
                continue;
            }
            const TextView name = tokens[i].WordIn(text);
            PlainToken& left = tokens[kept - 1];
            std::optional<Placeholder> leftName;
            if (priorityClass == 1) {
                left.value = OneArgValue(Taken(left, text, leftName), name);
            } else {
                std::optional<Placeholder> rightName;
                left.value = TwoArgValue(Taken(left, text, leftName), name, Taken(tokens[++i], text, rightName));
                lastPriorityClass_ = priorityClass;
            }
            left.startOrMade = static_cast<std::uint32_t>(valueIndex_);
            left.length = 0;
        }
        tokens.resize(kept);
    }
    return true;
}

}  // namespace corvala
