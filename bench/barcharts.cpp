// Bar charts: an everyday one, and one with a data set for each of many bars.

#include <zovella/barlayer.h>

#include <string>

#include "bench/xycharts.h"
#include "engine/kel/views.h"

namespace zovella::bench {
namespace {

// The series are fetched before the callback is handed over, so generating them stays out of the
// drawing, and they outlive the views that the layer gets of them.
void bar(benchmark::State& state, Output output) {
    const std::vector<std::vector<double>> series = dataOf(Chart::kBar);
    timeXYChart(state, output, [&](XYChart& chart) {
        chart.addLegend(90, 70);
        BarLayer* layer = chart.addBarLayer(kSide);
        // A set's name is built before the set is added, so the count is still that of the sets
        // before it: the first becomes "Series 0", the next "Series 1".
        for (const std::vector<double>& values : series)
            layer->addDataSet(kel::view(values), kAutoColor,
                              ("Series " + std::to_string(layer->getDataSetCount())).c_str());
    });
}

void multiColorBars(benchmark::State& state) {
    const std::vector<double> values = uniform(10'000, 10, 100, 1);
    timeXYChart(state, Output::kPixels, [&](XYChart& chart) { chart.addBarLayer(kel::view(values), IntArray{}); });
}

BENCHMARK_CAPTURE(bar, png, Output::kPng)->Name("bar/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bar, pixels, Output::kPixels)->Name("bar/zovella/drawing")->Unit(benchmark::kMillisecond);
BENCHMARK(multiColorBars)->Name("bar_10k_colors/zovella/drawing")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
