#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

#include "input/calculator.h"
#include "platform/headless.h"

// The slowest input found for each shape of formula, at the 30,000 characters the input field holds.
// Each iteration is what `corvala --eval` does: a fresh calculator, a paste, RETURN. The counters give
// the two events apart, as a window would see them: the paste (the input field's change handler,
// which may evaluate already) and RETURN, in processor time, as the machine may be shared.
namespace corvala {
namespace {

constexpr std::size_t kFieldLength = InputField::kMaxUserLength;

Text Repeat(TextView piece, std::size_t times) {
    Text out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// head, then as many pieces as fit before tail within the field.
Text Fill(TextView head, TextView piece, TextView tail) {
    const std::size_t room = kFieldLength - head.size() - tail.size();
    return Text(head) + Repeat(piece, room / piece.size()) + Text(tail);
}

// Bracketed sums over ten million integers each, whose running totals pass 2^53 so that only adding
// term by term gives the exact double result.
Text LongSums() {
    Text formula;
    for (long long i = 0;; ++i) {
        const Text term = u"(" + FromAscii(std::to_string(3'000'000'000 + i)) + u" sum " +
                          FromAscii(std::to_string(3'009'999'999 + i)) + u")";
        if (formula.size() + term.size() + 3 > kFieldLength) {
            return formula;
        }
        formula += (i == 0 ? u"" : u" + ") + term;
    }
}

// Every level a bracket of its own that holds no operation, around one addition.
Text DeepNesting() {
    const std::size_t depth = (kFieldLength - 3) / 2;
    return Repeat(u"(", depth) + u"1+1" + Repeat(u")", depth);
}

Text FactorialChain() {
    return Fill(u"3", u" fac", u"");
}

Text AdditionChain() {
    return Fill(u"", u"1 + ", u"1");
}

// Each bracket's value is 170!, whose 307 digits every step line and value list writes out.
Text LargeValues() {
    return Fill(u"", u"(170 fac) + ", u"1");
}

Text LongNumber() {
    return Fill(u"", u"1", u" + 1");
}

// Every weekday writes its legend line as well.
Text Weekdays() {
    return Fill(u"", u"(24.12.2026 wdy) + ", u"1");
}

// A sign after every exponent mark.
Text ExponentSigns() {
    return Fill(u"1E", u"-E", u" + 1");
}

Text Signs() {
    return Fill(u"1 + ", u"-", u"1");
}

// Brackets glued to each other: each pair is reported and goes on without a value.
Text GluedBrackets() {
    return Fill(u"", u"(1)", u" + 1");
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_SlowShape(benchmark::State& state, Text (*shape)()) {
    const Text formula = shape();
    FixedClock clock(LocalTime{CivilDate{2026, 12, 16, 3}, 12, 0, 0});
    double pasteSeconds = 0.0;
    double returnSeconds = 0.0;
    for (auto _ : state) {
        HeadlessPlatform platform(clock);
        Calculator calculator(platform.platform(), CalculatorOptions{});
        calculator.Start();
        const double start = ThreadSeconds();
        calculator.KeyDown(86, false);
        platform.inputField.Paste(formula);
        const double pasted = ThreadSeconds();
        calculator.KeyDown(13, false);
        const double returned = ThreadSeconds();
        pasteSeconds += pasted - start;
        returnSeconds += returned - pasted;
        benchmark::DoNotOptimize(platform.resultField.lineCount());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["paste_ms"] = pasteSeconds * 1000.0 / iterations;
    state.counters["return_ms"] = returnSeconds * 1000.0 / iterations;
    state.counters["chars"] = static_cast<double>(formula.size());
}

BENCHMARK_CAPTURE(BM_SlowShape, long_sums, LongSums)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, deep_nesting, DeepNesting)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, factorial_chain, FactorialChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, addition_chain, AdditionChain)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, large_values, LargeValues)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, long_number, LongNumber)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, weekdays, Weekdays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, exponent_signs, ExponentSigns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, signs, Signs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowShape, glued_brackets, GluedBrackets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvala
