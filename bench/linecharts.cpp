// Line and scatter charts, from a hundred points to ten million.

#include <zovella/linelayer.h>

#include <string>

#include "bench/xycharts.h"
#include "engine/kel/views.h"

namespace zovella::bench {
namespace {

void line(benchmark::State& state, Output output) {
    const std::vector<double> walks[] = {randomWalk(100, 1), randomWalk(100, 2), randomWalk(100, 3)};
    timeXYChart(state, output, [&](XYChart& chart) {
        chart.addLegend(90, 70);
        LineLayer* layer = chart.addLineLayer();
        layer->setLineWidth(2);
        for (const std::vector<double>& walk : walks)
            layer->addDataSet(kel::view(walk), kAutoColor,
                              ("Series " + std::to_string(layer->getDataSetCount())).c_str());
    });
}

void longLine(benchmark::State& state, int count, bool fast) {
    const std::vector<double> walk = randomWalk(count, 1);
    timeXYChart(state, Output::kPng,
                [&](XYChart& chart) { chart.addLineLayer(kel::view(walk))->setFastLineMode(fast); });
}

void scatter(benchmark::State& state, int count) {
    const std::vector<double> x = uniform(count, 0, 100, 1), y = uniform(count, 0, 100, 2);
    timeXYChart(state, Output::kPng,
                [&](XYChart& chart) { chart.addScatterLayer(kel::view(x), kel::view(y), nullptr, kCircleSymbol, 5); });
}

BENCHMARK_CAPTURE(line, png, Output::kPng)->Name("line")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(line, pixels, Output::kPixels)->Name("line/drawing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, plain, 1'000'000, false)->Name("line_1m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, fast, 1'000'000, true)->Name("line_1m/fast")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, tenfold, 10'000'000, false)->Name("line_10m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scatter, circles, 100'000)->Name("scatter_100k")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
