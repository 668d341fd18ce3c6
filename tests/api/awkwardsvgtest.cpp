// Charts of every kind, given the data that real feeds deliver now and then, must give an SVG that a viewer reads and
// that looks as their PNG does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zovella/arealayer.h>
#include <zovella/barlayer.h>
#include <zovella/boxlayers.h>
#include <zovella/chart.h>
#include <zovella/coloraxis.h>
#include <zovella/linelayer.h>
#include <zovella/meter.h>
#include <zovella/multichart.h>
#include <zovella/owned.h>
#include <zovella/piechart.h>
#include <zovella/polarchart.h>
#include <zovella/polarlayer.h>
#include <zovella/pyramidchart.h>
#include <zovella/surfacechart.h>
#include <zovella/textbox.h>
#include <zovella/threedscatterchart.h>
#include <zovella/vectorlayer.h>
#include <zovella/xychart.h>
#include <zovella/zvmltable.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "api/finance/financechart.h"
#include "api/wrappers/chart.h"
#include "engine/kel/views.h"
#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/support/tempfile.h"

namespace zovella {
namespace {

constexpr int kWidth = 320, kHeight = 240;

class AwkwardData {
public:
    explicit AwkwardData(unsigned seed) : random_(seed) {}

    /// Mostly ordinary values, now and then one of those that no chart expects.
    double value() {
        static constexpr double kAwkward[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 5e-324, -5e-324, 0};
        if (random_() % 4 == 0) return kAwkward[random_() % std::size(kAwkward)];
        return std::uniform_real_distribution(-50.0, 100.0)(random_);
    }
    /// None, one or a handful of values.
    std::vector<double> series(std::size_t least = 0) {
        static constexpr std::size_t kLengths[] = {0, 1, 1, 2, 5, 9};
        std::vector<double> values(std::max(least, kLengths[random_() % std::size(kLengths)]));
        for (double& v : values) v = value();
        return values;
    }
    int pick(int count) { return static_cast<int>(random_() % count); }

private:
    std::mt19937 random_;
};

DoubleArray view(const std::vector<double>& values) { return kel::view(values); }

/// A chart of one kind, with its data taken from `data`; the vectors keep the data alive as long as the chart.
struct AwkwardChart {
    Owned<BaseChart> chart;
    std::vector<std::vector<double>> data;
    std::vector<AwkwardChart> parts = {};  ///< The charts that a multi-chart shows, which it does not own.
};

AwkwardChart xyChart(AwkwardData& any, int kind) {
    XYChart& chart = *XYChart::create(kWidth, kHeight);
    AwkwardChart result{Owned<BaseChart>(&chart), {}};
    chart.enableVectorOutput();
    chart.setPlotArea(40, 20, 260, 190);
    auto& d = result.data;
    const auto series = [&](std::size_t least = 0) -> const std::vector<double>& {
        return d.emplace_back(any.series(least));
    };
    d.reserve(8);
    switch (kind) {
        case 0: chart.addLineLayer(view(series()))->setLineWidth(2); break;
        case 1: chart.addSplineLayer(view(series())); break;
        case 2: chart.addStepLineLayer(view(series())); break;
        case 3: chart.addAreaLayer(view(series())); break;
        case 4: chart.addBarLayer(view(series()), chart.dashLineColor(0xC00000, kDashLine)); break;
        case 5: chart.addScatterLayer(view(series()), view(series())); break;
        case 6: {
            const auto& high = series(3);
            const auto& low = series(3);
            const auto& open = series(3);
            // A day that closes where it opened has a candle without a body.
            chart.addCandleStickLayer(view(high), view(low), view(open), view(any.pick(2) == 0 ? open : series(3)));
            break;
        }
        case 7: chart.addHLOCLayer(view(series(3)), view(series(3)), view(series(3)), view(series(3))); break;
        case 8: chart.addBoxWhiskerLayer(view(series(3)), view(series(3)), view(series(3)), view(series(3))); break;
        default:
            chart.addVectorLayer(view(series(4)), view(series(4)), view(series(4)), view(series(4)), kPixelScale);
            break;
    }
    return result;
}

AwkwardChart polarChart(AwkwardData& any, int kind) {
    PolarChart& chart = *PolarChart::create(kWidth, kHeight);
    AwkwardChart result{Owned<BaseChart>(&chart), {}};
    chart.enableVectorOutput();
    chart.setPlotArea(160, 120, 100);
    auto& d = result.data;
    d.reserve(4);
    const std::vector<double>& r = d.emplace_back(any.series());
    switch (kind) {
        case 0: chart.addLineLayer(view(r)); break;
        case 1: chart.addSplineLineLayer(view(r)); break;
        case 2: chart.addAreaLayer(view(r)); break;
        case 3: chart.addSplineAreaLayer(view(r)); break;
        default:
            chart.addVectorLayer(view(r), view(d.emplace_back(any.series(r.size()))),
                                 view(d.emplace_back(any.series(r.size()))),
                                 view(d.emplace_back(any.series(r.size()))));
            break;
    }
    return result;
}

AwkwardChart meter(AwkwardData& any, bool linear) {
    AwkwardChart result;
    if (linear) {
        LinearMeter* meter = LinearMeter::create(kWidth, 80);
        result.chart.reset(meter);
        result.chart->enableVectorOutput();
        meter->setMeter(20, 20, 280, 20, kTop);
        meter->setScale(0, 100, 10);
        meter->addZone(any.value(), any.value(), 0x99FF99);
        meter->addPointer(any.value());
    } else {
        AngularMeter* meter = AngularMeter::create(kWidth, kHeight);
        result.chart.reset(meter);
        result.chart->enableVectorOutput();
        meter->setMeter(160, 130, 100, -135, 135);
        meter->setScale(0, 100, 10);
        meter->addZone(any.value(), any.value(), 0xFF9999);
        meter->addPointer(any.value());
    }
    return result;
}

AwkwardChart threeDChart(AwkwardData& any, int kind) {
    AwkwardChart result;
    auto& d = result.data;
    d.reserve(3);
    if (kind == 0) {
        SurfaceChart* chart = SurfaceChart::create(kWidth, kHeight);
        result.chart.reset(chart);
        result.chart->enableVectorOutput();
        chart->setPlotRegion(160, 120, 160, 160, 100);
        const std::vector<double>& x = d.emplace_back(std::vector<double>{0, 1, 2, 3, 4});
        std::vector<double> z;
        for (int i = 0; i < 25; ++i) z.push_back(any.pick(5) == 0 ? any.value() : std::sin(i));
        chart->setData(view(x), view(x), view(d.emplace_back(z)));
    } else {
        ThreeDScatterChart* chart = ThreeDScatterChart::create(kWidth, kHeight);
        result.chart.reset(chart);
        result.chart->enableVectorOutput();
        chart->setPlotRegion(160, 120, 160, 160, 100);
        const std::vector<double>& x = d.emplace_back(any.series());
        chart->addScatterGroup(view(x), view(d.emplace_back(any.series(x.size()))),
                               view(d.emplace_back(any.series(x.size()))));
    }
    return result;
}

AwkwardChart multiChart(AwkwardData& any) {
    MultiChart* chart = MultiChart::create(2 * kWidth, kHeight);
    AwkwardChart result{Owned<BaseChart>(chart), {}};
    chart->enableVectorOutput();
    for (int x : {0, kWidth}) {
        AwkwardChart& part = result.parts.emplace_back(xyChart(any, any.pick(10)));
        chart->addChart(x, 0, part.chart.get());
    }
    return result;
}

AwkwardChart otherChart(AwkwardData& any, int kind) {
    if (kind == 2) return multiChart(any);
    AwkwardChart result;
    const std::vector<double>& values = result.data.emplace_back(any.series());
    if (kind == 0) {
        PieChart* chart = PieChart::create(kWidth, kHeight);
        result.chart.reset(chart);
        result.chart->enableVectorOutput();
        chart->setPieSize(160, 120, 80);
        chart->setData(view(values));
    } else {
        PyramidChart* chart = PyramidChart::create(kWidth, kHeight);
        result.chart.reset(chart);
        result.chart->enableVectorOutput();
        chart->setPyramidSize(160, 120, 120, 200);
        chart->setData(view(values));
    }
    return result;
}

AwkwardChart anyChart(AwkwardData& any) {
    switch (any.pick(6)) {
        case 0:
        case 1: return xyChart(any, any.pick(10));
        case 2: return polarChart(any, any.pick(5));
        case 3: return meter(any, any.pick(2) == 0);
        case 4: return threeDChart(any, any.pick(2));
        default: return otherChart(any, any.pick(3));
    }
}

/// A finance chart's panes over awkward prices: candles or bars, some of them opening at their close, with volumes, a
/// moving average and a pane of momentum.
TEST(AwkwardSvg, ShowsAFinanceChartAsItsPicture) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        AwkwardData any(seed);
        const std::vector<double> high = any.series();
        const auto another = [&] {
            std::vector<double> values = any.series(high.size());
            values.resize(high.size());
            return values;
        };
        const std::vector<double> low = another(), open = another();
        std::vector<double> close = another(), volume = another(), times;
        for (std::size_t i = 0; i < high.size(); ++i) {
            if (any.pick(3) == 0) close[i] = open[i];
            times.push_back(abc::Chart::chartTime(2021, 1, 1) + 86400.0 * static_cast<double>(i));
        }
        abc::FinanceChart chart(kWidth);
        chart.enableVectorOutput();
        chart.setData(view(times), view(high), view(low), view(open), view(close), view(volume), 0);
        chart.addMainChart(120);
        any.pick(2) == 0 ? void(chart.addCandleStick(0x00FF00, 0xFF0000)) : void(chart.addHLOC(0x008000, 0xC00000));
        chart.addSimpleMovingAvg(2, 0x663300);
        chart.addVolBars(40, 0x99FF99, 0xFF9999, 0x808080);
        chart.addMomentum(50, 1, 0x0000FF);
        // The chart's pixels, on a canvas that the likeness reads.
        const abc::DrawArea* picture = chart.makeChart();
        ASSERT_NE(picture, nullptr) << "seed " << seed;
        std::vector<int> pixels;
        for (int y = 0; y < picture->getHeight(); ++y)
            for (int x = 0; x < picture->getWidth(); ++x) pixels.push_back(picture->getPixel(x, y));
        const Owned<DrawArea> canvas(DrawArea::create());
        canvas->load(IntArray{static_cast<int>(pixels.size()), pixels.data()}, picture->getWidth());
        const std::string svg = test::bytesOf(chart.makeChart(kSVG));
        ASSERT_TRUE(isSoundSvg(svg)) << "seed " << seed;
        EXPECT_TRUE(holdsOnlyPlaceableNumbers(svg)) << "seed " << seed;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.8) << "seed " << seed;
    }
}

