/*
 * Gathers the benchmarks' times while they are reported and prints how Zovella compares with its
 * peers. `ReportRuns` files the times under the benchmarks' names, and `printSummary`, called
 * after the runs, looks up their medians by name for the tables of times and ratios, the PNG
 * comparison and the list of peers. The rows and columns come from `kWorkloads` and `kPeers`,
 * whose strings have to match the registered names: a name that is not found counts as not
 * measured, without an error. All times are kept in milliseconds.
 */
#include "bench/summary.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>

namespace zovella::bench {
namespace {

/// A workload of the table, and the benchmark of Zovella's that is set against the peers' for it.
struct Workload {
    // `name` labels the row and also starts the names of the peers' benchmarks, while `zovella` is
    // a benchmark's full name.
    std::string_view name, drawn, zovella;
    /// A second benchmark of Zovella's, given in brackets with `variantName`.
    std::string_view variant = {}, variantName = {};
};

constexpr Workload kWorkloads[] = {
    {"line", "3 lines of 100 points", "line/zovella"},
    {"bar", "3 x 12 bars", "bar/zovella"},
    {"pie", "8 labelled sectors", "pie/zovella"},
    {"line_1m", "a line of 1,000,000 points", "line_1m/zovella", "line_1m/zovella/fast", "in fast line mode"},
    {"line_1m_svg", "the same line as SVG", "line_1m_svg/zovella"},
    {"rough_line_1m", "a line through 1,000,000 rough values", "rough_line_1m/zovella"},
    {"line_10m", "a line of 10,000,000 points", "line_10m/zovella"},
    {"scatter_100k", "100,000 circles with an edge", "scatter_100k/zovella"},
    {"contour", "bands and lines on a 100 x 100 grid", "contour/zovella"},
    {"surface", "the same grid as a shaded surface", "surface/zovella"},
    {"surface_svg", "a shaded surface of 301 x 301 points, as SVG", "surface_svg/zovella"},
    {"polar_1m", "a polar line of 1,000,000 points", "polar_1m/zovella"},
    {"step_line_10m", "a step line of 10,000,000 points", "step_line_10m/zovella"},
    {"rough_polar_1m", "a polar line whose radius jumps a tenth of its range", "rough_polar_1m/zovella"},
    {"line_1m_8000", "the line of 1,000,000 points on 8000 x 6000", "line_1m_8000/zovella"},
    {"strokes", "10,000 translucent lines", "strokes/zovella"},
    {"triangles", "10,000 translucent triangles", "triangles/zovella"},
    {"circles", "10,000 translucent circles", "circles/zovella"},
};

/// The peers of the table, by the last part of their benchmarks' names.
constexpr struct {
    std::string_view id, name;
} kPeers[] = {{"plplot", "PLplot"}, {"matplotlib", "matplotlib"}, {"gnuplot", "gnuplot"}, {"cairo", "Cairo"}};

// The longest workload name, `rough_polar_1m`, takes exactly 14 characters. A longer one would
// push its row out of line, as `setw` only sets a minimum.
constexpr int kNameWidth = 14, kTimeWidth = 12;

std::string peerBenchmark(const Workload& workload, std::string_view peer) {
    return std::string(workload.name) + "/" + std::string(peer);
}

// Below 1 means that Zovella is faster: 5 ms against 20 ms gives "0.25".
std::string ratio(double zovella, double peer) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << zovella / peer;
    return text.str();
}

/// The fastest peer measured on a workload, by its place in `kPeers`, and its time.
std::optional<std::pair<int, double>> fastestPeer(const ResultCollector& results, const Workload& workload) {
    std::optional<std::pair<int, double>> fastest;
    // The comparison is strict, so of two peers with equal times the one listed first in `kPeers`
    // wins.
    for (int i = 0; i < static_cast<int>(std::size(kPeers)); ++i)
        if (const auto time = results.millisecondsOf(peerBenchmark(workload, kPeers[i].id)))
            if (!fastest || *time < fastest->second) fastest = {{i, *time}};
    return fastest;
}

void printTime(std::ostream& out, std::optional<double> milliseconds) {
    // `setw` holds for one output only, so it is repeated for each cell.
    if (milliseconds)
        out << std::setw(kTimeWidth) << *milliseconds;
    else
        out << std::setw(kTimeWidth) << "-";
}

void printTimes(std::ostream& out, const ResultCollector& results) {
    out << "\nMilliseconds on each workload:\n\n" << std::left << std::setw(kNameWidth) << "workload";
    out << std::right << std::setw(kTimeWidth) << "Zovella";
    for (const auto& peer : kPeers) out << std::setw(kTimeWidth) << peer.name;
    out << '\n';
    for (const Workload& workload : kWorkloads) {
        const auto zovella = results.millisecondsOf(workload.zovella);
        // A row is left out only when nobody was measured on it. Otherwise a missing time shows as
        // a dash.
        if (!zovella && !fastestPeer(results, workload)) continue;
        // `left` stays in force until changed, so `right` is restored for the times.
        out << std::left << std::setw(kNameWidth) << workload.name << std::right;
        printTime(out, zovella);
        for (const auto& peer : kPeers) printTime(out, results.millisecondsOf(peerBenchmark(workload, peer.id)));
        out << '\n';
    }
}

void printRatios(std::ostream& out, const ResultCollector& results) {
    // The rows are collected first, so that the heading is printed only when there is at least
    // one.
    std::ostringstream rows;
    for (const Workload& workload : kWorkloads) {
        const auto zovella = results.millisecondsOf(workload.zovella);
        const auto fastest = fastestPeer(results, workload);
        if (!zovella || !fastest) continue;
        const auto& peer = kPeers[fastest->first];
        rows << "| `" << workload.name << "` | " << workload.drawn << " | " << peer.name << " | "
             << ratio(*zovella, fastest->second);
        // The variant is divided by the same peer's time, so both ratios of a row can be compared:
        // 5 ms and 2 ms against 20 ms give "0.25 (0.10 in fast line mode)".
        if (const auto variant = results.millisecondsOf(workload.variant))
            rows << " (" << ratio(*variant, fastest->second) << ' ' << workload.variantName << ')';
        rows << " |\n";
    }
    if (rows.view().empty()) return;
    out << "\nZovella's time as a share of the fastest peer's:\n\n"
           "| Workload | What is drawn | Peer | Ratio |\n"
           "|---|---|---|---|\n"
        << rows.view();
}

void printEncoding(std::ostream& out, const ResultCollector& results) {
    const auto zovella = results.millisecondsOf("png_rgb/zovella"), libpng = results.millisecondsOf("png_rgb/libpng");
    if (!zovella || !libpng) return;
    out << "\nA true-colour PNG of 800 x 600: Zovella " << *zovella << " ms, libpng " << *libpng << " ms ("
        << ratio(*zovella, *libpng) << ").\n";
}

/// A peer's benchmarks end in its name in lower case, such as "line/plplot".
std::string benchmarkSuffixOf(const PeerStatus& peer) {
    std::string suffix = "/";
    // The cast matters because `tolower` is undefined for negative values, which a plain `char`
    // can have.
    for (const char c : peer.name) suffix += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix;
}

void printPeers(std::ostream& out, const ResultCollector& results, std::span<const PeerStatus> peers) {
    std::string measured, skipped;
    for (const PeerStatus& peer : peers) {
        // A peer that was registered but has no recorded time, for example because a filter left
        // its benchmarks out, appears in neither list.
        if (!peer.skipped.empty())
            skipped += "\n  " + std::string(peer.name) + ", because " + peer.skipped;
        else if (results.ranAnyEndingIn(benchmarkSuffixOf(peer)))
            measured += (measured.empty() ? "" : ", ") + std::string(peer.name) + " " + peer.version;
    }
    out << "\nPeers measured: " << (measured.empty() ? "none" : measured) << ".\n";
    if (!skipped.empty()) out << "Peers skipped:" << skipped << '\n';
}

}  // namespace

