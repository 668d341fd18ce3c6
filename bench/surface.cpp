// x sin y + y sin x on a grid of 100 x 100, as a shaded surface with a colour axis; and a finer surface as SVG.

#include <benchmark/benchmark.h>
#include <zovella/owned.h>
#include <zovella/surfacechart.h>

#include "bench/workload.h"
#include "engine/kel/views.h"

namespace zovella::bench {
namespace {

void surface(benchmark::State& state, Output output) {
    const std::vector<std::vector<double>> grid = dataOf(Chart::kSurface);

    while (state.KeepRunning()) {
        const Owned<SurfaceChart> chart(SurfaceChart::create(kWidth, kHeight));
        chart->addTitle(kTitle);
        chart->setPlotRegion(370, 290, 400, 400, 260);
        chart->setData(kel::view(grid[0]), kel::view(grid[1]), kel::view(grid[2]));
        chart->setColorAxis(720, 290, kLeft, 260, kRight);
        render(*chart, output);
    }
}

// The surface of a user's fine measurements, written as SVG.
void surfaceSvg(benchmark::State& state) {
    const std::vector<std::vector<double>> grid = dataOf(Chart::kSurfaceSvg);
    std::size_t bytes = 0;
    while (state.KeepRunning()) {
        const Owned<SurfaceChart> chart(SurfaceChart::create(kWidth, kHeight));
        chart->enableVectorOutput();
        chart->addTitle(kTitle);
        chart->setPlotRegion(400, 290, 360, 360, 240);
        chart->setViewAngle(30, 35);
        chart->setData(kel::view(grid[0]), kel::view(grid[1]), kel::view(grid[2]));
        chart->setColorAxis(720, 290, kLeft, 260, kRight);
        bytes = static_cast<std::size_t>(chart->makeChart(kSVG).len);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(surface, png, Output::kPng)->Name("surface/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(surface, drawing, Output::kPixels)->Name("surface/zovella/drawing")->Unit(benchmark::kMillisecond);
BENCHMARK(surfaceSvg)->Name("surface_svg/zovella")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
