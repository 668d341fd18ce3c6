/*
 * Generates the numbers that the benchmarks draw and carries out the last, drawing step of a
 * chart. `dataOf` picks a chart's input and builds it from the small generators above it, which
 * depend only on their arguments, so a seed repeats its numbers from call to call. Nothing is
 * cached: each call of `dataOf` computes its vectors anew, up to ten million values, so call it
 * before a timed loop and not inside one.
 */
#include "bench/workload.h"

#include <benchmark/benchmark.h>
#include <zovella/basechart.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace zovella::bench {

void render(BaseChart& chart, Output output) {
    switch (output) {
        case Output::kPixels: benchmark::DoNotOptimize(chart.makeChart()); break;
        case Output::kPng: benchmark::DoNotOptimize(chart.makeChart(kPNG)); break;
        case Output::kSvg:
            chart.enableVectorOutput();
            benchmark::DoNotOptimize(chart.makeChart(kSVG));
            break;
    }
}

double hillsAt(double x, double y) { return x * std::sin(y) + y * std::sin(x); }

std::vector<double> uniform(int count, double low, double high, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution distribution(low, high);
    std::vector<double> values(count);
    for (double& value : values) value = distribution(generator);
    return values;
}

std::vector<double> randomWalk(int count, unsigned seed) {
    std::vector<double> values = uniform(count, -1, 1, seed);
    // Sums in place: steps of 0.5, -0.2 and 0.4 become 0.5, 0.3 and 0.7. The first value is thus
    // the first step, not 0.
    std::partial_sum(values.begin(), values.end(), values.begin());
    return values;
}

std::vector<std::vector<double>> noisyRose(int count, unsigned seed, double noise) {
    // The radii start out as the noise alone, and the loop adds the rose to them. `noise` must not
    // be negative, or the range would be upside down.
    std::vector<double> radii = uniform(count, -noise, noise, seed), angles(count);
    for (int i = 0; i < count; ++i) {
        // Dividing by `count` and not by `count - 1` keeps the last point off the first: four
        // points stand at 0, 90, 180 and 270.
        angles[i] = 360.0 * i / count;
        // Six periods a turn: at 15 degrees the sine is 1 and the radius 3, at 45 degrees it is -1
        // and the radius 1, before noise.
        radii[i] += 2 + std::sin(6 * angles[i] * std::numbers::pi / 180);
    }
    return {radii, angles};
}

std::string_view nameOf(Chart chart) {
    switch (chart) {
        case Chart::kLine: return "line";
        case Chart::kBar: return "bar";
        case Chart::kPie: return "pie";
        case Chart::kLine1m: return "line_1m";
        case Chart::kRoughLine1m: return "rough_line_1m";
        case Chart::kLine10m: return "line_10m";
        case Chart::kScatter100k: return "scatter_100k";
        case Chart::kContour: return "contour";
        case Chart::kSurface: return "surface";
        case Chart::kSurfaceSvg: return "surface_svg";
        case Chart::kPolar1m: return "polar_1m";
        case Chart::kLine1mSvg: return "line_1m_svg";
        case Chart::kStepLine10m: return "step_line_10m";
        case Chart::kRoughPolar1m: return "rough_polar_1m";
        case Chart::kLine1mLarge: return "line_1m_8000";
    }
    // Reached only by a value that is none of the enumerators. Without a `default` above,
    // compilers can warn when a new chart lacks its case.
    return {};
}

std::vector<std::vector<double>> dataOf(Chart chart) {
    switch (chart) {
        case Chart::kLine: return {randomWalk(100, 1), randomWalk(100, 2), randomWalk(100, 3)};
        case Chart::kBar: return {uniform(12, 10, 100, 1), uniform(12, 10, 100, 2), uniform(12, 10, 100, 3)};
        case Chart::kPie: return {uniform(8, 10, 100, 1)};
        case Chart::kLine1m:
        case Chart::kLine1mSvg:
        case Chart::kLine1mLarge: return {randomWalk(1'000'000, 1)};
        case Chart::kRoughLine1m: return {uniform(1'000'000, 0, 10, 1)};
        case Chart::kLine10m:
        case Chart::kStepLine10m: return {randomWalk(10'000'000, 1)};
        case Chart::kScatter100k: return {uniform(100'000, 0, 100, 1), uniform(100'000, 0, 100, 2)};
        case Chart::kContour:
        case Chart::kSurface: {
            constexpr int kNodes = 100;
            std::vector<double> positions, heights;
            // 100 nodes have 99 gaps, so this divisor puts the first node at -5 and the last at
            // exactly 5.
            for (int i = 0; i < kNodes; ++i) positions.push_back(-5 + 10.0 * i / (kNodes - 1));
            // x runs fastest, so the height at column c of row r is element r * 100 + c.
            for (const double y : positions)
                for (const double x : positions) heights.push_back(hillsAt(x, y));
            return {positions, positions, heights};
        }
        case Chart::kSurfaceSvg: {
            // 300 gaps over a width of 6 put the nodes 0.02 apart and make 90,601 heights.
            constexpr int kNodes = 301;
            std::vector<double> positions, heights;
            for (int i = 0; i < kNodes; ++i) positions.push_back(-3 + 6.0 * i / (kNodes - 1));
            for (const double y : positions)
                for (const double x : positions) heights.push_back(10 * std::sin(x) * std::cos(0.7 * y));
            return {positions, positions, heights};
        }
        case Chart::kPolar1m: return noisyRose(1'000'000, 1);
        case Chart::kRoughPolar1m: return noisyRose(1'000'000, 1, 0.3);
    }
    return {};
}

}  // namespace zovella::bench