/// The sweep's surface: a 5 x 5 grid of ordinary heights within 1 of `base`, but for the grid points given.
Owned<BaseChart> surfaceOf(double base, const std::vector<std::pair<int, double>>& heights) {
    SurfaceChart* chart = SurfaceChart::create(kWidth, kHeight);
    Owned<BaseChart> owner(chart);
    chart->enableVectorOutput();
    chart->setPlotRegion(160, 120, 160, 160, 100);
    const std::vector<double> at = {0, 1, 2, 3, 4};
    std::vector<double> z;
    for (int i = 0; i < 25; ++i) z.push_back(base + std::sin(i));
    for (const auto& [point, height] : heights) z[point] = height;
    chart->setData(view(at), view(at), view(z));
    return owner;
}

void expectLooksAsItsPicture(BaseChart& chart, const std::string& name, double blocksApart) {
    const DrawArea* canvas = chart.makeChart();
    const std::string svg = test::bytesOf(chart.makeChart(kSVG));
    ASSERT_TRUE(isSoundSvg(svg)) << name;
    EXPECT_TRUE(holdsOnlyPlaceableNumbers(svg)) << name;
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, blocksApart) << name;
}

/// The chart's PNG, read back: it shows the canvas's pixels without their transparency where no part of the picture
/// is meant to be seen through.
Owned<DrawArea> pngOf(BaseChart& chart) {
    const std::string path = test::tempPath("awkward-svg-picture.png");
    EXPECT_TRUE(chart.makeChart(path.c_str()));
    Owned<DrawArea> png(DrawArea::create());
    EXPECT_TRUE(png->loadPNG(path.c_str()));
    std::remove(path.c_str());
    return png;
}

