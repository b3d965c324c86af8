// The normaliser and the operation count against straightforward forms of the same rules, written
// the way the rules read: one pass per name and per operator, each building a new text. Generated
// formulas mix every name, sign, bracket, blank, exponent mark and glued operand.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <utility>
#include <vector>

#include "engine/formula_analysis.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"

namespace corvala {
namespace {

namespace reference {

// Looks each name up in the text as typed but spaces it in the text already stripped of blanks. A
// name that only forms once blanks are gone stays glued: "3 s in" becomes "3sin" and gets no
// blank, because "sin" never stood in the typed text.
template <std::size_t N>
void SpaceNames(Text& work, TextView typed, const std::array<TextView, N>& names, bool around) {
    for (TextView name : names) {
        if (Contains(typed, name)) {
            ReplaceAll(work, name, u" " + Text(name) + (around ? u" " : u""));
        }
    }
}

// Puts a blank on both sides of each occurrence of one operator, except directly after a capital
// E, so "3+4" becomes "3 + 4" while "1E-5" keeps its exponent in one piece. Blanks that meet
// between neighbouring operators are left for CollapseSpaces.
void SpaceOperator(Text& work, char16_t op) {
    Text out;
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (work[i] == op && !(i > 0 && work[i - 1] == u'E')) {
            out += Text(u" ") + op + u" ";
        } else {
            out.push_back(work[i]);
        }
    }
    work = out;
}

// Repeats until no pair of blanks is left, so a run of any length ends as one blank. Tabs are not
// touched.
void CollapseSpaces(Text& work) {
    while (Contains(work, u"  ")) {
        ReplaceAll(work, u"  ", u" ");
    }
}

// Tells whether a sign after the blank at space stands where an operand is due: behind an opening
// bracket, an operator, a marker or a two-argument name. In "2 mod - 5" the blank is at 5 and the
// one before it at 1, so the word is "mod" and the minus is a sign. Needs space > 0, since the
// character before it is read.
bool FollowsOperandContext(TextView text, std::size_t space) {
    if (Contains(u"(+-*:/~", text[space - 1])) {
        return true;
    }
    const std::size_t previous = text.rfind(u' ', space - 1);
    const std::size_t wordStart = previous == TextView::npos ? 0 : previous + 1;
    return IsMemberOf<TwoArgOperators>(Trim(text.substr(wordStart, space - wordStart)));
}

// Minuses are settled first, so that a plus behind one sees the marker: "5 + - + 3" turns into "5
// + ~ + 3", then the second plus is dropped, and closing the gap gives "5 + ~3".
Text MarkSigns(TextView spaced) {
    Text text(spaced);
    for (std::size_t minus = text.find(u'-'); minus != Text::npos; minus = text.find(u'-', minus + 1)) {
        // A minus in an exponent becomes a marker whatever stands before the number, so 1E-5 reads
        // 1E~5.
        if (minus > 0 && text[minus - 1] == u'E') {
            text[minus] = u'~';
            continue;
        }
        // The case of index 0 is split off because minus - 1 would wrap around. With no blank
        // anywhere to its left, the minus counts as a sign.
        const std::size_t space = minus == 0 ? Text::npos : text.rfind(u' ', minus - 1);
        if (space == Text::npos) {
            text[minus] = u'~';
        } else if (space == 0) {
            // The leading blank goes together with the character after it, so " - 5" becomes "~
            // 5". The text is now one character shorter, and setting minus to 0 lets the search go
            // on at index 1.
            text.replace(0, 2, u"~");
            minus = 0;
        } else if (FollowsOperandContext(text, space)) {
            text[minus] = u'~';
        }
    }
    Text kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The context is read from kept, not from text, so pluses already dropped no longer count:
        // in "5 + + + 3" both later pluses see "5 + " before them and go. An exponent plus stays,
        // and so does one whose nearest blank opens the text, as in " + 3".
        if (text[i] == u'+' && !kept.empty() && kept.back() != u'E') {
            const std::size_t space = kept.rfind(u' ');
            if (space != Text::npos && space > 0 && FollowsOperandContext(kept, space)) {
                // The blank behind a dropped plus goes with it, or two blanks would stand side by
                // side.
                if (i + 1 < text.size() && text[i + 1] == u' ') {
                    ++i;
                }
                continue;
            }
        }
        kept.push_back(text[i]);
    }
    ReplaceAll(kept, u"~ ", u"~");
    ReplaceAll(kept, u"( ~", u"(~");
    return kept;
}

// Blanks are removed first and put back by rule, which makes the spacing typed irrelevant except
// for finding names. Signs come last because MarkSigns judges a minus by the single blank before
// it: "5*-3" is spaced and collapsed to "5 * - 3", then marked as "5 * ~3".
Text Normalise(TextView typed) {
    Text work;
    for (char16_t c : typed) {
        if (c != u' ') {
            work.push_back(c == u',' ? u'.' : c);
        }
    }
    SpaceNames(work, typed, OneArgFunctions, false);
    SpaceNames(work, typed, Conversions, false);
    SpaceNames(work, typed, OtherTwoArgFunctions, true);
    for (TextView op : ArithmeticOperators) {
        SpaceOperator(work, op[0]);
    }
    CollapseSpaces(work);
    return MarkSigns(work);
}

// Counts names present, not their occurrences: "1 sin + 2 sin" adds one for sin. A name standing
// inside a longer one is counted as well.
template <std::size_t N>
int CountPresent(TextView formula, const std::array<TextView, N>& names) {
    int count = 0;
    for (TextView name : names) {
        count += Contains(formula, name) ? 1 : 0;
    }
    return count;
}

OperationCounts CountOperations(TextView formula) {
    OperationCounts counts;
    counts.conversions = CountPresent(formula, Conversions);
    counts.oneArgFunctions = CountPresent(formula, OneArgFunctions);
    counts.operators = CountPresent(formula, OtherTwoArgFunctions);
    for (TextView op : ArithmeticOperators) {
        // Only the first occurrence of an operator decides. In "1E-5 - 3" the first minus follows
        // an E, so minus adds nothing to the count.
        const std::size_t first = formula.find(op);
        if (first != TextView::npos && !(first > 0 && formula[first - 1] == u'E')) {
            ++counts.operators;
        }
    }
    counts.total = counts.conversions + counts.oneArgFunctions + counts.operators;
    return counts;
}

// The tables are tried in order and the first match gives the class, so a name listed in several
// takes the class of the earliest. A last word found in none gives the empty text.
Text TrailingOperatorClass(TextView formula) {
    const TextView word = LastWord(formula);
    // A text of a single word has no operand before an operator, so even an operator's name
    // standing alone gives no class.
    if (!Contains(TrimRight(formula), u' ')) {
        return u"";
    }
    for (const auto& [names, operatorClass] :
         {std::pair<std::span<const TextView>, const char16_t*>{MulDivOperators, u"2"},
          {AddSubOperators, u"3"},
          {TwoArgOperators, u"4"}}) {
        for (TextView name : names) {
            if (name == word) {
                return operatorClass;
            }
        }
    }
    return u"";
}

}  // namespace reference

