/*
 * Feeds kel::normalizeDegrees a table of edge cases and compares the results exactly: finite
 * angles end up between 0 and 360, while NaN and the infinities become 0.
 */
#include "engine/kel/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Angle, ReducesEveryDoubleToOneTurnFromZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), huge = std::numeric_limits<double>::max();
    // The sum of -tiny and 360 rounds to 360, so a result can be a full turn, while tiny and below
    // must come back unchanged.
    const double tiny = std::numeric_limits<double>::denorm_min(), below = std::nextafter(360.0, 0.0);
    const struct {
        double degrees, reduced;
    } cases[] = {
        {0, 0},
        {-0.0, 0},
        {tiny, tiny},
        {below, below},
        {360, 0},
        {360.25, 0.25},
        {-90, 270},
        {-360, 0},
        {-tiny, 360},
        {725, 5},
        {1e17, std::fmod(1e17, 360)},
        {huge, std::fmod(huge, 360)},
        {nan, 0},
        {INFINITY, 0},
        {-INFINITY, 0},
    };
    for (const auto& c : cases) {
        const double reduced = kel::normalizeDegrees(c.degrees);
        // The same bits: no negative zero, and no rounding on the way.
        EXPECT_EQ(std::signbit(reduced), false) << c.degrees;
        EXPECT_EQ(reduced, c.reduced) << c.degrees;
    }
}
