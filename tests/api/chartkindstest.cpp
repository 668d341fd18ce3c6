/*
 * Checks behaviour that the chart classes share, by building real charts and looking at their
 * pixels, output files and image maps. Two typed suites run the same body once per chart class,
 * always through the base class, so a class is covered by adding it to a type list. Two
 * table-driven tests then draw data symbols through several routes, each route being a lambda that
 * builds a chart or its image map. One pair of helpers builds a chart of a given size and counts
 * its pixels of one colour.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>

#include "api/finance/financechart.h"
#include "api/wrappers/meter.h"
#include "api/wrappers/piechart.h"
#include "api/wrappers/polarchart.h"
#include "api/wrappers/pyramidchart.h"
#include "api/wrappers/threedchart.h"
#include "api/wrappers/xychart.h"
#include "tests/support/tempfile.h"

namespace {

// Empty on purpose: a typed suite needs a class template to carry the type parameter, and each
// test builds its own chart. The types listed for it must take five constructor arguments and give
// a canvas of exactly the size asked for.
template <class Wrapper>
class ChartKinds : public testing::Test {};

using AllKinds = testing::Types<abc::XYChart, abc::PieChart, abc::PolarChart, abc::AngularMeter, abc::LinearMeter,
                                abc::SurfaceChart, abc::ThreeDScatterChart, abc::PyramidChart>;
TYPED_TEST_SUITE(ChartKinds, AllKinds);

TYPED_TEST(ChartKinds, AreMadeUsedAndDeletedThroughTheBaseChart) {
    const std::unique_ptr<abc::BaseChart> chart = std::make_unique<TypeParam>(300, 200, 0x112233, 0x445566, 0);
    const abc::DrawArea* canvas = chart->makeChart();
    EXPECT_EQ(canvas->getWidth(), 300);
    EXPECT_EQ(canvas->getHeight(), 200);
    // The edge colour is expected in the last pixel, (299, 199), and the background one pixel
    // further in, which pins the border at one pixel wide. Swapped colour arguments would fail
    // both checks.
    EXPECT_EQ(canvas->getPixel(299, 199), 0x445566);
    EXPECT_EQ(canvas->getPixel(298, 198), 0x112233);
}

/// A chart of `TypeParam` of about the given size: a finance chart is as high as the one pane that it gets.
template <class Wrapper>
std::unique_ptr<abc::BaseChart> chartOfSize(int width, int height) {
    // The branch not taken is discarded at compile time, so a class needs a constructor from width
    // and height only if it is not the finance chart.
    if constexpr (std::is_same_v<Wrapper, abc::FinanceChart>) {
        auto chart = std::make_unique<abc::FinanceChart>(width);
        chart->addMainChart(height);
        return chart;
    } else {
        return std::make_unique<Wrapper>(width, height);
    }
}

template <class Wrapper>
class OutputOfChartKinds : public testing::Test {};

using EveryKind =
    testing::Types<abc::XYChart, abc::PieChart, abc::PolarChart, abc::AngularMeter, abc::LinearMeter, abc::SurfaceChart,
                   abc::ThreeDScatterChart, abc::PyramidChart, abc::MultiChart, abc::FinanceChart>;
TYPED_TEST_SUITE(OutputOfChartKinds, EveryKind);

// The sizes that fail are all beyond the canvas's limits, so that nothing as large is ever allocated.
TYPED_TEST(OutputOfChartKinds, FailsInEveryFormWhereTheCanvasCannotTakeTheSize) {
    // The failing sizes go wrong in different ways: 100000 x 100000 is 10^10 pixels, more than a
    // 32-bit int holds, while 20000 x 20000 is 4 * 10^8, which an int does hold, so spotting
    // overflow alone would not refuse it. The last two rows stretch a single side, with the other
    // at 1. Some failing rows turn vector output on, so that it too is shown not to get round the
    // limit.
    const struct {
        int width, height;
        bool vector, fits;
    } cases[] = {
        {300, 200, true, true},          {100000, 100000, false, false},   {20000, 20000, true, false},
        {INT_MAX, INT_MAX, true, false}, {(1 << 24) + 1, 1, false, false}, {1, INT_MAX, true, false},
    };
    const std::string stem = zovella::test::tempPath("kinds");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const auto chart = chartOfSize<TypeParam>(c.width, c.height);
        if (c.vector) chart->enableVectorOutput();

        EXPECT_EQ(chart->makeChart() != nullptr, c.fits);
        // Counting up with an int relies on the format constants being consecutive from kPNG to
        // kSVGZ. The same chart object is drawn again for each format, so a failed attempt must
        // not make a later one succeed.
        for (int format = kPNG; format <= kSVGZ; ++format) {
            EXPECT_EQ(chart->makeChart(format).len > 0, c.fits) << format;
            // Starting from values that are neither null nor zero shows that a failing call resets
            // both outputs itself, instead of leaving the caller with an old pointer and length.
            const char* data = "stale";
            int len = 5;
            EXPECT_EQ(CBaseChart_makeChart2(chart->handle(), format, &data, &len) != 0, c.fits) << format;
            if (!c.fits) {
                EXPECT_EQ(data, nullptr) << format;
                EXPECT_EQ(len, 0) << format;
            }
        }
        EXPECT_EQ(chart->makeChart(""), c.fits);
        for (const char* extension : {".png", ".gif", ".jpg", ".wbmp", ".bmp", ".svg", ".svgz", ".txt"}) {
            const std::string path = stem + extension;
            EXPECT_EQ(chart->makeChart(path.c_str()), c.fits) << extension;
            // Removing returns true only if the file existed, so this both cleans up and proves
            // that a file was written, or that a failed call left none behind. It also keeps files
            // of the first row from being taken for output of the later ones.
            EXPECT_EQ(std::filesystem::remove(path), c.fits) << extension;
        }
    }
}

/// The pixels of `canvas` that have exactly the colour `color`.
long pixelsOfColor(const abc::DrawArea& canvas, int color) {
    // Each comparison adds 0 or 1. Only exact matches count, so edge pixels blended with the
    // background are left out.
    long count = 0;
    for (int y = 0; y < canvas.getHeight(); ++y)
        for (int x = 0; x < canvas.getWidth(); ++x) count += canvas.getPixel(x, y) == color;
    return count;
}

// A built-in shape gets a picture only up to a few thousand pixels on a side; a larger one is drawn in place, and is
// still as large as asked.
TEST(LargeSymbols, KeepTheirSizeInEveryKindOfChart) {
    // The chart exceeds the symbol by 199 pixels, so a centred symbol keeps about 99 pixels free
    // on each side and is not cut off. The mark-up case repeats the side and the colour as text,
    // which must change along with these constants.
    static constexpr int kRed = 0xFF0000, kSide = 4101, kChart = 4300;
    static constexpr double kOnes[] = {1}, kTwos[] = {2};
    static const DoubleArray kOne{1, kOnes}, kTwo{1, kTwos};
    const struct {
        const char* name;
        std::function<std::unique_ptr<abc::BaseChart>()> make;
        int width, height;
    } cases[] = {
        {"scatter layer",
         [] {
             auto chart = std::make_unique<abc::XYChart>(kChart, kChart);
             chart->setPlotArea(0, 0, kChart, kChart, kTransparent, -1, kTransparent, kTransparent, kTransparent);
             chart->addScatterLayer(kOne, kOne, "", kSquareSymbol, kSide, kRed, kRed);
             // On a scale from 0 to 2 the value 1 falls in the middle of the plot area, at about
             // pixel 2150, where the whole symbol fits.
             chart->xAxis()->setLinearScale(0, 2);
             chart->yAxis()->setLinearScale(0, 2);
             return std::unique_ptr<abc::BaseChart>(std::move(chart));
         },
         kSide, kSide},
        {"polar layer",
         [] {
             auto chart = std::make_unique<abc::PolarChart>(kChart, kChart);
             // With a radius of 10 the point stays near the centre wherever it falls, and the
             // symbol is far larger than the plot area, so clipping to that area would fail the
             // count.
             chart->setPlotArea(kChart / 2, kChart / 2, 10);
             chart->addLineLayer(kOne, kRed)->setDataSymbol(kSquareSymbol, kSide, kRed, kRed);
             return std::unique_ptr<abc::BaseChart>(std::move(chart));
         },
         kSide, kSide},
        {"3D scatter group",
         [] {
             auto chart = std::make_unique<abc::ThreeDScatterChart>(kChart, kChart);
             chart->setPlotRegion(kChart / 2, kChart / 2, 10, 10, 10);
             chart->addScatterGroup(kTwo, kTwo, kTwo)->setDataSymbol(kSquareSymbol, kSide, kRed, kRed);
             return std::unique_ptr<abc::BaseChart>(std::move(chart));
         },
         kSide, kSide},
        {"line layer legend key",
         [] {
             static constexpr double kMissing[] = {NoValue};
             auto chart = std::make_unique<abc::XYChart>(kChart, kChart);
             chart->addLegend(0, 0);
             // The missing y value leaves no symbol in the plot, so the red pixels counted come
             // from the legend key alone.
             chart->addScatterLayer(kOne, {1, kMissing}, "a", kSquareSymbol, kSide, kRed, kRed);
             return std::unique_ptr<abc::BaseChart>(std::move(chart));
         },
         kSide, kSide},
        {"3D scatter legend key",
         [] {
             auto chart = std::make_unique<abc::ThreeDScatterChart>(kChart, kChart);
             chart->addLegend(0, 0);
             chart->addScatterGroup(kTwo, kTwo, kTwo, "a", kSquareSymbol, kSide, kRed, kRed);
             chart->xAxis()->setLinearScale(10, 20);  // leaves the point out
             return std::unique_ptr<abc::BaseChart>(std::move(chart));
         },
         kSide, kSide},
        {"mark-up text",
         [] {
             auto chart = std::make_unique<abc::XYChart>(kChart, 100);
             chart->addText(10, 10, "<*img=@Square,width=4101,height=3,color=FF0000*>");
             return std::unique_ptr<abc::BaseChart>(std::move(chart));
         },
         kSide, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<abc::BaseChart> chart = c.make();
        const long red = pixelsOfColor(*chart->makeChart(), kRed);
        // Anti-aliasing may soften the edges.
        EXPECT_GE(red, long{c.width - 2} * (c.height - 2));
        // For a side of 4101 the count must lie between 4099 * 4099 = 16801801 and 4101 * 4101 =
        // 16818201, one pixel of softening being allowed along each edge. The upper bound catches
        // a symbol drawn too large or twice in different places.
        EXPECT_LE(red, long{c.width} * c.height);
    }
}

// A symbol's hot spot has the size of the symbol, or of its picture, which has at least a pixel on a side.
TEST(DataSymbols, HaveHotSpotsOfTheirSize) {
    static constexpr double kTwos[] = {2};
    static const DoubleArray kTwo{1, kTwos};
    const struct {
        const char* kind;
        std::function<std::string(int side)> map;
    } kinds[] = {
        {"polar layer",
         [](int side) {
             abc::PolarChart chart(200, 200);
             chart.setPlotArea(100, 100, 50);
             abc::PolarLayer* layer = chart.addLineLayer(kTwo, 0xFF0000);
             layer->setDataSymbol(kSquareSymbol, side);
             chart.makeChart();
             // The map is copied into a string before the local chart is destroyed on return. It
             // is asked for after the chart has been drawn.
             return std::string(layer->getHTMLImageMap("x"));
         }},
        {"3D scatter group",
         [](int side) {
             abc::ThreeDScatterChart chart(200, 200);
             chart.addScatterGroup(kTwo, kTwo, kTwo, "", kSquareSymbol, side);
             chart.makeChart();
             return std::string(chart.getHTMLImageMap("x"));
         }},
    };
    // The large side far exceeds the 200-pixel charts, so the hot spot is expected not to be
    // clipped to the canvas, and its left and top may be negative. A side of 0 must still give a
    // spot one pixel wide and high.
    const struct {
        int side, expected;
    } sizes[] = {{4101, 4101}, {0, 1}};
    for (const auto& kind : kinds) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::string(kind.kind) + " of side " + std::to_string(size.side));
            const std::string map = kind.map(size.side);
            int left = 0, top = 0, right = 0, bottom = 0;
            const std::size_t coords = map.find("coords=\"");
            // This has to stop the test before the offset is used, since adding to npos would
            // point outside the string. The 8 added below is the length of the searched text,
            // which leaves the scan at the first number.
            ASSERT_NE(coords, std::string::npos) << map;
            ASSERT_EQ(std::sscanf(map.c_str() + coords + 8, "%d,%d,%d,%d", &left, &top, &right, &bottom), 4) << map;
            EXPECT_EQ(right - left, size.expected);
            EXPECT_EQ(bottom - top, size.expected);
        }
    }
}

}  // namespace