// Numbers, operators, signs, brackets and blanks: the formulas typed most, spaced without a name.
std::vector<Text> ArithmeticPieces() {
    // Pieces are drawn with equal chance, so an entry listed more than once, such as the blank,
    // the minus or a bracket, turns up more often.
    std::vector<Text> pieces;
    for (const char16_t* piece :
         {u"0", u"1", u"2", u"5",  u"10", u"42",  u"999", u"7.5", u"3,25", u"1E-5", u"2E+3", u"E",
          u" ", u" ", u" ", u"  ", u"\t", u"-",   u"-",   u"+",   u"+",    u"*",    u":",    u"/",
          u"~", u"(", u"(", u")",  u")",  u" - ", u" + ", u" * ", u"( -",  u"- -",  u"+ +",  u"~ "}) {
        pieces.emplace_back(piece);
    }
    return pieces;
}

// Every name of the tables and the named values, with the pieces that make them overlap, split or
// glue to their neighbours.
std::vector<Text> Pieces() {
    std::vector<Text> pieces = ArithmeticPieces();
    // A generic lambda, because the tables are arrays of different lengths and so of different
    // types.
    const auto add = [&pieces](const auto& table) {
        for (TextView name : table) {
            pieces.emplace_back(name);
        }
    };
    add(OneArgFunctions);
    add(Conversions);
    add(OtherTwoArgFunctions);
    add(ArithmeticOperators);
    add(AliasDisplayNames);
    add(NamedValueTokens);
    // Fragments that build names across a join: "s" and "in" make "sin", and with a blank drawn
    // between them the name exists only after stripping. "E-" and "E+" bring exponent marks
    // without a number.
    for (const char16_t* piece : {u"E-", u"E+", u"x", u"b", u"h", u"_", u"s", u"in", u"pw", u"lg", u"a", u"SIN", u"c",
                                  u"2pw2", u"sinc", u"lg10pw", u"pow-", u"mod+"}) {
        pieces.emplace_back(piece);
    }
    return pieces;
}

