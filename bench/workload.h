#pragma once

#include <string_view>
#include <vector>

#include "engine/kel/geometry.h"

class BaseChart;

// What the workloads have in common. Machines differ, so compare a time only with a peer's from the same run.

namespace zovella::bench {

/// The size of every picture but those of `kLine1mLarge`.
inline constexpr int kWidth = 800, kHeight = 600;

/// How many times wider and taller than the others the picture of `kLine1mLarge` is: 8000 x 6000.
inline constexpr double kLargeScale = 10;

/// The title of every chart.
inline constexpr char kTitle[] = "Quarterly figures";

/// Where the plot area of an XY chart lies in its picture.
inline constexpr Rect kPlotArea = Rect::at({80, 60}, {640, 480});

enum class Output { kPixels, kPng, kSvg };

/// Draws a chart, and encodes it if asked to. For SVG it records the drawing as it goes.
void render(BaseChart& chart, Output output);

/// x sin y + y sin x, the landscape of contours and surfaces.
double hillsAt(double x, double y);

/// Evenly distributed numbers, the same ones for the same seed.
std::vector<double> uniform(int count, double low, double high, unsigned seed);

/// A random walk from 0, with steps between -1 and 1.
std::vector<double> randomWalk(int count, unsigned seed);

/// Radii along a rose of six petals, 1 to 3, with noise of up to `noise` either way, and their angles in degrees,
/// evenly spaced once around from 0: what a polar line is drawn from.
std::vector<std::vector<double>> noisyRose(int count, unsigned seed, double noise = 0.1);

/// The charts that other libraries draw beside Zovella.
/// `kSurfaceSvg` and `kLine1mSvg` are written as SVG documents, every other chart as a PNG; `kLine1mSvg` is the line of
/// a million points again, and so is `kLine1mLarge`, on a picture `kLargeScale` times as wide and as tall.
enum class Chart {
    kLine,
    kBar,
    kPie,
    kLine1m,
    kRoughLine1m,
    kLine10m,
    kScatter100k,
    kContour,
    kSurface,
    kSurfaceSvg,
    kPolar1m,
    kLine1mSvg,
    kStepLine10m,
    kRoughPolar1m,
    kLine1mLarge
};

inline constexpr Chart kCharts[] = {Chart::kLine,        Chart::kBar,          Chart::kPie,         Chart::kLine1m,
                                    Chart::kRoughLine1m, Chart::kLine10m,      Chart::kScatter100k, Chart::kContour,
                                    Chart::kSurface,     Chart::kSurfaceSvg,   Chart::kPolar1m,     Chart::kLine1mSvg,
                                    Chart::kStepLine10m, Chart::kRoughPolar1m, Chart::kLine1mLarge};

/// The first part of the names of a chart's benchmarks, such as "line_1m".
std::string_view nameOf(Chart chart);

/// What every library draws a chart from: each series of a line or bar chart (the rough line's values are even in 0
/// to 10, and the step line is the walk of the line of ten million points), the values of a pie, x and y of a scatter
/// chart, the radii and angles of a polar line (the rough one's radius jumps about a tenth of its range from point to
/// point), or the x and y
/// positions of a grid followed by its heights row by row. The grid is `hillsAt` on 100 x 100 points from -5 to 5 both
/// ways; that of `kSurfaceSvg` is 10 sin x cos 0.7 y on 301 x 301 points from -3 to 3, as fine as a surface that a user
/// measured.
std::vector<std::vector<double>> dataOf(Chart chart);

}  // namespace zovella::bench