/// As `expectLooksAsItsPicture`, beside the chart's PNG.
void expectLooksAsItsPng(BaseChart& chart, const std::string& name) {
    const Owned<DrawArea> png = pngOf(chart);
    const std::string svg = test::bytesOf(chart.makeChart(kSVG));
    ASSERT_TRUE(isSoundSvg(svg)) << name;
    EXPECT_LE(test::likenessOf(*png, svg).blocksApart, 0.8) << name;
}

TEST(AwkwardSvg, ColoursASurfaceThroughAnInfiniteHeightAsItsPicture) {
    const struct {
        const char* name;
        /// Grid points and their heights, among heights that an infinite one's scale shows in one colour.
        std::vector<std::pair<int, double>> heights;
    } cases[] = {
        {"a peak", {{12, INFINITY}}},
        {"a pit at the edge", {{4, -INFINITY}}},
        {"both, and a height beyond any scale", {{6, INFINITY}, {18, -INFINITY}, {22, 1e300}}},
    };
    for (const auto& c : cases) expectLooksAsItsPicture(*surfaceOf(2, c.heights), c.name, 0.3);
}

TEST(AwkwardSvg, ColoursASurfaceOnAScaleFarWiderThanItsHeightsAsItsPicture) {
    // Far heights widen the scale until the others lie within a hair of its steps. Where they cross one, the colour
    // changes inside the cells, and where they don't, each cell keeps the colour of its own heights.
    const struct {
        const char* name;
        double base;  ///< The ordinary heights lie within 1 of it.
        std::vector<std::pair<int, double>> heights;
    } cases[] = {
        {"heights about the step at 0, beside an infinite pit", 0, {{22, -INFINITY}, {23, 1e300}}},
        {"about the step, beside an infinite peak", 0, {{17, INFINITY}}},
        {"clear of the step", 2, {{22, -INFINITY}, {23, 1e300}}},
        {"between a peak and a pit that a scale can show", 0, {{4, -1e300}, {23, 1e300}}},
        {"nearly level on the scale, beside two pits", 0, {{13, -1e300}, {17, -INFINITY}}},
        {"larger heights across the step, beside a peak", 0, {{0, 1e300}, {7, 69}, {13, -29}}},
    };
    for (const auto& c : cases) expectLooksAsItsPicture(*surfaceOf(c.base, c.heights), c.name, 0.3);
    // Drawn as a frame, in thin lines and in lines wide enough to be written as areas. Unlit, as the lines of an
    // ordinary scale's shared gradient are drawn at full brightness.
    for (const int width : {1, 6}) {
        for (const auto& c : cases) {
            const Owned<BaseChart> chart = surfaceOf(c.base, c.heights);
            auto& surface = dynamic_cast<SurfaceChart&>(*chart);
            surface.setShadingMode(kRectangularFrame, width);
            surface.setLighting(1, 0, 0, 1);
            expectLooksAsItsPicture(*chart, std::string(c.name) + ", as a frame " + std::to_string(width), 0.3);
        }
    }
    // Lit, the lines that cross the step keep their cell's brightness.
    const Owned<BaseChart> lit = surfaceOf(0, {{22, -INFINITY}, {23, 1e300}});
    dynamic_cast<SurfaceChart&>(*lit).setShadingMode(kRectangularFrame, 6);
    expectLooksAsItsPicture(*lit, "a lit frame", 0.8);
}

