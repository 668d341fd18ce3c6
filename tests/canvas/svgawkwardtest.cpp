// Shapes, colours and numbers at the edge of what SVG viewers draw: the document must still look as the canvas does.

#include <gtest/gtest.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/kel/views.h"
#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

constexpr int kRed = 0xFF0000, kBlue = 0x0000FF;
/// As near as an ordinary chart comes, in percent of blocks.
constexpr double kOrdinaryBlocksApart = 0.8;

Owned<DrawArea> vectorCanvas(int width, int height) {
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->enableVectorOutput();
    canvas->setSize(width, height, 0xFFFFFF);
    return canvas;
}

/// A long series: a random walk of `count` points across the canvas, or the heights that `shape` makes of it.
void drawWalk(DrawArea& canvas, int count, const std::function<double(int, double)>& shape = {}, int color = 0xFF3030) {
    std::mt19937 random(1);
    std::uniform_real_distribution step(-1.0, 1.0);
    const double across = (canvas.getWidth() - 20.0) / count;
    double y = canvas.getHeight() / 2.0, x = 10;
    for (int i = 1; i < count; ++i) {
        double nextY = std::clamp(y + step(random) * 0.3, 10.0, canvas.getHeight() - 10.0);
        if (shape) nextY = shape(i, nextY);
        canvas.lineTo(x, y, x + across, nextY, color, 1);
        x += across;
        y = nextY;
    }
}

TEST(SvgAwkward, PaintsAsThePictureLooks) {
    const struct {
        const char* name;
        std::function<void(DrawArea&)> draw;
    } cases[] = {
        {"a box without height", [](DrawArea& d) { d.rect(20, 50, 180, 50, 0x000000, 0x80FF80); }},
        {"a box without width", [](DrawArea& d) { d.rect(30, 10, 30, 110, kRed, 0x80FF80); }},
        {"a box of one pixel", [](DrawArea& d) { d.rect(60, 60, 60, 60, kBlue, kBlue); }},
        {"a dashed fill", [](DrawArea& d) { d.rect(20, 20, 180, 100, 0x000000, d.dashLineColor(kBlue, kDashLine)); }},
        {"a dashed fill of its own pattern",
         [](DrawArea& d) { d.rect(17, 20, 180, 100, kRed, d.dashLineColor(kBlue, 0x03020104)); }},
        {"a polygon with a dashed fill",
         [](DrawArea& d) {
             const double x[] = {20, 180, 180, 20}, y[] = {20, 20, 100, 100};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, 0x000000, d.dashLineColor(kBlue, 0));
         }},
        {"a gradient without a length",
         [](DrawArea& d) { d.rect(20, 20, 180, 100, 0x000000, d.linearGradientColor(50, 50, 50, 50, kRed, kBlue)); }},
        {"a line far off at a slant", [](DrawArea& d) { d.line(10, 20, 1e9, 1e7, 0x000000, 1); }},
        {"a line to infinity", [](DrawArea& d) { d.line(10, 60, -INFINITY, 60, 0x000000, 3); }},
        {"a polygon far off",
         [](DrawArea& d) {
             const double x[] = {20, 1e9, 1e9, 20}, y[] = {30, -1e8, 1e8, 90};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, 0x000000, 0x80C0FF);
         }},
        {"a polygon out to opposite infinite corners and back",
         [](DrawArea& d) {
             const double x[] = {100, INFINITY, 100, 100, -INFINITY, 100}, y[] = {60, -INFINITY, 60, 60, INFINITY, 60};
             d.polygon(DoubleArray{6, x}, DoubleArray{6, y}, kRed, 0xFF8080);
         }},
        {"a circle much larger than the canvas", [](DrawArea& d) { d.circle(100, 5050, 5000, 5000, kBlue, 0x80FF80); }},
        {"a polyline through points far off",
         [](DrawArea& d) {
             const double y[] = {30, 80, 1e9, 50, -1e9, 90, 40, 1e7, 60};
             for (int i = 0; i + 1 < 9; ++i) d.lineTo(20 + 20 * i, y[i], 40 + 20 * i, y[i + 1], kBlue, 2);
         }},
        // Shaded triangles
        {"a shaded triangle with a corner at infinity",
         [](DrawArea& d) { d.gouraudShading(20, 20, 1, INFINITY, 60, 1, 60, 100, 0.5, kBlue); }},
        {"a shaded triangle whose brightness is not a number at a corner",
         [](DrawArea& d) { d.gouraudShading(20, 10, 0.5, 180, 30, NAN, 60, 110, 1.5, kBlue); }},
        {"a shaded triangle infinitely bright at a corner",
         [](DrawArea& d) { d.gouraudShading(20, 10, 1, 180, 30, INFINITY, 60, 110, 0.5, kBlue); }},
        {"a shaded triangle as bright as a double goes at a corner",
         [](DrawArea& d) { d.gouraudShading(20, 10, 1e298, 180, 30, 1, 60, 110, 0.5, kBlue); }},
        {"a shaded triangle from darker than black to brighter than white",
         [](DrawArea& d) { d.gouraudShading(20, 10, -1e298, 180, 30, 1, 60, 110, 1e298, kBlue); }},
        {"a translucent shaded triangle darker than black throughout",
         [](DrawArea& d) { d.gouraudShading(20, 10, -1e298, 180, 30, -0.2, 60, 110, 0, 0x60AC5C73); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 120);
        c.draw(*canvas);
        canvas->commitAllSuperPixels();
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, WritesOnlyPositionsThatEveryViewerPlacesExactly) {
    const auto canvas = vectorCanvas(200, 120);
    canvas->line(10, 20, 1e300, -1e300, 0x000000, 1);
    canvas->lineTo(10, 20, NAN, NAN, kRed, 1);
    canvas->lineTo(NAN, NAN, 1e200, 7, kRed, 1);
    const double x[] = {20, INFINITY, 1e9, -1e300}, y[] = {30, 40, 1e300, 90};
    canvas->polygon(DoubleArray{4, x}, DoubleArray{4, y}, kBlue, 0x80C0FF);
    canvas->rect(-2'000'000'000, 10, 2'000'000'000, 20, kBlue, kRed);
    canvas->rect(10, 10, 100, 60, 0, canvas->linearGradientColor(-2'000'000'000, 0, 2'000'000'000, 0, kRed, kBlue));

    const std::string svg = test::bytesOf(canvas->outSVG());
    ASSERT_TRUE(isSoundSvg(svg));
    // Every position, however it is written, lies within a few sizes of the canvas or at most a few million off.
    const std::regex position(R"( (x|y|x1|y1|x2|y2|width|height|points|d)='([^']*)')");
    const std::regex number(R"([-+]?[0-9]*\.?[0-9]+(e[-+]?[0-9]+)?)");
    int positions = 0;
    for (auto at = std::sregex_iterator(svg.begin(), svg.end(), position); at != std::sregex_iterator(); ++at) {
        const std::string value = (*at)[2];
        for (auto n = std::sregex_iterator(value.begin(), value.end(), number); n != std::sregex_iterator(); ++n) {
            const double v = std::stod(n->str());
            EXPECT_LE(std::abs(v), 1 << 22) << (*at)[0];
            ++positions;
        }
    }
    EXPECT_GT(positions, 20);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    // The points that aren't there are left out, not drawn at the origin.
    EXPECT_EQ(svg.find("<polyline"), std::string::npos);
}

