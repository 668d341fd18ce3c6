// Shapes, colours and numbers at the edge of what SVG viewers draw: the document must still look as the canvas does.

#include <gtest/gtest.h>
#include <zovella/chart.h>
#include <zovella/drawarea.h>
#include <zovella/lineobj.h>
#include <zovella/owned.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/svgwideline.h"
#include "engine/kel/geometry.h"
#include "engine/kel/views.h"
#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/support/tempfile.h"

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
void drawWalk(DrawArea& canvas, int count, const std::function<double(int, double)>& shape = {}, int color = 0xFF3030,
              int width = 1) {
    std::mt19937 random(1);
    std::uniform_real_distribution step(-1.0, 1.0);
    const double across = (canvas.getWidth() - 20.0) / count;
    double y = canvas.getHeight() / 2.0, x = 10;
    for (int i = 1; i < count; ++i) {
        double nextY = std::clamp(y + step(random) * 0.3, 10.0, canvas.getHeight() - 10.0);
        if (shape) nextY = shape(i, nextY);
        canvas.lineTo(x, y, x + across, nextY, color, width);
        x += across;
        y = nextY;
    }
}

/// Three bands of lit strips round a cone, drawn without anti-aliasing: plain, in a gradient, and plain.
void drawCrispCone(DrawArea& d) {
    d.setAntiAlias(false);
    const int colors[] = {0xE02C2C, d.linearGradientColor(0, 0, 200, 0, kRed, kBlue), 0x3070C0};
    for (int band = 0; band < 3; ++band) {
        const double top = 6 + 37 * band, bottom = top + 34;
        for (int k = 0; k < 24; ++k) {
            const auto xAt = [&](int i, double half) { return 100 + half * (i / 12.0 - 1); };
            const double light = 0.4 + 0.05 * k, next = light + 0.05;
            const double a = xAt(k, 36), b = xAt(k + 1, 36), c = xAt(k, 72), e = xAt(k + 1, 72);
            d.gouraudShading(a, top, light, b, top, next, e, bottom, next, colors[band]);
            d.gouraudShading(a, top, light, e, bottom, next, c, bottom, light, colors[band]);
        }
    }
}

