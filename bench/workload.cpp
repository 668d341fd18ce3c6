#include "bench/workload.h"

#include <benchmark/benchmark.h>
#include <zovella/basechart.h>

#include <cmath>
#include <numeric>
#include <random>

namespace zovella::bench {

void render(BaseChart& chart, Output output) {
    if (output == Output::kPng)
        benchmark::DoNotOptimize(chart.makeChart(kPNG));
    else
        benchmark::DoNotOptimize(chart.makeChart());
}

double hillsAt(double x, double y) { return x * std::sin(y) + y * std::sin(x); }

HillGrid::HillGrid() {
    constexpr int kNodes = 100;
    for (int i = 0; i < kNodes; ++i) positions.push_back(-5 + 10.0 * i / (kNodes - 1));
    for (const double y : positions)
        for (const double x : positions) heights.push_back(hillsAt(x, y));
}

std::vector<double> uniform(int count, double low, double high, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution distribution(low, high);
    std::vector<double> values(count);
    for (double& value : values) value = distribution(generator);
    return values;
}

std::vector<double> randomWalk(int count, unsigned seed) {
    std::vector<double> values = uniform(count, -1, 1, seed);
    std::partial_sum(values.begin(), values.end(), values.begin());
    return values;
}

}  // namespace zovella::bench
