/*
 * Checks the texts and styles that a layer gives to labels, links and legends. Templates are
 * filled for a data set and an item, where special data set numbers stand for the sum of an item
 * or of one group. Styles are looked up from the single label down to the layer's default, and
 * legend entries are read back from the legend's own image map. The three suite names share one
 * fixture, to which they add nothing.
 */
#include <zovella/drawarea.h>
#include <zovella/legendbox.h>

#include "tests/support/areas.h"
#include "tests/xy/probelayer.h"

namespace zovella::test {
namespace {

using LayerFields = ProbeLayerTest;
using LayerLabelStyles = ProbeLayerTest;
using LayerLegendEntries = ProbeLayerTest;

TEST_F(LayerFields, DescribeAnItemItsGroupAndItsLayer) {
    // A data set joins the group added before it: the first two sets form the left group, the
    // third the right one.
    layer.addDataGroup("left");
    layer.add({10, 0, 5, 1});
    layer.add({30, 0, -5, 2}, "B");
    layer.addDataGroup("right");
    layer.add({57, 0, 0, NoValue}, "C");
    const char* months[] = {"Jan", "Feb"};
    chart->xAxis()->setLabels(2, months);
    // Extra fields are numbered from 0 on the layer as on the chart, and the layer's hide the
    // chart's of the same number: field0 is the month, field1 the chart's second field, and there
    // is no field2.
    layer.addExtraField(StringArray{2, months});
    const double numbers[] = {7, 8};
    chart->addExtraField(DoubleArray{2, numbers});
    chart->addExtraField(DoubleArray{2, numbers});
    chart->layout();

    // Item 0 holds 10 and 30 on the left and 57 on the right. percent and accPercent refer to the
    // group, 10 / 40 = 25, but gpercent to all values of the layer, which add up to 100. Item 1
    // sums to 0 from zeros, so each of the two sets counts as half; item 2 sums to 0 from 5 and
    // -5, which allows no percentage. A field that does not apply keeps its braces, while the
    // value of a missing data set is empty.
    const struct {
        const char* text;
        int dataSet, item;
        const char* expected;
    } cases[] = {
        {"{value} {value0} {value2|1} [{value3}]", 1, 0, "30 10 57.0 []"},
        {"{dataSet} {dataSetName} {dataItem} {x} {xLabel} {layerId}", 1, 1, "1 B 1 1 Feb 0"},
        {"{dataGroup} {dataGroupName}", 2, 0, "1 right"},
        {"{accValue} {totalValue} {percent} {accPercent|0} {gpercent|0}", 0, 0, "10 40 25.00 25 10"},
        {"{accValue} {percent|0} {accPercent|0}", 1, 0, "40 75 100"},
        {"{percent|0} {accPercent|0}", 0, 1, "50 50"},
        {"{percent} {accPercent}", 0, 2, "[undef] [undef]"},
        {"{totalValue} {dataSetName} {dataGroup} {accValue}", kAggregate, 0, "97 B {dataGroup} {accValue}"},
        {"{totalValue} {dataGroupName}", groupAsDataSet(0), 0, "40 left"},
        {"{dataSetName} {x} {percent}", 1, -1, "B {x} {percent}"},
        {"{field0} {field1} {field2}", 0, 1, "Feb 8 {field2}"},
        {"{totalValue} {dataGroup}", INT_MAX, INT_MAX, "0 {dataGroup}"},
    };
    for (const auto& c : cases) EXPECT_EQ(layer.fill(c.text, c.dataSet, c.item), c.expected);
    // All groups together are the whole, even for item 1 with its zeros.
    EXPECT_EQ(layer.fill("{percent|0}", kAggregate, 1, 0), "100");
}

TEST_F(LayerFields, APercentageLayerCountsMagnitudes) {
    layer.setDataCombineMethod(kPercentage);
    layer.add({-1, NoValue});
    layer.add({3, 4});
    EXPECT_EQ(layer.fill(layer.getDefaultDataLabel(), 0, 0), "25.00%");
    // -1 counts as 1 in the sums: 1 / (1 + 3) is 25 % of the item, and 1 / (1 + 3 + 4) is 12.5 %
    // of the layer.
    EXPECT_EQ(layer.fill("{accValue} {gpercent|1}", 0, 0), "1 12.5");
    EXPECT_EQ(layer.fill("[{percent}]", 0, 1), "[]");
}

TEST_F(LayerLabelStyles, TheMostParticularStyleWins) {
    layer.add({1, 2});
    DataSet* second = layer.add({1, 2});
    EXPECT_FALSE(layer.hasLabels(0));
    EXPECT_EQ(layer.getDataLabelStyle(0, 0), nullptr);

    // The item need not exist: one label far past the data is enough for its data set to count as
    // labelled.
    const TextBox* far = layer.addCustomDataLabel(0, 1 << 20, "far", nullptr, 8, kTextColor, 0);
    EXPECT_TRUE(layer.hasLabels(0));
    EXPECT_FALSE(layer.hasLabels(1));
    EXPECT_EQ(layer.getDataLabelStyle(0, 1 << 20), far);
    EXPECT_EQ(layer.getDataLabelStyle(1, 0), nullptr);

    layer.setDataLabelFormat("{value|1}");
    // No format is given here, yet the style reports the layer's.
    const TextBox* own = second->setDataLabelStyle(nullptr, 12);
    EXPECT_EQ(layer.getDataLabelStyle(0, 0)->settings().fontColor, kTextColor);
    EXPECT_EQ(layer.getDataLabelStyle(1, 0), own);
    EXPECT_STREQ(own->getText(), "{value|1}");

    // Transparent text hides the label: the lookup gives null and does not fall back to the
    // layer's style.
    layer.addCustomDataLabel(0, 1, "hidden", nullptr, 8, kTransparent, 0);
    EXPECT_EQ(layer.getDataLabelStyle(0, 1), nullptr);
}

TEST_F(LayerLabelStyles, AGroupFallsBackToTheAggregateLabelOfItsItem) {
    // Labels are found by number alone, as the layer has neither data nor groups here.
    const TextBox* ofItem = layer.addCustomAggregateLabel(3, "item", nullptr, 8, kTextColor, 0);
    const TextBox* ofGroup = layer.addCustomGroupLabel(1, 3, "group", nullptr, 8, kTextColor, 0);
    EXPECT_TRUE(layer.hasLabels(groupAsDataSet(0)));
    EXPECT_EQ(layer.getDataLabelStyle(groupAsDataSet(0), 3), ofItem);
    EXPECT_EQ(layer.getDataLabelStyle(groupAsDataSet(1), 3), ofGroup);
    EXPECT_EQ(layer.getDataLabelStyle(groupAsDataSet(1), 2), nullptr);
    layer.setAggregateLabelFormat("sum");
    EXPECT_STREQ(layer.getDataLabelStyle(groupAsDataSet(1), 2)->getText(), "sum");
}

TEST_F(LayerLabelStyles, ALabelStandsBesideItsPointMovedByItsStyle) {
    layer.add({42});
    layer.setDataLabelStyle(nullptr, 8, kTextColor, 0)->setPos(5, 0);
    chart->swapXY();
    layOut();
    const LabelStyle& style = *layer.getDataLabelStyle(0, 0);
    EXPECT_EQ(style.alignment(), kLeft);
    // The left edge stands at the point, 100, plus the style's 5. The label is centred on y = 60,
    // give or take a pixel because its height is halved in whole numbers.
    const auto label = layer.layoutLabel(style, {0, 0, 42}, {100, 60}, style.alignment());
    EXPECT_STREQ(label->getText(), "42");
    EXPECT_EQ(label->getLeftX(), 105);
    EXPECT_NEAR(label->getTopY() + label->getHeight() / 2, 60, 1);
}

TEST_F(LayerLegendEntries, AreOrderedByLayerAndModeAndLeaveOutUnnamedDataSets) {
    layer.add({1}, "a");
    layer.add({1});
    layer.add({1}, "b");
    layer.setLegend(kReverseLegend);
    addLayer().add({1}, "c");
    // Layers without an order of their own come after order 0 and before INT_MAX.
    ProbeLayer& early = addLayer();
    early.add({1}, "d");
    early.setLegendOrder(kNormalLegend, 0);
    ProbeLayer& silent = addLayer();
    silent.add({1}, "e");
    silent.setLegend(kNoLegend);
    ProbeLayer& last = addLayer();
    last.add({1}, "f");
    last.setLegendOrder(kNormalLegend, INT_MAX);
    LegendBox* legend = chart->addLegend(0, 0);
    chart->layout();

    // Keyed by its top, each entry is sorted as seen from top to bottom. Names have one letter, so
    // the last character of a link is the name.
    std::map<int, std::string> rows;
    for (const Area& area : parseImageMap(legend->getHTMLImageMap("u", "{dataSetName}")))
        rows[area.bounds().top] = area.href;
    std::string order;
    for (const auto& row : rows) order += row.second.back();
    // The first layer runs backwards and skips its unnamed set, which gives b, then a.
    EXPECT_EQ(order, "dbacf");
}

TEST_F(LayerLegendEntries, AnIconIsRegisteredOnceAndShowsTheDataColourEvenWithoutALegend) {
    layer.setLegend(kNoLegend);
    DataSet* dataSet = layer.add({1});
    dataSet->setDataColor(0x12AB34);
    EXPECT_EQ(layer.getLegendIcon(1), nullptr);
    // Held as a std::string, so the comparison below is of text and not of pointers.
    const std::string icon = layer.getLegendIcon(0);
    EXPECT_EQ(dataSet->getLegendIcon(), icon);
    const TextBox* text = chart->addText(200, 250, icon.c_str());
    const DrawArea* picture = chart->makeChart();
    // The text is the icon alone, so the middle of its box is the middle of the icon.
    EXPECT_EQ(picture->getPixel(200 + text->getWidth() / 2, 250 + text->getHeight() / 2), 0x12AB34);
}

}  // namespace
}  // namespace zovella::test
