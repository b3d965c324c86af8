#include "engine/normaliser.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/formula_analysis.h"
#include "engine/line_room.h"
#include "engine/vocabulary.h"

namespace corvala {

namespace {

// What a normalisation works in besides its result. The field is normalised on every keystroke, so
// each thread keeps this room for its next formula instead of allocating it again.
struct WorkingRoom {
    // The typed formula without its blanks, and a flag per position of it.
    Text work;
    std::vector<unsigned char> flags;
    std::vector<NameOccurrence> occurrences;
    std::vector<NameOccurrence> byName;
    // The spaced formula, written with room for the longest one before it is copied out.
    LineRoom spaced;
};

WorkingRoom& ThreadWorkingRoom() {
    thread_local WorkingRoom room;
    return room;
}

// Where names get their blanks, in the typed formula without its blanks (room.work): before every name
// that occurs in the typed formula and after each two-argument one, one flag per position of work
// and one after its end. A name occurs in the typed formula where it occurs in work with no blank
// taken out inside it (room.flags come in with a flag per position of work set where a blank was taken
// out before it, and hold the result afterwards). The blanks are placed name by name in table order and
// occurrence by occurrence from the left, as replacing each name in turn would place them: an
// occurrence is passed over where a blank placed for an earlier name falls inside it ("sinc" is
// " s inc"), or where it overlaps the one of the same name before it.
void PlaceNameBlanks(WorkingRoom& room) {
    std::vector<unsigned char>& flags = room.flags;
    const auto flagInside = [&flags](const NameOccurrence& o) {
        const auto first = flags.begin() + static_cast<std::ptrdiff_t>(o.position);
        return std::any_of(first + 1, first + static_cast<std::ptrdiff_t>(o.name.size()),
                           [](unsigned char flag) { return flag != 0; });
    };
    std::vector<NameOccurrence>& occurrences = room.occurrences;
    FindNameOccurrences(room.work, occurrences);
    std::array<bool, kNameCount> typed{};
    for (const NameOccurrence& o : occurrences) {
        typed[o.rank] = typed[o.rank] || !flagInside(o);
    }
    // The occurrences of the typed names by name and then by position, sorted by counting: the
    // names are few.
    std::array<std::size_t, kNameCount + 1> next{};
    for (const NameOccurrence& o : occurrences) {
        next[o.rank + 1] += typed[o.rank] ? 1 : 0;
    }
    std::partial_sum(next.begin(), next.end(), next.begin());
    std::vector<NameOccurrence>& byName = room.byName;
    byName.resize(next.back());
    for (const NameOccurrence& o : occurrences) {
        if (typed[o.rank]) {
            byName[next[o.rank]++] = o;
        }
    }
    std::fill(flags.begin(), flags.end(), 0);
    std::size_t spacedUpTo = 0;
    for (std::size_t k = 0; k < byName.size(); ++k) {
        const NameOccurrence& o = byName[k];
        if (k > 0 && byName[k - 1].rank != o.rank) {
            spacedUpTo = 0;
        }
        if (o.position < spacedUpTo || flagInside(o)) {
            continue;
        }
        const std::size_t end = o.position + o.name.size();
        flags[o.position] = 1;
        if (o.table == NameTable::OtherTwoArg) {
            flags[end] = 1;
        }
        spacedUpTo = end;
    }
}

// Gives every arithmetic operator one blank on each side, except one directly after a capital E,
// which belongs to an exponent ("1.602E-19"), and collapses runs of blanks, in one pass; the blanks
// of the text are dropped and decimal commas become points on the way. With names, blankBefore places
// their blanks (see PlaceNameBlanks), and the text is the working copy, whose blanks are already dropped
// and whose commas are already points.
template <bool kNames>
Text SpaceOperators(TextView text, const std::vector<unsigned char>& blankBefore, LineRoom& room) {
    static constexpr std::array<bool, 128> operators = [] {
        std::array<bool, 128> characters{};
        for (TextView op : ArithmeticOperators) {
            characters[op[0]] = true;
        }
        return characters;
    }();
    // Written through a cursor into room for the longest result, every character an operator and a
    // name blank before each: the loop runs once per character typed, and the result is copied out at
    // its length.
    char16_t* const begin = room.Reserve(3 * text.size() + 2);
    char16_t* end = begin;
    const auto appendBlank = [&] {
        if (end == begin || end[-1] != u' ') {
            *end++ = u' ';
        }
    };
    char16_t previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if constexpr (kNames) {
            if (blankBefore[i] != 0) {
                appendBlank();
                previous = u' ';
            }
        } else {
            if (c == u' ') {
                continue;
            }
            if (c == u',') {
                c = u'.';
            }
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
    if (kNames && blankBefore[text.size()] != 0) {
        appendBlank();
    }
    return Text(begin, static_cast<std::size_t>(end - begin));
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

// Takes characters out of a text in place, from left to right: what stands between them moves to the
// front a stretch at a time, so that taking out many costs one pass.
class InPlaceRemoval {
public:
    explicit InPlaceRemoval(Text& text) : text_(text) {}

    // Everything before end that is neither kept nor removed yet is kept.
    void KeepUpTo(std::size_t end) {
        if (kept_ != next_) {
            std::char_traits<char16_t>::move(text_.data() + kept_, text_.data() + next_, end - next_);
        }
        kept_ += end - next_;
        next_ = end;
    }
    void Remove(std::size_t at, std::size_t count) {
        KeepUpTo(at);
        next_ = at + count;
    }
    // The text as kept so far: its first characters.
    TextView Kept() const { return TextView(text_.data(), kept_); }
    void Finish() {
        KeepUpTo(text_.size());
        text_.resize(kept_);
    }

private:
    Text& text_;
    std::size_t kept_ = 0;
    std::size_t next_ = 0;
};

// A plus where an operand must start changes nothing ("-+3" is -3, "5 + + 3" is 8): it is dropped with
// its blank, so the evaluator does not take it for an addition without a left operand. A leading
// plus keeps the shape every operator without a left operand has.
void DropUnaryPluses(Text& text) {
    // What stands before a plus is what has been kept so far. The exponent test comes before the
    // search back for a blank: a field full of pluses would otherwise take quadratic time.
    InPlaceRemoval removal(text);
    for (std::size_t plus = FindFirstOf<u'+'>(text); plus != Text::npos; plus = FindFirstOf<u'+'>(text, plus + 1)) {
        removal.KeepUpTo(plus);
        const TextView before = removal.Kept();
        if (before.empty() || before.back() == u'E') {
            continue;
        }
        const std::size_t space = before.rfind(u' ');
        if (space != TextView::npos && space > 0 && FollowsOperandContext(before, space)) {
            removal.Remove(plus, plus + 1 < text.size() && text[plus + 1] == u' ' ? 2 : 1);
        }
    }
    removal.Finish();
}

// A sign marker is glued to its operand ("~ 5" is "~5"), and then to an opening bracket before it
// ("( ~5" is "(~5)"): a blank goes when the marker stands before it, or the bracket before it and the
// marker after it.
void GlueSignMarkers(Text& text) {
    InPlaceRemoval removal(text);
    for (std::size_t marker = FindFirstOf<u'~'>(text); marker != Text::npos;
         marker = FindFirstOf<u'~'>(text, marker + 1)) {
        if (marker >= 2 && text[marker - 1] == u' ' && text[marker - 2] == u'(') {
            removal.Remove(marker - 1, 1);
        }
        if (marker + 1 < text.size() && text[marker + 1] == u' ') {
            removal.Remove(marker + 1, 1);
        }
    }
    removal.Finish();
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
    WorkingRoom& room = ThreadWorkingRoom();
    Text spaced;
    if (!MayHoldNames(formula)) {
        spaced = SpaceOperators<false>(formula, {}, room.spaced);
    } else {
        Text& work = room.work;
        std::vector<unsigned char>& blankTaken = room.flags;
        work.resize(formula.size());
        blankTaken.assign(formula.size() + 1, 0);
        std::size_t length = 0;
        bool blank = false;
        for (char16_t c : formula) {
            if (c == u' ') {
                blank = true;
                continue;
            }
            work[length] = c == u',' ? u'.' : c;
            blankTaken[length++] = blank ? 1 : 0;
            blank = false;
        }
        work.resize(length);
        blankTaken.resize(length + 1);
        PlaceNameBlanks(room);
        spaced = SpaceOperators<true>(work, room.flags, room.spaced);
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
