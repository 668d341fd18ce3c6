/*
 * Checks how the view port manager turns mouse pixels into a view, which is held as fractions of
 * the full range, and fractions into axis values. Each test starts from the fixture's metrics and
 * the view of a new manager. Later expectations in a test build on the view that the earlier calls
 * left.
 */
#include <gmock/gmock.h>
#include <zovella/constants.h>
#include <zovella/viewportmanager.h>

#include <cmath>

namespace {

class ViewPort : public testing::Test {
protected:
    // The plot area runs from x = 50 to 550 and from y = 30 to 330 in a chart of 600 by 400.
    ViewPort() { manager.setChartMetrics("w=600&h=400&vl=50&vt=30&vw=500&vh=300"); }

    void expectView(double left, double top, double width, double height) const {
        EXPECT_NEAR(manager.getViewPortLeft(), left, 1e-12);
        EXPECT_NEAR(manager.getViewPortTop(), top, 1e-12);
        EXPECT_NEAR(manager.getViewPortWidth(), width, 1e-12);
        EXPECT_NEAR(manager.getViewPortHeight(), height, 1e-12);
    }

    ViewPortManager manager;
};

TEST_F(ViewPort, TestsPointsAgainstTheMetrics) {
    EXPECT_TRUE(manager.inPlotArea(550, 330));
    EXPECT_FALSE(manager.inPlotArea(551, 330));
    // The margins are left, right, top and bottom. The right one would reach 550 + 100 = 650, but
    // the chart's last pixel column, 599, ends it.
    manager.setPlotAreaMouseMargin(1, 100, 2, 3);
    EXPECT_TRUE(manager.inExtendedPlotArea(49, 28));
    EXPECT_TRUE(manager.inExtendedPlotArea(599, 333));
    EXPECT_FALSE(manager.inExtendedPlotArea(600, 333));

    // Metrics that are not named keep their values: y = 330 is still inside. The negative width
    // makes the area run left from 50 to 30.
    manager.setChartMetrics("&flag&vw=-20&other=1");
    EXPECT_TRUE(manager.inPlotArea(30, 330));
    manager.setChartMetrics(nullptr);
    EXPECT_EQ(manager.getPlotAreaHeight(), 0);
}

TEST_F(ViewPort, ZoomsWithinItsLimitsAboutTheCentre) {
    EXPECT_FALSE(manager.canZoomOut(kDirectionHorizontalVertical));
    // In fractions of the plot area, x goes from 0.5 to 0.25 and y from 0.5 to 0, so the corners
    // may come in either order.
    EXPECT_TRUE(manager.zoomTo(kDirectionHorizontalVertical, 300, 180, 175, 30));
    expectView(0.25, 0, 0.25, 0.5);
    // The point is at 0.25 + 0.5 * 0.25 = 0.375. The width stops at 0.01, half of it on each side,
    // so left is 0.37.
    EXPECT_TRUE(manager.zoomAt(kDirectionHorizontal, 300, 0, 1000));
    expectView(0.37, 0, 0.01, 0.5);
    EXPECT_FALSE(manager.canZoomIn(kDirectionHorizontal));

    manager.setZoomOutHeightLimit(2);
    // The height would be 0.5 / 0.1 = 5 and is held at 2. Around the middle 0.25 that puts the top
    // at -0.75.
    EXPECT_TRUE(manager.zoomAt(kDirectionVertical, 0, 180, 0.1));
    expectView(0.37, -0.75, 0.01, 2);
}

TEST_F(ViewPort, BlocksZoomingInOnlyWhenEveryDirectionIsBlocked) {
    manager.setViewPortWidth(0.005);
    EXPECT_FALSE(manager.zoomAt(kDirectionHorizontal, 50, 180, 2));
    EXPECT_TRUE(manager.zoomAt(kDirectionHorizontalVertical, 50, 180, 2));
    expectView(0, 0.25, 0.01, 0.5);
}

TEST_F(ViewPort, DragsFromWhereTheDragBegan) {
    EXPECT_FALSE(manager.dragTo(kDirectionHorizontalVertical, 40, -40));
    manager.zoomAt(kDirectionHorizontal, 300, 0, 2);
    manager.startDrag();
    EXPECT_TRUE(manager.dragTo(kDirectionHorizontal, 500, 0));
    expectView(0, 0, 0.5, 1);
    // The offset counts from startDrag, where left was 0.25: 0.25 + 100 / 500 * 0.5 = 0.35.
    // Counted from the previous drag, which stopped at 0, it would be 0.1.
    EXPECT_TRUE(manager.dragTo(kDirectionHorizontal, -100, 0));
    expectView(0.35, 0, 0.5, 1);
}

TEST_F(ViewPort, ValidationRepairsIt) {
    manager.setViewPortLeft(0.8);
    manager.setViewPortWidth(0.5);
    manager.setViewPortTop(-0.2);
    manager.setViewPortHeight(NAN);
    manager.validateViewPort();
    // The view is moved before it is cut: 0.8 + 0.5 passes 1, so left becomes 0.5 and the width
    // stays. A height that is not a number becomes 0.
    expectView(0.5, 0, 0.5, 0);
}

TEST_F(ViewPort, MapsFractionsToValuesAndBack) {
    manager.setFullRange("x", 10, 1000);
    EXPECT_DOUBLE_EQ(manager.getValueAtViewPort("x", 0.5), 505);
    EXPECT_DOUBLE_EQ(manager.getViewPortAtValue("x", 505), 0.5);
    // On a logarithmic scale the middle is the geometric mean, the root of 10 * 1000.
    EXPECT_DOUBLE_EQ(manager.getValueAtViewPort("x", 0.5, true), 100);
    EXPECT_DOUBLE_EQ(manager.getViewPortAtValue("x", 100, true), 0.5);
    manager.clearAllRanges();
    EXPECT_EQ(manager.getValueAtViewPort("x", 0.5, true), 0);
}

}  // namespace
