/*
 * Checks how a layer turns its hot spots into image map areas and coordinate strings, and its data
 * into a JSON model. The LayerAreas fixture asks the probe layer for an image map and parses it
 * back, so tests compare links, attributes and outlines instead of raw HTML; they steer the
 * outlines by replacing the layer's hotSpots function. LayerModel writes the model after a layout,
 * because thinning depends on the scale and size of the plot. One test follows a real area layer
 * from its data to its areas.
 */
#include "engine/chart/jsonbuilder.h"
#include "engine/kel/views.h"
#include "tests/support/areas.h"
#include "tests/support/json.h"
#include "tests/xy/probelayer.h"

namespace zovella::test {
namespace {

using Coords = std::vector<int>;
using Values = std::vector<double>;

class LayerAreas : public ProbeLayerTest {
protected:
    std::vector<Area> areas(const char* url, const char* query = nullptr, const char* extraAttr = nullptr) {
        return parseImageMap(layer.getHTMLImageMap(url, query, extraAttr, 0, 0));
    }
    /// The data set and the item of each area.
    std::string order() {
        std::string text;
        // The query {none} keeps the default fields out of the link, so each href is just the two
        // numbers, in the order the areas are written.
        for (const Area& area : areas("{dataSet}:{dataItem}", "{none}")) text += area.href + " ";
        return text;
    }
};

TEST_F(LayerAreas, LaterItemsComeFirstUnlessTheAxisIsReversed) {
    layer.add({1, 2});
    layer.add({3});
    EXPECT_EQ(order(), "0:1 0:0 1:0 ");
    layer.lastSetFirst = true;
    chart->xAxis()->setReverse();
    EXPECT_EQ(order(), "1:0 0:0 0:1 ");
    layer.areaPerDataSet = false;
    // With one area per item, the longer set decides: two areas stand for the three values.
    EXPECT_EQ(areas("{dataItem}", "{none}").size(), 2u);
}

TEST_F(LayerAreas, TheLayersTemplatesCombineWithTheGivenOnes) {
    layer.add({7}, "a&'b");
    // The name is escaped twice: its ampersand becomes %26, as it would end a query field, and its
    // apostrophe becomes an HTML entity, as it could end an attribute. The title below is no link,
    // so its ampersand stays.
    EXPECT_EQ(areas("u").at(0).href, "u?x=0&xLabel=&dataSet=0&dataSetName=a%26&#39;b&value=7");
    // {default} stands for the argument of the call, so page and q=1 land inside the layer's
    // templates. The attribute template does not mention it, and the given alt is lost.
    layer.setHTMLImageMap("dir/{default}", "{default};v={value}", "title='{dataSetName}'");
    const Area area = areas("page", "q=1", "alt='unused'").at(0);
    EXPECT_EQ(area.href, "dir/page?q=1;v=7");
    EXPECT_EQ(area.attributes, (std::map<std::string, std::string>{{"title", "a&&#39;b"}}));
    layer.setHTMLImageMap("{disable}", nullptr, nullptr);
    EXPECT_EQ(layer.getHTMLImageMap("page", nullptr, nullptr, 0, 0), nullptr);
}

TEST_F(LayerAreas, ARectangleInsideTheLastOneOfItsDataSetIsLeftOut) {
    layer.add({1, 1, 1, 1});
    layer.add({1});
    // Items are taken from 3 down to 0. Item 3 sets the rectangle; item 2 lies inside it once its
    // corners are put in order, and item 0 equals it, so both go. Item 1 lies inside too, but as a
    // triangle it is kept and does not replace the rectangle. Data set 1 starts afresh and keeps
    // its equal box.
    const Coords outlines[] = {{10, 10, 20, 20}, {11, 11, 19, 11, 15, 19}, {20, 20, 12, 12}, {10, 10, 20, 20}};
    layer.hotSpots = [&](int, int item) { return outlines[item]; };
    EXPECT_EQ(order(), "0:3 0:1 1:0 ");
}

TEST_F(LayerAreas, PolygonsThatCannotBeHitAreDroppedOrBoxed) {
    layer.add({1});
    // A triangle 3 pixels high is kept, one 2 pixels high becomes its box. What lies left of the
    // chart does not count: -40 to 2 is 2 pixels wide once the left is raised to 0. The box that
    // ends at (0, 0) shrinks to nothing and gives no area.
    const struct {
        Coords given, written;
    } cases[] = {
        {{10, 10, 30, 10, 20, 13}, {10, 10, 30, 10, 20, 13}},
        {{10, 10, 30, 10, 20, 12}, {10, 10, 30, 12}},
        {{-40, 10, 2, 10, 0, 50}, {0, 10, 2, 50}},
        {{-40, -10, 60, -30, 10, 20}, {-40, -10, 60, -30, 10, 20}},
        // Only the minima are raised to 0, so a box that ends before the chart is thin: (0, 0, -10, -10) and
        // (0, 10, -20, 50), written with their corners in order.
        {{-10, -10, -30, -10, -20, -40}, {-10, -10, 0, 0}},
        {{-50, 10, -20, 10, -30, 50}, {-20, 10, 0, 50}},
        {{-10, -10, 0, -20, -5, 0}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        layer.hotSpots = [&](int, int) { return c.given; };
        const char* coor = layer.getImageCoor(0, 0, 0, 0);
        // Null means no area and is compared as an empty list.
        EXPECT_EQ(coor ? parseImageCoor(coor).coords : Coords{}, c.written);
    }
}

TEST(ChartAreas, OfAPlotAreaLeftOfTheChartAreRectanglesEndingBeforeIt) {
    const Owned<XYChart> chart(XYChart::create(400, 300));
    chart->setPlotArea(-300, 30, 200, 150);
    const double values[] = {3, 5, 4, 6};
    chart->addAreaLayer(kel::view(values));
    chart->makeChart();
    // Items at x -300, -233, -167 and -100, their tops at 180 - 150 v / 7 over a bottom of 180; each box reaches
    // halfway to its neighbours, (a + b) / 2 rounded toward 0 on the right and (a + b + 1) / 2 on the left. Its left
    // is raised to 0, so each box runs from its right back to 0, and none lies inside the one before it.
    std::vector<Coords> written;
    for (const Area& area : parseImageMap(chart->getHTMLImageMap("u", "{none}", ""))) {
        EXPECT_EQ(area.shape, "rect");
        EXPECT_EQ(area.href, "u");
        written.push_back(area.coords);
    }
    // The tops follow the outline: item 2 has its own at 94, but its box reaches halfway up to
    // item 3 at 51, and (94 + 51) / 2 gives 72. Item 1 is higher than the outline on both sides
    // and keeps 73.
    EXPECT_EQ(written,
              (std::vector<Coords>{{-100, 51, 0, 180}, {-133, 72, 0, 180}, {-200, 73, 0, 180}, {-266, 94, 0, 180}}));
}

TEST_F(LayerAreas, OnlyExistingItemsHaveCoordinates) {
    layer.add({1, 2});
    layer.add({1});
    EXPECT_EQ(parseImageCoor(layer.getImageCoor2(1, 100, 200)).coords, (Coords{111, 201, 119, 209}));
    // Each point holds a data set and an item. Data set 1 ends after item 0; -1 stands for all
    // data sets, none of which has an item 2.
    for (const Point p : {Point{1, 1}, {2, 0}, {0, -1}, {-1, 2}, {0, INT_MIN + 1}})
        EXPECT_EQ(layer.getImageCoor(p.x, p.y, 0, 0), nullptr);
}

class LayerModel : public ProbeLayerTest {
protected:
    std::string text() {
        JSONBuilder json;
        layer.JSONize(json);
        return json.toString();
    }
};

TEST_F(LayerModel, SparseDataIsWrittenWhole) {
    layer.addDataGroup("empty");
    layer.addDataGroup("second");
    // The set joins the group added last, number 1, although group 0 is still empty.
    DataSet* dataSet = layer.add({1.5, NoValue}, "A");
    dataSet->setDataColor(255);
    dataSet->setUseYAxis2();
    layOut();
    const std::string rest = R"("dataSets":[{"id":"A","g":1,"color":255,"axis":3,"data":[1.5,null]}],"dcm":1})";
    EXPECT_EQ(text(), R"({"id":0,)" + rest);
    layer.setXData(2, 4);
    EXPECT_EQ(text(), R"({"id":0,"minX":2,"maxX":4,"dss":2,)" + rest);
    layer.setX({3, 1});
    EXPECT_EQ(text(), R"({"id":0,"xValues":[3,1],)" + rest);
}

TEST_F(LayerModel, DenseDataKeepsTheMiddleOfEachColumnAndTheEndsOfEachStretch) {
    Values x = {-0.25, 0.125, 9.625, 9.75, 10.125, 10.25, 10.875, 11, 11.25, 11.375, 99.75, 100, 100.25};
    x.resize(200, 500);
    layer.add(x);
    layer.add(Values(4, 1));
    layer.setX(x);
    layOut(100);
    const Json model = Json::parse(text());
    // The kept values fit columns centred on whole numbers. 9.625 to 11.375 is one stretch over
    // columns 10 and 11: its two ends stay, and so do 10.125 and 11, the nearest to each middle.
    // The 187 items at 500 lie past the axis and vanish.
    const Values kept{-0.25, 0.125, 9.625, 10.125, 11, 11.375, 99.75, 100, 100.25};
    EXPECT_EQ(model["xValues"].numbers(), kept);
    EXPECT_EQ(model["dataSets"][0]["data"].numbers(), kept);
    // The first kept items are 0, 1, 2 and 4; a set of four has no item 4, hence the missing
    // value.
    EXPECT_EQ(model["dataSets"][1]["data"].numbers(), (Values{1, 1, 1, NoValue}));
}

TEST_F(LayerModel, ASwappedChartIsThinnedByItsRows) {
    layer.add(Values(1001, 1));
    chart->swapXY();
    layOut(1000);
    const Values kept = Json::parse(text())["xValues"].numbers();
    // Stops on a wrong size, as front and back of an empty vector are undefined. 201 items, five
    // apart, are one for each row from 0 to 200.
    ASSERT_EQ(kept.size(), 201u);
    EXPECT_EQ(kept.front(), 0);
    EXPECT_EQ(kept.back(), 1000);
}

}  // namespace
}  // namespace zovella::test
