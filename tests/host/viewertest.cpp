/*
 * Runs the view port manager and the image map reader through the host. The first test keeps a
 * hosted and a direct object side by side, gives both the same calls and compares the results.
 * Order matters there: the ranges are set before an axis is synced, and the chart is drawn before
 * its metrics go to the viewer, which needs them for zooming and dragging.
 */
#include "api/wrappers/viewer.h"
#include "api/wrappers/xychart.h"
#include "tests/host/mirror.h"

namespace zovella::test {
namespace {

using HostViewer = HostTest;

TEST_F(HostViewer, ZoomsDragsAndSyncsAsTheWrapperDoes) {
    const auto chart = mirror<abc::XYChart>(host, "ZVXYChartRuv", 300, 220);
    ON_BOTH(chart, setPlotArea, 40, 20, 200, 160);
    ON_BOTH(chart, addLineLayer, Doubles({12, 48, 31, 77}));
    const auto viewer = mirror<abc::ViewPortManager>(host, "ZVViewPortManagerRuv");
    ON_BOTH(viewer, setFullRange, "y", 10.0, 90.0);
    ON_BOTH(viewer, setViewPortTop, 0.25);
    // Top 0.25 and height 0.5 leave the middle half of 10 to 90, which is 30 to 70.
    ON_BOTH(viewer, setViewPortHeight, 0.5);
    // Written out for each side, because the axis passed in is a different object on each.
    viewer.hosted.call("syncLinearAxisWithViewPort", "y", chart.hosted.call("yAxis"));
    viewer.direct->syncLinearAxisWithViewPort("y", chart.direct->yAxis());
    EXPECT_TRUE(drawAlike(chart));

    // Both viewers get the metrics of the hosted chart, so a later difference comes from the
    // viewers alone.
    const std::string metrics = chart.hosted.call("getChartMetrics").asString();
    ON_BOTH(viewer, setChartMetrics, metrics.c_str());
    EXPECT_EQ(viewer.hosted.call("getPlotAreaWidth").asInt(), 200);
    EXPECT_TRUE(ON_BOTH(viewer, zoomTo, kDirectionHorizontalVertical, 60, 50, 170, 130).hosted.asBool());
    ON_BOTH(viewer, startDrag);
    EXPECT_TRUE(ON_BOTH(viewer, dragTo, kDirectionHorizontalVertical, 11, -23).hosted.asBool());
    for (const auto& [hosted, direct] : {ON_BOTH(viewer, getViewPortLeft), ON_BOTH(viewer, getViewPortTop),
                                         ON_BOTH(viewer, getValueAtViewPort, "y", 0.3)}) {
        EXPECT_EQ(hosted.asDouble(), direct);
    }
}

TEST_F(HostViewer, IgnoresNilAxesChartsAndMetrics) {
    const Object viewer = host.create("ZVViewPortManagerRuv");
    viewer.call("setFullRange", "x", 1, 9);
    for (const char* sync : {"syncLinearAxisWithViewPort", "syncLogAxisWithViewPort", "syncDateAxisWithViewPort"}) {
        viewer.call(sync, "x", nullptr);
        // An axis that was never constructed is passed over just as nil is.
        viewer.call(sync, "new", host.instantiate("ZVAxisRuv"));
    }
    viewer.call("commitPendingSyncAxis", nullptr);
    viewer.call("setChartMetrics", nullptr);
    // Halfway through 1 to 9 is 1 + 0.5 * 8 = 5. The name "new" was given no range and yields 0.
    EXPECT_EQ(viewer.call("getValueAtViewPort", "x", 0.5).asDouble(), 5);
    EXPECT_EQ(viewer.call("getValueAtViewPort", "new", 0.5).asDouble(), 0);
}

TEST_F(HostViewer, ReadsAHotSpotByPositionAndByName) {
    const Object map =
        host.create("ZVImageMapHandlerRuv", R"(<area shape="rect" coords="10,40,30,60" href="page?tree=Elm">)");
    EXPECT_TRUE(map.call("getKey", 0).isNil());
    // The area spans 10 to 30 across and 40 to 60 down, so (50, 20) misses and (20, 50) hits.
    // Swapped coordinates would turn both answers round.
    EXPECT_EQ(map.call("getHotSpot", 50, 20).asInt(), 0);
    EXPECT_EQ(map.call("getHotSpot", 20, 50).asInt(), 1);
    // Names are matched without regard to case: the link has "tree".
    EXPECT_EQ(map.call("getValue", "TREE").asString(), "Elm");
    EXPECT_EQ(map.call("getValue", 1).asString(), map.call("getValue", map.call("getKey", 1)).asString());
    EXPECT_TRUE(map.call("getValue", nullptr).isNil());
    EXPECT_EQ(host.create("ZVImageMapHandlerRuv", nullptr).call("getHotSpot", 20, 50).asInt(), 0);
}

}  // namespace
}  // namespace zovella::test
