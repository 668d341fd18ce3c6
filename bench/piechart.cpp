// A pie of eight labelled sectors.

#include <benchmark/benchmark.h>
#include <zovella/owned.h>
#include <zovella/piechart.h>

#include "bench/workload.h"

namespace zovella::bench {
namespace {

// The values are read once before the timing. An iteration covers the chart's whole life, since
// `chart` is created inside the loop body and destroyed at its end.
void pie(benchmark::State& state, Output output) {
    const char* const labels[] = {"Sector 0", "Sector 1", "Sector 2", "Sector 3",
                                  "Sector 4", "Sector 5", "Sector 6", "Sector 7"};
    // The labels fix the count that `setData` gets with two bare pointers, so the data must hold
    // at least eight values.
    constexpr int kCount = std::size(labels);
    const std::vector<double> values = dataOf(Chart::kPie)[0];
    while (state.KeepRunning()) {
        const Owned<PieChart> chart(PieChart::create(kWidth, kHeight));
        chart->addTitle(kTitle);
        chart->setPieSize(kWidth / 2, kHeight / 2, 220);
        chart->setData(kCount, values.data(), labels);
        render(*chart, output);
    }
}

BENCHMARK_CAPTURE(pie, png, Output::kPng)->Name("pie/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pie, pixels, Output::kPixels)->Name("pie/zovella/drawing")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
