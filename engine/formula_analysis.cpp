#include "engine/formula_analysis.h"

#include "engine/vocabulary.h"

namespace corvala {

namespace {

template <std::size_t N>
int CountPresent(TextView formula, const std::array<TextView, N>& names) {
    int count = 0;
    for (TextView name : names) {
        if (Contains(formula, name)) {
            ++count;
        }
    }
    return count;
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
    OperationCounts counts;
    counts.conversions = CountPresent(formula, Conversions);
    counts.oneArgFunctions = CountPresent(formula, OneArgFunctions);
    counts.operators = CountPresent(formula, OtherTwoArgFunctions);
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
