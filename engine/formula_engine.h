#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/engine_host.h"
#include "engine/gap_text.h"
#include "engine/loop_budget.h"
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
    // As it stood in the formula.
    Text text;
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
    explicit FormulaEngine(EngineHost& host);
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

    // The operand beside the first occurrence of name; an empty literal when the name does not occur.
    Operand FetchOperand(TextView text, TextView name, OperandSide side);

    // Log fragments: "Expression [n] = (bracket text) " and "Value [n] = 3.00000 " per placeholder.
    Text ListExpressions(TextView text) const;
    Text ListValues(TextView text) const;

    // Rebuilds BracketMap from the formula and returns the number of opening brackets.
    int ScanBrackets(Text formula);

    // What ResetCalculation does to the engine: empty tables, ValueIndex 0, LastPriorityClass 1.
    void Reset();

    const corvala::ValueTable& ValueTable() const { return valueTable_; }
    std::int32_t ValueIndex() const { return valueIndex_; }
    const std::map<Text, Text, std::less<>>& ExpressionMap() const { return expressionMap_; }
    const std::map<int, BracketInfo>& BracketMap() const { return bracketMap_; }
    int LastPriorityClass() const { return lastPriorityClass_; }
    // ValueTable[ValueIndex]; 0.0 before the first value.
    double CurrentValue() const;

private:
    struct Rewrite {
        std::size_t start;
        std::size_t end;
        std::size_t length;  // of the placeholder that replaced [start, end)
    };

    // "[n]" for the value numbered index, written without an allocation: every step makes one.
    class Placeholder {
    public:
        explicit Placeholder(std::int32_t index) {
            chars_.back() = u']';
            first_ = static_cast<std::size_t>(
                WriteDigitsBefore(chars_.data() + chars_.size() - 1, static_cast<std::uint32_t>(index)) -
                chars_.data());
            chars_[--first_] = u'[';
        }
        operator TextView() const { return TextView(chars_.data() + first_, chars_.size() - first_); }
        std::size_t size() const { return chars_.size() - first_; }

    private:
        // A bracket, the ten digits of the largest number and a bracket.
        std::array<char16_t, 12> chars_;
        std::size_t first_;
    };

    // What is left of the text once every class is evaluated, valid until the next evaluation.
    TextView Evaluate(TextView text);
    void EvaluateClass(GapText& text, int priorityClass);
    std::optional<Rewrite> OneArgStep(GapText& text, std::size_t at, TextView name);
    std::optional<Rewrite> TwoArgStep(GapText& text, std::size_t at, TextView name);

    // The operand that ends the text before a name, or begins the text after it.
    Operand FetchBefore(TextView before);
    Operand FetchAfter(TextView after);
    Operand ReadOperand(TextView text);
    std::optional<double> PlaceholderValue(TextView text) const;
    // The operand as a step line shows it: a resolved placeholder as its value, then rendered for LB2.
    void AppendShown(const Operand& operand, Text& line) const;
    Placeholder NewValue(ValueEntry entry);

    void AppendExpressions(TextView text, Text& out) const;
    void AppendValues(TextView text, Text& out) const;

    Text ResolveBrackets();
    void GiveOwnValue(TextView content);
    void RejectGluedValues(TextView leftover);

    EngineHost& host_;
    corvala::ValueTable valueTable_;
    std::int32_t valueIndex_ = 0;
    std::map<Text, Text, std::less<>> expressionMap_;
    std::map<int, BracketInfo> bracketMap_;
    Text scannedText_;
    int lastPriorityClass_ = 1;
    LoopBudget loopBudget_;
    // Scratch space kept to reuse its storage: the text being evaluated, the LB2 line being built,
    // and what EvaluateClass finds.
    GapText rewritten_;
    Text line_;
    std::vector<std::pair<std::size_t, std::size_t>> hits_;
    // One place per name of the largest class, the one-argument functions with the conversions.
    static constexpr std::size_t kMostNamesOfAClass = 58;
    std::array<std::size_t, kMostNamesOfAClass> nextStart_;
    std::array<std::size_t, kMostNamesOfAClass> floors_;
    std::array<std::size_t, kMostNamesOfAClass> occurringNames_;
};

}  // namespace corvala