// The number of pieces starts at 0, so empty formulas are among those tried. The caller's
// generator moves on with each call, and the fixed seeds repeat the same series on every run with
// the same standard library.
Text RandomFormula(std::mt19937& random, const std::vector<Text>& pieces, int maxPieces) {
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(0, maxPieces);
    Text formula;
    for (int n = count(random); n > 0; --n) {
        formula += pieces[piece(random)];
    }
    return formula;
}

TEST(NormaliserDifferential, generated_formulas_normalise_as_the_rules_read) {
    std::mt19937 random(1316);
    for (const std::vector<Text>& pieces : {ArithmeticPieces(), Pieces()}) {
        for (int round = 0; round < 20000; ++round) {
            // Every tenth round may take up to 60 pieces, for longer chains of signs and names;
            // the rest stay at 16 or fewer.
            const Text typed = RandomFormula(random, pieces, round % 10 == 0 ? 60 : 16);
            ASSERT_EQ(NormaliseFormula(typed), reference::Normalise(typed)) << ToUtf8(typed);
        }
    }
}

TEST(NormaliserDifferential, signs_are_marked_as_the_rules_read_in_any_text) {
    const std::vector<Text> pieces = Pieces();
    std::mt19937 random(2026);
    for (int round = 0; round < 20000; ++round) {
        // The text goes in as generated, without the spacing step, so minuses without a blank
        // before them reach the marking too.
        const Text text = RandomFormula(random, pieces, 16);
        ASSERT_EQ(MarkSigns(text), reference::MarkSigns(text)) << ToUtf8(text);
    }
}

TEST(NormaliserDifferential, operations_and_the_trailing_operator_are_found_as_the_rules_read) {
    const std::vector<Text> pieces = Pieces();
    std::mt19937 random(4711);
    for (int round = 0; round < 20000; ++round) {
        const Text typed = RandomFormula(random, pieces, 16);
        // Both forms are counted, since a typed formula still holds glued names, commas and plain
        // minuses where the normalised one has blanks and markers.
        for (const Text& formula : {typed, NormaliseFormula(typed)}) {
            const OperationCounts counts = CountOperations(formula);
            const OperationCounts expected = reference::CountOperations(formula);
            ASSERT_EQ(counts.conversions, expected.conversions) << ToUtf8(formula);
            ASSERT_EQ(counts.oneArgFunctions, expected.oneArgFunctions) << ToUtf8(formula);
            ASSERT_EQ(counts.operators, expected.operators) << ToUtf8(formula);
            ASSERT_EQ(counts.total, expected.total) << ToUtf8(formula);
            ASSERT_EQ(HoldsOperation(formula), expected.total > 0) << ToUtf8(formula);
            ASSERT_EQ(TrailingOperatorClass(formula), reference::TrailingOperatorClass(formula)) << ToUtf8(formula);
        }
    }
}

// Long stretches of digits and operators are passed over in blocks: a name is found wherever it
// stands after or across one.
TEST(NormaliserDifferential, names_are_found_after_a_stretch_without_letters_at_any_position) {
    std::vector<Text> names(OneArgFunctions.begin(), OneArgFunctions.end());
    names.insert(names.end(), Conversions.begin(), Conversions.end());
    names.insert(names.end(), OtherTwoArgFunctions.begin(), OtherTwoArgFunctions.end());
    for (const Text& name : names) {
        Text before;
        for (int length = 0; length < 40; ++length) {
            const Text typed = before + name + u"+7";
            ASSERT_EQ(CountOperations(typed).total, reference::CountOperations(typed).total) << ToUtf8(typed);
            ASSERT_EQ(NormaliseFormula(typed), reference::Normalise(typed)) << ToUtf8(typed);
            // Extends the stretch by two digits and a minus in turn, "01-34-67-90-" and so on, so
            // each name is tried behind 0 to 39 characters, at every offset in that range.
            before.push_back(length % 3 == 2 ? u'-' : static_cast<char16_t>(u'0' + length % 10));
        }
    }
}

}  // namespace
}  // namespace corvala
