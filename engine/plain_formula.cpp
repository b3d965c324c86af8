// The token path of the formula engine. Most texts the engine evaluates, once their brackets are
// resolved, are plain formulas ("(33 - [2] sqrt * 8 pow 2)"). Rewriting such a text searches it, splits
// it and rewrites it once per name; on its tokens each name takes its neighbours, as the rewrite would
// take the texts beside it, and the steps, values and LB2 lines come out the same.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/formula_engine.h"
#include "engine/literals.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

// A word that the token path reads as a name of a priority class, or as a named value (class 0).
struct KnownWord {
    TextView word;
    std::int8_t priorityClass;
};

constexpr std::array<std::pair<std::span<const TextView>, std::int8_t>, 5> kClassTables{{
    {OneArgFunctions, 1},
    {Conversions, 1},
    {MulDivOperators, 2},
    {AddSubOperators, 3},
    {OtherTwoArgFunctions, 4},
}};

// Whether no name occurs in word but word itself, as a whole. The rewrite finds a name wherever it
// occurs, also inside another word; where every word holds no name but itself, each name occurs
// exactly at its own token.
bool HoldsOnlyItself(TextView word) {
    for (const auto& [names, priorityClass] : kClassTables) {
        for (const TextView name : names) {
            for (std::size_t at = word.find(name); at != TextView::npos; at = word.find(name, at + 1)) {
                if (at != 0 || name.size() != word.size()) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Every name and named-value token that holds only itself, by first character. A word that two
// classes share is left out.
class KnownWords {
public:
    KnownWords() {
        std::vector<KnownWord> known;
        for (const auto& [names, priorityClass] : kClassTables) {
            for (const TextView name : names) {
                known.push_back({name, priorityClass});
            }
        }
        for (const TextView token : NamedValueTokens) {
            known.push_back({token, 0});
        }
        std::sort(known.begin(), known.end(), [](const KnownWord& a, const KnownWord& b) { return a.word < b.word; });
        for (std::size_t k = 0; k < known.size(); ++k) {
            const bool shared = (k > 0 && known[k - 1].word == known[k].word) ||
                                (k + 1 < known.size() && known[k + 1].word == known[k].word);
            if (!shared && HoldsOnlyItself(known[k].word) && known[k].word[0] < kFirstCharacters) {
                words_.push_back(known[k]);
            }
        }
        // Sorted by word, so by first character: each character's words stand together.
        for (std::size_t k = words_.size(); k-- > 0;) {
            Bucket& bucket = buckets_[words_[k].word[0]];
            bucket.first = k;
            ++bucket.count;
        }
    }

    const KnownWord* Find(TextView word) const {
        if (word.empty() || word[0] >= kFirstCharacters) {
            return nullptr;
        }
        const Bucket& bucket = buckets_[word[0]];
        for (std::size_t k = bucket.first; k < bucket.first + bucket.count; ++k) {
            if (words_[k].word == word) {
                return &words_[k];
            }
        }
        return nullptr;
    }

private:
    // Every name begins with an ASCII character.
    static constexpr char16_t kFirstCharacters = 128;
    struct Bucket {
        std::size_t first = 0;
        std::size_t count = 0;
    };
    std::vector<KnownWord> words_;
    std::array<Bucket, kFirstCharacters> buckets_{};
};

const KnownWord* FindKnownWord(TextView word) {
    static const KnownWords words;
    return words.Find(word);
}

// The name of the one-character operator c of class 2 or 3 and its class; class 0 for any other
// character.
KnownWord OperatorOf(char16_t c) {
    switch (c) {
        case u'*': return {MulDivOperators[0], 2};
        case u':': return {MulDivOperators[1], 2};
        case u'/': return {MulDivOperators[2], 2};
        case u'+': return {AddSubOperators[0], 3};
        case u'-': return {AddSubOperators[1], 3};
        default: return {TextView(), 0};
    }
}

// The operand as a step takes it; a value made in this evaluation is named by its placeholder,
// written into name.
Operand Taken(const PlainToken& token, std::optional<Placeholder>& name) {
    if (token.made == 0) {
        return {token.placeholder ? OperandKind::ValueRef : OperandKind::Literal, token.placeholder, token.value,
                token.text};
    }
    name.emplace(token.made);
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
    if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
        text = text.substr(1, text.size() - 2);
    }
    unsigned classes = 0;
    bool operandNext = true;
    for (std::size_t start = 0;;) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u' ') {
            ++end;
        }
        const TextView word = text.substr(start, end - start);
        PlainToken& token = tokens.emplace_back();
        if (operandNext) {
            std::size_t signs = 0;
            while (signs < word.size() && word[signs] == u'~') {
                ++signs;
            }
            // A word with a bracket anywhere else reads neither as a number nor as a value.
            token.placeholder = signs < word.size() && word[signs] == u'[';
            std::optional<double> value = token.placeholder ? PlaceholderValue(word) : PlainDecimalValue(word);
            if (!value && !token.placeholder) {
                const KnownWord* known = FindKnownWord(word);
                if (known != nullptr && known->priorityClass == 0) {
                    value = NamedValue(word, host_);
                }
            }
            if (!value || *value == NoValue) {
                return std::nullopt;
            }
            token.value = *value;
            token.text = word;
            operandNext = false;
        } else {
            const KnownWord name = word.size() == 1 ? OperatorOf(word[0]) : KnownWord{TextView(), 0};
            const KnownWord* known = name.priorityClass != 0 ? &name : FindKnownWord(word);
            if (known == nullptr || known->priorityClass == 0) {
                return std::nullopt;
            }
            token.text = known->word;
            token.priorityClass = known->priorityClass;
            classes |= 1U << known->priorityClass;
            operandNext = known->priorityClass != 1;
        }
        if (end == text.size()) {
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
            const TextView name = tokens[i].text;
            PlainToken& left = tokens[kept - 1];
            std::optional<Placeholder> leftName;
            if (priorityClass == 1) {
                left.value = OneArgValue(Taken(left, leftName), name);
            } else {
                std::optional<Placeholder> rightName;
                left.value = TwoArgValue(Taken(left, leftName), name, Taken(tokens[++i], rightName));
                lastPriorityClass_ = priorityClass;
            }
            left.made = valueIndex_;
        }
        tokens.resize(kept);
    }
    if (tokens.front().made == 0) {
        room_.rewritten.Assign(text);
        return true;
    }
    // What rewriting leaves: the last value, in the brackets the text had.
    const bool bracketed = text.front() == u'(';
    room_.line.clear();
    room_.line.append(bracketed ? u"(" : u"");
    room_.line += Placeholder(tokens.front().made);
    room_.line.append(bracketed ? u")" : u"");
    room_.rewritten.Assign(room_.line);
    return true;
}

}  // namespace corvala