TEST(SvgAwkward, TurnsTextOntoThePixelsOfThePicture) {
    for (const double angle : {90, 180, 270, 30}) {
        const auto canvas = vectorCanvas(200, 200);
        canvas->text("Turned text", "arial.ttf", 0, 14, 0, angle, false, 100, 100, 0x000000, kCenter);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).meanDifference, 1.0) << angle;
    }
}

TEST(SvgAwkward, ThinsALongLineToWhatItsPictureShows) {
    const auto canvas = vectorCanvas(800, 600);
    drawWalk(*canvas, 1'000'000);
    const MemBlock svg = canvas->outSVG();
    EXPECT_LT(svg.len, 400'000);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, ThinsLinesOfEveryDensityAndShapeToTheirPicture) {
    const struct {
        const char* name;
        int count;
        std::function<double(int, double)> shape;
    } cases[] = {
        {"just past where thinning begins", 16'385, {}},
        {"a walk of 40,000 points", 40'000, {}},
        {"level runs on whole pixels and steps", 40'000, [](int i, double) { return i / 4'000 % 2 ? 500.0 : 100.0; }},
        {"level on the middle of a pixel", 20'000, [](int, double) { return 300.5; }},
        {"spikes", 200'000, [](int i, double y) { return i % 10'000 == 0 ? 50.0 : y; }},
        {"a wave", 100'000, [](int i, double) { return 300 + 250 * std::sin(i / 3'000.0); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(800, 600);
        drawWalk(*canvas, c.count, c.shape);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, KeepsEveryPointOfAnOrdinaryLine) {
    const auto canvas = vectorCanvas(800, 600);
    drawWalk(*canvas, 10'000);
    const std::string svg = test::bytesOf(canvas->outSVG());
    const std::size_t start = svg.find("points='") + 8;
    const std::string points = svg.substr(start, svg.find('\'', start) - start);
    EXPECT_EQ(std::count(points.begin(), points.end(), ' ') + 1, 2 * 10'000);
    EXPECT_EQ(svg.find("stroke-width"), std::string::npos);
}

TEST(SvgAwkward, DrawsTheDashesOfALongLineAsItsPictureDoes) {
    std::mt19937 random(2);
    std::uniform_real_distribution across(-250.0, 250.0);
    const struct {
        const char* name;
        int count;
        std::function<double(int, double)> shape;
        std::size_t mostBytes;
        bool alike;
    } cases[] = {
        // The dashes of a walk's passes over one another make a band in the picture.
        {"a walk of a million points", 1'000'000, {}, 1'000'000, true},
        {"a wave, dashed in the picture", 100'000, [](int i, double) { return 300 + 250 * std::sin(i / 8'000.0); },
         20'000, true},
        // Dashes that would cover the canvas over are one band.
        {"noise over the whole height", 100'000, [&](int, double) { return 300 + across(random); }, 1'000'000, false},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(800, 600);
        drawWalk(*canvas, c.count, c.shape, canvas->dashLineColor(0xFF3030, kDashLine));
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LT(svg.len, c.mostBytes) << c.name;
        if (c.alike) {
            EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
        }
    }
}

TEST(SvgAwkward, DashesAnOrdinaryLineAlongEachOfItsSlopes) {
    const auto canvas = vectorCanvas(800, 600);
    drawWalk(*canvas, 10'000, {}, canvas->dashLineColor(0xFF3030, kDashLine));
    const std::string svg = test::bytesOf(canvas->outSVG());
    std::size_t pieces = 0;
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++pieces;
    EXPECT_EQ(pieces, 10'000 - 1);
    EXPECT_EQ(svg.find("<path"), std::string::npos);
}

}  // namespace
}  // namespace zovella
