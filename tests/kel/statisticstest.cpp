/*
 * Checks the inverse normal distribution by a round trip and Student's quantiles against tabulated
 * values, including arguments outside the domain.
 */
#include "engine/kel/statistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kel {
namespace {

TEST(Statistics, InvertsTheNormalDistribution) {
    // erfc(-x / sqrt(2)) / 2 is the normal distribution function, so invN has to give x back.
    for (double x = -3.7; x <= 3.7; x += 0.01) EXPECT_NEAR(invN(std::erfc(-x / std::sqrt(2)) / 2), x, 1e-6);
    EXPECT_EQ(invN(1.5), 0);
    EXPECT_TRUE(std::isnan(invN(1)));
}

TEST(Statistics, GivesTheTabulatedStudentQuantiles) {
    const struct {
        double p;
        int n;
        double t;
    } cases[] = {{0.975, 1, 12.7062}, {0.025, 1, -12.7062}, {0.975, 2, 4.3027},  {0.975, 3, 3.1824},
                 {0.75, 4, 0.7407},   {0.999, 5, 5.8934},   {0.975, 10, 2.2281}, {0.6, 30, 0.2556},
                 {0.95, 120, 1.6577}, {0.5, 7, 0},          {1, 5, -1},          {0.9, 0, -1}};
    // The tolerance scales with the quantile, so the median has to be exactly 0.
    for (const auto& c : cases) EXPECT_NEAR(invT(c.p, c.n), c.t, 4e-4 * std::abs(c.t)) << c.p << ", " << c.n;
}

}  // namespace
}  // namespace kel
