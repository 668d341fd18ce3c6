#include "engine/kel/reduceline.h"

#include <gtest/gtest.h>
#include <zovella/constants.h>

#include <cmath>
#include <vector>

namespace kel {
namespace {

using Values = std::vector<double>;

TEST(ReduceLine, KeepsThePointsFarFromTheSegment) {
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
    EXPECT_EQ((Values{x[9], x[10], x[end - 1], x[901]}), (Values{9, 10, 900, 901}));
    for (int k = 10; k + 1 < end; ++k) {
        const double dx = x[k + 1] - x[k], dy = y[k + 1] - y[k];
        for (double at = x[k]; at < x[k + 1]; ++at)
            EXPECT_LE(std::abs(dx * (curve(at) - y[k]) - dy * (at - x[k])) / std::hypot(dx, dy), 0.3);
    }
}

}  // namespace
}  // namespace kel
