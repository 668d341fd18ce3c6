// Moving statistics of a million values. A window of 1,000 should cost about as much as one of 10.

#include <benchmark/benchmark.h>
#include <zovella/arraymath.h>
#include <zovella/owned.h>

#include "bench/workload.h"
#include "engine/kel/views.h"

namespace zovella::bench {
namespace {

using Statistic = ArrayMath* (*)(ArrayMath& series, int interval);

// The series is created afresh in each pass, so no statistic starts from an earlier one's result.
// Creating it counts in the time, equally for both windows.
void moving(benchmark::State& state, Statistic statistic) {
    const std::vector<double> values = randomWalk(1'000'000, 1);
    for (auto _ : state) {
        const Owned<ArrayMath> series(ArrayMath::create(kel::view(values)));
        benchmark::DoNotOptimize(statistic(*series, static_cast<int>(state.range(0))));
    }
}

// Apply passes each registration through here, which turns it into two runs, named with
// "window:10" and "window:1000"; `moving` reads the number through state.range(0).
void windows(benchmark::internal::Benchmark* run) {
    run->ArgName("window")->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);
}

// The lambdas capture nothing, so they convert to the plain function pointer that `moving` takes.
BENCHMARK_CAPTURE(moving, average, [](ArrayMath& a, int n) { return a.movAvg(n); })->Apply(windows);
BENCHMARK_CAPTURE(moving, deviation, [](ArrayMath& a, int n) { return a.movStdDev(n); })->Apply(windows);
BENCHMARK_CAPTURE(moving, maximum, [](ArrayMath& a, int n) { return a.movMax(n); })->Apply(windows);
BENCHMARK_CAPTURE(moving, median, [](ArrayMath& a, int n) { return a.movMed(n); })->Apply(windows);
BENCHMARK_CAPTURE(moving, correlation, [](ArrayMath& a, int n) { return a.movCorr(n); })->Apply(windows);

}  // namespace
}  // namespace zovella::bench
