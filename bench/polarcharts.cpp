// Polar lines of a million points, smooth and rough, and pies whose side labels overflow their columns.

#include <benchmark/benchmark.h>
#include <zovella/owned.h>
#include <zovella/piechart.h>
#include <zovella/polarchart.h>
#include <zovella/polarlayer.h>

#include <string>

#include "bench/workload.h"
#include "engine/kel/views.h"

namespace zovella::bench {
namespace {

// The smooth and the rough benchmark differ only in their data, which is loaded before the timing:
// `rose[0]` holds the layer's values and `rose[1]` their angles.
void polarLine(benchmark::State& state, Chart line) {
    const std::vector<std::vector<double>> rose = dataOf(line);
    while (state.KeepRunning()) {
        const Owned<PolarChart> chart(PolarChart::create(kWidth, kHeight));
        chart->addTitle(kTitle);
        // A circle of radius 240 about y = 320 reaches from 80 to 560, which leaves room for the
        // title above it.
        chart->setPlotArea(kWidth / 2, 320, 240);
        chart->addLineLayer(kel::view(rose[0]))->setAngles(kel::view(rose[1]));
        render(*chart, Output::kPng);
    }
}

/// Far more labels than a column holds, so that most of them are pushed below it.
void sideLabelledPie(benchmark::State& state, int count) {
    const std::vector<double> values = uniform(count, 10, 100, 1);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("Sector " + std::to_string(i));
    std::vector<const char*> labels;
    // The pointers are taken only once `names` is complete. Taken in the first loop, they could
    // dangle when the vector grows and moves its strings.
    for (const std::string& name : names) labels.push_back(name.c_str());
    while (state.KeepRunning()) {
        const Owned<PieChart> chart(PieChart::create(kWidth, kHeight));
        chart->addTitle(kTitle);
        chart->setPieSize(kWidth / 2, kHeight / 2, 180);
        chart->setLabelLayout(kSideLayout);
        chart->setData(count, values.data(), labels.data());
        render(*chart, Output::kPixels);
    }
}

BENCHMARK_CAPTURE(polarLine, smooth, Chart::kPolar1m)->Name("polar_1m/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(polarLine, rough, Chart::kRoughPolar1m)
    ->Name("rough_polar_1m/zovella")
    ->Unit(benchmark::kMillisecond);
// The counts are a factor of 20 apart, so the two times show how the layout scales: linear work
// would take about 20 times as long, quadratic work 400 times.
BENCHMARK_CAPTURE(sideLabelledPie, small, 2'000)->Name("pie_sides_2k/zovella/drawing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sideLabelledPie, large, 40'000)->Name("pie_sides_40k/zovella/drawing")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