void ResultCollector::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions the library also reports aggregates such as the mean. They would
        // distort the median, and a failed run has no valid time.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        // The name is built from its parts, without the suffixes that the library adds for options
        // such as repetitions, so that it matches the tables.
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        // The time is in the run's own unit, and dividing by the multiplier gives seconds: 5000
        // microseconds / 1e6 * 1e3 = 5 ms. Repetitions add further entries under the same name.
        milliseconds_[name].push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                                      1e3);
    }
}

std::optional<double> ResultCollector::millisecondsOf(std::string_view name) const {
    const auto found = milliseconds_.find(name);
    if (found == milliseconds_.end()) return std::nullopt;
    // A copy, since `nth_element` reorders its input and this method is const. It is not empty,
    // because an entry is created only together with its first time.
    std::vector<double> times = found->second;
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    // The median, or the upper of the two middle values for an even count: 4, 1, 3, 2 gives 3.
    return times[times.size() / 2];
}

bool ResultCollector::ranAnyEndingIn(std::string_view suffix) const {
    return std::ranges::any_of(milliseconds_, [&](const auto& entry) { return entry.first.ends_with(suffix); });
}

void printSummary(std::ostream& out, const ResultCollector& results, std::span<const PeerStatus> peers) {
    if (results.empty()) return;
    // These settings stay with the stream, and the functions below rely on them for their two
    // decimals.
    out << std::fixed << std::setprecision(2);
    printTimes(out, results);
    printRatios(out, results);
    printEncoding(out, results);
    printPeers(out, results, peers);
}

}  // namespace zovella::bench
