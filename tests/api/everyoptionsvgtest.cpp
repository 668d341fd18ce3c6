// Charts of every kind, with random settings from the whole public interface, must give SVG documents that a viewer
// reads and that look as their PNG pictures do.
//
// Many more seeds can be run outside the suite:
//   ZOVELLA_SWEEP_SEEDS=1000-5999 ZOVELLA_SWEEP_KEEP=/tmp/sweep api_tests --gtest_filter='EveryOptionSvg.*'
// writes a line of figures for each seed to results.tsv in the folder, and the PNG and SVG of each seed that fails;
// with ZOVELLA_SWEEP_KEEP_ALL=1 those of every seed. With ZOVELLA_SWEEP_REDUCE=1, the filter
// 'EveryOptionSvg.Reduces*' reduces each failing seed to the few choices that make it fail, and prints their lines in
// the generator. ZOVELLA_SWEEP_OFF=12,40 turns off every choice on those lines of the generator, to sweep past a
// known cause.

#include <gtest/gtest.h>
#include <zovella/drawarea.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/api/everyoption.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kSuiteSeeds = 25;
#else
constexpr unsigned kSuiteSeeds = 100;
#endif
/// Seeds below `kSuiteSeeds` whose charts still differ from their pictures, with what makes them differ. The sweep
/// outside the suite draws them.
struct SeedApart {
    unsigned seed;
    const char* cause;
};
constexpr std::array<SeedApart, 0> kSeedsStillApart{};

/// What makes `seed` differ, for the messages of a sweep that draws it; empty when nothing is known.
std::string knownCauseOf(unsigned seed) {
    const auto* found = std::ranges::find(kSeedsStillApart, seed, &SeedApart::seed);
    return found == std::end(kSeedsStillApart) ? "" : std::string(", known to differ by ") + found->cause;
}

/// The seeds that the environment asks for as "first-last", or those of the suite.
std::vector<unsigned> seedsToRun() {
    std::vector<unsigned> seeds;
    if (const char* range = std::getenv("ZOVELLA_SWEEP_SEEDS")) {
        const std::string text = range;
        const std::size_t dash = text.find('-');
        const unsigned first = static_cast<unsigned>(std::stoul(text.substr(0, dash)));
        const unsigned last =
            dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(text.substr(dash + 1)));
        for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
        return seeds;
    }
    for (unsigned seed = 0; seed < kSuiteSeeds; ++seed)
        if (std::ranges::find(kSeedsStillApart, seed, &SeedApart::seed) == std::end(kSeedsStillApart))
            seeds.push_back(seed);
    return seeds;
}

/// The lines of the generator whose choices the environment turns off, as "12,40": to sweep past a known cause.
std::set<long> linesTurnedOff() {
    std::set<long> lines;
    if (const char* list = std::getenv("ZOVELLA_SWEEP_OFF"))
        for (std::string text = list; !text.empty();) {
            lines.insert(std::stol(text));
            const std::size_t comma = text.find(',');
            text = comma == std::string::npos ? "" : text.substr(comma + 1);
        }
    return lines;
}

