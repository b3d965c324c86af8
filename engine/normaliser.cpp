#include "engine/normaliser.h"

#include "engine/vocabulary.h"

namespace corvala {

namespace {

enum class Blanks { Before, Around };

// Which names occur is decided on the formula as typed, found in one pass rather than one search of
// the whole formula per name.
void SpaceNames(Text& work, TextView original, const NameIndex& index, Blanks blanks) {
    const std::vector<bool> present = NamesPresent(original, index);
    for (std::size_t k = 0; k < index.names().size(); ++k) {
        if (!present[k]) {
            continue;
        }
        const TextView name = index.names()[k];
        Text spaced = u" " + Text(name);
        if (blanks == Blanks::Around) {
            spaced.push_back(u' ');
        }
        ReplaceAll(work, name, spaced);
    }
}

// An operator character directly after a capital E belongs to an exponent ("1.602E-19").
void SpaceOperator(Text& work, char16_t op) {
    Text out;
    out.reserve(work.size() + 16);
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (work[i] == op && !(i > 0 && work[i - 1] == u'E')) {
            out.push_back(u' ');
            out.push_back(op);
            out.push_back(u' ');
        } else {
            out.push_back(work[i]);
        }
    }
    work = std::move(out);
}

void CollapseSpaces(Text& work) {
    Text out;
    out.reserve(work.size());
    for (char16_t c : work) {
        if (!(c == u' ' && !out.empty() && out.back() == u' ')) {
            out.push_back(c);
        }
    }
    work = std::move(out);
}

// The character before the blank in front of a sign: an opening bracket, an arithmetic operator, or a
// sign marker, as a doubled sign ("5 + - - 3") negates twice.
bool IsSignContext(char16_t c) {
    return c == u'(' || c == u'+' || c == u'-' || c == u'*' || c == u':' || c == u'/' || c == u'~';
}

// Whether an operator character whose blank before it stands at space follows something that expects an operand:
// a sign, an opening bracket, an arithmetic operator or a named two-argument operator.
bool FollowsOperandContext(TextView text, std::size_t space) {
    if (IsSignContext(text[space - 1])) {
        return true;
    }
    const std::size_t previous = text.rfind(u' ', space - 1);
    const std::size_t wordStart = previous == TextView::npos ? 0 : previous + 1;
    const TextView word = Trim(text.substr(wordStart, space - wordStart));
    return !word.empty() && IsMemberOf(TwoArgOperators, word);
}

// A plus where an operand must start changes nothing ("-+3" is -3, "5 + + 3" is 8): it is dropped with
// its blank, so the evaluator does not take it for an addition without a left operand. A leading
// plus keeps the shape every operator without a left operand has.
void DropUnaryPluses(Text& text) {
    // Built up in a copy rather than erased in place, and the exponent test before the search back for
    // a blank: a field full of pluses would otherwise take quadratic time. What stands before a plus
    // is what has been kept so far.
    Text kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'+' && !kept.empty() && kept.back() != u'E') {
            const std::size_t space = kept.rfind(u' ');
            if (space != Text::npos && space > 0 && FollowsOperandContext(kept, space)) {
                i += i + 1 < text.size() && text[i + 1] == u' ' ? 1 : 0;
                continue;
            }
        }
        kept.push_back(text[i]);
    }
    text = std::move(kept);
}

}  // namespace

Text NormaliseFormula(TextView formula) {
    Text work;
    work.reserve(formula.size() * 2);
    for (char16_t c : formula) {
        if (c != u' ') {
            work.push_back(c == u',' ? u'.' : c);
        }
    }
    static const NameIndex oneArgFunctions(OneArgFunctions);
    static const NameIndex conversions(Conversions);
    static const NameIndex otherTwoArgFunctions(OtherTwoArgFunctions);
    SpaceNames(work, formula, oneArgFunctions, Blanks::Before);
    SpaceNames(work, formula, conversions, Blanks::Before);
    SpaceNames(work, formula, otherTwoArgFunctions, Blanks::Around);
    for (TextView op : ArithmeticOperators) {
        SpaceOperator(work, op[0]);
    }
    CollapseSpaces(work);
    return MarkSigns(work);
}

Text MarkSigns(TextView spaced) {
    Text text(spaced);
    std::size_t minus = text.find(u'-');
    while (minus != Text::npos) {
        // The exponent test comes first: a search back for the blank before every exponent sign
        // would make a long run of them ("1E-E-E-...") quadratic.
        if (minus > 0 && text[minus - 1] == u'E') {
            text[minus] = u'~';
            minus = text.find(u'-', minus + 1);
            continue;
        }
        const std::size_t space = minus == 0 ? Text::npos : text.rfind(u' ', minus - 1);
        if (space == Text::npos) {
            text[minus] = u'~';
        } else if (space == 0) {
            text.replace(0, 2, u"~");
            minus = 0;
        } else if (FollowsOperandContext(text, space)) {
            text[minus] = u'~';
        }
        minus = text.find(u'-', minus + 1);
    }
    DropUnaryPluses(text);
    ReplaceAll(text, u"~ ", u"~");
    ReplaceAll(text, u"( ~", u"(~");
    return text;
}

}  // namespace corvala
