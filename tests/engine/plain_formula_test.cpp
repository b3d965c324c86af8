// Plain formulas evaluated on their tokens against the same formulas evaluated by rewriting their
// text. Generated formulas mix plain formulas with everything that makes a text leave the token
// path: functions before their operands, exponents, decimal commas, glued brackets, typed
// placeholders, empty registers, overlong numbers.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

#include "engine/formula_engine.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"
#include "fake_host.h"

namespace corvala {
namespace {

// Builds a formula by mutual recursion: AppendSum joins operands with operators, and AppendOperand
// may open a bracket and call AppendSum one level deeper. The same seed and the same order of
// calls give the same formulas.
class FormulaGenerator {
public:
    explicit FormulaGenerator(unsigned seed) : random_(seed) {}

    Text Formula() {
        Text formula;
        AppendSum(formula, 0);
        return formula;
    }

private:
    // Gives 0 to below - 1, so below must be at least 1.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    void AppendSum(Text& out, int depth) {
        const int terms = 1 + Pick(5);
        for (int term = 0; term < terms; ++term) {
            if (term > 0) {
                // Some operators come without blanks and meet their operands glued, as "+" or
                // "pow" do. The common ones are listed repeatedly to be drawn more often.
                static constexpr TextView kOperators[] = {
                    u" + ", u" - ", u" * ",   u" : ",   u" / ",   u"+",     u"*",     u"-",      u" pow ",
                    u" + ", u" - ", u" * ",   u" AND ", u" XOR ", u" mod ", u" % ",   u" OR ",   u" log ",
                    u" + ", u" - ", u" nrt ", u" rem ", u" sum ", u" MAG ", u" BMI ", u" iBMI ", u"pow"};
                out += kOperators[Pick(std::size(kOperators))];
            }
            AppendOperand(out, depth);
        }
    }

    void AppendOperand(Text& out, int depth) {
        if (Pick(8) == 0) {
            out += u"-";
        }
        if (Pick(30) == 0) {
            // A function before its operand: no plain formula.
            out += u"sqrt ";
        }
        // Kinds 18 to 23 open a bracket, a quarter of the draws. At depth 3 the range ends at 17,
        // so no further bracket is possible and the recursion ends.
        const int kind = Pick(depth < 3 ? 24 : 18);
        if (kind >= 18) {
            // One bracket in ten gets a digit glued to its front, as in "2(1 + 3)".
            out += Pick(10) == 0 ? u"2(" : u"(";
            AppendSum(out, depth + 1);
            out += u")";
        } else if (kind < 5) {
            static constexpr TextView kOddOperands[] = {
                u"0",   u"1,5",        u"2E3",     u"1E-5",      u".5",
                u"7.",  u"Pi",         u"[1]",     u"[2]",       u"()",
                u"0.1", u"1e99",       u"rca1",    u"rca2",      u"rcl1",
                u"e",   u"16.12.2026", u"2.718E0", u"1.380E-23", u"12345678901234567890"};
            out += kOddOperands[Pick(std::size(kOddOperands))];
        } else {
            // Kinds 5 to 11 give one digit, 12 and up a number below 1000. Small numbers make
            // equal operands and zero divisors frequent.
            out += FromUtf8(std::to_string(Pick(kind < 12 ? 10 : 1000)));
        }
        // A third of the operands get one to three functions behind them, so chains such as "5
        // sqrt tan" occur.
        for (int functions = Pick(6) < 2 ? 1 + Pick(3) : 0; functions > 0; --functions) {
            static constexpr TextView kFunctions[] = {u" sqrt", u" tan", u" asin", u" sin", u" 2dg",  u" gdm",
                                                      u" fac",  u" epw", u" lg10", u" chs", u" NOT",  u" 2ds",
                                                      u" wdy",  u"sqrt", u" pw2",  u" 1dx", u" atah", u" rnd"};
            out += kFunctions[Pick(std::size(kFunctions))];
        }
    }

    std::mt19937 random_;
};

// The host is declared before the engine because members are built in that order and the engine's
// constructor takes the host.
struct EngineRun {
    FakeHost host;
    FormulaEngine engine;

    // Only rca1 gets a value here; rca2 and rcl1, which the generator also uses, are not set.
    explicit EngineRun(PlainFormulaPath path) : engine(host, path) { host.registers[u"rca1"] = 2.5; }
};

// Values are compared by their bits, which is stricter than ==: 0.0 and -0.0 differ, while a NaN
// equals another of the same bits.
void ExpectSameOutcome(const FormulaOutcome& tokens, const FormulaOutcome& rewriting) {
    EXPECT_EQ(tokens.code, rewriting.code);
    EXPECT_EQ(tokens.evaluated, rewriting.evaluated);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(tokens.value), std::bit_cast<std::uint64_t>(rewriting.value));
}

// Compares what each host recorded along the way as well as the engine's own counters, so two
// paths that reach one result by different steps still fail.
void ExpectSameSteps(const EngineRun& tokens, const EngineRun& rewriting) {
    EXPECT_EQ(tokens.host.lb2, rewriting.host.lb2);
    EXPECT_EQ(tokens.host.conditions, rewriting.host.conditions);
    EXPECT_EQ(tokens.engine.ValueIndex(), rewriting.engine.ValueIndex());
    EXPECT_EQ(tokens.engine.LastPriorityClass(), rewriting.engine.LastPriorityClass());
}