/// A small XY chart with one line, at the size given.
Owned<BaseChart> lineChart(int width, int height) {
    XYChart* chart = XYChart::create(width, height);
    Owned<BaseChart> owner(chart);
    chart->enableVectorOutput();
    chart->setPlotArea(40, 20, width - 70, height - 60);
    static const double kValues[] = {10, 30, 25, 60, 45, 80, 70};
    chart->addLineLayer(DoubleArray{7, kValues}, 0xC00000)->setLineWidth(2);
    return owner;
}

Owned<BaseChart> pieChart(bool threeD) {
    PieChart* chart = PieChart::create(kWidth, kHeight);
    Owned<BaseChart> owner(chart);
    chart->enableVectorOutput();
    chart->setPieSize(160, 120, 90);
    static const double kValues[] = {25, 18, 15, 12, 8};
    chart->setData(DoubleArray{5, kValues});
    if (threeD) chart->set3D();
    return owner;
}

TEST(AwkwardSvg, ShowsFramesBackgroundsAndShadowsAsItsPicture) {
    const struct {
        const char* name;
        std::function<Owned<BaseChart>()> make;
    } cases[] = {
        {"a rounded frame",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setRoundedFrame(0xB17ED5, 40);
             return chart;
         }},
        {"a rounded frame with a shadow",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setRoundedFrame(0xB17ED5, 40);
             chart->setDropShadow();
             return chart;
         }},
        // Without a shadow the page shows only outside the corners, not through a chart that can be seen through.
        {"a rounded frame round a transparent chart",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(kTransparent);
             chart->setRoundedFrame(0x460ADE, 40);
             return chart;
         }},
        // The picture shows a gradient background's translucent colours as opaque.
        {"a radial background with a translucent rim",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(chart->radialGradientColor(80, 200, 100, 100, 0xDBB3A4, 0x8E6127D2));
             return chart;
         }},
        {"a pie over a translucent linear background",
         [] {
             Owned<BaseChart> chart = pieChart(false);
             chart->setBackground(chart->linearGradientColor(0, 0, kWidth, kHeight, 0x40DBB3A4, 0x8E6127D2));
             return chart;
         }},
        {"a 3D pie over a translucent radial background",
         [] {
             Owned<BaseChart> chart = pieChart(true);
             chart->setBackground(chart->radialGradientColor(80, 200, 100, 100, 0xDBB3A4, 0x8E6127D2));
             return chart;
         }},
        // Where the background fades out to clear, the picture keeps its colour, but for a clear pixel's black.
        {"a pie over a background that fades out to clear",
         [] {
             Owned<BaseChart> chart = pieChart(false);
             chart->setBackground(chart->linearGradientColor(0, 0, kWidth / 2, 0, 0xE8684A, kTransparent));
             return chart;
         }},
        {"a radial background that fades out to clear, in a rounded frame",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(
                 chart->radialGradientColor(80, 200, 100, 100, 0xDBB3A4, static_cast<int>(0xFF7A071C)));
             chart->setRoundedFrame(0xB17ED5, 40);
             return chart;
         }},
        // Translucent colours blend over the background's translucent pixels before the picture drops transparency.
        {"translucent layers over a translucent plot area and background",
         [] {
             XYChart* chart = XYChart::create(kWidth, kHeight);
             Owned<BaseChart> owner(chart);
             chart->enableVectorOutput();
             chart->setBackground(chart->linearGradientColor(0, 0, kWidth, kHeight, 0xC0DBB3A4, 0xE06127D2));
             chart->setPlotArea(40, 20, 250, 190,
                                chart->radialGradientColor(160, 120, 120, 90, 0x80F05AE6, 0xA05AE6D2));
             static const double kLow[] = {10, 30, 25, 60, 45, 80, 70}, kHigh[] = {50, 70, 40, 90, 75, 95, 85};
             chart->addAreaLayer(DoubleArray{7, kHigh}, static_cast<int>(0x9A2F6DB5));
             chart->addLineLayer(DoubleArray{7, kLow}, static_cast<int>(0x4EBF4635))->setLineWidth(4);
             return owner;
         }},
        // The picture shows the clear pixels of a background's tile as the black of a clear pixel.
        {"a background tile with clear pixels",
         [] {
             Owned<BaseChart> chart = pieChart(false);
             static const int kTile[] = {0x6BAAFF, 0x6BAAFF, kTransparent, kTransparent};
             chart->setBackground(chart->patternColor(kTile, 4, 1, 0, 0));
             return chart;
         }},
        {"a background tile with clear pixels within rounded corners",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             static const int kTile[] = {0x2ECC8A, kTransparent, kTransparent, kTransparent};
             chart->setBackground(chart->patternColor(kTile, 4, 1, 0, 0));
             chart->setRoundedFrame(0xB17ED5, 30);
             return chart;
         }},
        // Where a gradient fades out, the picture keeps the colour that fades if it can, and a clear pixel if not;
        // within rounded corners too, where the page shows only outside them.
        {"a radial background fading a dark colour out",
         [] {
             Owned<BaseChart> chart = pieChart(false);
             chart->setBackground(chart->radialGradientColor(100, 40, 80, 60, 0x1CD319, kTransparent));
             return chart;
         }},
        {"a linear background faded out and clear beyond",
         [] {
             Owned<BaseChart> chart = pieChart(false);
             static const int kStops[] = {0, 0x1CD319, 96, 0x3B5457, 128, kTransparent, 256, kTransparent};
             chart->setBackground(chart->linearGradientColor(0, 0, kWidth, 0, IntArray{8, kStops}, true));
             return chart;
         }},
        // Each ring that starts clear shows one entry of a clear pixel's black, as wide as in the picture.
        {"a repeating radial background whose rings start clear",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(chart->radialGradientColor(0, 120, 300, 300, kTransparent, 0xD970AB, true));
             return chart;
         }},
        {"a radial background fading a light colour out, with rounded corners",
         [] {
             Owned<BaseChart> chart = pieChart(false);
             chart->setBackground(chart->radialGradientColor(100, 40, 80, 60, 0xEC7515, kTransparent));
             chart->setRoundedFrame(0xF4E609, 40);
             return chart;
         }},
        // Over a shadow, the picture is composited as it is, translucent pixels and all.
        {"a translucent gradient background over a shadow",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(chart->linearGradientColor(0, 0, kWidth, kHeight, 0x40DBB3A4, 0x8E6127D2));
             chart->setDropShadow();
             return chart;
         }},
        {"a translucent background over a shadow",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(0x77360956);
             chart->setDropShadow();
             return chart;
         }},
        // The canvas grows for a shadow that shows nothing, and the picture moves in it.
        {"a shadow in a colour that shows nothing",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setDropShadow(static_cast<int>(0xFFFD0000), 2, 9, 8);
             return chart;
         }},
        // The picture ends at the canvas's edge, with what is drawn past it.
        {"a text box past the edge of a chart with a shadow",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             TextBox* box = chart->addText(kWidth - 120, 60, "past the edge", nullptr, 24);
             box->setFontAngle(45);
             box->setBackground(0xE8684A);
             chart->setDropShadow(0xAAAAAA, 10, 10, 20);
             return chart;
         }},
        // The corners' squares of the shadow blur the picture's own transparency.
        {"a translucent background with rounded corners over a shadow",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(0x77360956);
             chart->setRoundedFrame(0xFFFFFF, 30);
             chart->setDropShadow(0x202020, 6, 6, 16);
             return chart;
         }},
        {"a shadow in a gradient",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setDropShadow(chart->linearGradientColor(0, 0, kWidth, kHeight, 0x2F6DB5, 0xE8684A), 8, 8, 5);
             return chart;
         }},
        // Under a translucent chart the gradient shows only beneath the silhouette of its opaque lines; elsewhere
        // the shadow takes the colour of its corner, as it does along the rim.
        {"a shadow in a gradient under a translucent chart",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(static_cast<int>(0xC0ED3AE1));
             chart->setDropShadow(chart->radialGradientColor(300, 40, 120, 100, 0x000F79, static_cast<int>(0xD023BBE5)),
                                  6, 2, 2);
             return chart;
         }},
        // The rim of a shadow blurred only along it is as deep where the picture is clear as where it is opaque.
        {"a shadow in a gradient under a background of dashes",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(chart->dashLineColor(0x398B9F, 0x3030));
             chart->setDropShadow(chart->linearGradientColor(0, 0, kWidth, kHeight, 0xDDDDCC, 0x807060), 9, 9, 9);
             return chart;
         }},
        // A corner of the same radius as the top-left one shows that one's blurred square, mirrored, however the
        // picture's own transparency differs there.
        {"a background fading out towards the right-hand corners of a rounded chart over a shadow in a gradient",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(chart->linearGradientColor(0, 0, kWidth, kHeight, 0x2371328C, 0xDD44270D));
             chart->setRoundedFrame(0xFFFFFF, 18);
             chart->setDropShadow(chart->linearGradientColor(0, 0, kWidth, kHeight, 0x3F7199, 0x213D86), 8, -1, 3);
             return chart;
         }},
        // Where the mirrored square is covered within the blur's reach, the shadow is the brush there.
        {"a background of wide dashes in a rounded chart over a shadow in a gradient",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(chart->dashLineColor(0x9C4414, 0x3232));
             chart->setRoundedFrame(0xFFFFFF, 23);
             chart->setDropShadow(
                 chart->linearGradientColor(0, 0, kWidth, kHeight, 0xD42D7B, static_cast<int>(0xE6C90BD2)), -8, -2, 1);
             return chart;
         }},
        // Over an opaque background each corner's square blurs the rounded outline, and is the brush where that is
        // covered within the blur's reach.
        {"a shadow in a gradient under an opaque rounded chart",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(0xE0E8F0);
             chart->setRoundedFrame(0xFFFFFF, 30, 12, 30, 12);
             chart->setDropShadow(chart->linearGradientColor(0, 0, kWidth, kHeight, 0x2F6DB5, 0xE8684A), 7, 9, 6);
             return chart;
         }},
        // Unblurred, the shadow is the brush wherever the picture is opaque, beyond the rounded corners too.
        {"an unblurred shadow in a gradient cast upwards from a rounded chart",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(0xE0E8F0);
             chart->setRoundedFrame(0xFFFFFF, 20);
             chart->setDropShadow(chart->linearGradientColor(0, 0, kWidth, 0, 0x2F6DB5, 0xE8684A), -2, -9, 0);
             return chart;
         }},
        // Blurred over a clear chart's whole picture, the shadow is the brush only under the boxes' insides, where
        // every pixel within the blur's reach is covered; elsewhere it takes the colour of its corner.
        {"a shadow in a pattern under the boxes of a clear chart",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setBackground(kTransparent);
             for (const int y : {40, 150}) chart->addText(60, y, "boxed", nullptr, 28)->setBackground(0xE8E0A0);
             static const int kTile[] = {0x2F6DB5, 0x1CD319, 0x1CD319, 0x2F6DB5};
             chart->setDropShadow(chart->patternColor(kTile, 2, 2, 0, 0), 10, 12, 4);
             return chart;
         }},
        // A shadow in dashes starts them afresh at each run of shadow along a row: below the chart where the shadow
        // begins, right of it at the chart's edge.
        {"a shadow in dashes",
         [] {
             Owned<BaseChart> chart = lineChart(kWidth, kHeight);
             chart->setDropShadow(chart->dashLineColor(0x2F6DB5, kDashLine), 13, 11, 4);
             return chart;
         }},
    };
    for (const auto& c : cases) expectLooksAsItsPng(*c.make(), c.name);
}

