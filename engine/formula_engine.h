#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/engine_host.h"
#include "engine/expression_list.h"
#include "engine/gap_text.h"
#include "engine/line_room.h"
#include "engine/loop_budget.h"
#include "engine/placeholder.h"
#include "engine/text.h"
#include "engine/value_table.h"

namespace corvala {

enum class OperandKind { ValueRef, Literal };
enum class OperandSide { Left, Right };

struct Operand {
    // ValueRef when the text holds a placeholder "[n]".
    OperandKind kind = OperandKind::Literal;
    // For a ValueRef: whether its placeholder names an entry of the value table.
    bool known = false;
    double value = 0.0;
    // Where it stands in the text it was fetched from, valid as long as that text.
    TextView text;
};

struct BracketInfo {
    int start = -1;
    int end = -1;
    // Deepest nesting between the two brackets, the bracket itself being level 1.
    int depth = 0;
    // Points into the engine's copy of the scanned formula, valid until the next scan or Reset: a deep
    // nesting would otherwise copy the formula once per bracket.
    TextView text;
};

// The brackets of a scanned formula, numbered 1, 2, 3 ... in the order of their opening brackets.
class BracketList {
public:
    // The bracket numbered number; one that does not exist is a fault of the caller.
    const BracketInfo& at(int number) const { return brackets_.at(static_cast<std::size_t>(number) - 1); }
    bool empty() const { return brackets_.empty(); }
    std::size_t size() const { return brackets_.size(); }
    auto begin() const { return brackets_.begin(); }
    auto end() const { return brackets_.end(); }

    // The bracket at index, one less than its number.
    BracketInfo& operator[](std::size_t index) { return brackets_[index]; }
    void push_back(const BracketInfo& bracket) { brackets_.push_back(bracket); }
    void clear() { brackets_.clear(); }
    void swap(BracketList& other) noexcept { brackets_.swap(other.brackets_); }

private:
    std::vector<BracketInfo> brackets_;
};

// A bracket of the scanned formula and, once evaluated, the placeholder that stands for it. The
// brackets are listed in the order of their opening brackets, so the brackets inside one follow it
// directly; past is the number of the first bracket after them.
struct BracketNode {
    std::size_t start;
    std::size_t end;
    int depth;
    std::size_t past;
    Text placeholder;
};

// A placeholder in a text that a sub-expression line lists, "[n]" or a "[" without its "]" up to the
// end of the text, and the expression stored under it; nullptr when there is none.
struct ListedPlaceholder {
    TextView placeholder;
    const TextView* expression;
};

// A number, value, function or operator of a plain formula, as the token path reads it. A long formula
// holds thousands of them, so a token takes 16 bytes: its word is named by where it stands in the
// formula, and a value made in this evaluation, which stands for words no longer there, keeps its
// number in the place of the start.
struct PlainToken {
    // Longer words are left to the rewriting path.
    static constexpr std::size_t kLongestWord = 0xFFFF;

    double value = 0.0;
    // Where the word starts in the formula; the number of the value once one is made for the token.
    std::uint32_t startOrMade = 0;
    // The length of the word; 0 once a value is made for the token.
    std::uint16_t length = 0;
    // The priority class of a name; 0 for an operand.
    std::int8_t priorityClass = 0;
    // An operand that names a value by its placeholder.
    bool placeholder = false;

    bool made() const { return length == 0; }
    // The word in the formula the token was read from.
    TextView WordIn(TextView formula) const { return TextView(formula.data() + startOrMade, length); }
};

// How a plain formula is evaluated: on its tokens, or by rewriting its text as every other text is.
// Both write the same steps and values; the tests compare the two. A plain formula is a sequence of
// numbers, values and names with single blanks between, in which every name stands alone and has its
// operands where the rewrite of its first occurrence takes them.
enum class PlainFormulaPath { Tokens, Rewriting };

struct FormulaOutcome {
    int code = 0;  // 0, or 2 when the character and bracket check rejected the formula
    bool evaluated = false;
    double value = NoValue;  // ValueTable[ValueIndex] when evaluated
};

// Evaluates normalised formulas class by class, replacing every evaluated piece of the text by a
// placeholder "[n]" into ValueTable, so values keep full precision while the text shrinks. The tables
// persist from formula to formula until Reset; every step is written to LB2 through the host.
class FormulaEngine {
public:
    explicit FormulaEngine(EngineHost& host, PlainFormulaPath plainFormulas = PlainFormulaPath::Tokens);
    FormulaEngine(const FormulaEngine&) = delete;
    FormulaEngine& operator=(const FormulaEngine&) = delete;

