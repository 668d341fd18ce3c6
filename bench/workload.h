#pragma once

#include <string_view>
#include <vector>

#include "engine/kel/geometry.h"

class BaseChart;

// What the workloads have in common. Machines differ, so compare a time only with a peer's from the same run.

namespace zovella::bench {

/// The size of every picture.
inline constexpr int kWidth = 800, kHeight = 600;

/// The title of every chart.
inline constexpr char kTitle[] = "Quarterly figures";

/// Where the plot area of an XY chart lies in its picture.
inline constexpr Rect kPlotArea = Rect::at({80, 60}, {640, 480});

enum class Output { kPixels, kPng };

/// Draws a chart, and encodes it if asked to.
void render(BaseChart& chart, Output output);

/// x sin y + y sin x, the landscape of contours and surfaces.
double hillsAt(double x, double y);

/// Evenly distributed numbers, the same ones for the same seed.
std::vector<double> uniform(int count, double low, double high, unsigned seed);

/// A random walk from 0, with steps between -1 and 1.
std::vector<double> randomWalk(int count, unsigned seed);

/// The charts that other libraries draw beside Zovella.
enum class Chart { kLine, kBar, kPie, kLine1m, kRoughLine1m, kLine10m, kScatter100k, kContour, kSurface };

inline constexpr Chart kCharts[] = {Chart::kLine,        Chart::kBar,         Chart::kPie,
                                    Chart::kLine1m,      Chart::kRoughLine1m, Chart::kLine10m,
                                    Chart::kScatter100k, Chart::kContour,     Chart::kSurface};

/// The first part of the names of a chart's benchmarks, such as "line_1m".
std::string_view nameOf(Chart chart);

/// What every library draws a chart from: each series of a line or bar chart (the rough line's values are even in 0
/// to 10), the values of a pie, x and y of a
/// scatter chart, or the x and y positions of a grid followed by its heights row by row. The grid is `hillsAt` on
/// 100 x 100 points from -5 to 5 both ways.
std::vector<std::vector<double>> dataOf(Chart chart);

}  // namespace zovella::bench
