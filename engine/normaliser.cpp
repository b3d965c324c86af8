#include "engine/normaliser.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "engine/formula_analysis.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

// Where names get their blanks, in the typed formula without its blanks (work): before every name
// that occurs in the typed formula and after each two-argument one, one flag per position of work
// and one after its end. A name occurs in the typed formula where it occurs in work with no blank
// taken out inside it (blankTaken has a flag per position of work). The blanks are placed name by
// name in table order and occurrence by occurrence from the left, as replacing each name in turn
// would place them: an occurrence is passed over where a blank placed for an earlier name falls
// inside it ("sinc" is " s inc"), or where it overlaps the one of the same name before it.
std::vector<unsigned char> NameBlanks(TextView work, const std::vector<unsigned char>& blankTaken) {
    const auto flagInside = [](const std::vector<unsigned char>& flags, const NameOccurrence& o) {
        const auto first = flags.begin() + static_cast<std::ptrdiff_t>(o.position);
        return std::any_of(first + 1, first + static_cast<std::ptrdiff_t>(o.name.size()),
                           [](unsigned char flag) { return flag != 0; });
    };
    std::vector<NameOccurrence> occurrences = FindNameOccurrences(work);
    FoundNames typed;
    for (const NameOccurrence& o : occurrences) {
        if (!flagInside(blankTaken, o)) {
            typed.Set(o.table, o.index);
        }
    }
    std::erase_if(occurrences, [&typed](const NameOccurrence& o) { return !typed.Contains(o.table, o.index); });
    std::stable_sort(occurrences.begin(), occurrences.end(), [](const NameOccurrence& a, const NameOccurrence& b) {
        return std::tie(a.table, a.index) < std::tie(b.table, b.index);
    });
    std::vector<unsigned char> blankBefore(work.size() + 1, 0);
    std::size_t spacedUpTo = 0;
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
        const NameOccurrence& o = occurrences[k];
        if (k > 0 && (occurrences[k - 1].table != o.table || occurrences[k - 1].index != o.index)) {
            spacedUpTo = 0;
        }
        if (o.position < spacedUpTo || flagInside(blankBefore, o)) {
            continue;
        }
        const std::size_t end = o.position + o.name.size();
        blankBefore[o.position] = 1;
        if (o.table == NameTable::OtherTwoArg) {
            blankBefore[end] = 1;
        }
        spacedUpTo = end;
    }
    return blankBefore;
}

// Gives every arithmetic operator one blank on each side, except one directly after a capital E,
// which belongs to an exponent ("1.602E-19"), and collapses runs of blanks, in one pass; the blanks
// of the text are dropped and decimal commas become points on the way. blankBefore is empty or
// places the blanks of the names (see NameBlanks).
Text SpaceOperators(TextView text, const std::vector<unsigned char>& blankBefore) {
    static constexpr std::array<bool, 128> operators = [] {
        std::array<bool, 128> characters{};
        for (TextView op : ArithmeticOperators) {
            characters[op[0]] = true;
        }
        return characters;
    }();
    // Written through a cursor into room for the longest result, every character an operator and a
    // name blank before each: the loop runs once per character typed.
    Text out(3 * text.size() + 2, u' ');
    char16_t* const begin = out.data();
    char16_t* end = begin;
    const auto appendBlank = [&] {
        if (end == begin || end[-1] != u' ') {
            *end++ = u' ';
        }
    };
    const bool names = !blankBefore.empty();
    char16_t previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (names && blankBefore[i] != 0) {
            appendBlank();
            previous = u' ';
        }
        if (c == u' ') {
            continue;
        }
        if (c == u',') {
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
    if (names && blankBefore[text.size()] != 0) {
        appendBlank();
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
    for (std::size_t plus = FindFirstOf<u'+'>(text); plus != Text::npos; plus = FindFirstOf<u'+'>(text, next)) {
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
    const std::size_t first = FindFirstOf<u'~'>(text);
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
    std::size_t minus = FindFirstOf<u'-'>(text);
    while (minus != Text::npos) {
        // The exponent test comes first: a search back for the blank before every exponent sign
        // would make a long run of them ("1E-E-E-...") quadratic.
        if (minus > 0 && text[minus - 1] == u'E') {
            text[minus] = u'~';
            minus = FindFirstOf<u'-'>(text, minus + 1);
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
        minus = FindFirstOf<u'-'>(text, minus + 1);
    }
    DropUnaryPluses(text);
    GlueSignMarkers(text);
}

}  // namespace

Text NormaliseFormula(TextView formula) {
    // Most formulas are plain arithmetic: they are spaced in one pass over the typed text.
    Text spaced;
    if (!MayHoldNames(formula)) {
        spaced = SpaceOperators(formula, {});
    } else {
        Text work;
        work.reserve(formula.size());
        std::vector<unsigned char> blankTaken;
        blankTaken.reserve(formula.size() + 1);
        bool blank = false;
        for (char16_t c : formula) {
            if (c == u' ') {
                blank = true;
                continue;
            }
            work.push_back(c == u',' ? u'.' : c);
            blankTaken.push_back(blank ? 1 : 0);
            blank = false;
        }
        spaced = SpaceOperators(work, NameBlanks(work, blankTaken));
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
