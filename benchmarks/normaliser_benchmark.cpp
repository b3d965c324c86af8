#include <benchmark/benchmark.h>

#include <random>

// Before the engine's name tables: GCC 12 takes the list enumerator Conversions declared after the
// table of the same name for a shadowing declaration.
#include "results/selection_items.h"

#include "engine/formula_analysis.h"
#include "engine/normaliser.h"
#include "engine/vocabulary.h"
#include "input/calculator.h"
#include "platform/headless.h"

namespace corvala {
namespace {

// Plain arithmetic as a batch run reads it: 1-3 digit numbers, + - * and brackets nested at most two
// deep, one blank around each operator, from a fixed seed. Grown to a little less than the given
// length, so that a paste of it and four more characters is still taken.
Text ArithmeticFormula(std::size_t length) {
    constexpr TextView kOperators[] = {u" + ", u" - ", u" * "};
    std::mt19937 random(13);
    std::uniform_int_distribution<int> digits(1, 3);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<std::size_t> op(0, std::size(kOperators) - 1);
    std::uniform_int_distribution<int> bracket(0, 9);
    Text formula;
    std::size_t open = 0;
    while (formula.size() + 16 < length) {
        if (open < 2 && bracket(random) < 2) {
            formula += u'(';
            ++open;
        }
        for (int n = digits(random); n > 0; --n) {
            formula += static_cast<char16_t>(u'0' + digit(random));
        }
        if (open > 0 && bracket(random) < 2) {
            formula += u')';
            --open;
        }
        formula += kOperators[op(random)];
    }
    formula += u"1";
    formula.append(open, u')');
    return formula;
}

// The formula of the given kind and length: 1-3 are the three test formulas (functions, conversions,
// signs), anything longer arithmetic of that length.
Text BenchFormula(std::int64_t kind) {
    return kind <= 3 ? ToInternalForms(TestFormula(static_cast<int>(kind)))
                     : ArithmeticFormula(static_cast<std::size_t>(kind));
}

void BM_NormaliseFormula(benchmark::State& state) {
    const Text formula = BenchFormula(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(NormaliseFormula(formula).data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(formula.size()));
}
BENCHMARK(BM_NormaliseFormula)->Arg(1)->Arg(2)->Arg(3)->Arg(100)->Arg(3000)->Arg(30000);

void BM_CountOperations(benchmark::State& state) {
    const Text formula = NormaliseFormula(BenchFormula(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountOperations(formula).total);
    }
}
BENCHMARK(BM_CountOperations)->Arg(1)->Arg(100)->Arg(30000);

// A paste of arithmetic into the input field of a running calculator, without RETURN: the change
// handler reads the field, normalises it and writes it back. Two formulas in turn, so that every
// paste changes it.
void BM_PasteIntoField(benchmark::State& state) {
    const Text formulas[] = {BenchFormula(state.range(0)), BenchFormula(state.range(0)) + u" + 1"};
    FixedClock clock(LocalTime{CivilDate{2026, 12, 16, 3}, 12, 0, 0});
    HeadlessPlatform platform(clock);
    Calculator calculator(platform.platform(), CalculatorOptions{});
    calculator.Start();
    std::size_t turn = 0;
    for (auto _ : state) {
        platform.inputField.Paste(formulas[turn++ % 2]);
    }
}
BENCHMARK(BM_PasteIntoField)->Arg(100)->Arg(30000)->Unit(benchmark::kMicrosecond);

// One digit typed at the end of a field that holds a formula of the given length: one pass of the
// change handler. The field is set back to the formula every hundred keys, outside the timing.
void BM_KeystrokeAtEnd(benchmark::State& state) {
    const Text formula = BenchFormula(state.range(0));
    FixedClock clock(LocalTime{CivilDate{2026, 12, 16, 3}, 12, 0, 0});
    HeadlessPlatform platform(clock);
    Calculator calculator(platform.platform(), CalculatorOptions{});
    calculator.Start();
    platform.inputField.Paste(formula);
    int typed = 0;
    for (auto _ : state) {
        if (++typed == 100) {
            state.PauseTiming();
            platform.inputField.Paste(formula);
            typed = 0;
            state.ResumeTiming();
        }
        platform.inputField.TypeCharacter(u'7');
    }
}
BENCHMARK(BM_KeystrokeAtEnd)->Arg(100)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace corvala
