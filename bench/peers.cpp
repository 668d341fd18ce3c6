#include "bench/peers.h"

#include <exception>

namespace zovella::bench {

std::string benchmarkName(Chart chart, std::string_view peer) {
    return std::string(nameOf(chart)) + "/" + std::string(peer);
}

void timeSelfMeasured(benchmark::State& state, const std::function<double()>& drawOnce) {
    try {
        for (auto _ : state) state.SetIterationTime(drawOnce());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

PlotAreaShares plotAreaShares() {
    return {static_cast<double>(kPlotArea.left) / kWidth, static_cast<double>(kPlotArea.right + 1) / kWidth,
            static_cast<double>(kHeight - kPlotArea.bottom - 1) / kHeight,
            static_cast<double>(kHeight - kPlotArea.top) / kHeight};
}

}  // namespace zovella::bench