/// A lit face on a small canvas, then two faces in other lights, the second over the first, on the canvas grown.
void drawOverlapsAfterGrowing(DrawArea& d, int color) {
    d.setSize(40, 40, 0xFFFFFF);
    d.gouraudShading(5, 5, 0.5, 30, 5, 0.5, 5, 30, 0.5, color);
    d.setSize(200, 120, 0xFFFFFF);
    d.gouraudShading(60, 10, 0.3, 190, 10, 0.3, 60, 110, 0.3, color);
    d.gouraudShading(80, 20, 1.8, 190, 110, 1.8, 70, 110, 1.8, color);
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
        {"a fill dashed in a clear colour",
         [](DrawArea& d) { d.rect(20, 20, 180, 100, 0x000000, d.dashLineColor(kTransparent, kDashLine)); }},
        {"a dashed fill of its own pattern",
         [](DrawArea& d) { d.rect(17, 20, 180, 100, kRed, d.dashLineColor(kBlue, 0x03020104)); }},
        // A border in its fill's dash colour is walked along each side, apart from the fill's rows.
        {"a box bordered and filled in one dash colour",
         [](DrawArea& d) {
             const int dash = d.dashLineColor(kBlue, kDashLine);
             d.rect(20, 20, 180, 100, dash, dash);
             d.rect(-3, -5, 40, 90, dash, dash);
         }},
        // The picture starts the dashes afresh at each run of the outline's pixels, not once round the box.
        {"a rounded box with a dashed border",
         [](DrawArea& d) {
             d.roundedRect(4, 6, 190, 110, 11, 11, 11, 11, d.dashLineColor(kBlue, 0x0A1E3C28), 0xFCC317);
         }},
        {"a rounded box with a dashed border and a dashed fill",
         [](DrawArea& d) {
             d.roundedRect(-3, 10, 150, 100, 20, 0, 6, 30, d.dashLineColor(kRed, kDashLine),
                           d.dashLineColor(kBlue, kDotLine));
         }},
        {"a polygon with a dashed fill",
         [](DrawArea& d) {
             const double x[] = {20, 180, 180, 20}, y[] = {20, 20, 100, 100};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, 0x000000, d.dashLineColor(kBlue, 0));
         }},
        {"a gradient without a length",
         [](DrawArea& d) { d.rect(20, 20, 180, 100, 0x000000, d.linearGradientColor(50, 50, 50, 50, kRed, kBlue)); }},
        {"a line far off at a slant", [](DrawArea& d) { d.line(10, 20, 1e9, 1e7, 0x000000, 1); }},
        {"a line to infinity", [](DrawArea& d) { d.line(10, 60, -INFINITY, 60, 0x000000, 3); }},
        // Lines that come from far off, or pass just beside the canvas.
        {"a thick line far off at both ends", [](DrawArea& d) { d.line(-1e300, 27, 1e300, 82, 0x20B482, 3); }},
        {"a line from an infinite corner", [](DrawArea& d) { d.line(-INFINITY, -INFINITY, 130, 90, 0x87085C, 1); }},
        {"a line from infinity towards a corner",
         [](DrawArea& d) { d.line(5e-324, 5e-324, INFINITY, -14, 0x25A832, 3); }},
        {"a line from infinity, level", [](DrawArea& d) { d.line(INFINITY, 152, 0, 56, 0x01C491, 3); }},
        // An end infinitely high but farther still to the right lies, very far off, to the right.
        {"a line to a far end infinitely high", [](DrawArea& d) { d.line(107.2, 0, 1e300, -INFINITY, 0x431FAE, 2); }},
        {"a polygon with a corner far off at a level",
         [](DrawArea& d) {
             const double x[] = {150, 150, -1e300}, y[] = {30, 90, 90};
             d.polygon(DoubleArray{3, x}, DoubleArray{3, y}, kRed, 0x3060C0);
         }},
        {"a polygon with an infinite corner",
         [](DrawArea& d) {
             const double x[] = {150, 150, -INFINITY, 40}, y[] = {30, 90, 70, 20};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, kRed, 0x3060C0);
         }},
        {"a polygon with a side between far corners",
         [](DrawArea& d) {
             const double x[] = {140, 140, -1e300}, y[] = {20, 1e300, -1e300};
             d.polygon(DoubleArray{3, x}, DoubleArray{3, y}, kRed, 0x3060C0);
         }},
        {"a line between far corners through a corner",
         [](DrawArea& d) { d.lineTo(INFINITY, -1e300, -1e300, INFINITY, 0x3465F6, 2); }},
        {"a thick polyline just above the canvas",
         [](DrawArea& d) {
             d.lineTo(20, -1, 100, -1.2, kBlue, 3);
             d.lineTo(100, -1.2, 180, -1, kBlue, 3);
         }},
        {"a polygon far off",
         [](DrawArea& d) {
             const double x[] = {20, 1e9, 1e9, 20}, y[] = {30, -1e8, 1e8, 90};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, 0x000000, 0x80C0FF);
         }},
        // Without anti-aliasing, a corner past the reach of scan conversion is held there coordinate by coordinate.
        {"a crisp polygon with corners farther off than the fill reaches",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             const double x[] = {100, 4.7e297, 1.2e296, 150, 40, -3.3e294}, y[] = {5, -7.6e282, -2e281, 80, 90, 5e279};
             d.polygon(DoubleArray{6, x}, DoubleArray{6, y}, kTransparent, 0x29B95E);
         }},
        {"a crisp bordered polygon with corners just past the reach of the fill",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             const double x[] = {100, 3e9, 2e9, 150}, y[] = {5, -1e9, -5e8, 80};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, kBlue, 0x29B95E);
         }},
        {"a polygon out to opposite infinite corners and back",
         [](DrawArea& d) {
             const double x[] = {100, INFINITY, 100, 100, -INFINITY, 100}, y[] = {60, -INFINITY, 60, 60, INFINITY, 60};
             d.polygon(DoubleArray{6, x}, DoubleArray{6, y}, kRed, 0xFF8080);
         }},
        // Long dashed lines and infinite corners.
        {"a polygon with an edge between opposite infinite corners",
         [](DrawArea& d) {
             const double x[] = {100, INFINITY, -INFINITY}, y[] = {60, -INFINITY, INFINITY};
             d.polygon(DoubleArray{3, x}, DoubleArray{3, y}, kRed, 0xFF8080);
         }},
        {"a circle much larger than the canvas", [](DrawArea& d) { d.circle(100, 5050, 5000, 5000, kBlue, 0x80FF80); }},
        {"a polyline through points far off",
         [](DrawArea& d) {
             const double y[] = {30, 80, 1e9, 50, -1e9, 90, 40, 1e7, 60};
             for (int i = 0; i + 1 < 9; ++i) d.lineTo(20 + 20 * i, y[i], 40 + 20 * i, y[i + 1], kBlue, 2);
         }},
        // Colours made from awkward places and sizes.
        {"a gradient from far off",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, 0, d.linearGradientColor(INT_MAX, 72, 130, 184, kRed, kBlue)); }},
        {"a repeating gradient from one far corner to another",
         [](DrawArea& d) {
             d.rect(20, 15, 180, 110, 0, d.linearGradientColor(INT_MIN, 0, 0, INT_MAX, kRed, kBlue, true));
         }},
        {"a gradient that repeats from far off",
         [](DrawArea& d) {
             d.rect(20, 15, 180, 110, 0, d.linearGradientColor(-700, 15, -680, 21, kRed, kBlue, true));
         }},
        {"a gradient that repeats as it was made to",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, 0, d.gradientColor(85, 100, 82, 76, kRed, kBlue)); }},
        {"a box with a dashed border",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, d.dashLineColor(0x000000, 0x2020), kTransparent); }},
        {"a dashed fill cut by the clip",
         [](DrawArea& d) {
             d.setClipRect(34, 0, 176, 119);
             d.rect(20, 15, 180, 110, 0, d.dashLineColor(kBlue, kDashLine));
         }},
        {"a lit box of a gradient reaching far down",
         [](DrawArea& d) {
             d.rect(-4, 3, 186, 1'000'000'000, 0x8F4D98, d.gradientColor(0, 0, 30, 100, kRed, kBlue), 100'000);
         }},
        {"a repeating radial gradient",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, 0, d.radialGradientColor(-50, -2, 25, 25, kRed, kBlue, true)); }},
        {"a radial gradient about a far centre",
         [](DrawArea& d) { d.circle(100, 60, 50, 50, 0, d.radialGradientColor(INT_MAX, 50, 60, 60, kRed, kBlue)); }},
        {"a radial gradient wider than viewers reach",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, 0, d.radialGradientColor(100, 60, INT_MAX, 40, kRed, kBlue)); }},
        {"a radial gradient of a million pixels, repeating",
         [](DrawArea& d) {
             d.rect(20, 15, 180, 110, 0, d.radialGradientColor(-999'900, 60, 1'000'000, 0, kRed, kBlue, true));
         }},
        // Lines along the first or last row or column, within half a pixel of its centres.
        {"a line along the last row", [](DrawArea& d) { d.line(6, 119, 190, 119.4, 0x000000, 1); }},
        {"a thick line just left of the canvas", [](DrawArea& d) { d.line(-1.4, 119, 0, 10, 0x44C7B7, 3); }},
        {"a line just below the canvas", [](DrawArea& d) { d.line(6, 120.3, 190, 119.7, 0x000000, 2); }},
        {"a polyline along the first column",
         [](DrawArea& d) {
             d.lineTo(0.3, 10, -0.4, 60, kBlue, 1);
             d.lineTo(-0.4, 60, 0, 110, kBlue, 1);
         }},
        // Shaded triangles
        {"a shaded triangle with a corner at infinity",
         [](DrawArea& d) { d.gouraudShading(20, 20, 1, INFINITY, 60, 1, 60, 100, 0.5, kBlue); }},
        {"a shaded triangle whose brightness is not a number at a corner",
         [](DrawArea& d) { d.gouraudShading(20, 10, 0.5, 180, 30, NAN, 60, 110, 1.5, kBlue); }},
        {"a shaded triangle whose brightness is not a number at its first corner",
         [](DrawArea& d) { d.gouraudShading(20, 10, NAN, 180, 30, 1.5, 60, 110, 0.5, kBlue); }},
        {"a shaded triangle infinitely bright at a corner",
         [](DrawArea& d) { d.gouraudShading(20, 10, 1, 180, 30, INFINITY, 60, 110, 0.5, kBlue); }},
        {"a shaded triangle as bright as a double goes at a corner",
         [](DrawArea& d) { d.gouraudShading(20, 10, 1e298, 180, 30, 1, 60, 110, 0.5, kBlue); }},
        {"a shaded triangle from darker than black to brighter than white",
         [](DrawArea& d) { d.gouraudShading(20, 10, -1e298, 180, 30, 1, 60, 110, 1e298, kBlue); }},
        {"a translucent shaded triangle darker than black throughout",
         [](DrawArea& d) { d.gouraudShading(20, 10, -1e298, 180, 30, -0.2, 60, 110, 0, 0x60AC5C73); }},
        // Gradients as long as the picture rounds them.
        {"a radial gradient too wide to leave its centre's colour",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, 0, d.radialGradientColor(100, 60, 3'000'000, 0, kRed, kBlue)); }},
        {"a gradient too long to leave its first colour",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, 0, d.linearGradientColor(-3'000'000, 0, 0, 0, kRed, kBlue)); }},
        {"a radial gradient far wider than high",
         [](DrawArea& d) { d.rect(20, 15, 180, 110, 0, d.radialGradientColor(100, 60, 10'000, 40, kRed, kBlue)); }},
        {"a repeating gradient a million pixels long",
         [](DrawArea& d) {
             d.rect(20, 15, 180, 110, 0, d.linearGradientColor(-2'000'000, 60, -1'000'000, 60, kRed, kBlue, true));
         }},
        // Dashes that start again at each run of pixels the picture paints.
        {"a slanted polygon with a dashed fill and border",
         [](DrawArea& d) {
             const double x[] = {20, 180, 150.5, 30}, y[] = {20, 30, 100, 90.5};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, d.dashLineColor(0, kDashLine), d.dashLineColor(kBlue, 0));
         }},
        {"a circle with a dashed fill and border over a box",
         [](DrawArea& d) {
             d.rect(60, 30, 140, 90, kRed, 0xFFE080);
             d.circle(100, 60, 70, 45, d.dashLineColor(kRed, 0x0305), d.dashLineColor(0x600000FF, kDashLine));
         }},
        {"a dashed ring sector cut by the clip",
         [](DrawArea& d) {
             d.setClipRect(40, 10, 170, 100);
             d.ringSector(100, 60, 80, 55, 30, 20, 20, 250, d.dashLineColor(0, 0x0202), d.dashLineColor(kRed, 0));
         }},
        {"text in a dashed colour",
         [](DrawArea& d) {
             d.text("Dashed", "arial.ttf", 0, 36, 0, 15, false, 100, 60, d.dashLineColor(kBlue, kDashLine), kCenter);
         }},
        {"bold text in a metal of a dashed colour",
         [](DrawArea& d) {
             const int metal = Chart::metalColor(d.dashLineColor(0x63FEF9, kDashLine), 45);
             d.text("Dashed", "arialbd.ttf", 0, 36, 0, 0, false, 100, 60, metal, kCenter);
         }},
        // Sheared faces and merged children.
        {"a slanted surface with a dashed face and edge",
         [](DrawArea& d) {
             d.surface(20, 100, 120, 80, 50, 60, d.dashLineColor(kRed, 0x0303), d.dashLineColor(kBlue, 0));
         }},
        {"a child whose drawing reaches past its box",
         [](DrawArea& d) {
             Owned<DrawArea> child(DrawArea::create());
             child->enableVectorOutput();
             child->setSize(60, 40, 0xFFFFFF);
             child->rect(-100, 10, 150, 200, kRed, 0x8080FF);
             child->text("Beyond", "arial.ttf", 0, 20, 0, 0, false, 45, 5, kBlue, kTopLeft);
             d.merge(child.get(), 70, 40, kTopLeft, 0);
         }},
        // Shaded triangles in a dashed colour, whose stripes follow their left edges.
        {"a shaded triangle in a dashed colour",
         [](DrawArea& d) {
             d.gouraudShading(20, 10, 0.4, 190, 30, 1, 50, 115, 0.8, d.dashLineColor(kRed, 0x0303));
             d.commitAllSuperPixels();
         }},
        {"shaded triangles that meet, in a dashed colour and a clip",
         [](DrawArea& d) {
             d.setClipRect(30, 20, 170, 100);
             const int dashed = d.dashLineColor(0x80008000, 0x05020101);
             d.gouraudShading(10, 10, 0.5, 190, 10, 1, 10, 110, 0.8, dashed);
             d.gouraudShading(190, 10, 1, 190, 110, 0.6, 10, 110, 0.8, dashed);
             d.commitAllSuperPixels();
         }},
        // Polylines that run back over themselves, where the picture paints each pass over the ones before.
        {"a thick line up a column and back down",
         [](DrawArea& d) {
             d.lineTo(100, 115, 100.0001, 5, kRed, 2);
             d.lineTo(100.0001, 5, 100, 115, kRed, 2);
         }},
        {"a crisp thick line along a row and back",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             d.lineTo(5, 60, 195, 60, kBlue, 2);
             d.lineTo(195, 60, 5, 60, kBlue, 2);
         }},
        {"a line to an infinite corner and back, twice",
         [](DrawArea& d) {
             for (int pass = 0; pass < 2; ++pass) {
                 d.lineTo(150, 10, -INFINITY, INFINITY, kRed, 1);
                 d.lineTo(-INFINITY, INFINITY, 150, 10, kRed, 1);
             }
         }},
        {"the outline of a polygon without area, to an infinite corner and back twice",
         [](DrawArea& d) {
             const double x[] = {150, -INFINITY, 150, -INFINITY}, y[] = {10, INFINITY, 10, INFINITY};
             d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, 0x7F1919, 0xFF3333);
         }},
        {"a translucent line between rows, three times over",
         [](DrawArea& d) {
             d.lineTo(10, 60.5, 190, 60.5, 0x60000000, 1);
             d.lineTo(190, 60.5, 10, 60.5, 0x60000000, 1);
             d.lineTo(10, 60.5, 190, 60.5, 0x60000000, 1);
         }},
        // Passes over one stretch show as heavy as the picture paints them, however many there are.
        {"a thick line back and forth over one stretch many times",
         [](DrawArea& d) {
             for (int pass = 0; pass < 400; ++pass) {
                 d.lineTo(36, 26, 125, 111, 0x4B3C7A, 3);
                 d.lineTo(125, 111, 36, 26, 0x4B3C7A, 3);
             }
         }},
        {"a faint crisp line back and forth over one stretch many times",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             for (int pass = 0; pass < 100; ++pass) {
                 d.lineTo(20, 30, 170, 95, 0xC04B3C7A, 2);
                 d.lineTo(170, 95, 20, 30, 0xC04B3C7A, 2);
             }
         }},
        {"thick slanted lines up and back down, side by side",
         [](DrawArea& d) {
             for (double x = -100; x < 200; x += 7.07) {
                 d.lineTo(x, 5, x + 110, 115, 0x4B3C7A, 4);
                 d.lineTo(x + 110, 115, x, 5, 0x4B3C7A, 4);
             }
         }},
        // Each pass of a line of odd width paints its soft edges again, and a line through the pixel centres has none.
        {"lines through the pixel centres of every other row, each there and back",
         [](DrawArea& d) {
             for (int y = 10; y < 110; y += 2) {
                 d.lineTo(10, y, 190, y, 0x3050A0, 1);
                 d.lineTo(190, y, 10, y, 0x3050A0, 1);
             }
         }},
        {"flat outlines of polygons through the pixel centres of every other row",
         [](DrawArea& d) {
             for (int row = 10; row < 110; row += 2) {
                 const double x[] = {20, 180, 100}, y[] = {1.0 * row, 1.0 * row, 1.0 * row};
                 d.polygon(DoubleArray{3, x}, DoubleArray{3, y}, 0x3050A0, 0xFF3333);
             }
         }},
        {"a translucent line beside the pixel centres of a row, back and forth hundreds of times",
         [](DrawArea& d) {
             for (int pass = 0; pass < 160; ++pass) {
                 d.lineTo(10, 60.03, 190, 60.03, 0x90C03010, 1);
                 d.lineTo(190, 60.03, 10, 60.03, 0x90C03010, 1);
             }
         }},
        {"short thick lines along a row, back and forth over passes that don't quite meet",
         [](DrawArea& d) {
             for (int x = 10; x < 190; x += 9) {
                 const auto y = [](int pass) { return 60.2 + 0.1 * (pass % 3 - 1); };
                 for (int pass = 0; pass < 300; ++pass)
                     d.lineTo(x + (pass % 2) * 5, y(pass), x + 5 - (pass % 2) * 5, y(pass + 1), 0x4B3C7A, 3);
             }
         }},
        {"a translucent thick line at a slant, back and forth",
         [](DrawArea& d) {
             for (int pass = 0; pass < 40; ++pass) {
                 d.lineTo(20, 20, 180, 95, 0x70307050, 3);
                 d.lineTo(180, 95, 20, 20, 0x70307050, 3);
             }
         }},
        // Shades and colours that reach far off the canvas.
        {"a shaded triangle whose only bright corner lies far off",
         [](DrawArea& d) { d.gouraudShading(1e300, 82, 2, 192, 6, 0, 32, 124, 0, 0x083AD3); }},
        {"a line from far to the right and infinitely far up",
         [](DrawArea& d) { d.line(1e300, -INFINITY, 20, 0, kBlue, 2); }},
        {"a translucent shaded triangle beyond what the document reaches",
         [](DrawArea& d) { d.gouraudShading(1100, 10, 0.5, 1200, 10, 1, 1150, 100, 1.5, 0x60FF0000); }},
        {"rings that repeat, stretched into bands",
         [](DrawArea& d) {
             d.rect(0, 0, 199, 119, 0x000000, d.radialGradientColor(152, 6, 50, 1000000, kRed, kBlue, true));
         }},
        {"bands that repeat where the picture rounds their radius",
         [](DrawArea& d) {
             d.rect(0, 0, 199, 119, 0x000000, d.radialGradientColor(145, 6, 79, 1000000, kRed, kBlue, true));
         }},
        {"thick lines across a gradient that repeats every few pixels",
         [](DrawArea& d) {
             const int stripes = d.linearGradientColor(0, 0, 9, 0, kRed, kBlue, true);
             for (int x = 10; x < 190; x += 13) d.line(x, 5, x + 3, 115, stripes, 4);
         }},
        {"a sheared face in rings too wide to place",
         [](DrawArea& d) {
             d.surface(40, 115, 40, 5, 100, -60, 0x000000,
                       d.radialGradientColor(100, 60, INT_MAX, 20, kRed, kBlue, true));
         }},
        // The smoothed edges of a triangle in a dashed colour show once they are committed.
        {"slivers of shaded triangles in a dashed colour",
         [](DrawArea& d) {
             const int dashed = d.dashLineColor(kBlue, 0x0302);
             for (int i = 0; i < 10; ++i) {
                 const double y = 5.3 + 11 * i;
                 d.gouraudShading(10.2, y, 1, 190.6, y + 3.4, 0.6, 12.7, y + 2.1, 0.8, dashed);
             }
             d.commitAllSuperPixels();
         }},
        // A viewer smooths each face's edges by itself, so a veil that lights or darkens a face's colour would show
        // its edges as lines across the side of a lit cone.
        {"the lit side of a cone in narrow faces",
         [](DrawArea& d) {
             constexpr int kFaces = 60;
             const auto xAt = [](int k, double radius) {
                 return 100 - radius * std::cos(std::numbers::pi * k / kFaces);
             };
             const auto lightAt = [](int k) { return 0.1 + 0.8 * std::sin(std::numbers::pi * k / kFaces); };
             for (int k = 0; k < kFaces; ++k) {
                 const double left = lightAt(k), right = lightAt(k + 1);
                 d.gouraudShading(xAt(k, 40), 15, left, xAt(k + 1, 40), 15, right, xAt(k + 1, 90), 115, right,
                                  0x20A020);
                 d.gouraudShading(xAt(k, 40), 15, left, xAt(k + 1, 90), 115, right, xAt(k, 90), 115, left, 0x20A020);
             }
         }},
        // Each face closes the seam to the one before by a share of its own width, not by a fixed overhang that
        // would paint every sliver of a cone narrower than a pixel as wide as the whole cone.
        {"the faces of a cone narrower than a pixel",
         [](DrawArea& d) {
             constexpr int kFaces = 60;
             const auto xAt = [](int k) { return 100.4 - 0.2 * std::cos(std::numbers::pi * k / kFaces); };
             for (int k = 0; k < kFaces; ++k) {
                 const double light = 0.2 + std::sin(std::numbers::pi * (k + 0.5) / kFaces);
                 d.gouraudShading(xAt(k), 5, light, xAt(k + 1), 5, light, xAt(k + 1), 115, light, 0xD02020);
                 d.gouraudShading(xAt(k), 5, light, xAt(k + 1), 115, light, xAt(k), 115, light, 0xD02020);
             }
         }},
        // A veil fades its hue and its opacity apart, so from dark to light it passes through clear, not grey.
        {"a lighting of a gradient from dark to light",
         [](DrawArea& d) {
             static const int stops[] = {0, 200, 256, 1536};
             const int gradient = d.linearGradientColor(0, 0, 200, 0, 0xE040F0, 0x4080E0, false);
             d.rect(10, 10, 190, 110, kTransparent,
                    d.linearLightingColor(kel::view(stops), {}, gradient, 10, 0, 190, 0));
         }},
        // A face that barely rises places its ramp's origin far off, and one viewer refuses a document that takes the
        // canvas as far across the ramp.
        {"a lit face that barely rises",
         [](DrawArea& d) {
             d.gouraudShading(55.97419, 28.34883, 0.88768777174, 55.49995, 29.37256, 0.88768777327, 14.12883, 10.20744,
                              0.88768777327, 0xE06060);
         }},
        {"a shaded triangle far beyond the canvas",
         [](DrawArea& d) { d.gouraudShading(5000, 10, 0.2, 5100, 10, 1, 5050, 80, 0.6, kRed); }},
        // Thick lines are cut square to the axis that the picture walks, and as thick as their width along the other.
        {"a thick line at a slant", [](DrawArea& d) { d.line(20.3, 30.6, 170.2, 95.1, kBlue, 12); }},
        {"a thick line without anti-aliasing",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             d.line(15.4, 100.6, 185.2, 30.3, kBlue, 10);
         }},
        // Slanting lines and outlines one pixel wide take one pixel a row or column, and leave gaps between lines that
        // lie closer than a pixel.
        {"crisp slanting lines side by side, closer than a pixel",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             for (int i = 0; i < 60; ++i)
                 d.line(60.3 + 0.64 * i, 115.4 - 0.5 * i, 20.8 + 0.64 * i, 5.2 - 0.5 * i, 0, 1);
             for (int i = 0; i < 40; ++i) d.line(110 + 0.7 * i, 100, 190 + 0.7 * i, 60.5, 0x50B4134, 1);
         }},
        {"crisp slanting polylines side by side, closer than a pixel",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             for (int i = 0; i < 60; ++i) {
                 const double x = 20.8 + 0.64 * i, y = 5.2 - 0.5 * i;
                 d.initLineTo();
                 d.lineTo(x + 39.5, y + 110.2, x + 20, y + 50, 0, 1), d.lineTo(x + 20, y + 50, x, y, 0, 1);
             }
         }},
        {"crisp outlined diamonds and triangles",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             for (int k = 0; k < 12; ++k) {
                 const double cx = 14 + 15.3 * k, cy = 30.4, r = 4 + 0.6 * k;
                 const double x[] = {cx, cx + r, cx, cx - r}, y[] = {cy - r, cy, cy + r, cy};
                 d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, 0x000000, 0x6070FF);
                 const double tx[] = {cx - r, cx + r, cx + 0.3}, ty[] = {80.6 + r, 80.6 + r, 80.6 - r};
                 d.polygon(DoubleArray{3, tx}, DoubleArray{3, ty}, k % 2 ? 0x80C00000 : 0x000000, kTransparent);
             }
         }},
        // An outline in a gradient of opaque colours hides the fill under it, as a plain opaque one does.
        {"crisp diamonds outlined in a gradient over their fill",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             const int edge = d.linearGradientColor(0, 0, 200, 120, 0x000000, 0x2040A0);
             for (int row = 0; row < 5; ++row) {
                 for (int k = 0; k < 12; ++k) {
                     const double cx = 10 + 15.3 * k + 3 * (row % 2), cy = 12.4 + 23 * row, r = 4 + 0.5 * k;
                     const double x[] = {cx, cx + r, cx, cx - r}, y[] = {cy - r, cy, cy + r, cy};
                     d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, edge, 0xF0E060);
                 }
             }
         }},
        // Where the sides cross or run side by side they share pixels, which the picture paints once.
        {"crisp outlined symbols whose sides cross",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             static constexpr double kX[] = {12.3, 4.8, 0, 7.5, 12.3, 10.8, 5};
             static constexpr double kY[] = {12.4, 13.2, 10.8, 0, 5.4, 12.5, 11};
             for (int row = 0; row < 6; ++row) {
                 for (int k = 0; k < 12; ++k) {
                     double x[7], y[7];
                     for (int i = 0; i < 7; ++i) {
                         x[i] = 8.7 + 15.1 * k + (1 + row % 2) * kX[i];
                         y[i] = 5.3 + 19.2 * row + (1 + row % 2) * kY[i] * 0.7;
                     }
                     d.polygon(DoubleArray{7, x}, DoubleArray{7, y}, 0x000000, 0x6666FF);
                 }
             }
         }},
        // Without anti-aliasing, lit faces take the pixels the middles of whose right sides they cover.
        {"lit faces of a cone without anti-aliasing", drawCrispCone},
        {"lit faces without anti-aliasing reaching far past the canvas",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             d.gouraudShading(20.3, 10.6, 0.5, 1e300, 60.2, 1.2, 30.1, 110.7, 0.9, 0x3070C0);
             d.gouraudShading(180.3, 10.6, 0.5, 150, 1e12, 1.2, -1e9, 110.7, 0.9, 0xE02C2C);
         }},
        {"a lit face without anti-aliasing whose far corners leave an edge nearly level",
         [](DrawArea& d) {
             d.setAntiAlias(false);
             d.gouraudShading(-56530816464.914803, 65.71771368443009, 1, 3391969037718.3433, -124.94079757189022, 1,
                              23.583747197130599, -48.579325994961152, 1, 0x85C7F05F);
         }},
        {"a thick dashed line at a slant",
         [](DrawArea& d) { d.line(20.3, 30.6, 170.2, 95.1, d.dashLineColor(kBlue, kDashLine), 12); }},
        {"a thick dashed line from off the canvas",
         [](DrawArea& d) { d.line(-40.2, 130.5, 150.4, 20.8, d.dashLineColor(kBlue, kDashLine), 10); }},
        {"a thick dashed line along a diagonal from far off",
         [](DrawArea& d) { d.line(-12.78, 37.7, 1e300, 1e300, d.dashLineColor(kRed, kDashLine), 8); }},
        {"a thick line beside the canvas from infinity",
         [](DrawArea& d) { d.line(INFINITY, -1e300, -3.04, 145.07, 0x609D0E78, 9); }},
        {"a translucent thick polyline across itself",
         [](DrawArea& d) {
             d.initLineTo();
             d.lineTo(20, 20, 180, 100, 0x60008000, 10);
             d.lineTo(180, 100, 180, 20, 0x60008000, 10);
             d.lineTo(180, 20, 20, 100, 0x60008000, 10);
         }},
        // From a corner at 1e300 a line is as steep as it is flat until the walk takes it from where it comes near.
        {"thick lines from a far corner along a diagonal",
         [](DrawArea& d) {
             d.line(1e300, 1e300, 131.31795670728206, 123.02623136044215, kBlue, 36);
             d.initLineTo();
             d.lineTo(1e300, 1e300, 31.31795670728206, 73.02623136044215, kRed, 36);
         }},
        // A face from a far corner looks at its gradient through a shear that moves the gradient far off.
        {"a linear gradient sheared along a face from a far corner",
         [](DrawArea& d) {
             d.surface(-1e300, -1e300, 130, 60, 20, 20, kRed, d.linearGradientColor(20, 20, 60, 100, kRed, kBlue));
         }},
        {"a radial gradient sheared along a face from a far corner",
         [](DrawArea& d) {
             d.surface(-1e300, -1e300, 130, 60, 20, 20, kRed, d.radialGradientColor(100, 60, 27, 30, kRed, kBlue));
         }},
        // The rings' edges fall a hair from columns 2 and 30, each on the side that the picture's positions put it.
        {"a repeating radial gradient stretched far along one axis",
         [](DrawArea& d) { d.rect(0, 0, 60, 70, 0, d.radialGradientColor(16, 44, 14, 1'000'000, kRed, kBlue, true)); }},
        // Faces narrower than a pixel, each reaching over the edge it shares with the one before: in a brush, its
        // brush would hide the lighting of that face, and lightings smoothed side by side would leave seams.
        {"a fan of narrow lit faces in a gradient",
         [](DrawArea& d) {
             constexpr int kFaces = 150;
             const int color = d.linearGradientColor(0, 120, 0, 0, 0x404040, 0xE0E0E0);
             const auto light = [](int i) { return 1.4 + 0.9 * std::sin(i * 0.08); };
             for (int i = 0; i < kFaces; ++i) {
                 const double x = 10 + 180.0 * i / kFaces, next = 10 + 180.0 * (i + 1) / kFaces;
                 d.gouraudShading(100, 5, 1.2, x, 115, light(i), next, 115, light(i + 1), color);
             }
         }},
        // Faces are compared for overlaps over the whole of a canvas that has grown since the first of them.
        {"lit faces in a gradient overlapping where the canvas has grown",
         [](DrawArea& d) { drawOverlapsAfterGrowing(d, d.linearGradientColor(0, 120, 0, 0, 0x404040, 0xE0E0E0)); }},
        {"translucent faces overlapping where the canvas has grown",
         [](DrawArea& d) { drawOverlapsAfterGrowing(d, 0x803070C0); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 120);
        c.draw(*canvas);
        canvas->commitAllSuperPixels();
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_TRUE(holdsOnlyPlaceableNumbers(test::bytesOf(svg))) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

// Some viewers smooth every edge, whatever rendering the document asks for. Faces of whole pixels then still meet
// edge to edge, where faces with edges between pixel centres would leave pale seams.
TEST(SvgAwkward, KeepsCrispLitFacesSeamlessWhereViewersSmoothEveryEdge) {
    const auto canvas = vectorCanvas(200, 120);
    drawCrispCone(*canvas);
    std::string svg = test::bytesOf(canvas->outSVG());
    for (std::size_t at; (at = svg.find(" shape-rendering='crispEdges'")) != std::string::npos;)
        svg.erase(at, std::string_view(" shape-rendering='crispEdges'").size());
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

// One viewer paints nothing of a steep shade where the canvas's far corner lies too far along or across it.
TEST(SvgAwkward, ShadesTheSteepNarrowFacesOfATallTube) {
    const auto canvas = vectorCanvas(342, 900);
    constexpr int kFaces = 60;
    const auto xAt = [](int k) { return 171 - 20.6 * std::cos(std::numbers::pi * k / kFaces); };
    // A sharp highlight down the middle, as a shiny tube has.
    const auto lightAt = [](int k) { return 0.3 + 1.5 * std::pow(std::sin(std::numbers::pi * k / kFaces), 40); };
    for (int k = 0; k < kFaces; ++k) {
        const double left = lightAt(k), right = lightAt(k + 1);
        canvas->gouraudShading(xAt(k), 416, left, xAt(k + 1), 416, right, xAt(k + 1), 890, right, 0x20A020);
        canvas->gouraudShading(xAt(k), 416, left, xAt(k + 1), 890, right, xAt(k), 890, left, 0x20A020);
    }
    canvas->commitAllSuperPixels();
    EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart);
}

// Strips of lit faces as solids are drawn of them: of any width down to a fraction of a pixel, at any turn, lit from
// nearly level to a sharp highlight, in an opaque plain colour. Brushes and translucent colours are veiled, as
// MirrorTheBrushes holds.
TEST(SvgAwkward, LightsStripsOfFacesOfAnyWidthAndTurnAsThePictureDoes) {
    for (unsigned seed = 41; seed <= 56; ++seed) {
        std::mt19937 random(seed);
        const auto u = [&](double from, double to) { return std::uniform_real_distribution(from, to)(random); };
        const auto canvas = vectorCanvas(static_cast<int>(u(100, 600)), static_cast<int>(u(100, 900)));
        const int faces = static_cast<int>(u(4, 124));
        const double radius = std::pow(10, u(-1, 2)), turn = u(0, 2 * std::numbers::pi);
        const double length = u(20, canvas->getHeight());
        const double dark = u(0, 1.2), rise = u(0, 2.5), sharpness = std::pow(2, u(0, 6));
        const int color = static_cast<int>(u(0, 0xFFFFFF));
        const PointF middle = {canvas->getWidth() / 2.0, canvas->getHeight() / 2.0};
        const auto at = [&](int k, double along) {
            const PointF p = {-radius * std::cos(std::numbers::pi * k / faces), (along - 0.5) * length};
            return middle +
                   PointF{p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)};
        };
        const auto lightAt = [&](int k) {
            return dark + rise * std::pow(std::sin(std::numbers::pi * k / faces), sharpness);
        };
        for (int k = 0; k < faces; ++k) {
            const PointF a = at(k, 0), b = at(k + 1, 0), c = at(k + 1, 1), d = at(k, 1);
            canvas->gouraudShading(a.x, a.y, lightAt(k), b.x, b.y, lightAt(k + 1), c.x, c.y, lightAt(k + 1), color);
            canvas->gouraudShading(a.x, a.y, lightAt(k), c.x, c.y, lightAt(k + 1), d.x, d.y, lightAt(k), color);
        }
        canvas->commitAllSuperPixels();
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart) << seed;
    }
}

