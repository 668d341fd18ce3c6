/*
 * Checks line objects, layer painting and arrows either by the text of the drawing calls they make
 * or by pixels read back from a small canvas. CallLog serves the first way: its overrides draw
 * nothing and only record. The helpers draw and drawUpward start a fresh log per call, while a
 * painter kept between checks carries its earlier settings along.
 */
#include <gtest/gtest.h>
#include <zovella/lineobj.h>

#include <cmath>
#include <functional>

#include "engine/canvas/drawareaimpl.h"
#include "engine/kel/views.h"
#include "engine/xy/layerpainter.h"
#include "engine/xy/vectorpainter.h"
#include "tests/support/picture.h"

namespace zovella::test {
namespace {

using Calls = std::vector<std::string>;

/// Notes the calls by which lines and arrows are drawn.
class CallLog : public DrawAreaImpl {
public:
    CallLog() { setSize(1200, 200, 0xFFFFFF); }

    void initLineTo() override { calls.push_back("start"); }
    void lineTo(double x1, double y1, double x2, double y2, int color, int) override {
        note("to", {x1, y1, x2, y2, static_cast<double>(color)});
    }
    void line(double x1, double y1, double x2, double y2, int, int) override { note("line", {x1, y1, x2, y2}); }
    void polygonEx(IntArray, double x, double y, double, double xScale, double yScale, int, int) override {
        note("polygon", {x, y, xScale, yScale});
    }

    Calls calls;

private:
    // Narrowing to float hides the rounding noise of double arithmetic, so a scale prints as 0.46
    // and compares as text.
    void note(std::string text, std::initializer_list<double> numbers) {
        for (const double number : numbers) text += " " + testing::PrintToString(static_cast<float>(number));
        calls.push_back(text);
    }
};

class FunctionLine : public LineObj {
public:
    explicit FunctionLine(std::function<double(double)> y, double gapFrom = NoValue) : y_(y), gapFrom_(gapFrom) {}

