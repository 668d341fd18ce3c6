#pragma once

#include <benchmark/benchmark.h>
#include <zovella/owned.h>
#include <zovella/xychart.h>

#include "bench/workload.h"

namespace zovella::bench {

/// Draws an XY chart with a title, a grid and automatic axes from its creation to its destruction. `addLayers` takes
/// the chart. The picture and its plot area are `scale` times as wide and as tall as every workload's.
template <class AddLayers>
void drawXYChart(Output output, AddLayers addLayers, double scale = 1) {
    const auto scaled = [scale](int length) { return static_cast<int>(length * scale); };
    const Owned<XYChart> chart(XYChart::create(scaled(kWidth), scaled(kHeight)));
    chart->addTitle(kTitle);
    chart->setPlotArea(scaled(kPlotArea.left), scaled(kPlotArea.top), scaled(kPlotArea.width()),
                       scaled(kPlotArea.height()), kTransparent, kAutoColor, kAutoColor, 0xC0C0C0, 0xC0C0C0);
    addLayers(*chart);
    render(*chart, output);
}

/// Times `drawXYChart`.
template <class AddLayers>
void timeXYChart(benchmark::State& state, Output output, AddLayers addLayers, double scale = 1) {
    while (state.KeepRunning()) drawXYChart(output, addLayers, scale);
}

}  // namespace zovella::bench