TEST(SvgAwkward, PaintsGradientsMadeBeforeTheCanvasWasSized) {
    const std::function<int(DrawArea&)> colors[] = {
        [](DrawArea& d) { return d.linearGradientColor(0, 20, 0, 100, kRed, kBlue); },
        [](DrawArea& d) { return d.radialGradientColor(100, 60, 70, 40, kRed, kBlue, true); },
        [](DrawArea& d) { return d.gradientColor(20, 0, 60, 10, kRed, kBlue); },
    };
    for (std::size_t i = 0; i < std::size(colors); ++i) {
        Owned<DrawArea> canvas(DrawArea::create());
        canvas->enableVectorOutput();
        const int color = colors[i](*canvas);
        canvas->setSize(200, 120, 0xFFFFFF);
        canvas->rect(10, 10, 190, 110, 0, color);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart) << "colour " << i;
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

TEST(SvgAwkward, PutsMarksThroughLettersWhereThePictureCentresThem) {
    struct Case {
        std::string drawn, written;  // The text, and what of it the document holds as text.
    };
    const Case cases[] = {
        // Strokes and slashes through letters, as text pasted from chat programs strikes words out, and an accent
        // over one: none has a composed form, and a font that can't place one of them over a given letter leaves it
        // beside.
        {"s\u0336t\u0336r\u0336i\u0336k\u0336e\u0336 a\u0338b\u0338 c\u0335d\u0335\u0301x",
         "s\u0336t\u0336r\u0336i\u0336k\u0336e\u0336 a\u0338b\u0338 c\u0335d\u0335\u0301x"},
        // Struck and accented letters that the font lacks, whose boxes are shapes, so their marks follow no letter of
        // the text.
        {"\u65E5\u0336\u672C\u0338\u0301 x", "\u0336\u0338\u0301 x"},
        // Accents in a colour of their own over an accented letter, raised over its accent, and a letter after them.
        {"xo\u0301<*color=C00000*>\u0301\u0308 y", "x\u00F3\u0301\u0308 y"},
    };
    for (const Case& c : cases)
        for (const char* font : {"arial.ttf", "timesbi.ttf"}) {
            SCOPED_TRACE(testing::Message() << font << " " << c.drawn);
            const auto canvas = vectorCanvas(260, 40);
            canvas->text(c.drawn.c_str(), font, 0, 16, 0, 0, false, 10, 8, 0x000000, kTopLeft);
            const std::string svg = test::bytesOf(canvas->outSVG());
            EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
            // A mark may be carried by a space of its own; every other character is kept, in order.
            EXPECT_EQ(textsLessMarkCarriersOf(svg), std::vector{c.written});
        }
    // At a size of one pixel a space has no advance but a pixel of width, as a mark would.
    const auto canvas = vectorCanvas(40, 20);
    canvas->text(" Best", "arial.ttf", 0, 0.75, 0, 0, false, 10, 8, 0x000000, kTopLeft);
    EXPECT_EQ(textsOf(canvas->outSVG()), std::vector<std::string>{" Best"});
}

TEST(SvgAwkward, TurnsTextOntoThePixelsOfThePicture) {
    for (const double angle : {90, 180, 270, 30}) {
        const auto canvas = vectorCanvas(200, 200);
        canvas->text("Turned text", "arial.ttf", 0, 14, 0, angle, false, 100, 100, 0x000000, kCenter);
        const std::string svg = test::bytesOf(canvas->outSVG());
        EXPECT_LE(test::likenessOf(*canvas, svg).meanDifference, 1.0) << angle;
        // Firefox, which the tests can't run, snaps glyphs turned these ways a pixel off unless asked not to.
        const bool exact = svg.find("text-rendering='geometricPrecision'") != std::string::npos;
        EXPECT_EQ(exact, angle == 180 || angle == 270) << angle;
    }
}

int bandedTile(DrawArea& canvas) {
    static constexpr int kTile[] = {0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF};
    return canvas.patternColor(kTile, 1, 4, 0, 0);
}

TEST(SvgAwkward, LaysABrushOverStretchedTextWhereThePictureLaysIt) {
    struct Case {
        const char* name;
        int height, width;  // Of the font.
        std::function<int(DrawArea&)> brush;
    };
    const std::vector<Case> cases = {
        {"a linear gradient down the letters", 120, 40,
         [](DrawArea& c) { return c.linearGradientColor(0, 20, 0, 180, 0xFF0000, 0x0000FF); }},
        {"a repeating linear gradient, fading", 120, 40,
         [](DrawArea& c) { return c.linearGradientColor(0, 20, 0, 60, 0x20C020, 0xFF20C020, true); }},
        {"a radial gradient", 120, 40,
         [](DrawArea& c) { return c.radialGradientColor(90, 100, 60, 70, 0xFFFF00, 0x800080); }},
        // Undone, this stretch would leave the tile a hair under a pixel high, which librsvg drops.
        {"a tile one row high, which stretching leaves as it is", 36, 30,
         [](DrawArea& c) {
             static constexpr int kTile[] = {0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF};
             return c.patternColor(kTile, 4, 1, 0, 0);
         }},
        // Bands one and three rows high, which a stretch or a squeeze would widen or merge.
        {"a tile whose rows differ, over stretched letters", 36, 30, bandedTile},
        {"a tile whose rows differ, over squeezed letters", 28, 96, bandedTile},
    };
    for (const Case& c : cases) {
        const auto canvas = vectorCanvas(200, 200);
        // Full blocks, which show the brush over their whole height.
        canvas->text("\u2588\u2588", "arialbd.ttf", 0, c.height, c.width, 0, false, 20, 10, c.brush(*canvas), kTopLeft);
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
        // Some viewers draw no letters through a gradient that takes its stops from another.
        static const std::regex borrowedStops("<(linear|radial)Gradient[^>]*(xlink:href[^>]*>|/>)");
        EXPECT_FALSE(std::regex_search(test::bytesOf(svg), borrowedStops)) << c.name;
    }
}

TEST(SvgAwkward, GivesStretchedLabelsThatShareABrushOneGradient) {
    const auto canvas = vectorCanvas(400, 300);
    static constexpr int kStops[] = {0, 0xFF0000, 128, 0x00A000, 255, 0x0000FF};
    const int brush = canvas->linearGradientColor(0, 0, 400, 300, {6, kStops});
    for (int i = 0; i < 40; ++i) canvas->text("12.5", "arial.ttf", 0, 12, 8, 0, false, i * 9, i * 7, brush, kTopLeft);
    const MemBlock svg = canvas->outSVG();
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
    // The original and one copy that lays it under the labels' stretch, rather than a copy of every stop a label.
    const std::string text = test::bytesOf(svg);
    static const std::regex gradient("<linearGradient");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), gradient), std::sregex_iterator()), 2);
}