/// Where the sweep keeps what it finds; empty when it keeps nothing.
std::filesystem::path keepFolder() {
    const char* folder = std::getenv("ZOVELLA_SWEEP_KEEP");
    if (!folder || !*folder) return {};
    std::filesystem::create_directories(folder);
    return folder;
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

constexpr double kMostBlocksApart = 0.8;
constexpr double kMostSeconds = 10;

/// How far the SVG of `out` lies from its picture: -3 when the PNG cannot be read, -2 when the SVG is not sound, -1
/// when librsvg refuses it.
double blocksApartOf(const test::AnyChartOutput& out) {
    // The SVG shows what the PNG shows, which is not the canvas's pixels where the PNG drops their transparency.
    const Owned<DrawArea> canvas = test::pictureOfPng(out.shown);
    if (!canvas) return -3;
    if (!isSoundSvg(out.svg)) return -2;
    return test::likenessOf(*canvas, out.svg).blocksApart;
}

bool fails(double blocksApart) { return blocksApart < 0 || blocksApart > kMostBlocksApart; }

TEST(EveryOptionSvg, DrawsItsReachChoicesFromAStreamOfTheirOwn) {
    // The settings, texts and long series of the reach stream, however deep their helpers nest, leave every choice of
    // the main and the shape stream its value, so that a seed's chart changes only where the reach stream chooses.
    for (unsigned seed = 0; seed < 300; ++seed)
        EXPECT_EQ(test::anyChart(seed).nextOfOtherStreams, test::anyChart(seed, {}, false).nextOfOtherStreams) << seed;
}

TEST(EveryOptionSvg, ReducesFailingSeedsWhenAsked) {
    // Reducing takes some seconds a seed, for the sweep outside the suite.
    if (!std::getenv("ZOVELLA_SWEEP_REDUCE")) return;
    const std::filesystem::path keep = keepFolder();
    for (const unsigned seed : seedsToRun()) {
        test::AnyChart first = test::anyChart(seed, linesTurnedOff());
        test::AnyChartOutput out = test::outputOf(first);
        if (out.pixels.empty() || !fails(blocksApartOf(out))) continue;
        // Turns off one choice after another, keeping off those without which the chart still fails.
        std::set<long> off = linesTurnedOff(), needed;
        std::vector<long> taken = first.taken;
        for (bool tried = true; tried;) {
            tried = false;
            for (const long name : taken) {
                if (needed.contains(name)) continue;
                std::set<long> fewer = off;
                fewer.insert(name);
                test::AnyChart made = test::anyChart(seed, fewer);
                const test::AnyChartOutput fewerOut = test::outputOf(made);
                tried = true;
                if (fewerOut.pixels.empty() || !fails(blocksApartOf(fewerOut))) {
                    needed.insert(name);
                    continue;
                }
                off = fewer;
                taken = made.taken;
                break;
            }
        }
        test::AnyChart reduced = test::anyChart(seed, off);
        const test::AnyChartOutput reducedOut = test::outputOf(reduced);
        std::string lines;
        for (const long name : reduced.taken) lines += " " + std::to_string(name / test::kChoicesALine);
        std::printf("seed %u (%s) %.2f %% apart with the choices of lines%s; off:", seed, reduced.kind.c_str(),
                    blocksApartOf(reducedOut), lines.c_str());
        for (const long name : off) std::printf(" %ld", name);
        std::printf("\n");
        if (!keep.empty()) {
            write(keep / (std::to_string(seed) + "-reduced.svg"), reducedOut.svg);
            write(keep / (std::to_string(seed) + "-reduced.png"), reducedOut.shown);
        }
    }
}

TEST(EveryOptionSvg, LooksAsItsPictureWithAnySettings) {
    const std::filesystem::path keep = keepFolder();
    const bool keepAll = std::getenv("ZOVELLA_SWEEP_KEEP_ALL") != nullptr;
    std::ofstream results;
    if (!keep.empty()) results.open(keep / "results.tsv", std::ios::app);
    for (const unsigned seed : seedsToRun()) {
        test::AnyChart made = test::anyChart(seed, linesTurnedOff());
        const test::AnyChartOutput out = test::outputOf(made);
        const std::string name = "seed " + std::to_string(seed) + " (" + made.kind + knownCauseOf(seed) + ")";
        // A chart too large for its canvas has no picture to compare with.
        if (out.pixels.empty()) {
            if (results.is_open()) results << seed << '\t' << made.kind << "\tno picture\n";
            continue;
        }
        EXPECT_TRUE(isSoundSvg(out.svg)) << name;
        const double blocksApart = blocksApartOf(out);
        EXPECT_LE(blocksApart, kMostBlocksApart) << name;
        EXPECT_GE(blocksApart, 0) << name;
        const double svgSeconds = out.paintSeconds + out.svgSeconds;
        EXPECT_LE(svgSeconds, kMostSeconds) << name;
        if (!keep.empty()) {
            results << seed << '\t' << made.kind << '\t' << out.width << '\t' << out.height << '\t'
                    << out.paintSeconds + out.pngSeconds << '\t' << svgSeconds << '\t' << out.svg.size() << '\t'
                    << blocksApart << '\n';
            results.flush();
            if (fails(blocksApart) || svgSeconds > kMostSeconds || keepAll) {
                write(keep / (std::to_string(seed) + ".svg"), out.svg);
                write(keep / (std::to_string(seed) + ".png"), out.shown);
            }
        }
    }
}

}  // namespace
}  // namespace zovella
