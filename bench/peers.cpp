/*
 * Names and registers benchmarks whose callback returns its own time in seconds, and gives the
 * plot area as shares of the picture.
 */
#include "bench/peers.h"

#include <exception>
#include <utility>

namespace zovella::bench {

std::string benchmarkName(Chart chart, std::string_view peer) {
    return std::string(nameOf(chart)) + "/" + std::string(peer);
}

void registerSelfMeasured(Chart chart, std::string_view peer, std::function<double()> drawOnce) {
    const auto time = [drawOnce = std::move(drawOnce)](benchmark::State& state) {
        try {
            for (auto _ : state) state.SetIterationTime(drawOnce());
        } catch (const std::exception& error) {
            // An exception ends this benchmark alone, with its message as the error.
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(benchmarkName(chart, peer).c_str(), time)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Heights count from the bottom edge, and right and bottom are inclusive pixels: in a height of
// 100, bottom 89 gives 0.1.
PlotAreaShares plotAreaShares() {
    return {static_cast<double>(kPlotArea.left) / kWidth, static_cast<double>(kPlotArea.right + 1) / kWidth,
            static_cast<double>(kHeight - kPlotArea.bottom - 1) / kHeight,
            static_cast<double>(kHeight - kPlotArea.top) / kHeight};
}

}  // namespace zovella::bench
