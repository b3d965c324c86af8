#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

// Before the engine's name tables: GCC 12 takes the list enumerator Conversions declared after the
// table of the same name for a shadowing declaration.
#include "results/selection_items.h"

#include "engine/formula_engine.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"
#include "input/calculator.h"
#include "platform/headless.h"
#include "results/render.h"

namespace corvala {
namespace {

// An engine host that renders as the calculator does but keeps no lines, so that only the engine's
// own work is measured.
class QuietHost final : public EngineHost {
public:
    double RegisterValue(TextView) const override { return NoValue; }
    int ReportCondition(Condition, const Text&) override { return 1; }
    void AppendToLB2(TextView line) override { benchmark::DoNotOptimize(line.data()); }
    char16_t* WriteResult(double value, char16_t* out) const override {
        return corvala::WriteResult(value, DisplaySettings{}, out);
    }
    char16_t* WriteOperandNote(TextView, char16_t* out) const override { return out; }
    TextView GeneralMessage(EngineMessage) const override { return TextView(); }
    CivilDate Today() const override { return CivilDate{2026, 12, 16, 3}; }
};

// "1 + 2 * 3 - 4 : 5 + (6 pow 2) ..." of nearly the given length and never more, so that a paste of
// 30,000 characters is taken: every priority class and brackets.
Text MixedFormula(size_t length) {
    static const Text kPieces[] = {u"1 + ", u"2 * ", u"3 - ", u"(4 : 5 + 6) * ", u"7 sqrt + ", u"8 pow 2 - "};
    Text formula;
    for (size_t i = 0; formula.size() + kPieces[i % std::size(kPieces)].size() < length; ++i) {
        formula += kPieces[i % std::size(kPieces)];
    }
    return formula + u"9";
}

// "1 + 1 + ... + 1" of nearly the given length: the longest chain of steps a pasted formula can hold,
// each of which rewrites the text.
Text AdditionChain(size_t length) {
    Text formula = u"1";
    while (formula.size() + 4 <= length) {
        formula += u" + 1";
    }
    return formula;
}

// Pages the process has touched for the first time so far: on some virtual machines each costs more
// than a long formula's whole computation, so the calculator benchmarks report them per iteration.
double MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

void CountPageFaults(benchmark::State& state, double before) {
    state.counters["page_faults"] = benchmark::Counter(MinorPageFaults() - before, benchmark::Counter::kAvgIterations);
}

// Test formula 1, 2 or 3, or a mixed formula of the given length.
Text CalculatorFormula(std::int64_t which) {
    return which <= 3 ? Text(TestFormula(static_cast<int>(which))) : MixedFormula(static_cast<size_t>(which));
}

void BM_EngineTestFormula(benchmark::State& state) {
    const Text formula = ToInternalForms(TestFormula(static_cast<int>(state.range(0))));
    QuietHost host;
    FormulaEngine engine(host);
    for (auto _ : state) {
        engine.Reset();
        benchmark::DoNotOptimize(engine.EvaluateFormula(NormaliseFormula(formula)).value);
    }
}
BENCHMARK(BM_EngineTestFormula)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// The engine on a long formula, with its throughput in characters.
void EvaluateLongFormula(benchmark::State& state, const Text& formula) {
    QuietHost host;
    FormulaEngine engine(host);
    for (auto _ : state) {
        engine.Reset();
        benchmark::DoNotOptimize(engine.EvaluateFormula(NormaliseFormula(formula)).value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(formula.size()));
}

void BM_EngineFormulaLength(benchmark::State& state) {
    EvaluateLongFormula(state, MixedFormula(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_EngineFormulaLength)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond);

void BM_EngineAdditionChain(benchmark::State& state) {
    EvaluateLongFormula(state, AdditionChain(static_cast<size_t>(state.range(0))));
}
BENCHMARK(BM_EngineAdditionChain)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// What one --eval run does inside the process: a fresh calculator, a paste and RETURN, with every log line.
void BM_CalculatorPasteAndReturn(benchmark::State& state) {
    const Text formula = CalculatorFormula(state.range(0));
    FixedClock clock(LocalTime{CivilDate{2026, 12, 16, 3}, 12, 0, 0});
    const double faults = MinorPageFaults();
    for (auto _ : state) {
        HeadlessPlatform platform(clock);
        Calculator calculator(platform.platform(), CalculatorOptions{});
        calculator.Start();
        calculator.KeyDown(86, Shift::Released);
        platform.inputField.Paste(formula);
        calculator.KeyDown(13, Shift::Released);
        benchmark::DoNotOptimize(calculator.lastResult());
    }
    CountPageFaults(state, faults);
}
BENCHMARK(BM_CalculatorPasteAndReturn)->Arg(1)->Arg(2)->Arg(3)->Arg(100)->Arg(30000)->Unit(benchmark::kMicrosecond);

// What each further line of `--eval -` does: the calculator starts again, as new, on the storage of the
// line before, then the paste and RETURN. A new calculator's first formula also pays for touching its
// memory for the first time, which the benchmark above measures.
void BM_CalculatorRestartPasteAndReturn(benchmark::State& state) {
    const Text formula = CalculatorFormula(state.range(0));
    FixedClock clock(LocalTime{CivilDate{2026, 12, 16, 3}, 12, 0, 0});
    HeadlessPlatform platform(clock);
    Calculator calculator(platform.platform(), CalculatorOptions{});
    calculator.Start();
    const double faults = MinorPageFaults();
    for (auto _ : state) {
        calculator.Restart();
        calculator.KeyDown(86, Shift::Released);
        platform.inputField.Paste(formula);
        calculator.KeyDown(13, Shift::Released);
        benchmark::DoNotOptimize(calculator.lastResult());
    }
    CountPageFaults(state, faults);
}
BENCHMARK(BM_CalculatorRestartPasteAndReturn)->Arg(1)->Arg(3)->Arg(100)->Arg(30000)->Unit(benchmark::kMicrosecond);

// One calculator through a long session, as a window keeps it: each formula must cost the same however
// long the logs are, which hold every line of every formula in memory touched for the first time.
void BM_LongSession(benchmark::State& state) {
    FixedClock clock(LocalTime{CivilDate{2026, 12, 16, 3}, 12, 0, 0});
    HeadlessPlatform platform(clock);
    Calculator calculator(platform.platform(), CalculatorOptions{});
    calculator.Start();
    const Text formula = CalculatorFormula(state.range(0));
    const double faults = MinorPageFaults();
    for (auto _ : state) {
        platform.inputField.Paste(formula);
        calculator.KeyDown(13, Shift::Released);
    }
    CountPageFaults(state, faults);
    state.counters["lb2_lines"] = static_cast<double>(calculator.lb2Lines().size());
}
BENCHMARK(BM_LongSession)->Arg(2)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvala

BENCHMARK_MAIN();
