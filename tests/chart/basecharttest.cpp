/*
 * Checks how charts are laid out, painted, resized and written out, largely by comparing tiny
 * canvases pixel by pixel and by parsing the image maps, metrics and models that charts return.
 * ProbeChart's hooks write to a log or report a fixed rectangle, so that the order of calls and
 * the shifts added to coordinates can be read off exactly. A MultiChart gets the charts inside it
 * as plain pointers, while the test goes on owning them. In the small pictures a dot is white, #
 * is black, and R, G and B are full red, green and blue.
 */
#include <gmock/gmock.h>
#include <zovella/legendbox.h>
#include <zovella/multichart.h>
#include <zovella/zvmltable.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include "engine/chart/basechartimpl.h"
#include "engine/chart/imagemap.h"
#include "tests/support/areas.h"
#include "tests/support/bytes.h"
#include "tests/support/json.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/support/tempfile.h"

namespace zovella {
namespace {

using test::bytesOf;
using test::picture;
using test::Picture;

/// A chart kind that notes what happens to it. Its plot area, which is its one hot spot, spans (10, 20) to (50, 60).
class ProbeChart final : public BaseChartImpl {
public:
    // The chart takes ownership of the note through adopt, so the z-order is set through what
    // adopt returns.
    void addNote(char note, int z) { adopt(std::make_unique<Note>(log, note))->setZOrder(z); }

    double getProperty(int code) const override {
        const int sides[] = {kLeft, kTop, kRight, kBottom};
        // The sides stand in the same order as the numbers in kPlotArea, so one index serves both.
        // Codes other than the four edges fall through to the base class.
        for (int i = 0; i < 4; ++i)
            if (code == kPlotAreaEdge + sides[i]) return kPlotArea[i];
        return BaseChartImpl::getProperty(code);
    }

    std::string log;

private:
    // Left, top, right and bottom. getProperty and the image map both read this array, so the
    // edges and the hot spot cannot drift apart.
    static constexpr int kPlotArea[] = {10, 20, 50, 60};

    // Writes its letter to the log instead of drawing. It holds a reference to the chart's log, so
    // it must not be painted once the chart is gone.
    struct Note : DrawObj {
        Note(std::string& target, char letter) : log(target), note(letter) {}
        void paint(DrawArea*) override { log += note; }
        std::string& log;
        char note;
    };

