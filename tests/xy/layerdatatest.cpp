/*
 * Checks what a layer makes of its data before anything is painted: values after trimming, stacked
 * positions, extents for the axes, and the conversion between values and pixels. The tests use a
 * chart and a probe layer from one shared fixture; its three aliases only sort them into suites
 * named for values, extents and coordinates. Data and settings go in first, and tests that read
 * coordinates call layOut before doing so. NoValue stands for a missing value throughout, and an
 * empty extent is NoValue as a minimum and -NoValue as a maximum.
 */
#include <cmath>

#include "tests/support/dataset.h"
#include "tests/xy/probelayer.h"

namespace zovella::test {
namespace {

using Values = std::vector<double>;
using LayerValues = ProbeLayerTest;
using LayerExtents = ProbeLayerTest;
using LayerCoordinates = ProbeLayerTest;

// The window starts at item 2 and is three long, so index 0 reads the third value and index 3 is
// already outside, though the data goes on. The x values are trimmed in the same way: index 2
// gives 14.
TEST_F(LayerValues, PassThroughTheTrimWindowWithNaNAsMissing) {
    chart->setTrimData(2, 3);
    const DataSet* dataSet = layer.add({0, 1, 2, NAN, 4, 5});
    layer.setX({10, 11, NAN, 13, 14, 15});
    EXPECT_EQ(valuesOf(*dataSet, 4), (Values{2, NoValue, 4, NoValue}));
    // The window's start is added to an index at some point, and INT_MAX + 2 would overflow, so
    // extreme indices must be turned away before that.
    for (const int i : {-1, INT_MIN, INT_MAX}) EXPECT_EQ(dataSet->getValue(i), NoValue);
    EXPECT_EQ(layer.getXPosition(0), NoValue);
    EXPECT_EQ(layer.getXPosition(2), 14);
    EXPECT_EQ(layer.getXPosition(3), NoValue);
}

// Z counts from the other end: with two data sets, z 0 is the one added last. Indices outside the
// range give null in both lookups.
TEST_F(LayerValues, DataSetsAreFoundByIndexOrByZ) {
    DataSet* first = layer.add({1});
    DataSet* second = layer.add({2});
    EXPECT_EQ(layer.getDataSet(0), first);
    EXPECT_EQ(layer.getDataSetByZ(0), second);
    for (const int i : {-1, 2, INT_MIN, INT_MAX}) {
        EXPECT_EQ(layer.getDataSet(i), nullptr);
        EXPECT_EQ(layer.getDataSetByZ(i), nullptr);
    }
}

// A single item sits in the middle of the range, at 5. Once the data set has six values the step
// is 10 / 5, so item 1 moves to 2 and item 5 to 10. The range is thus spread when it is read and
// not when it is set.
TEST_F(LayerValues, AnXRangeIsSpreadOverTheLongestDataSet) {
    DataSet* dataSet = layer.add({1});
    EXPECT_TRUE(layer.xIsEnumerated());
    layer.setXData(0, 10);
    EXPECT_FALSE(layer.xIsEnumerated());
    EXPECT_EQ(layer.getXPosition(0), 5);
    EXPECT_EQ(layer.getXPosition(1), NoValue);
    dataSet->setData(kel::view(Values(6, 1)));
    EXPECT_EQ(layer.getXPosition(1), 2);
    EXPECT_EQ(layer.getXPosition(5), 10);
}

// Positive and negative values stack apart: 5, -2, 3 ends at 5, -2 and 5 + 3 = 8. Percentages add
// up magnitudes, so 1 and -3 end at 25 and 100, and three zeros share the whole in parts cut to
// whole numbers. The values of 1000 in the groups before and after would spoil each result if they
// leaked in.
TEST_F(LayerValues, PositionsFollowTheCombineMethodWithinAGroup) {
    const struct {
        int method;
        Values values, positions;
    } cases[] = {
        {kStack, {5, -2, 3}, {5, -2, 8}},   {kStack, {2, NoValue, 3}, {2, NoValue, 5}},
        {kPercentage, {1, -3}, {25, 100}},  {kPercentage, {0, 0, 0}, {33, 66, 100}},
        {kOverlay, {5, -2, 3}, {5, -2, 3}},
    };
    for (const auto& c : cases) {
        ProbeLayer& probe = addLayer();
        probe.setDataCombineMethod(c.method);
        probe.add({1000});
        probe.addDataGroup("tested");
        for (const double v : c.values) probe.add({v});
        probe.addDataGroup("later");
        probe.add({1000});
        Values positions;
        // Data set 0 is the 1000 of the first group, so the tested ones begin at 1.
        for (int k = 1; k <= std::ssize(c.values); ++k) positions.push_back(probe.getDataSet(k)->getPosition(0));
        EXPECT_EQ(positions, c.positions);
    }
}

TEST_F(LayerValues, SingleValueDataSetsReadLikeFullOnesButAreVisitedOnlyAtTheirItem) {
    const Values values{1, 2, -3, 4};
    chart->setTrimData(1, 2);
    // Data set i holds only value i of the untrimmed array. The window keeps items 1 and 2, so
    // data set 0 has nothing left and data set 2 shows its -3 at index 1.
    for (int i = 0; i < 4; ++i) layer.addSingleValueDataSet(kel::view(values), i, kAutoColor, nullptr);
    EXPECT_EQ(valuesOf(*layer.getDataSet(0), 2), (Values{NoValue, NoValue}));
    EXPECT_EQ(valuesOf(*layer.getDataSet(2), 3), (Values{NoValue, -3, NoValue}));
    EXPECT_EQ(layer.getMaxX(), 1);
    EXPECT_EQ(layer.getMinY(nullptr), -3);
    ASSERT_EQ(layer.data().setsAt(1).size(), 1u);
    EXPECT_EQ(layer.data().setsAt(1)[0], 2);

    // With the full array, data set 0 reads -3 at item 1 as well, and the total becomes -3 + -3.
    // The lookup by item must therefore be refreshed when a data set's values are replaced.
    layer.getDataSet(0)->setData(kel::view(values));
    EXPECT_EQ(layer.fill("{totalValue}", kAggregate, 1), "-6");
}

TEST_F(LayerValues, AutomaticStylesAreSettledWithTheLegend) {
    layer.add({1})->setDataColor(0x8040C0);
    layer.add({1})->setLineWidth(5);
    layer.setBorderColor(0x202020, 0);
    layer.setLineWidth(3);
    layer.setLegend(kNoLegend);
    // Laying out the legend settles the styles, so the checks come after it. The layer's line
    // width of 3 reaches a data set added earlier unless that has its own, as the second one has.
    // Shadow colours are half as bright: 0x8040C0 gives 0x402060.
    chart->layoutLegend();
    const DataSetStyle& first = layer.data()[0].style();
    EXPECT_EQ(first.edgeColor, 0x202020);
    EXPECT_EQ(first.shadowColor, 0x402060);
    EXPECT_EQ(first.shadowEdgeColor, 0x101010);
    EXPECT_EQ(first.lineWidth, 3);
    // The first data set has its own colour and uses up no automatic one, so the second gets
    // kDataColor.
    EXPECT_EQ(layer.getDataSet(1)->getDataColor(), kDataColor);
    EXPECT_EQ(layer.data()[1].style().lineWidth, 5);
}

// Minimum and maximum come from the stacked totals, but the smallest positive and largest negative
// come from single values: 2 and 1 stack up to 3, yet 1 is reported. An item without any value
// counts as a stack of height 0, which pulls the minimum of {3, NoValue} down to 0.
TEST_F(LayerExtents, FollowTheCombineMethod) {
    const struct {
        int method;
        std::vector<Values> dataSets;
        Values minMaxPosMinNegMax;
    } cases[] = {
        {kStack, {}, {NoValue, -NoValue, NoValue, -NoValue}},   {kStack, {{3, 2}, {4, -1}}, {-1, 7, 2, -1}},
        {kStack, {{-3, 2}, {-4, 1}}, {-7, 3, 1, -3}},           {kStack, {{3, NoValue}}, {0, 3, 3, -NoValue}},
        {kOverlay, {{3, 2}, {4, -1, NoValue}}, {-1, 4, 2, -1}}, {kPercentage, {{3, 2}}, {0, 100, 100, -NoValue}},
    };
    for (const auto& c : cases) {
        ProbeLayer& probe = addLayer();
        probe.setDataCombineMethod(c.method);
        for (const Values& values : c.dataSets) probe.add(values);
        EXPECT_EQ((Values{probe.getMinY(nullptr), probe.getMaxY(nullptr), probe.getPosMinY(nullptr),
                          probe.getNegMaxY(nullptr)}),
                  c.minMaxPosMinNegMax);
    }
}

// The 20 is not moved to the second axis itself, but it follows the 50 that opens its group, so
// that axis must reach 70 and the main axis sees just the 3. An axis that no group uses is never a
// percentage axis.
TEST_F(LayerExtents, AGroupCountsOnlyOnTheAxisOfItsFirstDataSet) {
    layer.add({3});
    layer.addDataGroup("right");
    layer.add({50})->setUseYAxis2();
    layer.add({20});
    EXPECT_EQ(layer.getMinY(chart->yAxis()), 3);
    EXPECT_EQ(layer.getMaxY(chart->yAxis()), 3);
    EXPECT_EQ(layer.getMaxY(chart->yAxis2()), 70);
    layer.setDataCombineMethod(kPercentage);
    EXPECT_TRUE(layer.yIsPercentage(chart->yAxis2()));
    EXPECT_FALSE(layer.yIsPercentage(chart->addAxis(kLeft, 30)));
}

// Without x data the extent looks at the first and last index only, so the smallest positive x of
// three items is 2 and not 1. A range may run backwards. Given x values count even beyond the
// data's length, and 0 is neither positive nor negative.
TEST_F(LayerExtents, XComesFromTheValuesTheRangeOrTheCount) {
    const auto extent = [&] {
        return Values{layer.getMinX(), layer.getMaxX(), layer.getPosMinX(), layer.getNegMaxX()};
    };
    EXPECT_EQ(extent(), (Values{NoValue, -NoValue, NoValue, -NoValue}));
    layer.add({1, 1, 1});
    EXPECT_EQ(extent(), (Values{0, 2, 2, -NoValue}));
    layer.setXData(5, 1);
    EXPECT_EQ(extent(), (Values{1, 5, 1, -NoValue}));
    layer.setX({-4, NoValue, 7, -2, 0, 3});
    EXPECT_EQ(extent(), (Values{-4, 7, 3, -2}));
}

// A depth of -1 is worked out from the size passed to setSize, and the gap is added on top: 400 by
// 300 gives 7, and 10 with a gap of 3. A fixed depth ignores the size, and 0 stays flat.
TEST_F(LayerCoordinates, AnAutomaticDepthFollowsTheShorterSideAndKeepsItsGap) {
    const struct {
        Size size;
        int depth, gap, total;
    } cases[] = {{{400, 300}, -1, 0, 7},  {{130, 400}, -1, 0, 4},  {{100, 100}, -1, 0, 5}, {{30, 60}, -1, 0, 1},
                 {{400, 300}, -1, 3, 10}, {{400, 300}, 10, 5, 15}, {{400, 300}, 0, 0, 0}};
    for (const auto& c : cases) {
        layer.set3D(c.depth, c.gap);
        layer.setSize(0, 0, c.size.width, c.size.height, false);
        EXPECT_EQ(layer.getDepthX(), c.total);
        EXPECT_EQ(layer.getDepthY(), c.total);
    }
}

TEST_F(LayerCoordinates, RunUpTheCanvasAndStayWithinBounds) {
    chart->yAxis2()->setLinearScale(0, 50, NoValue);
    layOut();
    EXPECT_EQ(layer.getXCoor(2), 70);
    EXPECT_EQ(layer.getYCoor(25, nullptr), 170);
    EXPECT_EQ(layer.getYCoor(25, false), 120);
    // Far values and NaN stop at half the range of an int, so that two positions can still be added.
    EXPECT_EQ(layer.getXCoor(1e12), INT_MAX / 2);
    EXPECT_EQ(layer.getXCoor(-1e12), -INT_MAX / 2);
    EXPECT_EQ(layer.getXCoor(NAN), -INT_MAX / 2);
}

TEST_F(LayerCoordinates, SwappedAxesAgreeWithTheChartAndWithTheMappings) {
    chart->swapXY();
    layOut();
    EXPECT_EQ(layer.getXCoor(2), 180);
    EXPECT_EQ(layer.getYCoor(25, true), 75);
    // The layer's own mappings must match its coordinates exactly, since they are the same
    // calculation. Against the chart, the comparison allows a few units in the last place.
    for (const double v : {-3.3, 0.1, 7.77}) {
        EXPECT_DOUBLE_EQ(layer.getExactXCoor(v), chart->getExactXCoor(v));
        EXPECT_EQ(layer.xMapping().exactCoor(v), layer.getExactXCoor(v));
        EXPECT_EQ(layer.yMapping(nullptr).exactCoor(v), layer.getExactYCoor(v, nullptr));
    }
}

TEST_F(LayerCoordinates, ALayerAlignedToItselfFetchesItsOffsetOnce) {
    // The offset is computed from the layer's own coordinates, which in turn depend on the offset.
    // It must be fetched once, or the calls would never end. One x unit is 10 pixels, so data set
    // 2 shifts x 0 from column 50 to 70.
    layer.dataOffset = [&](int dataSet) { return dataSet * (layer.getXCoor(1) - layer.getXCoor(0)); };
    layer.alignLayer(&layer, 2);
    layOut();
    EXPECT_EQ(layer.getXCoor(0), 70);
    EXPECT_EQ(layer.xMapping().coor(0), 70);
}

TEST_F(LayerCoordinates, TheNearestItemLiesWithinTheAxis) {
    layer.add({1, 1, 1, 1});
    layer.setX({2, NoValue, 1, 11});
    ProbeLayer& outside = addLayer();
    outside.add({1});
    outside.setX({-5});
    layOut();
    EXPECT_EQ(layer.getNearestXValue(0), 1);
    EXPECT_EQ(layer.getNearestXValue(65), 1);
    EXPECT_EQ(layer.getNearestXValue(65.5), 2);
    EXPECT_EQ(layer.getNearestXValue(160), 2);
    EXPECT_EQ(layer.getNearestXValue(NoValue), NoValue);
    // An exact search finds no item at 1.2. With a tolerance of 0.25 it accepts x 1, which is item
    // 2, as the answer is an index and not an x.
    EXPECT_EQ(layer.getXIndexOf(1.2, 0), -1);
    EXPECT_EQ(layer.getXIndexOf(1.2, 0.25), 2);
    EXPECT_EQ(outside.getNearestXValue(100), NoValue);
}

// Without x data an item's x is its own index. Several items share a pixel here, so a search that
// compared pixels could return a neighbour; the values themselves must decide.
TEST_F(LayerCoordinates, AnExactXIsFoundAmongManyInOnePixel) {
    layer.add(Values(1000, 1));
    layOut(1000);
    for (const int item : {0, 3, 507, 999}) EXPECT_EQ(layer.getXIndexOf(item, 0), item);
}

}  // namespace
}  // namespace zovella::test
