/*
 * Feeds short hand-written maps to the handler and checks which area a point hits and which
 * attributes that hit yields. getHotSpot both returns the number of the area and sets what getKey
 * and getValue give until the next query, so the tests ask for a point before they expect
 * attributes. The last test does the same with a map that a chart wrote.
 */
#include <gmock/gmock.h>
#include <zovella/axis.h>
#include <zovella/imagemaphandler.h>
#include <zovella/owned.h>
#include <zovella/xychart.h>

namespace {

using testing::ElementsAre;

zovella::Owned<ImageMapHandler> handlerFor(const std::string& map) {
    return zovella::Owned<ImageMapHandler>(ImageMapHandler::create(map.c_str()));
}

// The area spans 0 to 9 both ways, so the query at (1, 1) hits it and loads its attributes. A null
// key ends the list.
std::vector<std::string> attributesOf(const std::string& attributes) {
    const auto handler = handlerFor("<area coords='0,0,9,9' " + attributes + ">");
    handler->getHotSpot(1, 1);
    std::vector<std::string> list;
    for (int i = 0; handler->getKey(i); ++i)
        list.push_back(handler->getKey(i) + std::string("=") + handler->getValue(i));
    return list;
}

// Four numbers are opposite corners in either order, edges included. Three are a circle: (58, 57)
// lies 8 and 7 from the centre, and 64 + 49 = 113 exceeds 100. Six or more are a polygon, with a
// left-over number ignored. In 32 bits, 65536 squared would wrap to 0 and look like a hit.
TEST(ImageMapHandler, TellsShapesByTheirCoordinates) {
    const struct {
        std::string coords;
        int x, y;
        bool hit;
    } cases[] = {
        {"30,40,10,20", 10, 40, true},
        {"10,20,30,40", 31, 40, false},
        {"-10,-20,30,40", -5, 0, true},
        {"50,50,10", 60, 50, true},
        {"50,50,10", 58, 57, false},
        {"0,0,10", 65536, 0, false},
        {"0,0,10,0,0,10", 2, 2, true},
        {"0,0,10,0,0,10", 5, 5, false},
        {"0,0,10,0,0,10,99", 2, 2, true},
        {"-2147483648,0,2147483647,0,0,2147483647", 0, 5, true},
        {"0,0", 0, 0, false},
        {"", 0, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(handlerFor("<area coords=\"" + c.coords + "\">")->getHotSpot(c.x, c.y), c.hit) << c.coords;
}

TEST(ImageMapHandler, PrefersTheFirstAreaExceptForTheLastHitOfALargeMap) {
    for (const int tags : {200, 201}) {
        // The opening map tag counts as number 1, so the two areas are 2 and 3.
        std::string map = "<map><area coords=0,0,10,10 ><area coords=5,5,20,20 >";
        for (int i = 3; i < tags; ++i) map += "<area>";
        const auto handler = handlerFor(map);
        EXPECT_EQ(handler->getHotSpot(15, 15), 3);
        // Both areas cover (7, 7). With 201 tags the area found by the query above wins, so the
        // order of the two queries matters.
        EXPECT_EQ(handler->getHotSpot(7, 7), tags > 200 ? 3 : 2);
    }
}

// Names are lower-cased, and the values of a repeated name are joined by 0x1F. A lone %E9 is not
// UTF-8 and comes out as the Latin-1 letter, while the incomplete %4 stays as written.
TEST(ImageMapHandler, DecodesLinksAndTitles) {
    EXPECT_THAT(attributesOf("HREF=\"p%41.html?X=1&&y=a%20b+&#38;x=%E9=%4&path\" subtitle='T&#38;&#8364;&amp;&#65'"),
                ElementsAre("path=p%41.html\x1F", "x=1\x1F\xC3\xA9=%4", "y=a b+", "coords=0,0,9,9",
                            "title=T&\xE2\x82\xAC&amp;&#65"));
    EXPECT_THAT(attributesOf("title=&#2147483647;&#2147483648;"),
                ElementsAre("path=", "coords=0,0,9,9", "title=\xFD\xBF\xBF\xBF\xBF\xBF\xEF\xBF\xBD"));
}

TEST(ImageMapHandler, HasAttributesOnlyAfterAHit) {
    const auto handler = handlerFor("<area coords='0,0,9,9' href='?x=1'><area coords='20,0,29,9' href='?x=2'>");
    EXPECT_EQ(handler->getKey(0), nullptr);
    for (const auto& [x, value] : {std::pair(0, "1"), {20, "2"}}) {
        handler->getHotSpot(x, 0);
        EXPECT_STREQ(handler->getValue("X"), value);
    }
    EXPECT_EQ(handler->getValue(-1), nullptr);
    EXPECT_EQ(handler->getHotSpot(15, 0), 0);
    EXPECT_EQ(handler->getValue("x"), nullptr);
}

TEST(ImageMapHandler, FindsEachBarOfAChartAtItsCentre) {
    const double values[] = {30, 10, 20};
    const char* const labels[] = {"R&D", "<1 km>", "it's"};
    const zovella::Owned<XYChart> chart(XYChart::create(300, 200));
    chart->setPlotArea(40, 10, 240, 160);
    chart->addBarLayer(DoubleArray{3, values});
    chart->xAxis()->setLabels(StringArray{3, labels});
    chart->makeChart();

    // The offset carries the first bar beyond the left edge.
    constexpr int kOffset = -90;
    const auto handler = handlerFor(chart->getHTMLImageMap("bar", "x={x}&v={value}", "title='{xLabel}'", kOffset));
    for (int i = 0; i < 3; ++i) {
        const int x = chart->getXCoor(i) + kOffset;
        ASSERT_NE(handler->getHotSpot(x, chart->getYCoor(values[i] / 2)), 0) << i;
        EXPECT_EQ(handler->getValue("x"), std::to_string(i));
        EXPECT_EQ(std::stod(handler->getValue("v")), values[i]);
        EXPECT_STREQ(handler->getValue("title"), labels[i]);
        // Two pixels above the bar is a miss, which clears the attributes, so this query comes
        // after they are read.
        EXPECT_EQ(handler->getHotSpot(x, chart->getYCoor(values[i]) - 2), 0) << i;
    }
}

}  // namespace
