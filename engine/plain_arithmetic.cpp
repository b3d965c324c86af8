// The token path of the formula engine. Plain arithmetic ("(33 - [2] * 8 : 4)") is what most texts
// hold once their brackets are resolved. Rewriting such a text searches it, splits it and rewrites it
// once per operator; on its tokens each operator takes its neighbours, as the rewrite would take the
// texts beside it, and the steps, values and LB2 lines come out the same.
#include <optional>
#include <tuple>
#include <utility>

#include "engine/formula_engine.h"
#include "engine/literals.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

// The vocabulary's name of the one-character operator c of class 2 or 3, and its class; an empty name
// for any other character.
std::pair<TextView, std::int8_t> OperatorOf(char16_t c) {
    switch (c) {
        case u'*': return {MulDivOperators[0], 2};
        case u':': return {MulDivOperators[1], 2};
        case u'/': return {MulDivOperators[2], 2};
        case u'+': return {AddSubOperators[0], 3};
        case u'-': return {AddSubOperators[1], 3};
        default: return {};
    }
}

// The operand as a step takes it; a value made in this evaluation is named by its placeholder,
// written into name.
Operand Taken(const ArithmeticToken& token, std::optional<Placeholder>& name) {
    if (token.made == 0) {
        return {token.placeholder ? OperandKind::ValueRef : OperandKind::Literal, token.placeholder, token.value,
                token.text};
    }
    name.emplace(token.made);
    return {OperandKind::ValueRef, true, token.value, *name};
}

}  // namespace

// Reads the tokens into room_.tokens. Plain arithmetic is a number or value, then any number of
// operators of classes 2 and 3 each followed by a number or value, with single blanks between and the
// whole in one pair of brackets or none. A number is what reads as a plain decimal, a value a known
// placeholder after its signs: the operands that rewriting reads without reporting anything, and
// whose texts end at the blanks and brackets around them.
bool FormulaEngine::ReadArithmetic(TextView text) {
    std::vector<ArithmeticToken>& tokens = room_.tokens;
    tokens.clear();
    if (text.size() >= 2 && text.front() == u'(' && text.back() == u')') {
        text = text.substr(1, text.size() - 2);
    }
    for (std::size_t start = 0;;) {
        std::size_t end = start;
        while (end < text.size() && text[end] != u' ') {
            ++end;
        }
        const TextView word = text.substr(start, end - start);
        ArithmeticToken& token = tokens.emplace_back();
        if (tokens.size() % 2 == 1) {
            std::size_t signs = 0;
            while (signs < word.size() && word[signs] == u'~') {
                ++signs;
            }
            // A word with a bracket anywhere else reads neither as a number nor as a value.
            token.placeholder = signs < word.size() && word[signs] == u'[';
            const std::optional<double> value = token.placeholder ? PlaceholderValue(word) : PlainDecimalValue(word);
            if (!value) {
                return false;
            }
            token.value = *value;
            token.text = word;
        } else {
            if (word.size() != 1) {
                return false;
            }
            std::tie(token.text, token.priorityClass) = OperatorOf(word[0]);
            if (token.priorityClass == 0) {
                return false;
            }
        }
        if (end == text.size()) {
            // The text ends with an operand.
            return tokens.size() % 2 == 1;
        }
        start = end + 1;
    }
}

// Class by class, each operator in the order of its position takes the operand before it, which an
// earlier step of the class may have made, and the one after it, as the rewrite of the first
// occurrence of its name would.
bool FormulaEngine::EvaluateArithmetic(TextView text) {
    if (!ReadArithmetic(text)) {
        return false;
    }
    std::vector<ArithmeticToken>& tokens = room_.tokens;
    if (tokens.size() == 1) {
        room_.rewritten.Assign(text);
        return true;
    }
    for (const int priorityClass : {2, 3}) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i].priorityClass != priorityClass) {
                tokens[kept++] = tokens[i];
                continue;
            }
            const TextView name = tokens[i].text;
            ArithmeticToken& left = tokens[kept - 1];
            std::optional<Placeholder> leftName;
            std::optional<Placeholder> rightName;
            left.value = TwoArgValue(Taken(left, leftName), name, Taken(tokens[++i], rightName));
            lastPriorityClass_ = priorityClass;
            left.made = valueIndex_;
        }
        tokens.resize(kept);
    }
    // What rewriting leaves: the last value, in the brackets the text had.
    const bool bracketed = text.front() == u'(';
    room_.line.clear();
    room_.line.append(bracketed ? u"(" : u"");
    room_.line += Placeholder(valueIndex_);
    room_.line.append(bracketed ? u")" : u"");
    room_.rewritten.Assign(room_.line);
    return true;
}

}  // namespace corvala
