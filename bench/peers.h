#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

#include "bench/workload.h"

// Other libraries that draw the same charts, measured in the same run as Zovella when they are installed. A peer's
// benchmark is named after the chart and the peer, such as "line/gnuplot", and it times what Zovella's does: from
// data in memory to a finished PNG of 800 x 600 (8000 x 6000 for `line_1m_8000`, an SVG document for `surface_svg`),
// the chart's creation and destruction included, fonts already loaded.

namespace zovella::bench {

/// What became of a peer: its benchmarks are registered and `version` says which one was found, or `skipped` says why
/// they are not.
struct PeerStatus {
    std::string_view name;
    std::string version, skipped;
};

/// Registers PLplot's benchmarks when its Cairo driver is installed.
PeerStatus registerPlplot();

/// Registers matplotlib's benchmarks when a python3 on PATH, or the system's, can import it.
PeerStatus registerMatplotlib();

/// Registers gnuplot's benchmarks when the gnuplot on PATH has its PNG terminal for Cairo.
PeerStatus registerGnuplot();

/// The name of the benchmark of `peer` on `chart`, such as "line/gnuplot".
std::string benchmarkName(Chart chart, std::string_view peer);

/// Registers the benchmark of `peer` on `chart`, timed by another process that measures itself. `drawOnce` draws the
/// chart and gives the seconds that it took; an exception from it ends the benchmark with its message.
void registerSelfMeasured(Chart chart, std::string_view peer, std::function<double()> drawOnce);

/// The plot area as shares of the picture's width and height, measured from its bottom left corner as most
/// plotting libraries do.
struct PlotAreaShares {
    double left, right, bottom, top;
};
PlotAreaShares plotAreaShares();

}  // namespace zovella::bench