    // The x asked for counts from the area's left edge: with the area at 10, a gap from 400
    // changes the colour at column 410. inGap_ must be set on each call, since it picks between
    // the two colours given to drawLineObj.
    double getY(double x) override {
        inGap_ = x >= gapFrom_;
        return y_(x);
    }

private:
    std::function<double(double)> y_;
    double gapFrom_;
};

Calls draw(FunctionLine line, Rect area, bool swapped = false, int lineWidth = 1) {
    CallLog log;
    drawLineObj(LayerPainter(&log, swapped), &line, 1, 2, lineWidth, area);
    std::erase(log.calls, "start");
    return log.calls;
}

TEST(LineObjects, AreDrawnAsFewSegmentsAndBrokenWhereUndefinedOrOutside) {
    const Rect area = Rect::at({10, 20}, {1000, 100});
    const auto level = [](double) { return 5; };
    EXPECT_EQ(draw(FunctionLine(level), area), Calls{"to 10 25 1009 25 1"});
    EXPECT_EQ(draw(FunctionLine(level), area, true), Calls{"to 25 10 25 1009 1"});
    EXPECT_EQ(draw(FunctionLine(level), area, false, -1), Calls{});
    EXPECT_EQ(draw(FunctionLine(level, 400), area), (Calls{"to 10 25 410 25 1", "to 410 25 1009 25 2"}));
    // Values are missing strictly between 300 and 600, so the line stops at 300 (column 310) and
    // resumes at 600 (column 610).
    for (const double middle : {NoValue, std::nan("")})
        EXPECT_EQ(draw(FunctionLine([=](double x) { return x > 300 && x < 600 ? middle : 5; }), area),
                  (Calls{"to 10 25 310 25 1", "to 610 25 1009 25 1"}));
    // y is 0 at x = 50 and 100 at x = 150, which with the area's corner at (10, 20) gives (60, 20)
    // to (160, 120).
    EXPECT_EQ(draw(FunctionLine([](double x) { return x - 50; }), area), Calls{"to 60 20 160 120 1"});
}

TEST(LineObjects, AreAskedOnlyNearTheCanvas) {
    int asked = 0;
    // The area is 16 million pixels wide but the canvas only 1200, so asking at every column of
    // the area would far exceed the limit.
    draw(FunctionLine([&](double) { return ++asked; }), Rect::at({-8000000, 0}, {16000000, 100}));
    EXPECT_LT(asked, 20000);
}

TEST(LayerPainting, ClipsInLayerTermsAndRestores) {
    const auto canvas = makeCanvas(4, 3);
    const LayerPainter painter(canvas.get(), true);
    // Swapped, layer x counts canvas rows and layer y columns: this clip leaves rows 1 and 2 of
    // columns 0 and 1 to the fill. The later line needs row 0 of column 3, which shows only if the
    // old clip is back.
    const Rect previous = painter.pushClipRect({1, 0, 99, 1});
    canvas->setBgColor(0);
    painter.popClipRect(previous);
    painter.line(Point{0, 3}, Point{2, 3}, 0xFF0000);
    EXPECT_EQ(picture(*canvas), Picture({"...R", "##.R", "##.R"}));
}

TEST(LayerPainting, AStripIsFlatOrShadedAlongItsSegment) {
    const auto canvas = makeCanvas(60, 30);
    const LayerPainter painter(canvas.get(), false, {5, 10});
    painter.exactStrip({0, 12}, 0.5, {50, 12}, 0.5, 0x808080);
    // The brightness factor runs from 0.5 to 1.5 along the segment, so the grey is darker than
    // 0x80 near the left end and lighter near the right. The flat strip above gives half of 0x80,
    // which is 0x40.
    painter.exactStrip({0, 26}, 0.5, {50, 26}, 1.5, 0x808080);
    canvas->commitAllSuperPixels();
    EXPECT_EQ(canvas->getPixel(25, 7), 0x404040);
    EXPECT_EQ(canvas->getPixel(1, 4), 0xFFFFFF);
    EXPECT_LT(canvas->getPixel(10, 21), 0x707070);
    EXPECT_GT(canvas->getPixel(45, 21), 0x909090);
}

TEST(LayerPainting, EveryLitStripOfADynamicColourAppearsAndLeavesNoBrush) {
    const auto canvas = makeCanvas(60, 12);
    const int color = canvas->linearGradientColor(0, 0, 60, 0, 0x808080, 0x808080);
    const LayerPainter painter(canvas.get(), false, {0, 10});
    for (const double x : {0, 20, 40}) painter.exactStrip({x, 11}, 0.5, {x + 20, 11}, 0.5, color);
    for (const int x : {10, 30, 50}) EXPECT_EQ(canvas->getPixel(x, 6), 0x404040);
    // The next dynamic colour directly follows the gradient's number, so the strips kept no colour
    // slot of their own.
    EXPECT_EQ(canvas->dashLineColor(0), color + 1);
}

Calls drawUpward(const VectorPainter& painter, double length, int stemWidth = 1) {
    CallLog log;
    painter.drawArrow(&log, {{100, 100}, 0, length}, {.stemWidth = stemWidth});
    return log.calls;
}

TEST(Arrows, TheHeadEndsAtTheLength) {
    VectorPainter painter;
    // The tip belongs at 100 - 50 = 50. The stem stops at 54, where the head polygon is anchored;
    // a length of 2 leaves no room for a stem, so only the head is drawn.
    EXPECT_EQ(drawUpward(painter, 50), (Calls{"line 100 100 100 54", "polygon 100 54 0.8 0.8"}));
    EXPECT_EQ(drawUpward(painter, 50, 3), (Calls{"polygon 100 100 0.3 0.46", "polygon 100 54 0.8 0.8"}));
    EXPECT_EQ(drawUpward(painter, 2), Calls{"polygon 100 100 0.8 0.8"});
    painter.setArrowHead(0, 0);
    EXPECT_EQ(drawUpward(painter, 50), Calls{"line 100 100 100 50"});

    // The seventh number has no partner and adds no vertex. The head is 100 units long at scale
    // 0.1, so it takes 10 pixels and leaves the stem 40, a scale of 0.4.
    const int triangle[] = {-50, 0, 50, 0, 0, 100, 999};
    painter.setArrowHead(kel::view(triangle));
    painter.setArrowStem(kel::view(triangle));
    EXPECT_EQ(drawUpward(painter, 50), (Calls{"polygon 100 100 0.05 0.4", "polygon 100 60 0.1 0.1"}));
    // Four numbers make only two points, too few for a polygon, so the built-in head returns, as
    // the built-in stem does for an empty array.
    painter.setArrowHead(IntArray{4, triangle});
    painter.setArrowStem({});
    EXPECT_EQ(drawUpward(painter, 50), drawUpward(VectorPainter(), 50));
}

TEST(Arrows, TheHotSpotIsTheTurnedBoxAroundThem) {
    EXPECT_EQ(VectorPainter().getImageMap({{0, 0}, 90, 50}), (std::array{0, -4, 50, -4, 50, 4, 0, 4}));
}

TEST(Arrows, TheIconFollowsTheHeadUnlessSized) {
    // The icon points right, so its setting's height becomes the length and its width the
    // thickness, each plus one pixel: {12, 30} gives 31 by 13. A zero length means 20, and a zero
    // thickness follows the head.
    const struct {
        Size head, iconSetting, expected;
    } cases[] = {
        {{8, 8}, {0, 0}, {21, 9}},
        {{8, 16}, {4, 0}, {21, 5}},
        {{8, 8}, {12, 30}, {31, 13}},
        {{0, 0}, {0, 0}, {21, 1}},
    };
    for (const auto& c : cases) {
        VectorPainter painter;
        painter.setArrowHead(c.head.width, c.head.height);
        painter.setIconSize(c.iconSetting.width, c.iconSetting.height);
        const auto icon = painter.getVectorIcon({});
        EXPECT_EQ((Size{icon->getWidth(), icon->getHeight()}), c.expected);
    }
    CallLog log;
    const VectorPainter painter;
    painter.getVectorIcon({})->paintAt(&log, 10, 20);
    EXPECT_EQ(log.calls, (Calls{"line 10 24 26 24", "polygon 26 24 0.8 0.8"}));
}

}  // namespace
}  // namespace zovella::test
