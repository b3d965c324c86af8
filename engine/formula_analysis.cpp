#include "engine/formula_analysis.h"

#include <algorithm>

#include "engine/vocabulary.h"

namespace corvala {

namespace {

// How many names of the table occur in the formula.
int CountPresent(TextView formula, const NameIndex& index) {
    const std::vector<bool> present = NamesPresent(formula, index);
    return static_cast<int>(std::count(present.begin(), present.end(), true));
}

}  // namespace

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
    static const NameIndex conversions(Conversions);
    static const NameIndex oneArgFunctions(OneArgFunctions);
    static const NameIndex otherTwoArgFunctions(OtherTwoArgFunctions);
    OperationCounts counts;
    counts.conversions = CountPresent(formula, conversions);
    counts.oneArgFunctions = CountPresent(formula, oneArgFunctions);
    counts.operators = CountPresent(formula, otherTwoArgFunctions);
    for (TextView op : ArithmeticOperators) {
        const std::size_t first = formula.find(op);
        if (first != TextView::npos && !(first > 0 && formula[first - 1] == u'E')) {
            ++counts.operators;
        }
    }
    counts.total = counts.conversions + counts.oneArgFunctions + counts.operators;
    return counts;
}

}  // namespace corvala
