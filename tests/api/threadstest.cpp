#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "tests/api/samplecharts.h"

namespace zovella::test {
namespace {

TEST(ThreadsCharts, AChartWritesTheSameDocumentWhateverWasDrawnBefore) {
    const ChartOutput first = drawSampleChart(0);
    for (int chart = 1; chart < kSampleChartCount; ++chart) drawSampleChart(chart);
    const ChartOutput again = drawSampleChart(0);
    ASSERT_FALSE(first.svg.empty());
    EXPECT_TRUE(again.svg == first.svg);
    EXPECT_TRUE(again.raster == first.raster);
}

TEST(ThreadsCharts, EightThreadsDrawWhatOneDoes) {
    constexpr int kThreads = 8;
    ChartOutput outputs[kThreads][kSampleChartCount];

    // The threads go first, so that they also race to fill the caches. They start in pairs on the same chart.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            start.arrive_and_wait();
            for (int i = 0; i < kSampleChartCount; ++i) {
                const int chart = (i + thread / 2) % kSampleChartCount;
                outputs[thread][chart] = drawSampleChart(chart);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    for (int chart = 0; chart < kSampleChartCount; ++chart) {
        SCOPED_TRACE(chart);
        const ChartOutput alone = drawSampleChart(chart);
        ASSERT_FALSE(alone.raster.empty() || alone.svg.empty());
        for (const auto& ofThread : outputs) {
            EXPECT_TRUE(ofThread[chart].raster == alone.raster);
            EXPECT_TRUE(ofThread[chart].svg == alone.svg);
            EXPECT_EQ(ofThread[chart].imageMap, alone.imageMap);
        }
    }
}

}  // namespace
}  // namespace zovella::test
