#include <gtest/gtest.h>

#include "tests/api/samplecharts.h"
#include "tests/support/heap.h"

namespace zovella::test {
namespace {

// Unlike the leak checker, this also sees what piles up in a cache that is emptied at exit.
TEST(Memory, StaysFlatFromChartToChart) {
    for (int chart = 0; chart < kSampleChartCount; ++chart)
        EXPECT_LE(heapGrowth(3, [&] { drawSampleChart(chart); }), heapNoise()) << chart;
}

}  // namespace
}  // namespace zovella::test
