/*
 * Checks the wrappers of XY charts: layers, data sets and axes found through lookups, null passed
 * in and out, and overloads that differ only in their arguments. Lookups are compared by wrapper
 * address where one wrapper per object is expected, and by handle otherwise. Coordinates and ticks
 * are read only after the chart's layout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "api/wrappers/xychart.h"

namespace {

constexpr double kValues[] = {1, 4, 2};
// The array only points at kValues; both have static storage, so no chart here can outlive its
// data.
constexpr DoubleArray kSeries{3, kValues};

TEST(XYWrappers, RegistriesGiveOnePlainWrapperPerObject) {
    abc::XYChart chart(200, 100);
    abc::LineLayer* added = chart.addLineLayer(kSeries);
    abc::Layer* found = chart.getLayer(0);
    EXPECT_EQ(found->handle(), added->Layer::handle());
    // The lookup made a plain Layer, since it does not return the LineLayer wrapper that
    // addLineLayer gave.
    EXPECT_EQ(dynamic_cast<abc::LineLayer*>(found), nullptr);

    abc::DataSet* dataSet = found->addDataSet(kSeries);
    // Thirty more layers must not disturb the wrapper already found for the first.
    for (int i = 0; i < 30; ++i) chart.addLineLayer(kSeries);
    for (int i = 1; i <= 30; ++i) EXPECT_NE(chart.getLayer(i), found);
    // The z order runs against the order of adding: the first of 31 layers is found at 30.
    EXPECT_EQ(chart.getLayerByZ(30), found);
    // The series passed to addLineLayer is data set 0, so the added one is 1 and there is no 2.
    EXPECT_EQ(found->getDataSet(1), dataSet);

    EXPECT_EQ(chart.getLayer(31), nullptr);
    EXPECT_EQ(found->getDataSet(2), nullptr);
}

TEST(XYWrappers, ADataSetCachesItsAxisUntilItMoves) {
    abc::XYChart chart(200, 100);
    abc::DataSet* dataSet = chart.addLineLayer()->addDataSet(kSeries);
    abc::Axis* before = dataSet->getUseYAxis();
    EXPECT_EQ(dataSet->getUseYAxis(), before);

    dataSet->setUseYAxis(chart.yAxis2());
    EXPECT_EQ(dataSet->getUseYAxis()->handle(), chart.yAxis2()->handle());
    // The wrapper fetched before the move still stands for the first y axis.
    EXPECT_EQ(before->handle(), chart.yAxis()->handle());
}

TEST(XYWrappers, NullGoesInAndComesOut) {
    abc::XYChart chart(200, 100);
    // An axis cannot be placed at the centre, so no axis is made.
    EXPECT_EQ(chart.addAxis(kCenter, 0), nullptr);
    EXPECT_EQ(chart.xAxis()->getLabelTable(), nullptr);

    chart.setPlotArea(20, 10, 160, 80)->setGridAxis(nullptr, chart.yAxis());
    chart.addLineLayer(kSeries)->setUseYAxis(nullptr);
    chart.layout();
    // Null stands for the main y axis here, so both calls must agree.
    EXPECT_EQ(chart.getYCoor(2, nullptr), chart.getYCoor(2, chart.yAxis()));
}

TEST(XYWrappers, OverloadsReachTheirOwnOperations) {
    // Each call uses a fresh chart, so no scale carries over. The ticks are copied into a vector
    // because the chart is destroyed on return.
    const auto ticksAfter = [](auto setScale) {
        abc::XYChart chart(200, 200);
        chart.setPlotArea(20, 10, 160, 160);
        chart.addLineLayer(kSeries);
        setScale(*chart.yAxis());
        chart.layout();
        const DoubleArray ticks = chart.yAxis()->getTicks();
        return std::vector(ticks.data, ticks.data + ticks.len);
    };
    const char* const labels[] = {"low", "middle", "high"};
    EXPECT_THAT(ticksAfter([](abc::Axis& axis) { axis.setLinearScale(0, 6, 2); }), testing::ElementsAre(0, 2, 4, 6));
    // Three labels spread evenly from 0 to 6 lie 6 / (3 - 1) = 3 apart, while the overload above
    // takes its step of 2 directly.
    EXPECT_THAT(ticksAfter([&](abc::Axis& axis) {
                    axis.setLinearScale(0, 6, StringArray{3, labels});
                }),
                testing::ElementsAre(0, 3, 6));
}

}  // namespace