    // The evaluation part of ProcessFormula on a normalised formula: drops a trailing operator, returns
    // unevaluated when the formula holds no operation, checks characters and brackets (message 38 and
    // condition 12, 8 or 7 on failure), resolves the brackets from the innermost outwards, reports -2
    // and evaluates the rest. All its sums share one loop budget.
    FormulaOutcome EvaluateFormula(const Text& normalised);

    // One expression without unresolved brackets, with a loop budget of its own; the result is
    // ValueTable[ValueIndex].
    void EvaluateExpression(const Text& expression);

    // The operand beside the first occurrence of name; an empty literal when the name does not occur. Its
    // text is a view of text.
    Operand FetchOperand(TextView text, TextView name, OperandSide side);

    // Log fragments: "Expression [n] = (bracket text) " and "Value [n] = 3.00000 " per placeholder.
    Text ListExpressions(TextView text) const;
    Text ListValues(TextView text) const;

    // Rebuilds BracketMap from the formula and returns the number of opening brackets.
    int ScanBrackets(TextView formula);

    // What ResetCalculation does to the engine: empty tables, ValueIndex 0, LastPriorityClass 1.
    void Reset();

    // What the engine keeps from formula to formula: its tables and the storage of its scratch space.
    // A calculator that starts again hands it, emptied, to its new engine, which then needs no
    // allocation for it while formulas fit.
    struct Room {
        corvala::ValueTable values;
        ExpressionList expressions;
        BracketList brackets;
        // The formula the brackets were scanned from.
        Text scanned;
        // Scratch space: a bracket's text or the whole formula with the brackets inside replaced by
        // their placeholders, the text being evaluated, the sub-expression line being built, what EvaluateClass
        // finds, the brackets still open while scanning, and the brackets with their order and texts
        // while resolving them.
        Text composed;
        GapText rewritten;
        LineRoom line;
        std::vector<std::pair<std::size_t, std::size_t>> hits;
        std::vector<std::size_t> openBrackets;
        std::vector<BracketNode> bracketNodes;
        std::vector<std::size_t> passOrder;
        std::vector<std::pair<TextView, std::size_t>> passTexts;
        std::vector<PlainToken> tokens;
        // The placeholders of the text being evaluated, as its sub-expression line lists them.
        std::vector<ListedPlaceholder> placeholders;
        // The LB2 lines of the steps, written in turn: the line of the step before stays as it was
        // while the next one is written, and with it the result it showed.
        std::array<LineRoom, 2> stepLines;

        // Exchanges the storage of every member, for the handover.
        void swap(Room& other) noexcept;
    };
    // Takes the room of an engine that is about to be dropped, which is left empty, for the formulas
    // to come; an engine that holds values keeps its own.
    void TakeRoomFrom(FormulaEngine& old);

    const corvala::ValueTable& ValueTable() const { return room_.values; }
    std::int32_t ValueIndex() const { return valueIndex_; }
    const ExpressionList& ExpressionMap() const { return room_.expressions; }
    const BracketList& BracketMap() const { return room_.brackets; }
    int LastPriorityClass() const { return lastPriorityClass_; }
    // ValueTable[ValueIndex]; 0.0 before the first value.
    double CurrentValue() const;

private:
    struct Rewrite {
        std::size_t start;
        std::size_t end;
        std::size_t length;  // of the placeholder that replaced [start, end)
    };

