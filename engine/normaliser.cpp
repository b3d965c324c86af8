#include "engine/normaliser.h"

#include "engine/vocabulary.h"

namespace corvala {

namespace {

template <std::size_t N>
void SpaceNames(Text& work, TextView original, const std::array<TextView, N>& names, bool spaceAfter) {
    for (TextView name : names) {
        if (!Contains(original, name)) {
            continue;
        }
        Text spaced = u" " + Text(name);
        if (spaceAfter) {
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

bool IsSignContext(char16_t c) {
    return c == u'(' || c == u'+' || c == u'-' || c == u'*' || c == u':' || c == u'/';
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
    SpaceNames(work, formula, OneArgFunctions, false);
    SpaceNames(work, formula, Conversions, false);
    SpaceNames(work, formula, OtherTwoArgFunctions, true);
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
        } else if (IsSignContext(text[space - 1])) {
            text[minus] = u'~';
        } else {
            const std::size_t previous = text.rfind(u' ', space - 1);
            const std::size_t wordStart = previous == Text::npos ? 0 : previous + 1;
            const TextView word = Trim(TextView(text).substr(wordStart, space - wordStart));
            if (!word.empty() && IsMemberOf(TwoArgOperators, word)) {
                text[minus] = u'~';
            }
        }
        minus = text.find(u'-', minus + 1);
    }
    ReplaceAll(text, u"~ ", u"~");
    ReplaceAll(text, u"( ~", u"(~");
    return text;
}

}  // namespace corvala
