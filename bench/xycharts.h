#pragma once

#include <benchmark/benchmark.h>
#include <zovella/owned.h>
#include <zovella/xychart.h>

#include "bench/workload.h"

namespace zovella::bench {

/// Draws an XY chart with a title, a grid and automatic axes from its creation to its destruction. `addLayers` takes
/// the chart.
template <class AddLayers>
void drawXYChart(Output output, AddLayers addLayers) {
    const Owned<XYChart> chart(XYChart::create(kWidth, kHeight));
    chart->addTitle(kTitle);
    chart->setPlotArea(kPlotArea.left, kPlotArea.top, kPlotArea.width(), kPlotArea.height(), kTransparent, kAutoColor,
                       kAutoColor, 0xC0C0C0, 0xC0C0C0);
    addLayers(*chart);
    render(*chart, output);
}

/// Times `drawXYChart`.
template <class AddLayers>
void timeXYChart(benchmark::State& state, Output output, AddLayers addLayers) {
    while (state.KeepRunning()) drawXYChart(output, addLayers);
}

}  // namespace zovella::bench