    // What is left of the text once every class is evaluated besides the value made last, valid as
    // long as the text and until the next evaluation: empty when that value is all that is left, alone
    // or in the brackets the text had, as it always is after a plain formula's steps.
    TextView Evaluate(TextView text);
    void EvaluateClass(GapText& text, int priorityClass);
    std::optional<Rewrite> OneArgStep(GapText& text, std::size_t at, TextView name);
    std::optional<Rewrite> TwoArgStep(GapText& text, std::size_t at, TextView name);
    // Compute "operand name" and "left name right", keep the value and write the step's LB2 line.
    double OneArgValue(const Operand& operand, TextView name);
    double TwoArgValue(const Operand& left, TextView name, const Operand& right);

    // A plain formula evaluated on its tokens, with the steps and values that rewriting it would make;
    // false, having evaluated nothing, for any other text.
    bool EvaluatePlainFormula(TextView text);
    // Reads the tokens into room_.tokens and returns the classes whose names occur, one bit each;
    // nullopt when the text is no plain formula.
    std::optional<unsigned> ReadPlainFormula(TextView text);

    // The operand that ends the text before a name, or begins the text after it.
    Operand FetchBefore(TextView before);
    Operand FetchAfter(TextView after);
    Operand ReadOperand(TextView text);
    std::optional<double> PlaceholderValue(TextView text) const;
    // The operand as a step line shows it, written at out: a resolved placeholder as its value, then
    // rendered for LB2. The value is mostly the result the step before showed, whose text is kept: a
    // chain of functions ("45 tan sqrt pw2") renders each value once.
    char16_t* WriteShown(const Operand& operand, char16_t* out) const;
    // The room WriteShown may take for the operand.
    std::size_t ShownRoom(const Operand& operand) const;
    // The step line to write next, with room for at least room characters: the other one of
    // room_.stepLines. A step line is written through a cursor into room reserved for all of it.
    char16_t* NextStepLine(std::size_t room);
    // The step's result, rendered at out and kept for the next step; returns the end.
    char16_t* WriteStepResult(double value, char16_t* out);
    // Every evaluation starts with a full loop budget and no kept result: display settings may have
    // changed since the last one.
    void StartEvaluation();
    // Hands a line to LB2, to be turned into display forms unless the formula holds none.
    void WriteLine(TextView line);
    // Keeps a value as the next entry, whose number becomes ValueIndex.
    void NewValue(double value, TextView leftText, TextView rightText, TextView opName);

    // Each placeholder of the text with its expression, into placeholders.
    void FindPlaceholders(TextView text, std::vector<ListedPlaceholder>& placeholders) const;
    // The lists of ListExpressions and ListValues, of the placeholders found in a text, written at out,
    // and the room they may take.
    static std::size_t ExpressionsRoom(std::span<const ListedPlaceholder> placeholders);
    static char16_t* WriteExpressions(std::span<const ListedPlaceholder> placeholders, char16_t* out);
    static std::size_t ValuesRoom(std::span<const ListedPlaceholder> placeholders);
    char16_t* WriteValues(std::span<const ListedPlaceholder> placeholders, char16_t* out) const;

    // The formula with every outermost bracket replaced by its placeholder, valid until the next call.
    TextView ResolveBrackets();
    void GiveOwnValue(TextView content);
    // Reset, and every scratch list emptied; the room the lines are written into holds no content.
    void EmptyRoom();
    void RejectGluedValues(TextView leftover);

    EngineHost& host_;
    PlainFormulaPath plainFormulas_;
    Room room_;
    std::int32_t valueIndex_ = 0;
    int lastPriorityClass_ = 1;
    // The result the last step line showed, in that line, and the bits of its value; no bits before
    // the first step of an evaluation.
    TextView shownResult_;
    std::optional<std::uint64_t> shownResultBits_;
    std::size_t stepLine_ = 0;
    bool linesMayHoldInternalForms_ = true;
    LoopBudget loopBudget_;
    // One place per name of the largest class, the one-argument functions with the conversions.
    static constexpr std::size_t kMostNamesOfAClass = 58;
    std::array<std::size_t, kMostNamesOfAClass> nextStart_;
    std::array<std::size_t, kMostNamesOfAClass> floors_;
    std::array<std::size_t, kMostNamesOfAClass> occurringNames_;
};

}  // namespace corvala