void ExpectSameValues(const EngineRun& tokens, const EngineRun& rewriting) {
    // An assertion rather than an expectation, because the loop reads both tables up to the size
    // of the first. Entries are numbered from 1.
    ASSERT_EQ(tokens.engine.ValueTable().size(), rewriting.engine.ValueTable().size());
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(tokens.engine.ValueTable().size()); ++n) {
        const ValueEntry& a = tokens.engine.ValueTable().at(n);
        const ValueEntry& b = rewriting.engine.ValueTable().at(n);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.value), std::bit_cast<std::uint64_t>(b.value)) << n;
        EXPECT_EQ(a.leftText(), b.leftText()) << n;
        EXPECT_EQ(a.rightText(), b.rightText()) << n;
        EXPECT_EQ(a.opName(), b.opName()) << n;
    }
}

// Empties only the hosts' records. The engines keep their values, so the next comparison shows the
// new steps alone while the history goes on.
void ForgetSteps(EngineRun& run) {
    run.host.lb2.clear();
    run.host.conditions.clear();
}

// One engine of each kind takes the same formulas one after another, so that later formulas meet the
// values, placeholders and expressions of earlier ones, as in a session.
TEST(PlainFormula, tokens_give_the_steps_values_and_reports_of_rewriting) {
    FormulaGenerator generator(20261217);
    EngineRun tokens(PlainFormulaPath::Tokens);
    EngineRun rewriting(PlainFormulaPath::Rewriting);
    for (int formula = 0; formula < 4000; ++formula) {
        const Text typed = generator.Formula();
        SCOPED_TRACE(ToUtf8(typed));
        // The text is normalised once and handed to both engines, so a difference can only come
        // from the evaluation.
        const Text normalised = NormaliseFormula(ToInternalForms(typed));
        ExpectSameOutcome(tokens.engine.EvaluateFormula(normalised), rewriting.engine.EvaluateFormula(normalised));
        // The expression is evaluated on top of the formula just calculated, and the comparison
        // below covers the records of both calls.
        tokens.engine.EvaluateExpression(normalised);
        rewriting.engine.EvaluateExpression(normalised);
        ExpectSameSteps(tokens, rewriting);
        ForgetSteps(tokens);
        ForgetSteps(rewriting);
        // The whole value table is compared after formulas 500, 1000 and so on up to 4000, eight
        // times in all, and only then reset, so each comparison covers the values gathered since
        // the last one.
        if (formula % 500 == 499) {
            ExpectSameValues(tokens, rewriting);
            tokens.engine.Reset();
            rewriting.engine.Reset();
        }
        // Once the engines differ, their histories differ too, and later formulas would only
        // repeat the failure.
        if (HasFailure()) {
            return;
        }
    }
}

// Texts at the edges of plain formulas, given to the engine as they stand.
TEST(PlainFormula, texts_at_the_edges_evaluate_as_rewriting_does) {
    // These texts skip normalisation on purpose: double blanks, missing operands and blanks at
    // either end would not reach the engine otherwise.
    const TextView texts[] = {u"(5)",
                              u"5",
                              u"(~[1])",
                              u"[1] * [1]",
                              u"~~3 - ~2",
                              u"(1 + 2",
                              u"1 + 2)",
                              u"(1) + (2)",
                              u"1 +  2",
                              u"1 + 2 ",
                              u" 1 + 2",
                              u"1 + ",
                              u"+ 1",
                              u"1 2",
                              u"1 + + 2",
                              u"[9] + 1",
                              u"[1]2 + 1",
                              u"1 ++ 2",
                              u"1234567890123456 * 2",
                              u"1 : 0 - 1 / 0",
                              u"()",
                              u"( )",
                              u"",
                              u"1.5.5 + 1",
                              u"2 * 3 + 4 * 5 - 6 : 2 / 3",
                              u"5 sqrt",
                              u"sqrt 5",
                              u"5 sqrt sqrt + 2 pow 3 aTAN",
                              u"2 sqrt 3",
                              u"2 pow",
                              u"pow 2",
                              u"Pi * rca1 % 2",
                              u"rca2 + 1",
                              u"(45 tan + 17 xor 3)",
                              u"16 2ds + 3 wdy"};
    EngineRun tokens(PlainFormulaPath::Tokens);
    EngineRun rewriting(PlainFormulaPath::Rewriting);
    // Both engines have calculated something before the first text, so those naming [1] do not run
    // on a fresh engine. Nothing is reset between the texts, hence their order matters.
    tokens.engine.EvaluateExpression(u"2 + 2");
    rewriting.engine.EvaluateExpression(u"2 + 2");
    for (const TextView text : texts) {
        SCOPED_TRACE(ToUtf8(text));
        tokens.engine.EvaluateExpression(Text(text));
        rewriting.engine.EvaluateExpression(Text(text));
        ExpectSameSteps(tokens, rewriting);
        ExpectSameValues(tokens, rewriting);
    }
    // A token holds the length of a word of up to 65,535 characters; signs make an operand longer.
    for (const std::size_t signs : {65530, 65536, 70000}) {
        SCOPED_TRACE(signs);
        // With the three characters of "[1]" the operand is 65,533, 65,539 or 70,003 characters
        // long: one just below the limit and two beyond it.
        const Text text = Text(signs, u'~') + u"[1] + 1";
        tokens.engine.EvaluateExpression(text);
        rewriting.engine.EvaluateExpression(text);
        ExpectSameSteps(tokens, rewriting);
        ExpectSameValues(tokens, rewriting);
    }
}

}  // namespace
}  // namespace corvala
