/*
 * Tests two ways of leaving out points that a drawn line does not need. reduceLine works on
 * parallel x and y arrays over an inclusive index range, compacts them in place and returns the
 * end of what it kept. thinLine shortens a vector of points. Tables fix the special cases, and
 * long curves check that the tolerance holds.
 */
#include "engine/kel/reduceline.h"

#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kel {
namespace {

using Values = std::vector<double>;

TEST(ReduceLine, KeepsThePointsFarFromTheSegment) {
    // Distance counts to the segment, not to its endless line, so (3, 0) is kept as it lies 1
    // beyond the end (2, 0). In "tie" both inner points are 1 away and the first wins; (11, 1) is
    // then about 0.09 from the line onwards and goes. A NoValue point is dropped outright.
    const struct {
        const char* name;
        Values x, y, keptX;
    } cases[] = {
        {"straight", {0, 1, 2}, {0, 0, 0}, {0, 2}},
        {"bent", {0, 1, 2}, {0, 0.5, 0}, {0, 1, 2}},
        {"beyond the end", {0, 3, 2}, {0, 0, 0}, {0, 3, 2}},
        {"before the start", {0, -1, 2}, {0, 0, 0}, {0, -1, 2}},
        {"closed", {0, 1, 0}, {0, 0, 0}, {0, 1, 0}},
        {"tie", {0, 10, 11, 21}, {0, 1, 1, 0}, {0, 10, 21}},
        {"missing", {0, 1, 2, 3}, {0, NoValue, 5, 0}, {0, 2, 3}},
    };
    for (auto c : cases) {
        // The loop takes each case by value because the arrays are rewritten here.
        c.x.resize(reduceLine(c.x.data(), c.y.data(), 0, static_cast<int>(c.x.size()) - 1, 0.3));
        EXPECT_EQ(c.x, c.keptX) << c.name;
    }
}

TEST(ReduceLine, StaysWithinTheToleranceAndTheRange) {
    const auto curve = [](double x) { return 40 * std::sin(x / 25); };
    Values x, y;
    for (int i = 0; i < 1000; ++i) {
        x.push_back(i);
        y.push_back(curve(i));
    }
    const int end = reduceLine(x.data(), y.data(), 10, 900, 0.3);
    EXPECT_LT(end, 200);
    // Points outside 10 to 900 stay where they were: those after the range are not moved down to
    // close the gap.
    EXPECT_EQ((Values{x[9], x[10], x[end - 1], x[901]}), (Values{9, 10, 900, 901}));
    for (int k = 10; k + 1 < end; ++k) {
        const double dx = x[k + 1] - x[k], dy = y[k + 1] - y[k];
        // The original x are whole numbers, so this visits the points left out between two kept
        // ones. The cross product divided by the length is the distance from the line.
        for (double at = x[k]; at < x[k + 1]; ++at)
            EXPECT_LE(std::abs(dx * (curve(at) - y[k]) - dy * (at - x[k])) / std::hypot(dx, dy), 0.3);
    }
}

using zovella::PointF;
using Points = std::vector<PointF>;

TEST(ThinLine, FoldsWhatRunsAlongItselfIntoItsExtent) {
    // "Back and forth" shrinks to its start, its farthest point (3, 0) and its last point. Turning
    // back behind the start prevents folding, as does a point 0.2 off the line with a tolerance of
    // 0.1. The last point is kept even where it equals the first.
    const struct {
        const char* name;
        Points line, kept;
    } cases[] = {
        {"too short", {{0, 0}, {5, 5}}, {{0, 0}, {5, 5}}},
        {"back and forth", {{0, 0}, {1, 0}, {0.5, 0}, {3, 0}, {2, 0}, {2.5, 0.04}}, {{0, 0}, {3, 0}, {2.5, 0.04}}},
        {"behind the start", {{0, 0}, {2, 0}, {-1, 0}, {1, 0}}, {{0, 0}, {2, 0}, {-1, 0}, {1, 0}}},
        {"a corner", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 3}}, {{0, 0}, {2, 0}, {2, 3}}},
        {"off the line", {{0, 0}, {1, 0}, {2, 0.2}, {3, 0}}, {{0, 0}, {1, 0}, {2, 0.2}, {3, 0}}},
        {"on the spot", {{4, 4}, {4.01, 4}, {4, 4.01}, {4, 4}}, {{4, 4}, {4, 4}}},
    };
    for (auto c : cases) {
        thinLine(c.line, 0.1);
        EXPECT_EQ(c.line, c.kept) << c.name;
    }
}

double distanceToSegment(PointF p, PointF a, PointF b) {
    const PointF along = b - a;
    const double squared = dot(along, along);
    // Clamping t makes the nearer end count for points beyond the segment. Ends that coincide
    // would give 0 / 0, so t is 0 there.
    const double t = squared == 0 ? 0 : std::clamp(dot(p - a, along) / squared, 0.0, 1.0);
    return length(p - (a + along * t));
}

TEST(ThinLine, LeavesOutOnlyPointsWithinTheToleranceOfWhatItKeeps) {
    // A random walk drawn a thousand steps to the pixel, as a long series is.
    std::mt19937 random(7);
    // The seed fixes the generator, but the standard leaves the distribution's algorithm to the
    // library, so the checks below are bounds and not exact points.
    std::uniform_real_distribution step(-1.0, 1.0);
    Points line{{0, 100}};
    for (int i = 1; i < 10'000; ++i) line.push_back({i / 1000.0, line.back().y + step(random)});
    Points kept = line;
    thinLine(kept, 0.2);

    EXPECT_LT(kept.size(), line.size() / 20);
    EXPECT_EQ(kept.front(), line.front());
    EXPECT_EQ(kept.back(), line.back());
    double farthest = 0;
    for (const PointF p : line) {
        // The kept points do not tell which segment replaced a point, so the nearest of them
        // counts.
        double nearest = INFINITY;
        for (std::size_t i = 0; i + 1 < kept.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, kept[i], kept[i + 1]));
        farthest = std::max(farthest, nearest);
    }
    EXPECT_LE(farthest, 0.2);
}

}  // namespace
}  // namespace kel
