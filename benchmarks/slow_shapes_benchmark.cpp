#include <benchmark/benchmark.h>
#include <time.h>

#include "benchmarks/slow_shapes.h"
#include "input/calculator.h"
#include "platform/headless.h"

// Each iteration is what `corvala --eval` does with the slowest formula of a shape: a fresh calculator,
// a paste, RETURN. The counters give the two events apart, as a window would see them: the paste (the
// input field's change handler, which may evaluate already) and RETURN, in processor time, as the
// machine may be shared.
namespace corvala {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_SlowShape(benchmark::State& state, const Text& formula) {
    FixedClock clock(LocalTime{CivilDate{2026, 12, 16, 3}, 12, 0, 0});
    double pasteSeconds = 0.0;
    double returnSeconds = 0.0;
    for (auto _ : state) {
        HeadlessPlatform platform(clock);
        Calculator calculator(platform.platform(), CalculatorOptions{});
        calculator.Start();
        const double start = ThreadSeconds();
        calculator.KeyDown(86, Shift::Released);
        platform.inputField.Paste(formula);
        const double pasted = ThreadSeconds();
        calculator.KeyDown(13, Shift::Released);
        const double returned = ThreadSeconds();
        pasteSeconds += pasted - start;
        returnSeconds += returned - pasted;
        benchmark::DoNotOptimize(calculator.resultLines().size());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["paste_ms"] = pasteSeconds * 1000.0 / iterations;
    state.counters["return_ms"] = returnSeconds * 1000.0 / iterations;
}

const bool registered = [] {
    for (const SlowShape& shape : SlowShapes()) {
        benchmark::RegisterBenchmark((std::string("BM_SlowShape/") + shape.name).c_str(), BM_SlowShape, shape.formula)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace corvala
