/*
 * Checks the C++ wrapper classes around the chart objects: who owns and deletes what, when a
 * getter makes a new wrapper or returns a known one, and how arguments and results pass through.
 * Ownership is observed with Witness objects that log their own deletion, the rest through
 * handles, pointers and single pixels. The charts are tiny, so that a pixel position can be worked
 * out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "api/wrappers/arraymath.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/chart.h"
#include "api/wrappers/viewer.h"

namespace {

using testing::ElementsAre;

/// Writes its number into a log when it is deleted, and can own others.
class Witness : public abc::AutoDestroy, public abc::GarbageContainer {
public:
    // The log is held by reference and written by the destructor, so it must outlive the witness.
    Witness(std::vector<int>& log, int number) : log_(log), number_(number) {}
    ~Witness() override { log_.push_back(number_); }

private:
    std::vector<int>& log_;
    int number_;
};

TEST(Ownership, DeletesNewestFirstAndDependantsBeforeOlderEntries) {
    std::vector<int> log;
    {
        // The inner scope ends the chart's life before the log is checked.
        abc::MultiChart chart(10, 10);
        chart.adopt(std::make_unique<Witness>(log, 1));
        Witness* second = chart.adopt(std::make_unique<Witness>(log, 2));
        chart.adopt(std::make_unique<Witness>(log, 3));
        second->adopt(std::make_unique<Witness>(log, 21));
        second->adopt(std::make_unique<Witness>(log, 22));
        EXPECT_TRUE(log.empty());
    }
    // Entry 3 is the newest and goes first. Witness 2 logs itself in its destructor body, which
    // runs before its base class deletes 22 and 21; entry 1, the oldest, comes last.
    EXPECT_THAT(log, ElementsAre(3, 2, 22, 21, 1));
}

TEST(Ownership, GettersMakeANewWrapperButTheDynamicLayerIsCached) {
    abc::MultiChart chart(10, 10);
    abc::DrawArea* first = chart.getDrawArea();
    abc::DrawArea* second = chart.getDrawArea();
    // Two wrappers may stand for one object, so identity has to be compared by handle and not by
    // wrapper address.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->handle(), second->handle());
    EXPECT_EQ(chart.initDynamicLayer(), chart.initDynamicLayer());
}

TEST(Ownership, ANullResultGivesNoWrapper) {
    abc::MultiChart chart(10, 10);
    abc::ZVMLTable* table = chart.addTable(0, 0, kTopLeft, 2, 2);
    EXPECT_NE(table->getCell(1, 1), nullptr);
    EXPECT_EQ(table->getCell(-1, 0), nullptr);
    // No legend was added, so there is nothing to wrap.
    EXPECT_EQ(chart.layoutLegend(), nullptr);
}

TEST(Ownership, AMultiChartListsItsChartsWithoutOwningThem) {
    abc::MultiChart inner(4, 4, 0x0000FF);
    {
        abc::MultiChart outer(20, 10);
        // A null chart is not listed, but the same chart may be listed twice: three calls leave a
        // count of 2.
        outer.addChart(0, 0, nullptr);
        outer.addChart(0, 0, &inner);
        outer.addChart(10, 5, &inner);
        EXPECT_EQ(outer.getChartCount(), 2);
        EXPECT_EQ(outer.getChart(1), &inner);
        // Index -1 stands for the main chart and stays null until one is set; -2 and 2 are outside
        // the list.
        for (int index : {-2, -1, 2}) EXPECT_EQ(outer.getChart(index), nullptr);
        outer.setMainChart(&inner);
        EXPECT_EQ(outer.getChart(-1), &inner);
        // The second copy of the 4 by 4 chart starts at (10, 5) and covers x 10 to 13 and y 5 to
        // 8, so (11, 6) shows its background.
        EXPECT_EQ(outer.makeChart()->getPixel(11, 6), 0x0000FF);
    }
    // The inner chart must still be usable after the outer one is gone.
    EXPECT_EQ(inner.getWidth(), 4);
}

TEST(Wrappers, PassWrapperArgumentsAsHandlesAndNullAsNull) {
    abc::DrawArea stamp;
    stamp.setSize(2, 2, 0x00FF00);
    abc::MultiChart chart(80, 40);
    chart.addLegend(20, 5)->addKey("key", 0xFF0000, -1, nullptr);
    abc::DrawArea* canvas = chart.makeChart();
    canvas->merge(&stamp, 3, 4, kTopLeft, 0);
    EXPECT_EQ(canvas->getPixel(3, 4), 0x00FF00);
    // The stamp covers x 3 to 4 and y 4 to 5, so the pixel just left of it keeps the white
    // background.
    EXPECT_EQ(canvas->getPixel(2, 4), 0xFFFFFF);
}

TEST(Wrappers, ReturnBytesAsBlocks) {
    const auto startsWith = [](MemBlock block, std::string_view magic) {
        // The view takes its length from the block, so zero bytes in the data do not cut it short.
        return std::string_view(block.data, block.len).starts_with(magic);
    };
    abc::MultiChart chart(10, 10);
    EXPECT_TRUE(startsWith(chart.makeChart(kGIF), "GIF8"));
    EXPECT_TRUE(startsWith(chart.makeChart()->outBMP(), "BM"));
    EXPECT_TRUE(startsWith(chart.makeChart()->outJPG(50), "\xFF\xD8"));
}

TEST(Holders, OwnTheirObjectsAndMoveThem) {
    const double values[] = {5, 2, 6};
    abc::ArrayMath math({3, values});
    // Subtracting 4 from 5, 2, 6 gives 1, -2, 2, and the absolute values are 1, 2, 2.
    abc::ArrayMath moved = std::move(math.sub(4).abs());
    const DoubleArray result = moved.result();
    EXPECT_THAT(std::vector(result.data, result.data + result.len), ElementsAre(1, 2, 2));

    abc::DrawArea canvas;
    EXPECT_GT(canvas.text("wide text", nullptr, 10)->getWidth(), canvas.text("w", nullptr, 10)->getWidth());

    abc::ViewPortManager viewPort;
    viewPort.setChartMetrics("w=200&h=100&vl=10&vt=20&vw=100&vh=50");
    // The plot area runs from x 10 to 110 and y 20 to 70. Swapping the coordinates puts y at 100,
    // outside it, so mixed-up arguments would be noticed.
    EXPECT_TRUE(viewPort.inPlotArea(100, 30));
    EXPECT_FALSE(viewPort.inPlotArea(30, 100));
}

TEST(Wrappers, ReachTheFunctionsAndTablesOfChart) {
    // The digits are year, month and day in turn, and the leap day must survive the round trip.
    EXPECT_EQ(abc::Chart::getChartYMD(abc::Chart::chartTime(2024, 2, 29)), 20240229);
    abc::MultiChart chart(10, 10);
    chart.setColors(0, {abc::Chart::kPaletteSize, abc::Chart::whiteOnBlackPalette});
    EXPECT_EQ(chart.makeChart()->getPixel(5, 5), 0x000000);
}

}  // namespace
