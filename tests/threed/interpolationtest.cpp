/*
 * Compares interpolated samples with the formulas that the input values were taken from, first for
 * grids and then for scattered points. A raster starts out full of `NoValue`, so the samples that
 * were filled show which area was covered. Between the two groups the triangulation is checked by
 * itself in exact integer arithmetic, against the empty circle rule and the area of the convex
 * hull. Random points come from fixed seeds, so each run sees the same ones.
 */
#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <algorithm>
#include <functional>
#include <random>

#include "engine/threed/gridinterpolator.h"
#include "engine/threed/triangulation.h"

namespace zovella {
namespace {

using Field = std::function<double(double x, double y)>;
using Points = std::vector<ScatteredPoint>;

// Sample i stands at coordinate 16 i, so the 21 samples of a side run from 0 to 320.
constexpr int kSide = 21, kScale = 16;

struct Samples {
    std::vector<double> values = std::vector<double>(kSide * kSide, NoValue);

    // The raster refers to `values`, where the results are read after it is gone, so it must not
    // outlive this object.
    ValueRaster raster() { return {values, kSide, kScale}; }
    double at(int i, int j) const { return values[j * kSide + i]; }
    auto filled() const { return std::ssize(values) - std::ranges::count(values, NoValue); }
    // The edges of `where` are inclusive. A mismatch ends this function at once, but not the test
    // that called it.
    void expectField(const Field& field, Rect where, double tolerance = 1e-8) const {
        for (int j = where.top; j <= where.bottom; ++j)
            for (int i = where.left; i <= where.right; ++i)
                ASSERT_NEAR(at(i, j), field(i * kScale, j * kScale), tolerance) << i << ", " << j;
    }
};

// The values go row by row with x running fastest, in the order in which `x` and `y` are given,
// even if that is descending or has repeats.
Samples resample(const std::vector<int>& x, const std::vector<int>& y, const Field& field, bool smooth) {
    std::vector<double> z;
    for (const int row : y)
        for (const int column : x) z.push_back(field(column, row));
    Samples samples;
    GridInterpolator::interpolate(x, y, z, samples.raster(), smooth);
    return samples;
}

double plane(double x, double y) { return 3 + 0.5 * x - 0.25 * y; }
// Straight along every row and every column, so linear interpolation and splines must both
// reproduce it.
double bilinear(double x, double y) { return plane(x, y) + x * y / 100; }
double quadratic(double x, double y) { return (x * x + x * y - 2 * y * y) / 100; }

TEST(GridInterpolation, CoversExactlyTheGridInAnyDirection) {
    // Covered are the samples between the outermost nodes, ends included. For x from 17 to 300
    // these are 2 to 18, at 32 to 288; for y from 310 to 500 only sample 20, at 320, is left.
    const struct {
        std::vector<int> x, y;
        Rect covered;
    } cases[] = {
        {{0, 320}, {0, 320}, {0, 0, 20, 20}},
        {{300, 100, 100, 17}, {32, 50, 160}, {2, 2, 18, 10}},
        {{16, 40, 64}, {161, 90, 31}, {1, 2, 4, 10}},
        {{-900, -20, 100, 400, 900}, {900, 400, 320, 7, -3, -900}, {0, 0, 20, 20}},
        {{-kMaxRasterPosition, 0}, {500, 330, 310}, {0, 20, 0, 20}},
        {{-50, -1}, {0, 320}, {}},
        {{0, 320}, {321, 400}, {}},
    };
    for (const auto& c : cases) {
        for (const bool smooth : {false, true}) {
            const Samples samples = resample(c.x, c.y, bilinear, smooth);
            samples.expectField(bilinear, c.covered);
            EXPECT_EQ(samples.filled(), c.covered.width() * c.covered.height());
        }
    }
}

TEST(GridInterpolation, PutsASingleRowOrColumnOnTheNearestSamples) {
    // The row at 40 lies at 2.5 samples and goes to sample 3, the column at 23 lies at about 1.4
    // and goes to sample 1. The values are still those at 40 and 23, not at the samples' own 48
    // and 16.
    const Samples row = resample({0, 64}, {40}, plane, true), column = resample({23}, {0, 32}, plane, true);
    EXPECT_EQ(row.filled(), 5);
    EXPECT_DOUBLE_EQ(row.at(1, 3), plane(16, 40));
    EXPECT_EQ(column.filled(), 3);
    EXPECT_DOUBLE_EQ(column.at(1, 1), plane(23, 16));
}

TEST(GridInterpolation, SplinesFollowQuadraticsBetweenInnerNodesAndEndStraight) {
    // Only the part between the second and the last but one node is compared: x from 30 to 290
    // holds samples 2 to 18, y from 45 to 275 holds 3 to 17. Beyond them the curvature falls to 0
    // at the ends, which a quadratic's does not.
    resample({0, 30, 100, 130, 290, 320}, {0, 45, 60, 200, 275, 320}, quadratic, true)
        .expectField(quadratic, {2, 3, 18, 17});

    // The natural cubic spline through (0, 0), (1, 1) and (2, 0) has the value 11/16 at 1/2.
    const Samples hill = resample(
        {0, 160, 320}, {0, 320}, [](double x, double) { return x == 160; }, true);
    // Nodes are 160 apart, so sample 5, at 80, is 1/2 and sample 15, at 240, its mirror image 3/2.
    // The first piece is 1.5 t - 0.5 t^3, which gives 0.75 - 0.0625 = 11/16.
    EXPECT_DOUBLE_EQ(hill.at(5, 7), 11.0 / 16);
    EXPECT_DOUBLE_EQ(hill.at(15, 7), 11.0 / 16);
}

std::int64_t doubleArea(ScatteredPoint a, ScatteredPoint b, ScatteredPoint c) {
    // The sign tells the direction of the turn from a over b to c, and 0 means collinear.
    // Differences are taken before widening, so they must fit the coordinate type.
    return std::int64_t{b.x - a.x} * (c.y - a.y) - std::int64_t{b.y - a.y} * (c.x - a.x);
}

/// Of points that are sorted by x and y.
std::int64_t doubleHullArea(std::span<const ScatteredPoint> sorted) {
    std::int64_t area = 0;
    // One pass builds each side of the hull, dropping points that do not turn strictly outwards.
    // Both chains join the first point to the last, so the areas between them and that line add up
    // to the hull; collinear points give 0.
    for (const int side : {1, -1}) {
        Points chain;
        for (const ScatteredPoint p : sorted) {
            while (chain.size() > 1 && side * doubleArea(chain.end()[-2], chain.back(), p) <= 0) chain.pop_back();
            chain.push_back(p);
        }
        for (std::size_t i = 2; i < chain.size(); ++i) area += std::abs(doubleArea(chain[0], chain[i - 1], chain[i]));
    }
    return area;
}

void expectDelaunay(const Points& input) {
    const Triangulation mesh(input);
    std::int64_t area = 0;
    for (const auto& corners : mesh.triangles()) {
        const ScatteredPoint a = mesh.points()[corners[0]], b = mesh.points()[corners[1]],
                             c = mesh.points()[corners[2]];
        // Triangles may run either way round; the sign is needed below to read the circle test.
        const std::int64_t own = doubleArea(a, b, c);
        area += std::abs(own);
        for (const ScatteredPoint p : mesh.points()) {
            // 128 bits are needed: with coordinates up to 2^30 apart a squared distance nears
            // 2^61, and so does the doubled area that it is multiplied by.
            const auto lift = [&](ScatteredPoint q) {
                return __int128{q.x - p.x} * (q.x - p.x) + __int128{q.y - p.y} * (q.y - p.y);
            };
            const auto inside =
                lift(a) * doubleArea(p, b, c) + lift(b) * doubleArea(p, c, a) + lift(c) * doubleArea(p, a, b);
            // For a positive turn a value above 0 puts p strictly within the circle, for a
            // negative turn one below 0. Exactly 0 is allowed, since it comes up for the corners
            // themselves and for cocircular points.
            ASSERT_FALSE(own > 0 ? inside > 0 : inside < 0);
        }
    }
    // Gaps would make the sum too small and overlaps too large. `doubleHullArea` relies on the
    // mesh keeping its points sorted.
    EXPECT_EQ(area, doubleHullArea(mesh.points()));
}

TEST(Triangulation, TilesTheHullWithEmptyCircles) {
    expectDelaunay({{0, 0}, {100, 0}, {50, 90}, {50, 30}, {45, 20}});
    std::mt19937 random(7);
    // Small lattices abound in duplicate, collinear and cocircular points; far from 0, doubles cannot tell them apart.
    const struct {
        int cells, step, origin;
    } lattices[] = {
        {4, 1, 0}, {9, 1237, 0}, {10000, 1, -5000}, {9, 3, kMaxRasterPosition - 50}, {8, 1 << 27, -(1 << 29)}};
    for (const auto [cells, step, origin] : lattices) {
        // Starts with no points at all. On the lattice of 4 by 4 places, any count above 16 must
        // bring duplicates.
        for (int count = 0; count < 90; count += 3) {
            Points points(count);
            for (ScatteredPoint& p : points)
                p = {origin + int(random() % cells) * step, origin + int(random() % cells) * step};
            expectDelaunay(points);
        }
    }
}

Samples interpolate(Points points, const Field& field, bool smooth) {
    for (ScatteredPoint& p : points) p.z = field(p.x, p.y);
    Samples samples;
    Triangulation(points).interpolate(samples.raster(), smooth);
    return samples;
}

/// Points on samples, with the raster's corners among them.
Points scatter(int count) {
    // The corners make the hull cover the whole raster, and points on samples can be compared
    // without rounding. The fixed seed lets callers call this again to get the same points.
    Points points{{0, 0}, {320, 0}, {0, 320}, {320, 320}};
    std::mt19937 random(3);
    while (std::ssize(points) < count)
        points.push_back({int(random() % kSide) * kScale, int(random() % kSide) * kScale});
    return points;
}

TEST(ScatteredInterpolation, ReproducesPlanesAndDataPoints) {
    constexpr Rect kAll{0, 0, 20, 20};
    interpolate(scatter(40), plane, false).expectField(plane, kAll);
    // Four sweeps only come near the true gradients.
    interpolate(scatter(40), plane, true).expectField(plane, kAll, 0.5);
    for (const bool smooth : {false, true}) {
        const Field level = [](double, double) { return 0.1; };
        // The tolerance of 0 demands that weights and gradients leave a constant field unchanged
        // to the last bit.
        interpolate(scatter(40), level, smooth).expectField(level, kAll, 0);
        const Samples samples = interpolate(scatter(40), quadratic, smooth);
        for (const ScatteredPoint p : scatter(40))
            EXPECT_EQ(samples.at(p.x / kScale, p.y / kScale), quadratic(p.x, p.y));
    }
}

TEST(ScatteredInterpolation, SmoothingFollowsACurvedFieldMoreClosely) {
    const auto error = [](bool smooth) {
        const Samples samples = interpolate(scatter(80), quadratic, smooth);
        double sum = 0;
        // The samples near the rim are left out of the sum.
        for (int j = 4; j <= 16; ++j)
            for (int i = 4; i <= 16; ++i) sum += std::abs(samples.at(i, j) - quadratic(i * kScale, j * kScale));
        return sum;
    };
    EXPECT_LT(error(true), error(false) / 4);
}

TEST(ScatteredInterpolation, FillsATriangularHullFromItsInnerTriangles) {
    const Field peak = [](double x, double y) { return x == 80 && y == 80; };
    const Samples samples = interpolate({{0, 0}, {320, 0}, {0, 320}, {80, 80}}, peak, false);
    // The hull is the half of the square with i + j up to 20, its slanting edge included: 21 + 20
    // + ... + 1 = 231 samples.
    EXPECT_EQ(samples.filled(), kSide * (kSide + 1) / 2);
    EXPECT_EQ(samples.at(5, 5), 1);
    // In the triangle below the peak the value is y / 80, and 32 / 80 = 0.4. Towards the slanting
    // edge it is (320 - x - y) / 160, which for (128, 128) is 64 / 160 = 0.4 as well.
    EXPECT_NEAR(samples.at(5, 2), 0.4, 1e-12);
    EXPECT_NEAR(samples.at(2, 5), 0.4, 1e-12);
    EXPECT_NEAR(samples.at(8, 8), 0.4, 1e-12);
}

TEST(ScatteredInterpolation, NeedsAnAreaAndKeepsTheFirstOfCoincidentPoints) {
    // No points, five coincident ones and five on a diagonal in mixed order form no triangle, so
    // no sample is written.
    for (const Points& points : {Points{}, Points(5), Points{{0, 0}, {32, 32}, {16, 16}, {64, 64}, {48, 48}}})
        EXPECT_EQ(interpolate(points, plane, true).filled(), 0);
    Samples samples;
    // The first and the last point share a place with the values 1 and 2; the one given first must
    // win, however the mesh orders its points.
    Triangulation({{0, 0, 1}, {16, 0, 0}, {0, 16, 0}, {0, 0, 2}}).interpolate(samples.raster(), true);
    EXPECT_EQ(samples.at(0, 0), 1);
}

}  // namespace
}  // namespace zovella
