// Runs the benchmarks of Zovella and of the peers that are installed, then sets Zovella's times against theirs.

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <png.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "bench/peers.h"
#include "bench/summary.h"

using namespace zovella::bench;

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // A peer's process that has ended shows as a failed write, and ends only that peer's benchmark.
    std::signal(SIGPIPE, SIG_IGN);

    const PeerStatus peers[] = {
#if ZOVELLA_BENCH_PLPLOT
        registerPlplot(),
#else
        {"PLplot", {}, "it was not found when the benchmarks were configured (Debian's package is libplplot-dev)"},
#endif
        registerMatplotlib(),
        registerGnuplot(),
        {"Cairo", cairo_version_string(), {}},
        {"libpng", PNG_LIBPNG_VER_STRING, {}},
    };

    ResultCollector results(isatty(STDOUT_FILENO) ? ResultCollector::OO_Color : ResultCollector::OO_None);
    benchmark::RunSpecifiedBenchmarks(&results);
    printSummary(std::cout, results, peers);
    benchmark::Shutdown();
}