TEST(AwkwardSvg, ShowsAShadowedChartInsideAMultiChartAsItsPicture) {
    // A shadow reaches farther past a narrow chart than a tenth of its width. Along its straight edges the rim is
    // blurred as if the chart were opaque there, also where its background fades to clear.
    const struct {
        const char* name;
        int width;
        bool fadingBackground;
    } cases[] = {
        {"a small chart", 150, false},
        {"a narrow chart", 60, false},
        {"a chart whose background fades to clear", 150, true},
    };
    for (const auto& c : cases) {
        MultiChart* multi = MultiChart::create(kWidth, kHeight, 0x00C000);
        const Owned<BaseChart> owner(multi);
        multi->enableVectorOutput();
        const Owned<BaseChart> small = lineChart(c.width, 200);
        if (c.fadingBackground)
            small->setBackground(small->radialGradientColor(75, 100, 75, 100, 0xC26AEF, static_cast<int>(0xFFC26AEF)));
        small->setDropShadow(0x3050A0, 7, 7, 11);
        multi->addChart(100, 20, small.get());
        expectLooksAsItsPicture(*multi, c.name, 0.8);
    }
}

TEST(AwkwardSvg, WritesATitleInAZoneOfDashesAsItsPicture) {
    // The picture starts the dash afresh at each run of a glyph's row, as it does for text in the dashed colour itself.
    const Owned<BaseChart> chart = lineChart(kWidth, kHeight);
    auto& xy = dynamic_cast<XYChart&>(*chart);
    xy.addTitle("Dashed zones of text", "arialbd.ttf", 22, xy.xZoneColor(3, xy.dashLineColor(0x63FEF9), 0xC02020));
    expectLooksAsItsPicture(*chart, "a title in a zone of dashes", 0.8);
}