    void onLayoutLegend() override { log += "legend "; }
    void onLayoutChart() override {
        log += "layout ";
        // Added in the middle of layout, this note shows that objects created there are still
        // painted by the same makeChart.
        addNote('+', 0);
    }
    void onPaint() override {
        log += '(';
        // The brackets in the log enclose the notes painted by this call, which tells them apart
        // from those painted before onPaint and after it.
        drawExtraObjs(kGridLinesZ - 1);
        log += ')';
    }
    const char* onGetHTMLImageMap(const char* url, const char*, const char*, int offsetX, int offsetY) override {
        // The stream belongs to the chart and is reused, so it is cleared first; otherwise a
        // second call would append to the earlier map.
        outputStream().clear();
        makeHTMLImageMap(outputStream(), {4, kPlotArea}, offsetX, offsetY, url, "");
        return outputStream().ensureNullTerminated();
    }
};

Owned<BaseChart> makeProbe(int size = 100, int color = 0xFFFFFF) {
    return Owned<BaseChart>(createChart<ProbeChart>(size, size, color, kTransparent, 0));
}

Owned<MultiChart> makeMulti(int width = 100, int height = 100) {
    return Owned<MultiChart>(MultiChart::create(width, height));
}

// Notes of equal z-order keep the order in which they were added, as a and b at 4095 do. Both come
// before onPaint, c at 4096 falls inside its brackets, and d at 8192 comes after. The + with
// z-order 0 is painted last, even after e.
TEST(BaseChart, LaysOutOnceAndPaintsInZBands) {
    ProbeChart chart;
    const std::pair<char, int> notes[] = {{'e', kChartFrontZ}, {'c', 4096}, {'a', 4095}, {'d', 8192}, {'b', 4095}};
    for (const auto& [note, z] : notes) chart.addNote(note, z);
    chart.makeChart();
    EXPECT_EQ(chart.log, "legend layout ab(c)de+");

    chart.log.clear();
    // Once the chart is made, neither layout nor makeChart runs the layout hooks again, and notes
    // already painted are not repeated. The log therefore gains just the two new letters.
    chart.addNote('y', 9);
    chart.addNote('z', 0);
    chart.layout();
    chart.makeChart();
    EXPECT_EQ(chart.log, "yz");
}

// The red line spans the full width, yet the border covers its ends, giving #RR#. The blue line is
// added after the first makeChart and so lies over the border, giving BBBB.
TEST(BaseChart, PaintsTheBorderOverAllButLaterObjects) {
    const auto chart = makeProbe(4, 0x00FF00);
    chart->setBorder(kLineColor);
    chart->addLine(0, 1, 3, 1, 0xFF0000);
    chart->makeChart();
    chart->addLine(0, 2, 3, 2, 0x0000FF);
    EXPECT_EQ(picture(*chart->makeChart()), Picture({"####", "#RR#", "BBBB", "####"}));

    // Resizing wipes the picture back to the background, and the border is not painted a second
    // time, so plain green remains.
    chart->setSize(2, 1);
    EXPECT_EQ(picture(*chart->makeChart()), Picture({"GG"}));
}

TEST(BaseChart, PlacesOrTilesABackgroundImage) {
    const std::string path = test::tempPath("wallpaper.png");
    const auto tile = test::makeCanvas(2, 1, 0xFF0000);
    // Makes the tile black on the left and red on the right, so that its position and any cut
    // show. Placed at the bottom right of a 3 by 3 chart it starts at column 1 of the last row;
    // tiled, its second copy is cut after the black pixel.
    tile->pixel(0, 0, 0);
    ASSERT_TRUE(tile->out(path.c_str()));
    const auto placed = makeProbe(3), tiled = makeProbe(3), missing = makeProbe(1);
    placed->setBgImage(path.c_str(), kBottomRight);
    tiled->setWallpaper(path.c_str());
    missing->setWallpaper("no such file.png");
    EXPECT_EQ(picture(*placed->makeChart()), Picture({"...", "...", ".#R"}));
    EXPECT_EQ(picture(*tiled->makeChart()), Picture({"#R#", "#R#", "#R#"}));
    EXPECT_EQ(picture(*missing->makeChart()), Picture({"."}));
    std::remove(path.c_str());
}

TEST(BaseChart, ResizedOnceItsCanvasIsInUseShowsInSvgWhatItsPictureShows) {
    // A brush that fades out in places is written opaque in the picture, which the document must follow also once the
    // canvas has grown.
    for (const bool inUse : {false, true}) {
        const auto chart = makeProbe(120);
        chart->enableVectorOutput();
        chart->setBackground(chart->radialGradientColor(60, 60, 60, 60, 0x4011AAF5, 0x60D5266A));
        // Asking for the canvas here creates it at 120 by 120, so the setSize below has to grow a
        // canvas in use. Without this call the size changes before the canvas is handed out.
        if (inUse) chart->getDrawArea();
        chart->setSize(160, 140);
        chart->makeChart();
        const MemBlock png = chart->makeChart(kPNG);
        const Owned<DrawArea> shown = test::pictureOfPng({png.data, static_cast<std::size_t>(png.len)});
        ASSERT_TRUE(shown);
        EXPECT_LE(test::likenessOf(*shown, chart->makeChart(kSVG)).blocksApart, 0.8) << inUse;
    }
}

TEST(BaseChart, ResizedUnderAClipOfItsCallerErasesOnlyWithinIt) {
    // The drawing outside the caller's clip stays, and the new bands take the background.
    const auto chart = makeProbe(4, 0x00FF00);
    DrawArea* canvas = chart->getDrawArea();
    // Red marks the pixels that the resize leaves alone. In the second row, RGGRG, the two middle
    // pixels lie inside the clip and return to the chart's green, while the last one is the new
    // column.
    canvas->setBgColor(0xFF0000);
    canvas->setClipRect(1, 1, 2, 2);
    chart->setSize(5, 4);
    EXPECT_EQ(picture(*canvas), Picture({"RRRRG", "RGGRG", "RGGRG", "RRRRG"}));
}

// A radius of -1 takes the top left one, so 30 and -1 ask for 60 along an edge of 40 and are cut
// to 20 each. A lone radius of 50 is limited by the shorter side to 30. The last check shows that
// a lone radius may exceed half a side.
TEST(BaseChart, LimitsTheFrameRadii) {
    const auto painted = [](CornerRadii r) {
        const auto chart = makeMulti(40, 30);
        chart->setRoundedFrame(0, r.topLeft, r.topRight, r.bottomRight, r.bottomLeft);
        return test::pixelsOf(*chart->makeChart());
    };
    EXPECT_EQ(painted({30, -1, 0, 0}), painted({20, 20, 0, 0}));
    EXPECT_EQ(painted({50, 0, 0, 0}), painted({30, 0, 0, 0}));
    EXPECT_NE(painted({30, 0, 0, 0}), painted({20, 0, 0, 0}));
}

TEST(BaseChart, TitlesSpanAnEdgeAndFollowTheFrame) {
    const auto chart = makeMulti(200, 100);
    const auto boundsOf = [&](int alignment) {
        return test::parseImageCoor(chart->addTitle(alignment, "Title")->getImageCoor()).bounds();
    };
    // The height depends on the font, so it is measured on the first title and the other titles
    // are checked against it. At the right edge it becomes the width, since that title runs along
    // the full height.
    const int height = boundsOf(kTop).height();
    EXPECT_EQ(boundsOf(kTopRight), (Rect{0, 0, 199, height - 1}));
    EXPECT_EQ(boundsOf(kBottom), (Rect{0, 100 - height, 199, 99}));
    EXPECT_EQ(boundsOf(kRight), (Rect{200 - height, 0, 199, 99}));

    // A title as wide as the chart takes on the frame's rounded corners. Pixel (1, 1) is about
    // 15.6 from the corner's centre at (12, 12), beyond the radius of 12, so the white frame
    // colour shows there. One pixel narrower, the title is a plain rectangle. Its lower corners
    // stay square in both cases.
    for (const int width : {200, 199}) {
        const auto framed = makeMulti(200, 100);
        framed->setRoundedFrame(0xFFFFFF, 12);
        framed->makeChart();
        framed->addTitle("", "", 12, 0, 0xFF0000)->setSize(width, 30);
        EXPECT_EQ(framed->makeChart()->getPixel(1, 1), width == 200 ? 0xFFFFFF : 0xFF0000);
        EXPECT_EQ(framed->makeChart()->getPixel(1, 28), 0xFF0000);
    }
}

TEST(BaseChart, KeepsAPaletteAndFormatsValues) {
    const auto chart = makeMulti();
    EXPECT_EQ(chart->getColor(chart->autoColor()), 0xFF3333);
    const int colors[] = {7, 8, -1};
    chart->setColors(9, colors);
    chart->setColor(kPalette + 10, 9);
    // autoColor moves on with every call, so these three read entries 9, 10 and 11. They give 7
    // from setColors, 9 because setColor replaced the 8, and the default yellow because the list
    // ended at -1.
    for (const int expected : {7, 9, 0xFFFF00}) EXPECT_EQ(chart->getColor(chart->autoColor()), expected);

    chart->setNumberFormat(',');
    EXPECT_STREQ(chart->formatValue(1234.5, "2"), "1,234.50");
    // Fields can be written in braces or between ampersands, a format may follow the bar, an
    // unknown name such as {x} stays as it stands, and {= starts an expression.
    EXPECT_STREQ(chart->formatValue(1234.5, "{value|0} &value& {x} {={value}*2}"), "1,235 1,234.5 {x} 2,469");
}

TEST(BaseChart, ExpressionsReadNegativeValuesWhateverSignTheChartShows) {
    // The result carries the chart's sign, as a plain field does.
    const std::pair<char, std::string> cases[] = {{'-', "-"}, {'m', "m"}, {'(', "("}, {'~', ""}};
    for (const auto& [sign, written] : cases) {
        const auto chart = makeMulti();
        chart->setNumberFormat(',', '.', sign);
        EXPECT_EQ(chart->formatValue(-10, "{value}"), written + "10");
        EXPECT_EQ(chart->formatValue(-5, "{={value}*2}"), written + "10");
        // The two fields add up to -2469 although the second has a format of its own. The final |1
        // then formats the sum with one decimal.
        EXPECT_EQ(chart->formatValue(-1234.5, "{={value}+{value|2}|1}"), written + "2,469.0");
    }
}

TEST(BaseChart, ReportsItsCornersAndTheWholeCanvasAsPlotArea) {
    const auto chart = makeMulti(480, 360);
    chart->setRoundedFrame(0xFFFFFF, 10, -1, 0, -1);
    // Codes 0x10n give corner radii and 0x20n plot area edges, with n placed as on a number pad: 7
    // is the top left, 3 the bottom right, 6 the right side. The radii given as -1 take the 10 of
    // the top left corner. Edges are inclusive, hence 479 and 359, and codes that name no corner
    // or edge give 0.
    const std::pair<int, double> cases[] = {
        {0x107, 10},  {0x109, 10},  {0x103, 0}, {0x101, 10}, {0x105, 0},
        {0x206, 479}, {0x202, 359}, {0x204, 0}, {0x208, 0},  {0x300, 0},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(chart->getProperty(code), expected) << std::hex << code;
}

TEST(BaseChart, AnUnplacedLegendIsNotShown) {
    const auto chart = makeMulti(2, 1);
    EXPECT_EQ(chart->layoutLegend(), nullptr);
    // getLegend gives a usable legend even though addLegend was never called. Having no position,
    // it is neither painted nor mapped.
    chart->getLegend()->addKey("key", 0);
    EXPECT_EQ(picture(*chart->makeChart()), Picture({".."}));
    EXPECT_EQ(chart->getLegend()->getHTMLImageMap("p"), nullptr);
}

TEST(BaseChart, ComesOutInEveryFormatAgainAndAgain) {
    const auto chart = makeMulti(120, 80);
    chart->enableVectorOutput();
    chart->setRoundedFrame();
    chart->setDropShadow();
    chart->addTitle("Title");
    chart->addLegend(5, 30)->addKey("Key", 0xFF0000);
    chart->addTable(80, 40, kTopLeft, 1, 1)->setText(0, 0, "Cell");
    const std::pair<int, const char*> cases[] = {
        {kPNG, "\x89PNG"},   {kGIF, "GIF8"},  {kJPG, "\xFF\xD8"}, {kBMP, "BM"},
        {kSVGZ, "\x1F\x8B"}, {-1, "\x89PNG"}, {7, "\x89PNG"},
    };
    const std::string first = bytesOf(chart->makeChart(kPNG));
    for (const auto& [format, signature] : cases)
        EXPECT_TRUE(bytesOf(chart->makeChart(format)).starts_with(signature)) << format;
    // The shadow enlarges the chart from 120 by 80 to 130 by 90. At one bit per pixel a row of 130
    // needs 17 whole bytes, and a 5 byte header comes before the 90 rows.
    EXPECT_EQ(chart->makeChart(kWMP).len, 5 + 17 * 90);
    EXPECT_THAT(textsOf(chart->makeChart(kSVG)), testing::Contains("Cell"));
    // The same bytes as at the start show that writing the other formats left the picture
    // unchanged.
    EXPECT_EQ(bytesOf(chart->makeChart(kPNG)), first);
    EXPECT_TRUE(chart->makeChart(""));
    EXPECT_FALSE(chart->makeChart("/no/such/folder/chart.png"));
    EXPECT_STREQ(chart->getChartMetrics(), "w=130&h=90&vl=0&vt=0&vw=119&vh=79");
}

// Sizes that fail are beyond the canvas's limits, so that nothing as large is allocated.
TEST(BaseChart, FailsItsOutputsWhileTheCanvasLacksItsSizeOrShadow) {
    const struct {
        const char* name;
        void (*prepare)(BaseChart&);
        // Whether the outputs must succeed after prepare. What counts is the state at the end: a
        // canvas that was refused at a vast size comes back once setSize asks for 30 by 20.
        bool fits;
    } cases[] = {
        {"resized once prepared", [](BaseChart& c) { c.getDrawArea(), c.setSize(100000, 100000); }, false},
        {"resized back", [](BaseChart& c) { c.setSize(100000, 100000), c.getDrawArea(), c.setSize(30, 20); }, true},
        {"a side at the limit", [](BaseChart& c) { c.setSize(1 << 24, 1); }, true},
        {"a side past the limit", [](BaseChart& c) { c.setSize((1 << 24) + 1, 1); }, false},
        {"a vast side", [](BaseChart& c) { c.setSize(2, INT_MAX); }, false},
        {"a vast side, then back", [](BaseChart& c) { c.setSize(INT_MAX, 2), c.getDrawArea(), c.setSize(30, 20); },
         true},
        {"vast blur", [](BaseChart& c) { c.setDropShadow(0x808080, 0, 0, INT_MAX); }, false},
        {"vast offset", [](BaseChart& c) { c.setDropShadow(0x808080, INT_MAX, 0, 2); }, false},
        {"negative blur", [](BaseChart& c) { c.setDropShadow(0x808080, 3, 3, -4); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chart = makeProbe(10);
        c.prepare(*chart);
        EXPECT_EQ(chart->makeChart() != nullptr, c.fits);
        EXPECT_EQ(chart->makeChart(kPNG).len > 0, c.fits);
        // Starts with values that look valid, so a failing call passes only if it resets at least
        // one of them.
        const char* data = "stale";
        int len = 5;
        EXPECT_EQ(chart->makeChart(kSVG, &data, &len), c.fits);
        EXPECT_EQ(data != nullptr && len > 0, c.fits);
        EXPECT_EQ(chart->makeChart(""), c.fits);
        // The map depends on the layout and not on the canvas, so it must come out even where the
        // picture fails.
        EXPECT_EQ(test::parseImageMap(chart->getHTMLImageMap("p")).size(), 1u);
    }
}

TEST(BaseChart, SurvivesExtremeSettings) {
    for (const int n : {INT_MIN, INT_MIN + 1, -3, -1, 0, INT_MAX}) {
        for (const double real : std::initializer_list<double>{NAN, -INFINITY, NoValue, 10}) {
            // A new chart for every pair of values keeps the settings of one round from hiding or
            // causing trouble in the next.
            const auto chart = makeMulti(20, 20);
            chart->setRoundedFrame(n, n, n, n, n);
            LegendBox* legend = chart->addLegend(0, 0);
            legend->setCols(n);
            legend->setKeySize(n, n, n);
            legend->setKeySpacing(n, n);
            for (int i = 0; i < 3; ++i) legend->addKey("a b", n, n);
            ZVMLTable* table = chart->addTable(n, n, n, 2, 2);
            chart->addLine(n, 0, 0, n, 0, n);
            for (TextBox* box : std::initializer_list<TextBox*>{
                     legend, chart->addTitle(n, "a b"), table->getColStyle(0), table->setCell(0, 0, n, n, "a b")}) {
                box->setPos(n, n);
                box->setSize(n, n);
                box->setMargin(n);
                box->setTruncate(n, n);
                box->setBackground(n, n, n);
                box->setRoundedCorners(n);
                box->setFontSize(real, real);
                box->setFontAngle(real, true);
                box->getImageCoor(n, n);
                box->paint(nullptr);
            }
            // Whatever the objects on it are set to, the chart keeps its own size.
            EXPECT_EQ(chart->makeChart()->getWidth(), 20);
            legend->getHTMLImageMap(nullptr, nullptr, nullptr, n, n);
        }
    }
}

TEST(MultiChart, PaintsLaterChartsOverEarlierOnes) {
    const auto multi = makeMulti(4, 3);
    const auto red = makeProbe(2, 0xFF0000), blue = makeProbe(2, 0x0000FF);
    multi->addChart(0, 0, red.get());
    // A null chart takes up no index, which is why blue is found at 1 and not at 2.
    multi->addChart(0, 0, nullptr);
    multi->addChart(1, 1, blue.get());
    // Moved to the back, the line shows just where no chart covers it, at both ends of the last
    // row.
    multi->addLine(0, 2, 3, 2)->setZOrder(kChartBackZ);
    EXPECT_EQ(picture(*multi->makeChart()), Picture({"RR..", "RBB.", "#BB#"}));
    EXPECT_EQ(multi->getChart(1), blue.get());
    for (const int index : {-2, -1, 2}) EXPECT_EQ(multi->getChart(index), nullptr);
}

TEST(MultiChart, PassesVectorOutputOnToTheChartsItHoldsAndThoseAddedLater) {
    const auto outer = makeMulti(40, 30), inner = makeMulti(20, 20);
    const auto early = makeProbe(10), late = makeProbe(10), deep = makeProbe(10);
    outer->addChart(0, 0, early.get());
    outer->addChart(10, 0, inner.get());
    inner->addChart(0, 0, deep.get());
    // The chart contains itself here, so passing the setting down must not go round forever.
    outer->addChart(0, 0, outer.get());
    outer->enableVectorOutput();
    outer->addChart(20, 0, late.get());
    for (BaseChart* chart : std::initializer_list<BaseChart*>{early.get(), late.get(), deep.get(), inner.get()})
        EXPECT_TRUE(chart->makeChart()->hasVectorOutput());
    const MemBlock svg = outer->makeChart(kSVG);
    EXPECT_TRUE(isSoundSvg(svg));
    // An embedded picture would mean that some chart inside was written as pixels instead of as
    // vectors.
    EXPECT_EQ(bytesOf(svg).find("<image"), std::string::npos);
}

// A failure inside spreads outwards, so the small chart cannot be written either. It does not
// spread inwards: the probe in the vast chart still gives the same picture as a fresh one.
TEST(MultiChart, FailsWithAChartInsideThatFails) {
    const auto small = makeMulti(40, 30), vast = makeMulti(100000, 100000);
    const auto smallInside = makeProbe(10);
    const auto vastInside = makeMulti(100000, 100000);
    small->addChart(0, 0, vastInside.get());
    vast->addChart(0, 0, smallInside.get());
    EXPECT_EQ(small->makeChart(kPNG).len, 0);
    EXPECT_EQ(vastInside->makeChart(), nullptr);
    EXPECT_EQ(vast->makeChart(kPNG).len, 0);
    EXPECT_EQ(picture(*smallInside->makeChart()), picture(*makeProbe(10)->makeChart()));
}

TEST(MultiChart, ShiftsMapsOffsetsAndMetrics) {
    const auto outer = makeMulti(), inner = makeMulti();
    const auto left = makeProbe(), right = makeProbe();
    outer->addChart(10, 20, inner.get());
    inner->addChart(5, 5, left.get());
    inner->addChart(300, 0, right.get());
    right->setDropShadow(0, 3, 12, 10);
    outer->makeChart();

    const auto areas = test::parseImageMap(outer->getHTMLImageMap("p", "", "", 1000, 0));
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].bounds(), (Rect{1025, 45, 1065, 85}));
    // The right probe lies at 10 + 300 = 310 across and 20 down. Its shadow reaches blur minus
    // offset, 10 - 3 = 7, beyond its left side and nothing above, as 10 - 12 is negative. With the
    // caller's 1000 its left edge is 10 + 310 + 7 + 1000 = 1327, and its top is 20 + 20 = 40.
    EXPECT_EQ(areas[1].bounds(), (Rect{1327, 40, 1367, 80}));
    EXPECT_EQ((Point{left->getAbsOffsetX(), left->getAbsOffsetY()}), (Point{15, 25}));
    const auto model = test::Json::parse(outer->getJsChartModel());
    EXPECT_EQ(model["charts"][0]["c"]["charts"][1]["x"].number(), 310);
    EXPECT_TRUE(model["charts"][0]["c"]["charts"][1]["c"].isNull());

    inner->setMainChart(left.get());
    // Metrics count from the chart that is asked, so inner's own position is left out: 10 + 5 = 15
    // and 20 + 5 = 25.
    EXPECT_STREQ(inner->getChartMetrics(), "w=100&h=100&vl=15&vt=25&vw=40&vh=40");
    inner->setMainChart(inner.get());
    // With itself as the main chart, the area spans the plot areas of both probes: from 15 to 350
    // across, and from 20, the top of the right one, to 65, the bottom of the left one.
    EXPECT_STREQ(inner->getChartMetrics(), "w=100&h=100&vl=15&vt=20&vw=335&vh=45");
}

TEST(MultiChart, ShiftsTheMainChartsEdgesByYOnlyAtTopAndBottom) {
    const auto multi = makeMulti(600, 400);
    const auto probe = makeProbe();
    multi->addChart(300, 10, probe.get());
    const BaseChart* itself = multi.get();
    const struct {
        const BaseChart* main;
        int side;
        double edge;
    } cases[] = {
        {probe.get(), 0, 300},      {probe.get(), kBottom, 70}, {probe.get(), kLeft, 310}, {probe.get(), kCenter, 300},
        {probe.get(), kRight, 350}, {probe.get(), kTop, 30},    {itself, 0, 10},           {itself, kCenter, 10},
        {itself, kLeft, 310},       {itself, kTop, 30},
    };
    for (const auto& c : cases) {
        multi->setMainChart(c.main);
        EXPECT_EQ(multi->getProperty(BaseChart::kPlotAreaEdge + c.side), c.edge) << (c.main == itself) << " " << c.side;
    }
}

TEST(MultiChart, EitherSideMayBeDestroyedFirst) {
    auto multi = makeMulti();
    auto early = makeProbe(), late = makeProbe();
    multi->addChart(1, 1, early.get());
    multi->addChart(2, 2, late.get());
    multi->setMainChart(early.get());
    // Destroying a chart must take it out of its container and end its role as main chart. The
    // metrics then fall back to the whole canvas, and a single hot spot is left. The other way
    // round, late loses its offset when the container goes.
    early.reset();
    multi->makeChart();
    EXPECT_EQ(test::parseImageMap(multi->getHTMLImageMap("p")).size(), 1u);
    EXPECT_STREQ(multi->getChartMetrics(), "w=100&h=100&vl=0&vt=0&vw=99&vh=99");
    multi.reset();
    EXPECT_EQ(late->getAbsOffsetX(), 0);
}

TEST(MultiChart, ToleratesContainingItself) {
    const auto a = makeMulti(), b = makeMulti();
    const auto probe = makeProbe();
    a->addChart(0, 0, a.get());
    a->addChart(1, 0, b.get());
    b->addChart(2, 0, a.get());
    b->addChart(4, 0, probe.get());
    // The two name each other as main chart. Following them from a adds b's offset 1 and then a's
    // offset 2 and stops on coming back to a, which gives the 3 in the metrics with a's whole
    // canvas as the area.
    a->setMainChart(b.get());
    b->setMainChart(a.get());
    a->makeChart();
    EXPECT_EQ(test::parseImageMap(a->getHTMLImageMap("p")).size(), 1u);
    EXPECT_TRUE(test::Json::parse(a->getJsChartModel())["charts"][0]["c"].isNull());
    EXPECT_STREQ(a->getChartMetrics(), "w=100&h=100&vl=3&vt=0&vw=99&vh=99");
    // The probe is placed once, through b: 1 + 4 = 5.
    EXPECT_EQ(probe->getAbsOffsetX(), 5);
}

}  // namespace
}  // namespace zovella
