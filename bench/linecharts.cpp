// Line and scatter charts, from a hundred points to ten million.

#include <zovella/linelayer.h>

#include <string>

#include "bench/xycharts.h"
#include "engine/kel/views.h"

namespace zovella::bench {
namespace {

// The callback builds the chart from nothing, legend and layer included, while the walks are
// fetched once beforehand and only viewed by the layer.
void line(benchmark::State& state, Output output) {
    const std::vector<std::vector<double>> walks = dataOf(Chart::kLine);
    timeXYChart(state, output, [&](XYChart& chart) {
        chart.addLegend(90, 70);
        LineLayer* layer = chart.addLineLayer();
        layer->setLineWidth(2);
        for (const std::vector<double>& walk : walks)
            layer->addDataSet(kel::view(walk), kAutoColor,
                              ("Series " + std::to_string(layer->getDataSetCount())).c_str());
    });
}

/// matplotlib draws a chart once as it is handed the data, before it is timed, and so is a long line: the first
/// picture of one also waits for the system to map the memory of its points.
template <class AddLine>
void timeLongLine(benchmark::State& state, Output output, const AddLine& addLine, double scale = 1) {
    // This picture is drawn outside the benchmark's loop and its result dropped. It must use the
    // same output, callback and scale as the timed ones to warm up the same work. The library may
    // call a benchmark function several times to settle its iteration count, and each call draws
    // one such extra picture.
    drawXYChart(output, addLine, scale);
    timeXYChart(state, output, addLine, scale);
}

// One body serves several registrations: `line` picks the data and, for one chart, the size, while
// `fast` switches the layer's fast line mode on or off.
void longLine(benchmark::State& state, Chart line, bool fast, Output output) {
    const std::vector<double> values = dataOf(line)[0];
    const auto addLine = [&](XYChart& chart) { chart.addLineLayer(kel::view(values))->setFastLineMode(fast); };
    // Only kLine1mLarge is drawn at kLargeScale; the other charts, kLine10m among them, keep a
    // scale of 1 and differ in their data or output.
    timeLongLine(state, output, addLine, line == Chart::kLine1mLarge ? kLargeScale : 1);
}

void stepLine(benchmark::State& state) {
    const std::vector<double> values = dataOf(Chart::kStepLine10m)[0];
    timeLongLine(state, Output::kPng, [&](XYChart& chart) { chart.addStepLineLayer(kel::view(values)); });
}

void scatter(benchmark::State& state) {
    // The first list holds the x values and the second the y values, matched by index.
    const std::vector<std::vector<double>> points = dataOf(Chart::kScatter100k);
    timeXYChart(state, Output::kPng, [&](XYChart& chart) {
        chart.addScatterLayer(kel::view(points[0]), kel::view(points[1]), nullptr, kCircleSymbol, 5);
    });
}

BENCHMARK_CAPTURE(line, png, Output::kPng)->Name("line/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(line, pixels, Output::kPixels)->Name("line/zovella/drawing")->Unit(benchmark::kMillisecond);
// Names start with the chart and then "zovella", the pattern that benchmarkName gives the peers; a
// third part such as "fast" marks a variant.
BENCHMARK_CAPTURE(longLine, plain, Chart::kLine1m, false, Output::kPng)
    ->Name("line_1m/zovella")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, fast, Chart::kLine1m, true, Output::kPng)
    ->Name("line_1m/zovella/fast")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, svg, Chart::kLine1mSvg, false, Output::kSvg)
    ->Name("line_1m_svg/zovella")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, rough, Chart::kRoughLine1m, false, Output::kPng)
    ->Name("rough_line_1m/zovella")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, tenfold, Chart::kLine10m, false, Output::kPng)
    ->Name("line_10m/zovella")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longLine, large, Chart::kLine1mLarge, false, Output::kPng)
    ->Name("line_1m_8000/zovella")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(stepLine)->Name("step_line_10m/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK(scatter)->Name("scatter_100k/zovella")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