TEST(AwkwardSvg, LightsAMetalColourInsideAMultiChartAcrossTheChartThatPaintsIt) {
    // A metal colour's lighting is stretched to the canvas that paints it, not to the one that it is merged onto.
    MultiChart* multi = MultiChart::create(418, 447, 0x00C000);
    const Owned<BaseChart> owner(multi);
    multi->enableVectorOutput();
    const Owned<BaseChart> small = lineChart(344, 129);
    ZVMLTable* table = small->addTable(50, 50, kTopLeft, 3, 2);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row) table->setText(col, row, "12.5");
    table->getStyle()->setBackground(Chart::metalColor(0x116688, 137), kLineColor, 3);
    multi->addChart(8, 87, small.get());
    expectLooksAsItsPicture(*multi, "a table in a metal colour", 0.8);
}

TEST(AwkwardSvg, ShowsTheLitFacesOfBarsInBrushColoursOverAGradientPlotAreaAsItsPicture) {
    // The faces of 3D bars are their colour made darker or lighter; where the colour is translucent, only its own
    // part changes, and the plot area shows through as it is, also between the dashes of a dash colour.
    const auto translucent = [](BaseChart& chart) {
        static const int kTile[] = {0x6A1BC4, static_cast<int>(0x80F05AE6), 0x6A1BC4, static_cast<int>(0xFF000000)};
        return chart.patternColor(kTile, 2, 2, 0, 0);
    };
    const struct {
        const char* name;
        std::function<int(BaseChart&)> color;
    } cases[] = {
        {"a pattern with translucent pixels", translucent},
        {"a gradient with a translucent end",
         [](BaseChart& chart) { return chart.linearGradientColor(0, 0, kWidth, 0, 0x2F6DB5, 0x80E8684A); }},
        {"a translucent colour", [](BaseChart& /*chart*/) { return static_cast<int>(0x802F6DB5); }},
        {"a dash colour", [](BaseChart& chart) { return chart.dashLineColor(0x129B2B, kDashLine); }},
        {"a translucent dot colour", [](BaseChart& chart) { return chart.dashLineColor(0x80129B2B, kDotLine); }},
    };
    for (const auto& c : cases) {
        XYChart* chart = XYChart::create(kWidth, kHeight);
        const Owned<BaseChart> owner(chart);
        chart->enableVectorOutput();
        chart->setPlotArea(40, 20, 250, 190, chart->linearGradientColor(40, 20, 290, 210, 0xF05AE6, 0x5AE6D2));
        static const double kValues[] = {60, 35, 80, 10, 50, 5, 40};
        chart->addBarLayer(DoubleArray{7, kValues}, c.color(*chart))->set3D(10);
        expectLooksAsItsPng(*chart, c.name);
    }
}

