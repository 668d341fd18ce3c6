#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/peers.h"

namespace zovella::bench {

/// Shows each benchmark's result as the console reporter does, and keeps its time for `printSummary`.
class ResultCollector : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override;

    /// The median time of a benchmark's runs in milliseconds, or nothing when it did not run or failed. `name` is the
    /// benchmark's name without the suffixes that the library adds, such as "line/zovella".
    std::optional<double> millisecondsOf(std::string_view name) const;

    /// Whether a benchmark whose name ends in `suffix`, such as "/gnuplot", ran and did not fail.
    bool ranAnyEndingIn(std::string_view suffix) const;

    bool empty() const { return milliseconds_.empty(); }

private:
    std::map<std::string, std::vector<double>, std::less<>> milliseconds_;
};

/// Prints the times of each workload that was run, Zovella's time as a share of its fastest peer's in the rows of a
/// Markdown table, the versions of the peers whose benchmarks ran and why those that are missing were skipped. Prints
/// nothing when no benchmark ran.
void printSummary(std::ostream& out, const ResultCollector& results, std::span<const PeerStatus> peers);

}  // namespace zovella::bench
