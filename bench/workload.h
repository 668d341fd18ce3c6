#pragma once

#include <vector>

// What the workloads have in common. Machines differ, so compare a time only with a peer's from the same run.

namespace zovella::bench {

/// The size of every picture.
inline constexpr int kWidth = 800, kHeight = 600;

/// Evenly distributed numbers, the same ones for the same seed.
std::vector<double> uniform(int count, double low, double high, unsigned seed);

/// A random walk from 0, with steps between -1 and 1.
std::vector<double> randomWalk(int count, unsigned seed);

}  // namespace zovella::bench