// Written as their pixels, sides that each cross most of the canvas would take a block of pixels a row.
TEST(SvgAwkward, KeepsACrispOutlineOfManyLongSlantingSidesShort) {
    const auto canvas = vectorCanvas(400, 300);
    canvas->setAntiAlias(false);
    std::vector<double> x, y;
    for (int i = 0; i < 20'000; ++i) {
        x.push_back(i % 3 == 0 ? 5.3 : i % 3 == 1 ? 394.7 : 200.2);
        y.push_back(i % 2 ? 295.3 : 4.6);
    }
    canvas->polygon(DoubleArray{static_cast<int>(x.size()), x.data()},
                    DoubleArray{static_cast<int>(y.size()), y.data()}, 0x000000, kTransparent);
    for (int i = 0; i < 2'000; ++i) canvas->line(0.3, 2.4 + 0.1 * i, 399.6, 297.1 - 0.1 * i, kRed, 1);
    const MemBlock svg = canvas->outSVG();
    EXPECT_LT(svg.len, 8'000'000);
    EXPECT_TRUE(isSoundSvg(svg));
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
        // Its turns are too sharp for the miters of a stroke.
        {"a tight zigzag about one line", 40'000, [](int i, double) { return 300 + (i % 2 ? 0.15 : -0.15); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(800, 600);
        drawWalk(*canvas, c.count, c.shape);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, HoldsALineOfSegmentsDenserThanItsPixelsAsThosePixels) {
    // A random walk scaled to the canvas's height, as a chart's axis scales one.
    const auto walk = [](int count) {
        std::mt19937 random(7);
        std::normal_distribution<double> step;
        std::vector<double> y(static_cast<std::size_t>(count));
        double at = 0;
        for (double& v : y) v = at += step(random);
        const auto [low, high] = std::ranges::minmax(y);
        for (double& v : y) v = 20 + (v - low) / (high - low) * 340;
        return y;
    };
    const struct {
        const char* name;
        int count;
        int color;
    } cases[] = {
        {"opaque, 30,000 points", 30'000, 0x2F6DB5},
        {"opaque, 100,000 points", 100'000, 0x2F6DB5},
        // The picture darkens wherever the line crosses itself.
        {"translucent, 100,000 points", 100'000, static_cast<int>(0xC02F6DB5)},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(640, 380);
        canvas->rect(0, 100, 639, 120, kBlue, kBlue);
        const std::vector<double> y = walk(c.count);
        const double across = 560.0 / c.count;
        for (std::size_t i = 1; i < y.size(); ++i)
            canvas->lineTo(50 + across * (i - 1), y[i - 1], 50 + across * i, y[i], c.color, 1);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, LaysShapesWrittenAsPixelsOneAfterAnotherAsOneImage) {
    const auto canvas = vectorCanvas(640, 380);
    const int dashed = canvas->dashLineColor(0x2F6DB5, kDashLine);
    const auto faces = [&](int first, int last) {
        for (int i = first; i < last; ++i) {
            const double x = 50 + i * 0.18, y = 200 + 80 * std::sin(i / 40.0);
            canvas->surface(x, y, x + 0.18, y + 3, 15, 15, dashed, dashed);
        }
    };
    faces(0, 1'500);
    // What is drawn between them lies over the first and under the second.
    canvas->rect(100, 100, 400, 220, kRed, 0x80FF0000);
    faces(1'500, 3'000);
    const std::string svg = test::bytesOf(canvas->outSVG());
    EXPECT_TRUE(isSoundSvg(svg));
    const std::size_t first = svg.find("<image"), second = svg.find("<image", first + 1);
    EXPECT_LT(first, svg.find("<rect", svg.find("<rect") + 1));
    EXPECT_GT(second, svg.find("<rect", svg.find("<rect") + 1));
    EXPECT_EQ(second, svg.rfind("<image"));
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, WritesRoundedDashedBoxesAsFewImagesThatPackAsTightlyAsThePicture) {
    // Such boxes are written as their pixels. One as large as the canvas is packed as tightly as the picture.
    const auto large = vectorCanvas(2000, 1500);
    large->roundedRect(0, 0, 1999, 1499, 40, 40, 40, 40, large->dashLineColor(kRed, kDashLine),
                       large->dashLineColor(0x3366CC, 0x0A1E3C28));
    const std::string svg = test::bytesOf(large->outSVG());
    EXPECT_LE(svg.size(), 2 * test::bytesOf(large->outPNG()).size());
    EXPECT_LE(test::likenessOf(*large, svg).blocksApart, kOrdinaryBlocksApart);

    // Small ones, such as the labels of a long series, share one image.
    const auto small = vectorCanvas(400, 300);
    const int dashed = small->dashLineColor(kBlue, kDotLine);
    for (int i = 0; i < 400; ++i) {
        const int x = 10 + i % 20 * 19, y = 10 + i / 20 * 14;
        small->roundedRect(x, y, x + 15, y + 10, 4, 4, 4, 4, dashed, 0xFCC317);
    }
    const std::string labels = test::bytesOf(small->outSVG());
    EXPECT_EQ(labels.find("<image"), labels.rfind("<image"));
    EXPECT_LE(test::likenessOf(*small, labels).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, DrawsManyFacesInAPaintHeldAsPixelsQuickly) {
    // A gradient centred farther out than viewers place a point is held as a pattern of the canvas's pixels; sheared
    // along the depth of each face, as under a dense image, it would be a pattern of its own, made of every pixel.
    for (const bool underAnImage : {false, true}) {
        const auto canvas = vectorCanvas(400, 300);
        const int far = canvas->radialGradientColor(1 << 23, 150, 1 << 23, 1 << 23, kRed, kBlue);
        const auto start = std::chrono::steady_clock::now();
        std::optional<RecordAsImage> image;
        if (underAnImage) image.emplace(*canvas);
        for (int i = 0; i < 2'500; ++i) {
            const double x = 20 + i * 0.14, y = 150 + 60 * std::sin(i / 50.0);
            canvas->surface(x, y, x + 0.14, y + 40, 12, 12, far, far);
        }
        if (image) image->finish();
        const std::string svg = test::bytesOf(canvas->outSVG());
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        EXPECT_LT(seconds.count(), 5.0) << underAnImage;
        EXPECT_LE(std::ranges::count(svg, '<'), 20) << underAnImage;
        EXPECT_TRUE(isSoundSvg(svg)) << underAnImage;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << underAnImage;
    }
}

TEST(SvgAwkward, MakesPaintsHeldAsPixelsUnderAnImageOnlyIfTheyOutliveIt) {
    // Each such paint would read every pixel of the canvas; under an image most are freed unused, as a pie's lit
    // sectors are.
    for (const bool outlivesTheImage : {false, true}) {
        const auto canvas = vectorCanvas(400, 300);
        const auto start = std::chrono::steady_clock::now();
        std::optional<RecordAsImage> image(*canvas);
        int kept = 0;
        for (int i = 0; i < 4'000; ++i) {
            const int far = canvas->radialGradientColor(1 << 23, 150, 1 << 23, 1 << 23, kRed, kBlue + i);
            canvas->rect(20 + i % 300, 20, 21 + i % 300, 120, far, far);
            if (outlivesTheImage && i == 0)
                kept = far;
            else
                canvas->freeColor(far);
        }
        image->finish();
        if (outlivesTheImage) canvas->rect(20, 150, 380, 280, 0, kept);
        const std::string svg = test::bytesOf(canvas->outSVG());
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        EXPECT_LT(seconds.count(), 5.0) << outlivesTheImage;
        EXPECT_LE(std::ranges::count(svg, '<'), 20) << outlivesTheImage;
        EXPECT_EQ(svg.find("<pattern") != std::string::npos, outlivesTheImage) << outlivesTheImage;
        EXPECT_TRUE(isSoundSvg(svg)) << outlivesTheImage;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << outlivesTheImage;
    }
}

TEST(SvgAwkward, WritesNoSideOfARaisedBoxThatLiesOffTheCanvas) {
    // Each side of each ring of the border is a line of its own, painted or not; a band longer than the canvas has
    // thousands of them off it.
    const struct {
        const char* name;
        Rect box;
        int rings;
    } cases[] = {
        {"a band longer than the canvas", {-600, 40, 1'000, 260}, 100},
        {"a box larger than the canvas every way", {-600, -700, 1'000, 1'000}, 900},
    };
    const std::regex line("<path stroke-linecap='butt' d='M(-?[\\d.]+),(-?[\\d.]+) L(-?[\\d.]+),(-?[\\d.]+)'");
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(400, 300);
        canvas->rect(c.box.left, c.box.top, c.box.right, c.box.bottom, kBlue, 0x80C0E0, c.rings);
        const std::string svg = test::bytesOf(canvas->outSVG());
        int offTheCanvas = 0;
        for (std::sregex_iterator side(svg.begin(), svg.end(), line), end; side != end; ++side) {
            const auto at = [&](int i) { return std::stod((*side)[i].str()); };
            const bool leftOrRight = std::max(at(1), at(3)) < 0 || std::min(at(1), at(3)) > 400;
            offTheCanvas += leftOrRight || std::max(at(2), at(4)) < 0 || std::min(at(2), at(4)) > 300;
        }
        EXPECT_EQ(offTheCanvas, 0) << c.name;
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, DrawsALineAFewPixelsWideOverThePixelsThatThePictureCovers) {
    // The picture lays the larger half of an even width to one side of the walk, by its direction, and ends a line
    // half a pixel beyond its last point whatever its width.
    for (const int width : {2, 3}) {
        const auto canvas = vectorCanvas(200, 120);
        for (int i = 0; i < 8; ++i) {
            const int x = 12 + 24 * i;
            const auto [dx, dy] = std::array<std::pair<int, int>, 4>{{{14, 0}, {-14, 0}, {0, 14}, {0, -14}}}[i % 4];
            const int slant = i < 4 ? 0 : 4;
            canvas->line(x, 20, x + dx + (dy ? slant : 0), 20 + dy + (dx ? slant : 0), 0x203080, width);
            canvas->line(x, 80, x + dx, 80 + dy, 0x802030, width);
        }
        // Half a pixel off, or a pixel too long, changes no block by much, and the mean difference by several times.
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).meanDifference, 0.3) << width;
    }
    // Cut short at the canvas's edge or at a clip, a line still lies where the picture lays it: half a pixel off, a
    // line two pixels wide is a row out along its whole length.
    for (const bool clipped : {false, true}) {
        const auto canvas = vectorCanvas(200, 120);
        if (clipped) canvas->setClipRect(30, 30, 170, 90);
        for (int i = 0; i < 8; ++i) {
            canvas->line(12 + 24 * i, -5, 12 + 24 * i + 3 * (i % 3), 130, 0x203080, 2);
            canvas->line(-5, 10 + 12 * i, 210, 12 + 12 * i + i % 2, 0x203080, 2);
        }
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).meanDifference, 1.5) << clipped;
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

TEST(SvgAwkward, DarkensATranslucentLineWhereItsCloseSegmentsOverlap) {
    // Short lines between gaps, as a series with missing values draws them, each far denser than a pixel a point.
    for (const int width : {1, 2}) {
        const auto canvas = vectorCanvas(300, 200);
        std::mt19937 random(3);
        std::uniform_real_distribution step(-1.0, 1.0);
        double y = 100;
        for (double x = 10; x < 290; x += 0.05) {
            const double nextY = std::clamp(y + step(random), 10.0, 190.0);
            if (std::lround(x * 20) % 40 != 0) canvas->lineTo(x, y, x + 0.05, nextY, 0xE0123456, width);
            y = nextY;
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << width;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << width;
    }
}

TEST(SvgAwkward, DrawsLinesThatPaintOverThemselvesAsTheirPictures) {
    // Walks of many points a pixel, now and then cut into short lines by a gap, as series with missing values draw
    // them.
    const struct {
        const char* name;
        Color color;
        int width;
        double step, rise;   ///< Along, and at most up or down, from one point to the next.
        int gapEvery = 0;    ///< Points from one gap to the next, if any.
        bool steps = false;  ///< Level, then upright, as a step line goes.
    } cases[] = {
        {"an opaque line zigzagging within a pixel", 0x000000, 1, 0.0066, 0.05, 40},
        {"a translucent wide line of steep short segments", 0xE0123456, 5, 0.1, 2},
        {"translucent steps 2 pixels wide", 0xA02F6DB5, 2, 0.5, 3, 0, true},
        {"translucent steps 3 pixels wide", 0xA02F6DB5, 3, 0.5, 3, 0, true},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(300, 200);
        std::mt19937 random(4);
        std::uniform_real_distribution rise(-c.rise, c.rise);
        double y = 100;
        int point = 0;
        for (double x = 10; x < 290; x += c.step) {
            const double nextY = std::clamp(y + rise(random), 20.0, 180.0);
            if (c.gapEvery == 0 || ++point % c.gapEvery != 0) {
                if (c.steps) {
                    canvas->lineTo(x, y, x + c.step, y, c.color, c.width);
                    canvas->lineTo(x + c.step, y, x + c.step, nextY, c.color, c.width);
                } else {
                    canvas->lineTo(x, y, x + c.step, nextY, c.color, c.width);
                }
            }
            y = nextY;
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, DrawsALineRunningUpAndDownEachColumnAsItsPicture) {
    // A series of many more points than columns, whose values jump about: each column holds a run of segments up and
    // down over one another, and every pass up covers the other side of the pass down before it, or the soft edges of
    // a slanted one lie on those of the passes before.
    const struct {
        const char* name;
        int width;
        bool smooth;
        int perColumn, rows;  ///< Points in each column, and the rows they jump over.
        Color color = 0x38DC0F;
        bool slanted = false;  ///< Each segment moves on a share of a column, rather than the last one a whole column.
    } cases[] = {
        {"a smoothed 2 px line over tall runs", 2, true, 19, 80},
        {"a crisp 2 px line over three rows", 2, false, 100, 2},
        {"a translucent 3 px line over tall runs", 3, true, 19, 80, 0x6038DC0F},
        {"a smoothed 1 px line slanting over tall runs", 1, true, 12, 80, 0x2F6DB5, true},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(160, 120);
        // Under the line, and seen wherever its picture leaves a pixel of it alone.
        canvas->rect(10, 25, 150, 115, kRed, kRed);
        canvas->setAntiAlias(c.smooth);
        std::mt19937 random(6);
        std::uniform_int_distribution jump(0, c.rows);
        double x = 20, y = 34;
        for (int i = 1; i <= 120 * c.perColumn; ++i) {
            const double nextX = 20 + (c.slanted ? static_cast<double>(i) / c.perColumn : i / c.perColumn);
            const double nextY = 34.0 + jump(random);
            canvas->lineTo(x, y, nextX, nextY, c.color, c.width);
            x = nextX;
            y = nextY;
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, DrawsADenseCrispWideLineAsItsPicture) {
    // Many more segments than pixels, each rounded to whole pixels: within each pixel the line turns from walking
    // along one axis to the other, and its runs across cover pixels that no area of a segment does.
    const struct {
        const char* name;
        Color color;
        int width;
        std::function<double(int)> height;
    } cases[] = {
        {"an opaque wave 4 px wide", 0x2F6DB5, 4, [](int i) { return 100 + 70 * std::sin(i / 550.0); }},
        {"a translucent zigzag within a pixel, 5 px wide", 0x802F6DB5, 5,
         [](int i) { return 100 + (i % 2 == 0 ? 0.4 : -0.4); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(320, 200);
        canvas->rect(100, 40, 220, 160, kRed, kRed);
        canvas->setAntiAlias(false);
        constexpr int kCount = 8'000;
        for (int i = 1; i < kCount; ++i)
            canvas->lineTo(10 + (i - 1) * 300.0 / kCount, c.height(i - 1), 10 + i * 300.0 / kCount, c.height(i),
                           c.color, c.width);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LT(svg.len, 50'000) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, DrawsALineRunningOffTheCanvasAndBackAsItsPicture) {
    // Segments of values far beyond the axis, one after another above and below, each cut short by the chart before
    // it comes here: each runs all but straight down or up across the canvas and leaves the kept region, and the
    // next comes back in across the same edge. The picture puts an even width's extra pixel on the other side of
    // each pass, which together cover a pixel more.
    const struct {
        int width;
        Color color;
        bool smooth = true;
    } cases[] = {{2, 0x2F6DB5}, {4, 0x2F6DB5}, {2, 0x802F6DB5}, {3, 0x802F6DB5}, {2, 0x2F6DB5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " px, colour " << std::hex << c.color
                                        << (c.smooth ? "" : ", crisp"));
        const auto canvas = vectorCanvas(160, 120);
        canvas->rect(10, 10, 150, 110, kRed, kRed);
        canvas->setAntiAlias(c.smooth);
        double x = 20.3, y = -1e6;
        for (int i = 1; i <= 40; ++i) {
            // Near the canvas, each segment lies close to its end below it.
            const double nextX = 20.3 + i * 2.6;
            const double nextY = i % 2 == 0 ? -1e6 : 1000;
            canvas->lineTo(x, 1.5 * y, nextX, nextY, c.color, c.width);
            x = nextX;
            y = nextY;
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg));
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
    }
}

TEST(SvgAwkward, DrawsALineComingBackFarFromWhereItLeftAsItsPicture) {
    // The first segment leaves the kept region straight up; the second comes back across the same edge far to the
    // right, slanting down beside the first without running back over it, and shows no wider than its own stroke.
    const auto canvas = vectorCanvas(200, 200);
    canvas->lineTo(10, 190, 10, -1e6, 0x2F6DB5, 2);
    const PointF from = {10, 190}, far = {210, -800};
    const auto at = [&](double t) { return from + (far - from) * t; };
    const PointF start = at(1000), end = at(0.05);
    canvas->lineTo(start.x, start.y, end.x, end.y, 0x2F6DB5, 2);
    const MemBlock svg = canvas->outSVG();
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, PutsTheWiderHalfOfALoneEvenSegmentWhereThePictureDoes) {
    // Segments of a series whose values jump far off the canvas each go on alone; down and back up a hair apart, the
    // picture puts the extra pixel of an even width on the left of one and the right of the other.
    for (const bool upright : {true, false}) {
        const auto canvas = vectorCanvas(200, 160);
        canvas->rect(20, 20, 180, 140, kRed, kRed);
        for (int i = 0; i < 30; ++i) {
            const double at = 25.3 + i * 5.1;
            for (const double shift : {0.0, 0.06}) {
                const double from = shift == 0 ? -900 : 1100, to = shift == 0 ? 1100 : -900, a = at + shift;
                if (upright)
                    canvas->lineTo(a, from, a, to, 0x2F6DB5, 2);
                else
                    canvas->lineTo(from, a * 0.8, to, a * 0.8, 0x2F6DB5, 2);
            }
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << upright;
    }
}

TEST(SvgAwkward, PutsTheWiderHalfOfEachLevelAndUprightStepWhereThePictureDoes) {
    // The picture puts an even width's extra pixel above a rightward step and below a leftward one, and beside an
    // upright one as it walks, so the line's corners move each its own way: on steps of a few rows too, translucent,
    // clipped or reaching past the canvas's edges.
    enum class Look { kOpaque, kTranslucent, kClipped, kPastTheEdges };
    for (const Look look : {Look::kOpaque, Look::kTranslucent, Look::kClipped, Look::kPastTheEdges}) {
        for (const bool smooth : {true, false}) {
            for (const int width : {2, 4}) {
                for (const int rise : {2, 3, 5}) {
                    const auto canvas = vectorCanvas(200, 160);
                    canvas->setAntiAlias(smooth, kAutoAntiAlias);
                    if (look == Look::kClipped) canvas->setClipRect(40, 30, 150, 130);
                    const int color = look == Look::kTranslucent ? 0x802F6DB5 : 0x2F6DB5;
                    const double reach = look == Look::kPastTheEdges ? 40 : 0;
                    double x = 20 - reach, y = 150 + reach;
                    for (int i = 0; i < 14; ++i) {
                        const double across = i % 2 == 0 ? 170 + reach + i % 3 : 30 - reach - i % 3, up = y - rise;
                        canvas->lineTo(x, y, across, y, color, width);
                        canvas->lineTo(across, y, across, up, color, width);
                        x = across, y = up;
                    }
                    const MemBlock svg = canvas->outSVG();
                    const test::Likeness likeness = test::likenessOf(*canvas, svg);
                    EXPECT_LE(likeness.blocksApart, kOrdinaryBlocksApart)
                        << static_cast<int>(look) << " " << smooth << " " << width << " " << rise << " " << likeness;
                }
            }
        }
    }
}

TEST(SvgAwkward, PutsTheWiderHalfOfAnEvenLineRunningBackAndForthWhereThePictureDoes) {
    // A long series whose values fall by a row a point, its times jumping back and forth: long passes each way a row
    // apart, which the picture covers with the extra pixel of each on the other side of the way it goes.
    const struct {
        const char* name;
        bool smooth;
        Color color;
    } cases[] = {
        {"smoothed", true, 0x2F6DB5},
        {"crisp", false, 0x2F6DB5},
        {"translucent", true, 0xA02F6DB5},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 160);
        canvas->rect(20, 20, 180, 140, kRed, kRed);
        canvas->setAntiAlias(c.smooth);
        std::mt19937 random(11);
        std::uniform_real_distribution along(12.0, 188.0);
        double x = 100;
        for (int row = 12; row < 148; ++row) {
            const double next = along(random);
            canvas->lineTo(x, row, next, row + 1, c.color, 2);
            x = next;
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, DarkensATranslucentLineWhereItsPassesRunBackOverOneAnother) {
    // Passes down and up again a fraction of a pixel along, or out and back a row or two lower: farther apart than a
    // widened stroke of one pass stands for, and lying on one another for most of their length, where the picture
    // paints the colour again.
    const struct {
        const char* name;
        int width;
        bool smooth;
        Color color;
        PointF step, back;  ///< Each pass, and how far the next one starts from where it began.
    } cases[] = {
        {"upright 1 px", 1, true, 0xA02F6DB5, {0, 100}, {0.15, 0}},
        {"level 3 px", 3, true, 0xA02F6DB5, {150, 1}, {0, 0.6}},
        {"slanting 3 px", 3, true, 0xA02F6DB5, {120, 20}, {0.6, 0.8}},
        {"crisp slanting 3 px", 3, false, 0xA02F6DB5, {120, 20}, {0.6, 0.8}},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 160);
        canvas->rect(20, 20, 180, 140, kRed, kRed);
        canvas->setAntiAlias(c.smooth);
        PointF from = {25, 20};
        for (int i = 0; i < 40; ++i) {
            const PointF to = i % 2 == 0 ? from + c.step : from - c.step + c.back * 2;
            canvas->lineTo(from.x, from.y, to.x, to.y, c.color, c.width);
            from = to;
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, OpensAWideLineWanderingAllOverTheCanvasQuickly) {
    // Segments from anywhere to anywhere cross each other all over the canvas, as do spokes through one point: a
    // viewer sorts out every crossing of the areas within one path, and the image of the line's pixels has none.
    const struct {
        const char* name;
        Color color;
        int width;
        bool smooth;
        bool spokes;
    } cases[] = {
        {"an opaque smoothed 5 px line between random points", 0x2F6DB5, 5, true, false},
        {"an opaque crisp 8 px line out along spokes and back", 0x2F6DB5, 8, false, true},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(320, 240);
        canvas->rect(80, 60, 240, 180, kRed, kRed);
        canvas->setAntiAlias(c.smooth);
        std::mt19937 random(11);
        std::uniform_real_distribution across(10.0, 310.0), down(10.0, 230.0);
        double x = 160, y = 120;
        for (int i = 1; i < 4'000; ++i) {
            const double angle = i * 2.4;
            const bool out = i % 2 == 1;
            const double nextX = !c.spokes ? across(random) : out ? 160 + 150 * std::cos(angle) : 160;
            const double nextY = !c.spokes ? down(random) : out ? 120 + 110 * std::sin(angle) : 120;
            canvas->lineTo(x, y, nextX, nextY, c.color, c.width);
            x = nextX;
            y = nextY;
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        EXPECT_LT(seconds.count(), 1.0) << c.name;
    }
}

TEST(SvgAwkward, KeepsTheAreasOfAnOrdinaryTranslucentWideLine) {
    // A wave of a segment every two pixels: its turns overlap in the areas as in the picture, which needs no image.
    for (const int width : {4, 6}) {
        const auto canvas = vectorCanvas(300, 200);
        for (double x = 10; x < 290; x += 2)
            canvas->lineTo(x, 100 + 60 * std::sin(x / 20), x + 2, 100 + 60 * std::sin((x + 2) / 20), 0xA02F6DB5, width);
        const MemBlock svg = canvas->outSVG();
        EXPECT_EQ(test::bytesOf(svg).find("<image"), std::string::npos) << width;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << width;
    }
}

TEST(SvgAwkward, WritesADenseTranslucentWideWalkAsItsPicture) {
    // Each segment walks a pixel or more, but far less than the line is wide, and there are many more of them than
    // the canvas has columns: their areas would say what the image says at many times its size.
    const auto canvas = vectorCanvas(300, 200);
    std::mt19937 random(5);
    std::uniform_real_distribution rise(1.0, 3.0);
    double y = 100;
    for (double x = 10; x < 290; x += 0.1) {
        const double nextY = std::clamp(y + (random() % 2 == 0 ? 1 : -1) * rise(random), 20.0, 180.0);
        canvas->lineTo(x, y, x + 0.1, nextY, 0xA02F6DB5, 6);
        y = nextY;
    }
    const MemBlock svg = canvas->outSVG();
    EXPECT_NE(test::bytesOf(svg).find("<image"), std::string::npos);
    EXPECT_LT(svg.len, 100'000);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, WritesTheShortSegmentsOfATranslucentMeshAsStrokes) {
    // A fine wire mesh: each piece is one segment under two pixels long, which paints no pixel twice.
    const auto canvas = vectorCanvas(200, 100);
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 80; ++column) {
            const double x = 10 + column * 2.25, y = 10 + row * 2.0;
            canvas->lineTo(x, y, x + 1.25, y + 0.75, 0x80123456, 1);
        }
    const std::string svg = test::bytesOf(canvas->outSVG());
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, DrawsTheDashesOfALongLineAsItsPictureDoes) {
    std::mt19937 random(2);
    std::uniform_real_distribution across(-250.0, 250.0);
    const auto noise = [&](int, double) { return 300 + across(random); };
    const auto zigzag = [](int i, double) { return i % 2 ? 100.0 : 500.0; };
    const struct {
        const char* name;
        int count;
        std::function<double(int, double)> shape;
        std::size_t mostBytes;
        int width = 1;
        std::optional<Rect> clip = {};
    } cases[] = {
        // The dashes of a walk's passes over one another make a band in the picture.
        {"a walk of a million points", 1'000'000, {}, 1'000'000},
        // Its image, which every viewer shows dash for dash, where the strokes of its dashes might be capped.
        {"a wave, dashed in the picture", 100'000, [](int i, double) { return 300 + 250 * std::sin(i / 8'000.0); },
         30'000},
        // Dashes that would cover the canvas over show in the picture as a pattern of their own.
        {"noise over the whole height", 30'000, noise, 400'000},
        {"a zigzag whose dashes line up into stripes", 100'000, zigzag, 40'000},
        {"a thick zigzag in a clip", 100'000, zigzag, 40'000, 3, Rect{200, 150, 599, 449}},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(800, 600);
        // Under the line, and seen where it leaves the picture alone.
        canvas->rect(350, 0, 449, 599, kBlue, kBlue);
        if (c.clip) canvas->setClipRect(c.clip->left, c.clip->top, c.clip->right, c.clip->bottom);
        drawWalk(*canvas, c.count, c.shape, canvas->dashLineColor(0xFF3030, kDashLine), c.width);
        canvas->rect(0, 0, 799, 20, kBlue, kBlue);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LT(svg.len, c.mostBytes) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, GoesOnWithADenseDashedLineAsItsImage) {
    const auto canvas = vectorCanvas(800, 600);
    drawWalk(*canvas, 10'000, {}, canvas->dashLineColor(0xFF3030, kDashLine));
    const std::string svg = test::bytesOf(canvas->outSVG());
    // Its first segments are the areas that their dashes cover, and no dash is a stroke.
    EXPECT_LT(svg.find("<path"), svg.find("<image"));
    EXPECT_EQ(svg.find("<path", svg.find("<image")), std::string::npos);
    EXPECT_EQ(svg.find(" stroke="), std::string::npos);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

/// The points of a polyline that starts at `start` heading `heading` degrees from the x axis, goes `length` pixels
/// before each turn and turns by `turns` degrees at each joint.
std::vector<PointF> turningLine(PointF start, double heading, double length, const std::vector<double>& turns) {
    std::vector<PointF> points = {start};
    for (std::size_t i = 0; i <= turns.size(); ++i) {
        points.push_back(points.back() +
                         PointF{std::cos(heading * M_PI / 180), std::sin(heading * M_PI / 180)} * length);
        if (i < turns.size()) heading += turns[i];
    }
    return points;
}

TEST(SvgAwkward, KeepsTheDashesOfAThickPolylineInStepWithThePictureAcrossItsJoints) {
    // The corners of a thick line start the pattern afresh where the next segment begins, and a walk that ends a pixel
    // beside the next one's start moves it on by one.
    const struct {
        const char* name;
        std::vector<PointF> points;
    } shapes[] = {
        {"a staircase, turned at every joint", turningLine({40.3, 150.2}, 0, 45, {90, -90, 90, -90, 90, -90, 90})},
        {"a zigzag that turns back", turningLine({40.3, 150.2}, 80, 95, {165, -165, 165, -165, 165, -165})},
        {"gentle bends", turningLine({40.3, 150.2}, -30, 45, {20, 25, 30, 20, -40, -35, -30})},
        {"sharp and blunt turns", turningLine({40.3, 150.2}, 10, 60, {130, -70, 115, -150, 60, -100, 140})},
        {"long segments of every slope",
         {{388.9, 271.1},
          {58.7, 289.7},
          {99.7, 121},
          {157.4, 197.5},
          {365.5, 247},
          {129, 156.9},
          {178.5, 74.3},
          {213.1, 265.9},
          {183.7, 130.6},
          {366.9, 227.9}}},
    };
    // Even widths lie half a pixel to one side in the picture, solid or dashed.
    for (const auto& shape : shapes)
        for (const int width : {1, 3, 5, 8, 12}) {
            const auto canvas = vectorCanvas(400, 300);
            const int dashed = canvas->dashLineColor(0xD02020, kDashLine);
            canvas->initLineTo();
            for (std::size_t i = 1; i < shape.points.size(); ++i) {
                const PointF from = shape.points[i - 1], to = shape.points[i];
                canvas->lineTo(from.x, from.y, to.x, to.y, dashed, width);
            }
            // The ends of a thin line's dashes lie across its longer axis in the picture and square to the line in
            // the document, which differ a little at each dash; wider lines are written as the picture paints them.
            EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.6)
                << shape.name << ", width " << width;
        }
}

TEST(SvgAwkward, DrawsArcsOfAnyRadiusAndAngleAsThePictureDoes) {
    constexpr int kGreen = 0x80FF80;
    const struct {
        const char* name;
        std::function<void(DrawArea&)> draw;
    } cases[] = {
        {"a circle too wide for viewers to place",
         [](DrawArea& d) { d.circle(100, 4'000'050, 4'000'000, 4'000'000, kBlue, kGreen); }},
        {"a circle whose side crosses the canvas at a slant",
         [](DrawArea& d) { d.circle(-707'007, 707'182, 1'000'000, 1'000'000, kBlue, kGreen); }},
        {"an ellipse taller than the picture draws", [](DrawArea& d) { d.circle(46, 60, 10, INT_MAX, kBlue, kGreen); }},
        {"a ring of huge and negative radii",
         [](DrawArea& d) { d.ring(100, 75, INT_MAX, 60, 80, INT_MIN, kRed, kGreen); }},
        {"a ring sector round a far ellipse",
         [](DrawArea& d) { d.ringSector(-19, 31, INT_MAX, 31, 50, 66, 200.6, -249.7, kRed, kGreen); }},
        {"a cylinder of an ellipse without width",
         [](DrawArea& d) { d.cylinder(0, 161, -30, 1'000'000, -279.1, NAN, 77, 6, kRed, kGreen); }},
        {"a cylinder of an ellipse without height",
         [](DrawArea& d) { d.cylinder(103, 74, 46, -30, -232.3, 379.6, 41, 3, kRed, kGreen); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 150);
        c.draw(*canvas);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_TRUE(holdsOnlyPlaceableNumbers(test::bytesOf(svg))) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

/// A line that keeps one value over its samples.
class LevelLine : public LineObj {
public:
    explicit LevelLine(double value) : value_(value) {}
    double getY(double) override { return value_; }

private:
    double value_;
};

/// Values that jump by `jump` pixels about `middle` from one step to the next, in a pattern of seven steps.
class JumpingLine : public LineObj {
public:
    JumpingLine(double middle, double jump) : middle_(middle), jump_(jump) {}
    double getY(double x) override {
        constexpr double kPattern[] = {0, 1, -0.5, 0.8, -1, 0.3, -0.2};
        return middle_ + jump_ * kPattern[static_cast<int>(x) % 7];
    }

private:
    double middle_, jump_;
};

TEST(SvgAwkward, FillsBetweenLinesOnNoisyDataUpToEachSample) {
    for (const bool swapXY : {false, true}) {
        for (const double jump : {3.0, 40.0}) {
            const auto canvas = vectorCanvas(200, 120);
            JumpingLine noisy(60, jump), smooth(55, 0.5);
            canvas->vFill(swapXY, &noisy, &smooth, kRed, kBlue, kRed, kBlue, 0, 0, swapXY ? 120 : 200,
                          swapXY ? 200 : 120);
            const MemBlock svg = canvas->outSVG();
            EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << swapXY << ' ' << jump;
        }
    }
}

/// Values that jump anywhere across `reach` pixels at every step, raised by `lift`, with every `gapEvery`th one
/// missing.
class JumpyLine : public LineObj {
public:
    JumpyLine(unsigned seed, double reach, int gapEvery, double lift = 0)
        : seed_(seed), reach_(reach), lift_(lift), gapEvery_(gapEvery) {}
    double getY(double x) override {
        const int step = static_cast<int>(x);
        if (gapEvery_ > 0 && step % gapEvery_ == gapEvery_ - 1) return NoValue;
        std::mt19937 random(seed_ * 7919 + static_cast<unsigned>(step));
        return std::uniform_real_distribution(0.0, reach_)(random) + lift_;
    }

private:
    unsigned seed_;
    double reach_, lift_;
    int gapEvery_;
};

TEST(SvgAwkward, FillsBetweenJumpyLinesAsThePictureDoes) {
    // A few steps or many, in both directions, cut by the clip or not, with gaps or without, as slivers or wide.
    for (unsigned seed = 0; seed < 48; ++seed) {
        const bool swapXY = seed % 2 != 0, clipped = seed % 3 == 0;
        const int count = seed % 4 == 0 ? 120 : 3 + static_cast<int>(seed % 7), gapEvery = seed % 5 == 1 ? 3 : 0;
        const int extent = swapXY ? 200 : 150;
        const auto canvas = vectorCanvas(200, 150);
        if (clipped) canvas->setClipRect(30, 20, 150, 110);
        const bool sliver = seed % 8 >= 4;
        JumpyLine first(seed, extent, gapEvery),
            second(sliver ? seed : seed + 1000, extent, gapEvery, sliver ? 1.5 : 0);
        canvas->vFill(swapXY, &first, &second, kRed, kBlue, 0x208020, 0x802080, 40 + static_cast<int>(seed), 0, count,
                      extent);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(holdsOnlyPlaceableNumbers(test::bytesOf(svg))) << seed;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << seed;
    }
}

TEST(SvgAwkward, FillsBetweenLinesOnlyWhereThePictureHasRoom) {
    for (const int limit : {0, -50, -1'000'000'000}) {
        const auto canvas = vectorCanvas(200, 120);
        LevelLine low(20), high(90);
        canvas->vFill(false, &low, &high, kRed, kBlue, kRed, kBlue, 10, 0, 150, limit);
        const std::string svg = test::bytesOf(canvas->outSVG());
        EXPECT_EQ(svg.find("<path"), std::string::npos) << limit;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << limit;
    }
}

TEST(SvgAwkward, LaysTheImageOfADashedShapeOverWhatShowedThrough) {
    const double x[] = {20, 180, 150.5, 30}, y[] = {20, 30, 100, 90.5};
    const auto box = [](DrawArea& d) { d.rect(60, 30, 140, 90, kRed, 0x802080FF); };
    const auto slanted = [&](DrawArea& d) {
        d.polygon(DoubleArray{4, x}, DoubleArray{4, y}, d.dashLineColor(0x40FF0000, 0),
                  d.dashLineColor(0x800000FF, 0x30FF00));
    };
    const struct {
        const char* name;
        unsigned background;
        std::function<void(DrawArea&)> draw;
    } cases[] = {
        {"a translucent shape on a translucent background", 0x80FFFF00,
         [&](DrawArea& d) {
             box(d);
             slanted(d);
         }},
        {"text on a translucent background", 0x80FFFF00,
         [&](DrawArea& d) {
             box(d);
             d.text("Dashed", "arial.ttf", 0, 36, 0, 15, false, 100, 60, d.dashLineColor(0x400000FF, kDashLine), 5);
         }},
        {"a shape in a child canvas merged", 0xFFFFFF,
         [](DrawArea& d) {
             Owned<DrawArea> child(DrawArea::create());
             child->enableVectorOutput();
             child->setSize(120, 80, static_cast<int>(0xFF000000u));
             child->circle(60, 40, 50, 30, child->dashLineColor(kRed, 0x0305),
                           child->dashLineColor(0x600000FF, kDashLine));
             d.rect(60, 30, 140, 90, kRed, 0x2080FF);
             d.merge(child.get(), 30, 20, 7, 60);
         }},
        {"a shape in a dynamic layer, and one after it", 0xFFFFFF,
         [&](DrawArea& d) {
             box(d);
             d.initDynamicLayer();
             slanted(d);
             (void)d.outSVG();
             d.removeDynamicLayer();
             d.circle(100, 60, 40, 30, d.dashLineColor(kRed, 0x0305), 0x8000FF00);
         }},
        {"a shape drawn after the document was written", 0x80FFFFFF,
         [&](DrawArea& d) {
             slanted(d);
             (void)d.outSVG();
             d.circle(100, 60, 40, 30, d.dashLineColor(kRed, 0x0305), d.dashLineColor(0x400000FF, 0));
         }},
    };
    for (const auto& c : cases) {
        Owned<DrawArea> canvas(DrawArea::create());
        canvas->enableVectorOutput();
        canvas->setSize(200, 120, static_cast<int>(c.background));
        c.draw(*canvas);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, DashesALineThatComesFromOffTheCanvasWhereThePictureDoes) {
    // The picture's pattern begins where the line enters the canvas, however far off its start lies.
    const struct {
        const char* name;
        PointF from, to;
    } lines[] = {
        {"from the left, shallow", {-297.3, 40.2}, {150.6, 70.8}},
        {"from the right", {523.4, 100.1}, {30.2, 20.7}},
        {"from the top, steep", {60.2, -403.7}, {120.9, 140.3}},
        {"from the bottom, near a diagonal", {170.6, 606.2}, {20.3, 10.6}},
        {"across both sides", {-252.5, 130.3}, {450.7, 5.2}},
        {"from beyond the document's reach", {-5000.2, 75.4}, {180.3, 60.1}},
    };
    // The second pattern, of 7 on and 6 off, is out of step with round distances.
    for (const auto& line : lines)
        for (const int pattern : {kDashLine, 0x07060000})
            for (const int width : {1, 2, 3, 4})
                for (const bool joined : {false, true}) {
                    const auto canvas = vectorCanvas(200, 150);
                    const int dashed = canvas->dashLineColor(0xD02020, pattern);
                    if (joined) {
                        canvas->initLineTo();
                        canvas->lineTo(line.from.x, line.from.y, line.to.x, line.to.y, dashed, width);
                    } else {
                        canvas->line(line.from.x, line.from.y, line.to.x, line.to.y, dashed, width);
                    }
                    EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart)
                        << line.name << ", pattern " << std::hex << pattern << std::dec << ", width " << width
                        << (joined ? ", joined" : "");
                }
}

TEST(SvgAwkward, GoesOnWithABoxsDashesFromSideToSideWhereThePictureDoes) {
    // The picture's pattern runs on into a side whose first pixel touches the last one it painted: the bottom after
    // the left side where the top and right lie off the canvas, and each side of a box one column wide.
    const struct {
        const char* name;
        Rect box;
        bool fillToo;
    } boxes[] = {
        {"cut by the top and right, filled in its border's colour", {20, -9, 75, 30}, true},
        {"cut by the top and right", {20, -9, 75, 30}, false},
        {"one column wide", {10, 5, 11, 35}, false},
    };
    for (const auto& c : boxes) {
        const auto canvas = vectorCanvas(60, 40);
        const int border = canvas->dashLineColor(kBlue, kDotDashLine);
        const int fill = c.fillToo ? border : canvas->dashLineColor(kRed, kDotLine);
        canvas->rect(c.box.left, c.box.top, c.box.right, c.box.bottom, border, fill);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).meanDifference, 0.05) << c.name;
    }
}

TEST(SvgAwkward, DashesAPatternThatBeginsWithItsGapOrEndsWithoutOne) {
    // Lengths of dash, gap, dash and gap, a byte each.
    for (const int pattern : {0x00060402, 0x03050400, 0x000A0300})
        for (const bool joined : {false, true}) {
            const auto canvas = vectorCanvas(200, 150);
            const int dashed = canvas->dashLineColor(0x2020D0, pattern);
            if (joined) {
                canvas->initLineTo();
                canvas->lineTo(10.2, 40.3, 190.7, 110.4, dashed, 2);
            } else {
                canvas->line(10.2, 40.3, 190.7, 110.4, dashed, 2);
            }
            EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart)
                << std::hex << "pattern " << pattern << (joined ? ", joined" : "");
        }
}

/// A line given by its samples, one a step.
class SampledLine : public LineObj {
public:
    explicit SampledLine(std::vector<double> values) : values_(std::move(values)) {}
    double getY(double x) override {
        return x >= 0 && x < static_cast<double>(values_.size()) ? values_[static_cast<std::size_t>(x)] : NoValue;
    }

private:
    std::vector<double> values_;
};

TEST(SvgAwkward, FillsBetweenLinesInADashColourAsThePictureDoes) {
    // Each column, or row, starts the dash afresh where its pixels begin.
    for (unsigned seed = 0; seed < 8; ++seed) {
        const bool swapXY = seed % 2 != 0, clipped = seed % 4 >= 2;
        const int extent = swapXY ? 200 : 150, count = seed < 4 ? 6 : 120;
        const auto canvas = vectorCanvas(200, 150);
        if (clipped) canvas->setClipRect(30, 20, 150, 110);
        JumpyLine first(seed, extent, 0), second(seed + 1000, extent, 0);
        const int dashed = canvas->dashLineColor(0xA85679, seed % 3 == 0 ? kDashLine : 0x21064E9E);
        canvas->vFill(swapXY, &first, &second, dashed, kBlue, dashed, kBlue, 40 + static_cast<int>(seed), 0, count,
                      extent);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart) << seed;
    }
}

TEST(SvgAwkward, FillsABandThatStartsBeyondThePixelLimitFromWhereThePictureTakesIt) {
    // A band that starts beyond the limit of a pixel measure reaches the canvas from where that limit puts it.
    for (const bool dashedBand : {false, true})
        for (const bool swapXY : {false, true}) {
            const auto canvas = vectorCanvas(200, 150);
            LevelLine low(20), high(90);
            const int color = dashedBand ? canvas->dashLineColor(0xA85679, kDashLine) : 0xA85679;
            canvas->vFill(swapXY, &low, &high, color, color, color, color, -(1 << 30), 0, (1 << 30) + 100, 150);
            EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart)
                << (dashedBand ? "dashed" : "plain") << (swapXY ? ", across" : "");
        }
}

TEST(SvgAwkward, HoldsTheBordersOfABandNearItsEndsWhereThePictureHoldsThem) {
    // A border within a pixel of either end is held half a pixel inside it. Viewers soften a border of any fraction a
    // little differently from the picture, so each border near an end is set beside the same border five pixels in:
    // held anywhere else, it would stand apart from that by a row of pixels along the band.
    const double extent = 40, inwards = 5;
    const auto apartWith = [&](double top, double bottom, bool swapXY) {
        const auto canvas = vectorCanvas(swapXY ? 40 : 60, swapXY ? 60 : 40);
        LevelLine first(top), second(extent - bottom);
        canvas->vFill(swapXY, &first, &second, 0x3366CC, 0x3366CC, 0x3366CC, 0x3366CC, 0, 0, 60, 40);
        return test::likenessOf(*canvas, canvas->outSVG()).meanDifference;
    };
    for (const double within : {-2.5, 0.2, 0.5, 0.7, 0.99, 1.01, 1.6})
        for (const bool swapXY : {false, true}) {
            const double inside = apartWith(within + inwards, 3.3 + inwards, swapXY);
            EXPECT_LE(apartWith(within, 3.3 + inwards, swapXY), inside + 0.01) << "near end " << within << swapXY;
            EXPECT_LE(apartWith(3.3 + inwards, within, swapXY),
                      apartWith(3.3 + inwards, within + inwards, swapXY) + 0.01)
                << "far end " << within << swapXY;
        }
}

TEST(SvgAwkward, FillsTowardsANeighbourBeyondTheLimitAsFarAsThePictureDoes) {
    // A border whose neighbour lies far past the limit runs, steep, to the edge of the canvas.
    const struct {
        const char* name;
        std::vector<double> first, second;
        int valueOffset, limit;
    } cases[] = {
        {"to minus infinity",
         {180.8, 96, 202.6, 197.2, 46.8, -INFINITY, 10.3, 128.2, 178.9},
         {1e300, 68.6, 198.8, 204.8, 150.9, 19.3, 85.5, -1.7, 39.3},
         121,
         49},
        {"to far off",
         {180.8, 96, 202.6, 197.2, 46.8, -1e300, 10.3, 128.2, 178.9},
         {1e300, 68.6, 198.8, 204.8, 150.9, 19.3, 85.5, -1.7, 39.3},
         121,
         49},
    };
    for (const auto& c : cases)
        for (const bool swapXY : {false, true}) {
            const auto canvas = vectorCanvas(200, 150);
            SampledLine first(c.first), second(c.second);
            canvas->vFill(swapXY, &first, &second, kRed, 0x58E29B, kRed, 0x58E29B, 16, c.valueOffset,
                          static_cast<int>(c.first.size()), c.limit);
            EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart)
                << c.name << (swapXY ? ", across" : "");
        }
}

TEST(SvgAwkward, PaintsAPassBackAsHeavyHoweverLongTheLineStoodStillBeforeIt) {
    // The picture paints the way back over the way out, which a translucent colour shows as a second coat; samples
    // that repeat the turning point in between change nothing of that.
    for (const int repeats : {0, 8, 9, 40}) {
        const auto canvas = vectorCanvas(120, 40);
        canvas->lineTo(10, 20, 100, 21, 0x80204080, 1);
        for (int i = 0; i < repeats; ++i) canvas->lineTo(100, 21, 100, 21, 0x80204080, 1);
        canvas->lineTo(100, 21, 20, 20 + 10.0 / 90, 0x80204080, 1);
        EXPECT_LT(test::likenessOf(*canvas, canvas->outSVG()).meanDifference, 0.3) << repeats << " repeats";
    }
}

TEST(SvgAwkward, WritesAPolylineWiderThanTheCanvasAsWideAsThePicturePaintsIt) {
    // The picture paints no line wider than the canvas's longer side. A pattern's dashes are held as their pixels, for
    // the picture takes the tile's colour once across the width.
    const int tile[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
    for (const int width : {60, 200}) {
        const auto canvas = vectorCanvas(50, 40);
        const int color = canvas->dashLineColor(canvas->patternColor(tile, 2, 2, 0, 0), kDashLine);
        canvas->initLineTo();
        canvas->lineTo(5, 5, 45, 8, color, width);
        canvas->lineTo(45, 8, 30, 30, color, width);
        const MemBlock svg = canvas->outSVG();
        EXPECT_NE(test::bytesOf(svg).find("<image"), std::string::npos) << width;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << width;
    }
}

TEST(SvgAwkward, DrawsNothingOfALineWhosePatternHasNoDash) {
    // Lengths of dash, gap, dash and gap, a byte each: gaps alone.
    for (const int pattern : {0x00010009, 0x00040000, 0x000B000E})
        for (const bool walk : {false, true}) {
            const auto canvas = vectorCanvas(200, 150);
            const int dashed = canvas->dashLineColor(0xCDBA99, pattern);
            // A walk long enough to be written as its dashes.
            if (walk)
                drawWalk(*canvas, 3000, {}, dashed);
            else
                canvas->line(37.4, 116.2, 115.4, 10.9, dashed, 2);
            EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart)
                << std::hex << pattern << (walk ? ", walk" : "");
        }
}

TEST(SvgAwkward, HoldsAMergedChildInItsBoxWhereOnlyTheCapOfASlantedStrokeReachesPast) {
    // Strokes of width 4 up and along the child's top end half a unit inside it; a slanted one after them, within
    // what they reach but for its corners, reaches past.
    for (const bool slanted : {false, true}) {
        const auto canvas = vectorCanvas(200, 150);
        Owned<DrawArea> child(DrawArea::create());
        child->enableVectorOutput();
        child->setSize(100, 60, 0xFFFFFF);
        child->initLineTo();
        child->lineTo(20, 50, 20, 2, kRed, 4);
        child->lineTo(20, 2, 90, 2, kRed, 4);
        child->lineTo(90, 2, slanted ? 85 : 90, 7, kRed, 4);
        canvas->merge(child.get(), 50, 40, kTopLeft, 0);
        const std::string svg = test::bytesOf(canvas->outSVG());
        EXPECT_EQ(svg.find("<svg width='100' height='60'") != std::string::npos, slanted) << slanted;
    }
}

TEST(SvgAwkward, ScalesAPictureWithoutVectorOutputAsTheCanvasDoes) {
    // A stripe across a plain picture shows where each of its pixels is sampled.
    Owned<DrawArea> picture(DrawArea::create());
    picture->setSize(12, 12, 0xC03020);
    picture->line(0, 0, 11, 11, 0x4D34C7, 2);
    const struct {
        const char* name;
        Point corner;
        Size size;
        int filter;
    } cases[] = {
        {"stretched wide", {20, 20}, {150, 50}, kBoxFilter},
        {"stretched high", {20, 20}, {50, 150}, kLinearFilter},
        {"enlarged", {20, 20}, {150, 150}, kLinearFilter},
        {"enlarged far beyond the canvas", {-3000, -2950}, {6000, 6000}, kLinearFilter},
        {"shrunk", {20, 20}, {7, 9}, kLinearFilter},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 200);
        picture->clone(canvas.get(), c.corner.x, c.corner.y, kTopLeft, c.size.width, c.size.height, c.filter);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, ShowsAnEnlargedPictureAsTheCanvasSmoothsIt) {
    // Viewers smooth an enlarged picture each in its own way: a few pixels of many colours, as a symbol's picture
    // scaled by its data is, set them far apart.
    Owned<DrawArea> picture(DrawArea::create());
    picture->setSize(13, 5, 0x2F6DB5);
    for (int x = 0; x < 13; ++x) picture->pixel(x, x % 5, 0x3F00FF00 + x * 0x130F07);
    picture->pixel(6, 2, kTransparent);
    const auto canvas = vectorCanvas(400, 200);
    picture->clone(canvas.get(), 10, 10, kTopLeft, 338, 130, kLinearFilter);
    picture->clone(canvas.get(), 300, 150, kCenter, 120, 120, kCatromFilter);
    EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart);

    // Laid one after another, such pictures become one image. Between other drawing, past two canvases of such
    // pixels the document takes the picture itself, once, and leaves the smoothing to the viewer.
    for (const bool interleaved : {false, true}) {
        const auto crowded = vectorCanvas(400, 200);
        for (int i = 0; i < 40; ++i) {
            picture->clone(crowded.get(), 200, 100, kCenter, 5'000 + i, 5'000 + i, kLinearFilter);
            if (interleaved) crowded->line(0, i, 399, i, kBlack, 1);
        }
        const std::string svg = test::bytesOf(crowded->outSVG());
        EXPECT_LT(svg.size(), 1'500'000U) << interleaved;
        EXPECT_TRUE(isSoundSvg(svg)) << interleaved;
        const std::regex image("<image");
        const auto images = std::distance(std::sregex_iterator(svg.begin(), svg.end(), image), {});
        EXPECT_EQ(images, interleaved ? 3 : 1);
        EXPECT_EQ(svg.find(" scale(") != std::string::npos, interleaved);
    }
    // So does a picture whose pixels would make too long an attribute.
    const auto large = vectorCanvas(1'100, 1'000);
    picture->clone(large.get(), 0, 0, kTopLeft, 1'100, 1'000, kLinearFilter);
    const MemBlock largeSvg = large->outSVG();
    EXPECT_NE(test::bytesOf(largeSvg).find("<svg x='0' y='0' width='1100' height='1000'><use"), std::string::npos);
    EXPECT_LE(test::likenessOf(*large, largeSvg).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, ShowsAnImageFileScaledAsTheCanvasSmoothsIt) {
    // A picture symbol is an image file loaded onto a child of the chart's canvas, which records it, and is scaled to
    // its data's size: bands of a few pixels, enlarged far, show where each viewer samples them.
    Owned<DrawArea> bands(DrawArea::create());
    bands->setSize(12, 10, 0xF2B134);
    for (int x = 0; x < 12; x += 3) bands->rect(x, 0, x + 1, 9, 0x2F6DB5, 0x2F6DB5);
    const std::string file = test::tempPath("bands.png");
    ASSERT_TRUE(bands->outPNG(file.c_str()));
    const auto canvas = vectorCanvas(340, 170);
    Owned<DrawArea> symbol(canvas->subDrawArea(1, 1));
    ASSERT_TRUE(symbol->load(file.c_str()));
    std::remove(file.c_str());
    symbol->clone(canvas.get(), 10, 10, kTopLeft, 12, 10, kLinearFilter);
    symbol->clone(canvas.get(), 120, 60, kCenter, 269, 269, kLinearFilter);
    symbol->clone(canvas.get(), 170, 85, kCenter, 808, 808, kLinearFilter);
    EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, ShowsAnEnlargedDrawingOfPixelsAloneAsTheCanvasSmoothsIt) {
    // A symbol's picture read from a file, or set pixel by pixel, is drawn only as pixels, which viewers smooth in
    // their own way once enlarged.
    std::vector<int> words;
    for (int i = 0; i < 12 * 10; ++i) words.push_back(i % 7 == 0 ? 0x2F6DB5 : (i % 5 == 0 ? 0xE8684A : 0xF2B134));
    const std::string file = test::tempPath("enlarged-symbol.png");
    {
        const Owned<DrawArea> plain(DrawArea::create());
        plain->load(IntArray{static_cast<int>(words.size()), words.data()}, 12);
        ASSERT_TRUE(plain->out(file.c_str()));
    }
    const struct {
        const char* name;
        std::function<void(DrawArea&)> fill;
        bool staysDrawing;
    } cases[] = {
        {"read from a file", [&](DrawArea& d) { d.load(file.c_str()); }, false},
        {"set pixel by pixel",
         [&](DrawArea& d) {
             d.load(IntArray{static_cast<int>(words.size()), words.data()}, 12);
         },
         false},
        {"drawn over once read",
         [&](DrawArea& d) {
             d.load(file.c_str());
             d.line(0, 0, 11, 9, 0x30A030, 1);
         },
         true},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(300, 200);
        const Owned<DrawArea> symbol(canvas->subDrawArea(1, 1));
        c.fill(*symbol);
        symbol->clone(canvas.get(), 20, 15, kTopLeft, 106, 106, kLinearFilter);
        symbol->clone(canvas.get(), 200, 100, kCenter, 61, 83, kLinearFilter);
        const MemBlock svg = canvas->outSVG();
        EXPECT_EQ(test::bytesOf(svg).find("<use") != std::string::npos, c.staysDrawing) << c.name;
        if (c.staysDrawing) continue;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
    std::remove(file.c_str());
}

TEST(SvgAwkward, ShowsManyEnlargedPicturesOfPixelsAsTheCanvasSamplesThem) {
    // Enlarged hundreds of times and laid over the whole canvas with a mark between, pictures soon outnumber the
    // scaled pixels that the document embeds; the rest are placed for viewers to enlarge, where half a source pixel
    // is a hundred of the canvas's. The one picture is written once, however often it is placed.
    std::vector<int> words;
    for (int i = 0; i < 12 * 10; ++i) words.push_back((i + i / 12) % 2 == 0 ? 0x2F6DB5 : 0xF2B134);
    const struct {
        const char* name;
        std::function<Owned<DrawArea>(DrawArea&)> symbolOf;
    } cases[] = {
        {"a symbol of pixels", [](DrawArea& canvas) { return Owned<DrawArea>(canvas.subDrawArea(1, 1)); }},
        {"a picture with no drawing", [](DrawArea&) { return Owned<DrawArea>(DrawArea::create()); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(300, 200);
        const Owned<DrawArea> symbol = c.symbolOf(*canvas);
        symbol->load(IntArray{static_cast<int>(words.size()), words.data()}, 12);
        for (int i = 0; i < 6; ++i) {
            const int side = 2400 + 400 * i;
            symbol->clone(canvas.get(), 150 - 30 * i, 100 + 20 * i, kCenter, side, side * 5 / 6, kLinearFilter);
            canvas->line(10, 10 + 5 * i, 20, 10 + 5 * i, 0x000000, 1);
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
        const std::string text = test::bytesOf(svg);
        std::size_t images = 0;
        for (std::size_t at = text.find("<image"); at != std::string::npos; at = text.find("<image", at + 1)) ++images;
        EXPECT_LE(images, 3U) << c.name;
    }
}

TEST(SvgAwkward, KeepsApartEnlargedPicturesOfTheSamePixelsInAnotherShape) {
    // Pictures placed for viewers to enlarge are written once for all that have the same pixels; the same pixels in
    // rows of another length are another picture.
    std::vector<int> words;
    for (int i = 0; i < 12 * 10; ++i) words.push_back((i * 0x9E3779B1) & 0xFFFFFF);
    const auto canvas = vectorCanvas(300, 200);
    // The first two are the scaled pixels that the document embeds.
    for (const int across : {12, 10, 12, 10, 12, 10}) {
        const Owned<DrawArea> picture(DrawArea::create());
        picture->load(IntArray{static_cast<int>(words.size()), words.data()}, across);
        picture->clone(canvas.get(), -150, -100, kTopLeft, 600, 400, kLinearFilter);
        canvas->line(0, across, 50, across, kBlack, 1);
    }
    const MemBlock svg = canvas->outSVG();
    const std::string text = test::bytesOf(svg);
    const auto count = [&](const std::string& part) {
        std::size_t found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count(" scale("), 4U);
    // Each is defined with a copy of its last row and column beyond it.
    EXPECT_EQ(count("<image x='0' y='0' width='13' height='11'"), 1U);
    EXPECT_EQ(count("<image x='0' y='0' width='11' height='13'"), 1U);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart);
}

TEST(SvgAwkward, ShowsAPictureEnlargedPastTheFarthestCoordinateWhereTheCanvasPlacesIt) {
    // A symbol scaled by its data can reach millions of pixels past the canvas, farther than a document's coordinates
    // go; placed by its corner there, it would move.
    Owned<DrawArea> picture(DrawArea::create());
    picture->setSize(12, 10, 0);
    for (int i = 0; i < 12 * 10; ++i) picture->pixel(i % 12, i / 12, (i * 0x9E3779B1) & 0xFFFFFF);
    const struct {
        const char* name;
        Point corner;
        Size size;
    } cases[] = {
        {"on every side", {-5'000'000, -4'000'000}, {10'000'000, 8'000'000}},
        {"to the left only", {-9'000'000, -20}, {9'000'300, 240}},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(300, 200);
        // Past two canvases of scaled pixels the document leaves the enlarging to viewers.
        for (int i = 0; i < 2; ++i) {
            picture->clone(canvas.get(), 0, 0, kTopLeft, 300 + i, 200 + i, kLinearFilter);
            canvas->line(0, 3 + i, 50, 3 + i, kBlack, 1);
        }
        for (int i = 0; i < 3; ++i) {
            picture->clone(canvas.get(), c.corner.x + 70 * i, c.corner.y + 50 * i, kTopLeft, c.size.width,
                           c.size.height, kLinearFilter);
            canvas->line(0, 10 + i, 50, 10 + i, kBlack, 1);
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_NE(test::bytesOf(svg).find(" scale("), std::string::npos) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.name;
    }
}

TEST(SvgAwkward, KeepsADrawingAsADrawingOnceALayerOfItsPixelsHasGone) {
    // While a dynamic layer reworks the whole canvas, the drawing is only pixels; once the layer has gone, what is
    // drawn over the drawing that came back keeps it a drawing, however much that is.
    const auto symbol = vectorCanvas(12, 10);
    symbol->line(0, 0, 11, 9, 0x30A030, 1);
    symbol->initDynamicLayer();
    symbol->hFlip();
    const auto enlarged = [&] {
        const auto canvas = vectorCanvas(200, 150);
        symbol->clone(canvas.get(), 20, 15, kTopLeft, 106, 106, kLinearFilter);
        return test::bytesOf(canvas->outSVG());
    };
    EXPECT_EQ(enlarged().find("<use"), std::string::npos);
    symbol->removeDynamicLayer();
    for (int y = 1; y < 8; ++y) {
        symbol->line(0, y, 11, y, 0xE8684A, 1);
        EXPECT_NE(enlarged().find("<use"), std::string::npos) << y << " lines over it";
    }
}

TEST(SvgAwkward, ShowsAPictureEnlargedFarPastTheCanvasWhereTheCanvasPlacesIt) {
    // A symbol's picture scaled by its data may reach millions of pixels past the canvas on every side.
    Owned<DrawArea> picture(DrawArea::create());
    picture->setSize(6, 4, 0xC03020);
    for (int x = 0; x < 6; ++x) picture->pixel(x, x % 4, 0x00FF00 + x * 0x130F07);
    const struct {
        Point at;
        int align, side;
    } cases[] = {{{100, 100}, kCenter, 1 << 24},
                 {{-9'000'000, 80}, kLeft, 1 << 24},
                 {{100, 100}, kCenter, 1 << 23},
                 {{-17'000'000, 100}, kCenter, 1 << 24}};
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 200);
        // Between other drawing, past two canvases of enlarged pixels, the document takes the picture itself.
        for (int i = 0; i < 4; ++i) {
            picture->clone(canvas.get(), c.at.x, c.at.y, c.align, c.side, c.side, kLinearFilter);
            canvas->line(0, i, 199, i, kBlack, 1);
        }
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, kOrdinaryBlocksApart) << c.at.x << " " << c.side;
        // Wholly past the canvas, it shows nowhere, though its corner held back would bring it over the canvas.
        EXPECT_TRUE(c.at.x > -16'000'000 || test::bytesOf(svg).find("<image") == std::string::npos);
    }
}

}  // namespace
}  // namespace zovella