TEST(AwkwardSvg, LightsSpheresInTranslucentColoursAsItsPicture) {
    // A sphere's shading darkens its colour and keeps the colour's opacity, so the plot area shows through unshaded.
    const struct {
        const char* name;
        std::function<int(BaseChart&)> color;
    } fills[] = {
        {"a translucent colour", [](BaseChart& /*chart*/) { return static_cast<int>(0x80E8684A); }},
        {"a gradient with a translucent end",
         [](BaseChart& chart) { return chart.linearGradientColor(0, 0, kWidth, 0, 0x2F6DB5, 0x40E8684A); }},
    };
    static const double kX[] = {1, 2, 3, 4, 5, 6}, kY[] = {3, 7, 2, 9, 5, 0};
    for (const SymbolType shape : {kGlassSphereShape, kGlassSphere2Shape, kSolidSphereShape}) {
        for (const auto& fill : fills) {
            XYChart* chart = XYChart::create(kWidth, kHeight, 0xE0E8F0);
            const Owned<BaseChart> owner(chart);
            chart->enableVectorOutput();
            chart->setPlotArea(30, 20, 270, 190);
            chart->addScatterLayer(DoubleArray{6, kX}, DoubleArray{6, kY}, "", shape, 31, fill.color(*chart));
            expectLooksAsItsPng(*chart, std::string(fill.name) + ", shape " + std::to_string(int{shape}));
        }
    }
}

