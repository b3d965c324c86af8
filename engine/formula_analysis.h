#pragma once

#include <bitset>
#include <vector>

#include "engine/text.h"
#include "engine/vocabulary.h"

// Questions the input layer and the whole-formula processing ask about a normalised formula.
namespace corvala {

// "2", "3" or "4" when the formula ends in a two-argument operator of that class, else empty.
Text TrailingOperatorClass(TextView formula);

// Whether the word is one of TwoArgOperators. Asked of the word before nearly every operator, which is
// mostly a number: its last character rules it out at once.
bool IsTwoArgOperator(TextView word);
// Whether some two-argument operator ends in c.
bool EndsTwoArgOperator(char16_t c);

// How many different names occur, each counted once however often it occurs.
struct OperationCounts {
    int conversions = 0;
    int oneArgFunctions = 0;
    // Names of OtherTwoArgFunctions and arithmetic operators; an operator whose first occurrence
    // follows a capital E is an exponent sign and does not count.
    int operators = 0;
    int total = 0;
};

OperationCounts CountOperations(TextView formula);
// CountOperations(formula).total > 0, without searching for names when an arithmetic operator counts.
bool HoldsOperation(TextView formula);

// The three tables of names that the normaliser spaces, in the order it spaces them.
enum class NameTable : unsigned char { OneArg, Conversion, OtherTwoArg };

// How many names the three tables hold together.
inline constexpr std::size_t kNameCount = OneArgFunctions.size() + Conversions.size() + OtherTwoArgFunctions.size();

// The names of the three tables that occur in a text (anywhere, also inside other words): bit k of a
// set stands for the k-th name of its table.
struct FoundNames {
    std::bitset<OneArgFunctions.size()> oneArgFunctions;
    std::bitset<Conversions.size()> conversions;
    std::bitset<OtherTwoArgFunctions.size()> otherTwoArgFunctions;

    bool none() const { return oneArgFunctions.none() && conversions.none() && otherTwoArgFunctions.none(); }
    bool Contains(NameTable table, std::size_t index) const;
    void Set(NameTable table, std::size_t index);
};

// Every keystroke and every evaluation asks this, so all three tables are searched in one pass.
FoundNames FindNames(TextView text);

// False when no name of the three tables can occur in the text: it holds no letter and no percent
// sign. Most formulas are plain arithmetic; this costs a fraction of a search for the names.
bool MayHoldNames(TextView text);

// A name of the three tables where it stands in a text.
struct NameOccurrence {
    TextView name;
    std::size_t position;
    NameTable table;
    // The name's place among the names of the three tables taken in NameTable order, below kNameCount.
    unsigned char rank;
};

// Every occurrence of a name of the three tables, overlapping ones included, in the order in which they
// end; those of one name come by position. They replace what occurrences held.
void FindNameOccurrences(TextView text, std::vector<NameOccurrence>& occurrences);

}  // namespace corvala
