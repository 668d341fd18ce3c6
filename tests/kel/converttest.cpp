/*
 * Tests the conversions from double to integer: values outside the range saturate, and NaN becomes
 * 0. The quicker-to-state pair floorNear and ceilNear is then compared with the saturating
 * functions, for values well inside the range of int.
 */
#include "engine/kel/convert.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

TEST(Convert, IsDefinedForEveryDouble) {
    // Halves round upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
    const struct {
        double value;
        int truncated, floor, ceiling, rounded;
    } cases[] = {
        {2.5, 2, 2, 3, 3},
        {-2.5, -2, -3, -2, -2},
        {-3, -3, -3, -3, -3},
        {2147483647.5, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.5, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {1.7e308, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-INFINITY, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {NAN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(kel::toInt(c.value), c.truncated);
        EXPECT_EQ(kel::floorToInt(c.value), c.floor);
        EXPECT_EQ(kel::ceilToInt(c.value), c.ceiling);
        EXPECT_EQ(kel::roundToInt(c.value), c.rounded);
    }
    EXPECT_EQ(kel::toInt64(1e308), INT64_MAX);
    EXPECT_EQ(kel::toInt64(NAN), 0);
}

TEST(Convert, NearFloorAndCeilingAgreeWithTheSaturatingOnesWellInsideTheRange) {
    // The values sit on or just beside whole numbers, where truncation differs from floor: -1e-300
    // has the floor -1 and the ceiling 0.
    for (const double value : {2.5, -2.5, -3.0, -0.0, -1e-300, 1e-300, std::nextafter(1.0, 0.0),
                               std::nextafter(-1.0, 0.0), -1e9 - 0.5, 1e9 + 0.25}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(kel::floorNear(value), kel::floorToInt(value));
        EXPECT_EQ(kel::ceilNear(value), kel::ceilToInt(value));
    }
}
