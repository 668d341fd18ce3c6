/*
 * Checks that convertToGrid() turns a list of points into sorted axes plus a row-by-row table of
 * values, and that it refuses points that form no full grid.
 */
#include "engine/chart/pointgrid.h"

#include <zovella/constants.h>

#include <gmock/gmock.h>

#include <algorithm>

namespace zovella {
namespace {

using testing::ElementsAre;

// Runs through all 720 orders of a grid of 3 by 2; the loop ends when next_permutation() wraps
// round to the sorted order.
TEST(ConvertToGrid, FindsTheGridInAnyOrder) {
    int order[] = {0, 1, 2, 3, 4, 5};
    do {
        // The leading point has no value and must be dropped, or its 9s would add a column and a
        // row.
        std::vector<double> x{9}, y{9}, z{NoValue};
        for (const int i : order) {
            x.push_back(i % 3 * 0.5);
            y.push_back(i / 3 - 1);
            z.push_back(i);
        }
        ASSERT_TRUE(convertToGrid(x, y, z));
        ASSERT_THAT(x, ElementsAre(0, 0.5, 1));
        ASSERT_THAT(y, ElementsAre(-1, 0));
        ASSERT_THAT(z, ElementsAre(0, 1, 2, 3, 4, 5));
    } while (std::ranges::next_permutation(order).found);
}

// Four points remain over two x and two y values, so the count fits a grid of 2 by 2, but two of
// them repeat others and two cells stay empty. The arrays keep their length: the points move
// forward and NoValue fills the end.
TEST(ConvertToGrid, OnlyCompactsScatteredPoints) {
    std::vector<double> x{0, NoValue, 0, 1, 1}, y{0, 5, 0, 1, 1}, z{1, 2, 3, 4, 5};
    EXPECT_FALSE(convertToGrid(x, y, z));
    EXPECT_THAT(x, ElementsAre(0, 0, 1, 1, NoValue));
    EXPECT_THAT(z, ElementsAre(1, 3, 4, 5, NoValue));

    // Points on a single row are refused too, although 4 by 1 matches their number.
    x = {0, 1, 2, 3}, y = {0, 0, 0, 0}, z = {1, 2, 3, 4};
    EXPECT_FALSE(convertToGrid(x, y, z));
}

}  // namespace
}  // namespace zovella
