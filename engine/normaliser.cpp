#include "engine/normaliser.h"

#include <array>

#include "engine/formula_analysis.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

enum class Blanks { Before, Around };

// The spaced forms of a table's names, built once: " sqrt", " pow ".
template <std::size_t N>
std::array<Text, N> SpacedNames(const std::array<TextView, N>& names, Blanks blanks) {
    std::array<Text, N> spaced;
    for (std::size_t k = 0; k < N; ++k) {
        spaced[k] = u" " + Text(names[k]);
        if (blanks == Blanks::Around) {
            spaced[k].push_back(u' ');
        }
    }
    return spaced;
}

// The names are replaced one after the other in table order, as a name spaced earlier can split an
// overlapping one later ("sinc" is " s inc"). Which names occur is decided on the formula as typed.
template <std::size_t N>
void SpaceNames(Text& work, const std::array<TextView, N>& names, const std::array<Text, N>& spaced,
                const std::bitset<N>& present) {
    for (std::size_t k = 0; k < N; ++k) {
        if (present[k]) {
            ReplaceAll(work, names[k], spaced[k]);
        }
    }
}

// Gives every arithmetic operator one blank on each side, except one directly after a capital E,
// which belongs to an exponent ("1.602E-19"), and collapses runs of blanks, in one pass. From a typed
// formula its blanks are dropped and decimal commas become points on the way; the blanks of a text
// whose names are spaced already stay.
enum class Source { Typed, NamesSpaced };

Text SpaceOperators(TextView text, Source source) {
    static constexpr std::array<bool, 128> operators = [] {
        std::array<bool, 128> characters{};
        for (TextView op : ArithmeticOperators) {
            characters[op[0]] = true;
        }
        return characters;
    }();
    // Written through a cursor into room for the longest result, every character an operator: the
    // loop runs once per character typed.
    Text out(2 * text.size() + 1, u' ');
    char16_t* const begin = out.data();
    char16_t* end = begin;
    const auto appendBlank = [&] {
        if (end == begin || end[-1] != u' ') {
            *end++ = u' ';
        }
    };
    char16_t previous = 0;
    for (char16_t c : text) {
        if (c == u' ') {
            if (source == Source::NamesSpaced) {
                appendBlank();
                previous = c;
            }
            continue;
        }
        if (c == u',' && source == Source::Typed) {
            c = u'.';
        }
        if (c < operators.size() && operators[c] && previous != u'E') {
            appendBlank();
            *end++ = c;
            *end++ = u' ';
        } else {
            *end++ = c;
        }
        previous = c;
    }
    out.resize(static_cast<std::size_t>(end - begin));
    return out;
}

// The character before the blank in front of a sign: an opening bracket, an arithmetic operator, or a
// sign marker, as a doubled sign ("5 + - - 3") negates twice.
bool IsSignContext(char16_t c) {
    return c == u'(' || c == u'+' || c == u'-' || c == u'*' || c == u':' || c == u'/' || c == u'~';
}

// Whether an operator character whose blank before it stands at space follows something that expects an operand:
// a sign, an opening bracket, an arithmetic operator or a named two-argument operator.
bool FollowsOperandContext(TextView text, std::size_t space) {
    const char16_t before = text[space - 1];
    if (IsSignContext(before)) {
        return true;
    }
    // The word ends in the character before the blank unless that is white space, which is trimmed:
    // most words before a minus are numbers, ruled out here before they are looked for.
    if (!IsWhite(before) && !EndsTwoArgOperator(before)) {
        return false;
    }
    const std::size_t previous = text.rfind(u' ', space - 1);
    const std::size_t wordStart = previous == TextView::npos ? 0 : previous + 1;
    return IsTwoArgOperator(Trim(text.substr(wordStart, space - wordStart)));
}

// A plus where an operand must start changes nothing ("-+3" is -3, "5 + + 3" is 8): it is dropped with
// its blank, so the evaluator does not take it for an addition without a left operand. A leading
// plus keeps the shape every operator without a left operand has.
void DropUnaryPluses(Text& text) {
    // Kept characters move to the front of the same text, a stretch up to the next plus at a time;
    // what stands before a plus is what has been kept so far. The exponent test comes before the
    // search back for a blank: a field full of pluses would otherwise take quadratic time.
    std::size_t kept = 0;
    std::size_t next = 0;
    const auto keepUpTo = [&](std::size_t end) {
        if (kept != next) {
            std::char_traits<char16_t>::move(text.data() + kept, text.data() + next, end - next);
        }
        kept += end - next;
        next = end;
    };
    for (std::size_t plus = text.find(u'+'); plus != Text::npos; plus = text.find(u'+', next)) {
        keepUpTo(plus);
        ++next;
        if (kept > 0 && text[kept - 1] != u'E') {
            const TextView before(text.data(), kept);
            const std::size_t space = before.rfind(u' ');
            if (space != TextView::npos && space > 0 && FollowsOperandContext(before, space)) {
                next += next < text.size() && text[next] == u' ' ? 1 : 0;
                continue;
            }
        }
        text[kept++] = u'+';
    }
    keepUpTo(text.size());
    text.resize(kept);
}

// A sign marker is glued to its operand ("~ 5" is "~5"), and then to an opening bracket before it
// ("( ~5" is "(~5)"): both in one pass, as a blank goes when the marker stands before it, or the
// bracket before it and the marker after it. Nothing before the blank in front of the first marker
// changes.
void GlueSignMarkers(Text& text) {
    const std::size_t first = text.find(u'~');
    if (first == Text::npos) {
        return;
    }
    const std::size_t start = first > 0 ? first - 1 : 0;
    std::size_t kept = start;
    char16_t previous = start > 0 ? text[start - 1] : 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool glued =
            c == u' ' && (previous == u'~' || (previous == u'(' && i + 1 < text.size() && text[i + 1] == u'~'));
        previous = c;
        if (!glued) {
            text[kept++] = c;
        }
    }
    text.resize(kept);
}

void MarkSignsIn(Text& text) {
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
    GlueSignMarkers(text);
}

}  // namespace

Text NormaliseFormula(TextView formula) {
    // Most formulas name no function: they are spaced in one pass over the typed text.
    const FoundNames names = FindNames(formula);
    Text spaced;
    if (names.none()) {
        spaced = SpaceOperators(formula, Source::Typed);
    } else {
        Text work;
        work.reserve(formula.size() * 2);
        for (char16_t c : formula) {
            if (c != u' ') {
                work.push_back(c == u',' ? u'.' : c);
            }
        }
        static const auto oneArgFunctions = SpacedNames(OneArgFunctions, Blanks::Before);
        static const auto conversions = SpacedNames(Conversions, Blanks::Before);
        static const auto otherTwoArgFunctions = SpacedNames(OtherTwoArgFunctions, Blanks::Around);
        SpaceNames(work, OneArgFunctions, oneArgFunctions, names.oneArgFunctions);
        SpaceNames(work, Conversions, conversions, names.conversions);
        SpaceNames(work, OtherTwoArgFunctions, otherTwoArgFunctions, names.otherTwoArgFunctions);
        spaced = SpaceOperators(work, Source::NamesSpaced);
    }
    MarkSignsIn(spaced);
    return spaced;
}

Text MarkSigns(TextView spaced) {
    Text text(spaced);
    MarkSignsIn(text);
    return text;
}

}  // namespace corvala
