// x sin y + y sin x on a grid of 100 x 100, as a shaded surface with a colour axis.

#include <benchmark/benchmark.h>
#include <zovella/owned.h>
#include <zovella/surfacechart.h>

#include <cmath>

#include "bench/workload.h"
#include "engine/kel/views.h"

namespace zovella::bench {
namespace {

void surface(benchmark::State& state, bool encode) {
    constexpr int kNodes = 100;
    std::vector<double> positions, heights;
    for (int i = 0; i < kNodes; ++i) positions.push_back(-5 + 10.0 * i / (kNodes - 1));
    for (const double y : positions)
        for (const double x : positions) heights.push_back(x * std::sin(y) + y * std::sin(x));

    while (state.KeepRunning()) {
        const Owned<SurfaceChart> chart(SurfaceChart::create(kWidth, kHeight));
        chart->addTitle("Quarterly figures");
        chart->setPlotRegion(370, 290, 400, 400, 260);
        chart->setData(kel::view(positions), kel::view(positions), kel::view(heights));
        chart->setColorAxis(720, 290, kLeft, 260, kRight);
        if (encode)
            benchmark::DoNotOptimize(chart->makeChart(kPNG));
        else
            benchmark::DoNotOptimize(chart->makeChart());
    }
}

BENCHMARK_CAPTURE(surface, png, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(surface, drawing, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
