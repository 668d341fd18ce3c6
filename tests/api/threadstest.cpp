/*
 * Draws the sample charts repeatedly, in one thread and in eight, and expects equal pictures each
 * time. Rasters are compared byte for byte, while SVG text first goes through renumberIds, because
 * two documents drawn one after the other may not share an id. The threaded test draws in parallel
 * first and alone afterwards, so the charts drawn alone serve as the reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <latch>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/api/samplecharts.h"
#include "tests/support/svgcheck.h"

namespace zovella::test {
namespace {

std::set<std::string> idsOf(const std::string& svg) {
    // The space before id keeps out attributes that merely end in those letters, such as data-id.
    // Group 1 is the text between the quotes.
    static const std::regex id(" id='([^']*)'");
    std::set<std::string> ids;
    for (auto at = std::sregex_iterator(svg.begin(), svg.end(), id); at != std::sregex_iterator(); ++at)
        ids.insert((*at)[1]);
    return ids;
}

TEST(ThreadsCharts, AChartDrawnAfterOthersDrawsWhatItDidBefore) {
    const ChartOutput first = drawSampleChart(0);
    // Charts 1 to 10 come in between, so that state left behind by another kind of chart would
    // show in the second drawing of chart 0.
    for (int chart = 1; chart < kSampleChartCount; ++chart) drawSampleChart(chart);
    const ChartOutput again = drawSampleChart(0);
    ASSERT_FALSE(first.svg.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both pictures in full.
    EXPECT_TRUE(again.raster == first.raster);
    EXPECT_TRUE(renumberIds(again.svg) == renumberIds(first.svg));
}

// Documents inlined into one page share one namespace of ids: a reference in the second must not reach the first.
TEST(ThreadsCharts, DocumentsWrittenOneAfterAnotherShareNoId) {
    const std::set<std::string> first = idsOf(drawSampleChart(0).svg);
    const std::set<std::string> second = idsOf(drawSampleChart(0).svg);
    ASSERT_FALSE(first.empty());
    std::vector<std::string> shared;
    // The algorithm needs sorted input, which std::set gives by its iteration order.
    std::ranges::set_intersection(first, second, std::back_inserter(shared));
    EXPECT_EQ(shared, std::vector<std::string>{});
}

TEST(ThreadsCharts, EightThreadsDrawWhatOneDoes) {
    constexpr int kThreads = 8;
    // A thread writes only to its own row, so the array needs no lock; it is read after the joins.
    ChartOutput outputs[kThreads][kSampleChartCount];

    // The threads go first, so that they also race to fill the caches. They start in pairs on the same chart.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            start.arrive_and_wait();
            for (int i = 0; i < kSampleChartCount; ++i) {
                // Threads 6 and 7 start at chart 3, go on to 10 and wrap round to 0, 1 and 2, so a
                // thread fills its whole row.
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
            EXPECT_TRUE(renumberIds(ofThread[chart].svg) == renumberIds(alone.svg));
            EXPECT_EQ(ofThread[chart].imageMap, alone.imageMap);
        }
    }
}

}  // namespace
}  // namespace zovella::test