TEST(AwkwardSvg, ShowsTheTranslucentBorderOfABoxOverWhatLiesUnderTheBoxAsItsPicture) {
    // A square box is filled inside its border, so boxes a few pixels high, as a title of a tiny font, are mostly
    // border over the page.
    for (const int side : {2, 3, 5}) {
        for (const int border : {static_cast<int>(0x80FFFF00), static_cast<int>(0x40F0F0F0)}) {
            XYChart* chart = XYChart::create(kWidth, kHeight);
            const Owned<BaseChart> owner(chart);
            chart->enableVectorOutput();
            for (int y = 18; y < 42; y += side) {
                for (int x = 0; x < 120; x += side) {
                    TextBox* box = chart->addText(x, y, "");
                    box->setSize(side, side);
                    box->setBackground(0x000080, border);
                }
            }
            expectLooksAsItsPng(*chart, "side " + std::to_string(side) + ", border " + std::to_string(border));
        }
    }
}

TEST(AwkwardSvg, PaintsTheOutsideOfRoundedCornersInTheColourThatItsPaintGives) {
    const Owned<BaseChart> chart = lineChart(kWidth, kHeight);
    chart->setRoundedFrame(0xB17ED5, 40);
    const std::string svg = test::bytesOf(chart->makeChart(kSVG));
    // A fill of the rectangle's own would hide the colour of the "use" that paints it.
    EXPECT_THAT(svg, testing::Not(testing::HasSubstr("height='100%' fill='none'")));
    EXPECT_THAT(svg, testing::HasSubstr("fill='#b17ed5'"));
}

TEST(AwkwardSvg, LightsTheWiresOfASurfaceFrameInASmoothScaleAsItsPicture) {
    for (const int mode : {kTriangularFrame, kRectangularFrame}) {
        SurfaceChart* chart = SurfaceChart::create(640, 480);
        const Owned<BaseChart> owner(chart);
        chart->enableVectorOutput();
        chart->setPlotRegion(320, 240, 360, 360, 200);
        std::vector<double> at, z;
        for (int i = 0; i < 20; ++i) at.push_back(i);
        for (int j = 0; j < 20; ++j) {
            for (int i = 0; i < 20; ++i) z.push_back(std::sin(i / 3.0) * std::cos(j / 3.0));
        }
        chart->setData(view(at), view(at), view(z));
        chart->setShadingMode(mode);
        chart->setLighting(0.5, 0.6, 0.3, 8);
        chart->colorAxis()->setColorGradient(true);
        expectLooksAsItsPicture(*chart, "shading mode " + std::to_string(mode), 0.8);
    }
}

TEST(AwkwardSvg, EndsABackgroundThatFadesToClearWhereItsPictureDoes) {
    // The picture shows the fading colour opaque up to the row where the ramp's last entry, the clear one, begins:
    // along a flat edge a row's shift shows as a row of blocks.
    const struct {
        const char* name;
        std::function<int(BaseChart&)> background;
    } cases[] = {
        {"a linear ramp",
         [](BaseChart& c) { return c.linearGradientColor(0, 0, 0, 150, static_cast<int>(0x69E827E7), kTransparent); }},
        {"a short linear ramp",
         [](BaseChart& c) { return c.linearGradientColor(0, 0, 0, 22, 0xE827E7, kTransparent); }},
        // Each column ends a fixed-point unit short of the next entry, which a viewer's rounding would carry across.
        {"a short ramp across",
         [](BaseChart& c) {
             return c.linearGradientColor(10, 165, 19, 165, static_cast<int>(0x219CA1F3), kTransparent);
         }},
        {"a flat radial ramp",
         [](BaseChart& c) { return c.radialGradientColor(160, -1, 900, 231, 0xEFA737, kTransparent); }},
    };
    for (const auto& c : cases) {
        Owned<BaseChart> chart = surfaceOf(0, {});
        chart->setBackground(c.background(*chart));
        expectLooksAsItsPng(*chart, c.name);
    }
}

TEST(AwkwardSvg, IsSoundAndLooksAsItsPicture) {
    std::vector<unsigned> seeds(150);
    std::iota(seeds.begin(), seeds.end(), 0);
    // Surfaces that once differed or were refused, each with a height of 1e300 or an infinite one among ordinary
    // heights.
    seeds.insert(seeds.end(), {208, 299, 531, 772, 942, 2145, 4756});
    for (const unsigned seed : seeds) {
        AwkwardData any(seed);
        const AwkwardChart made = anyChart(any);
        expectLooksAsItsPicture(*made.chart, "seed " + std::to_string(seed), 0.8);
    }
}

}  // namespace
}  // namespace zovella
