#pragma once

#include <vector>

class BaseChart;

// What the workloads have in common. Machines differ, so compare a time only with a peer's from the same run.

namespace zovella::bench {

/// The size of every picture.
inline constexpr int kWidth = 800, kHeight = 600;

enum class Output { kPixels, kPng };

/// Draws a chart, and encodes it if asked to.
void render(BaseChart& chart, Output output);

/// x sin y + y sin x, the landscape of contours and surfaces.
double hillsAt(double x, double y);

/// `hillsAt` on a grid of 100 x 100, from -5 to 5 both ways.
struct HillGrid {
    HillGrid();

    std::vector<double> positions, heights;
};

/// Evenly distributed numbers, the same ones for the same seed.
std::vector<double> uniform(int count, double low, double high, unsigned seed);

/// A random walk from 0, with steps between -1 and 1.
std::vector<double> randomWalk(int count, unsigned seed);

}  // namespace zovella::bench
