// Contour charts, and how the triangulation of scattered points scales.

#include <benchmark/benchmark.h>
#include <zovella/contourlayer.h>

#include <vector>

#include "bench/xycharts.h"
#include "engine/kel/views.h"
#include "engine/threed/triangulation.h"

namespace zovella::bench {
namespace {

// Takes spans so that the gridded and the scattered benchmark share one timed chart; the vectors
// behind them belong to the callers and must live until the timing is over.
void timeContours(benchmark::State& state, Output output, std::span<const double> x, std::span<const double> y,
                  std::span<const double> z) {
    timeXYChart(state, output, [&](XYChart& chart) {
        chart.addContourLayer(kel::view(x), kel::view(y), kel::view(z))->setColorAxis(735, 60, kTopLeft, 480, kRight);
    });
}

void contour(benchmark::State& state, Output output) {
    const std::vector<std::vector<double>> grid = dataOf(Chart::kContour);
    timeContours(state, output, grid[0], grid[1], grid[2]);
}

void contourScattered(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // The calls for x and y differ in their last argument; two equal calls could give equal lists,
    // which would put the points on one diagonal.
    const std::vector<double> x = uniform(count, -5, 5, 1), y = uniform(count, -5, 5, 2);
    std::vector<double> z;
    // Unlike the grid's data, z has one height for each (x, y) pair, so all three lists are
    // equally long.
    for (int i = 0; i < count; ++i) z.push_back(hillsAt(x[i], y[i]));
    timeContours(state, Output::kPng, x, y, z);
}

void triangulation(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // The coordinates are cut to whole numbers below, on a field of 10,240 by 7,680, so two points
    // can land on the same spot.
    const std::vector<double> x = uniform(count, 0, 640 * 16, 1), y = uniform(count, 0, 480 * 16, 2);
    std::vector<ScatteredPoint> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<int>(x[i]), static_cast<int>(y[i]), 0});
    while (state.KeepRunning()) benchmark::DoNotOptimize(Triangulation(points).triangles().size());
}

BENCHMARK_CAPTURE(contour, png, Output::kPng)->Name("contour/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(contour, drawing, Output::kPixels)->Name("contour/zovella/drawing")->Unit(benchmark::kMillisecond);
// Arg is what state.range(0) returns, here the number of points.
BENCHMARK(contourScattered)->Name("contour_scattered/zovella")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(triangulation)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
