// A pie of eight labelled sectors.

#include <benchmark/benchmark.h>
#include <zovella/owned.h>
#include <zovella/piechart.h>

#include "bench/workload.h"

namespace zovella::bench {
namespace {

void pie(benchmark::State& state, bool encode) {
    const char* const labels[] = {"Sector 0", "Sector 1", "Sector 2", "Sector 3",
                                  "Sector 4", "Sector 5", "Sector 6", "Sector 7"};
    constexpr int kCount = std::size(labels);
    const std::vector<double> values = uniform(kCount, 10, 100, 1);
    while (state.KeepRunning()) {
        const Owned<PieChart> chart(PieChart::create(kWidth, kHeight));
        chart->addTitle("Quarterly figures");
        chart->setPieSize(kWidth / 2, kHeight / 2, 220);
        chart->setData(kCount, values.data(), labels);
        if (encode)
            benchmark::DoNotOptimize(chart->makeChart(kPNG));
        else
            benchmark::DoNotOptimize(chart->makeChart());
    }
}

BENCHMARK_CAPTURE(pie, png, true)->Name("pie")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pie, pixels, false)->Name("pie/drawing")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
