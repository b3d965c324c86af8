#include "engine/formula_analysis.h"

#include <array>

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

}  // namespace

FoundNames FindNames(TextView text) {
    FoundNames found;
    const char16_t* const data = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = data[i];
        if (c >= 128) {
            continue;
        }
        const TextView rest = text.substr(i);
        for (std::size_t k = kNamesByFirstChar.first[c]; k < kNamesByFirstChar.first[c + 1u]; ++k) {
            const Candidate& candidate = kNamesByFirstChar.candidates[k];
            if (rest.starts_with(candidate.name)) {
                Mark(found, candidate);
            }
        }
    }
    return found;
}

Text TrailingOperatorClass(TextView formula) {
    const TextView stripped = TrimRight(formula);
    if (!Contains(stripped, u' ')) {
        return u"";
    }
    const Text word = LastWord(stripped);
    if (word == u"*" || word == u"/" || word == u":") {
        return u"2";
    }
    if (word == u"+" || word == u"-") {
        return u"3";
    }
    if (IsMemberOf(TwoArgOperators, word)) {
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
