/*
 * Checks how vector output treats data labels whose boxes are much larger than the canvas. A
 * helper builds the same small chart for a given layer type, fill and clipping, with vector output
 * on or off. The first test compares such pairs: the SVG must hold an image and few elements,
 * while the raster picture stays the same pixel for pixel. The second test covers boxes that paint
 * nothing, which must not be turned into an image.
 */
#include <gtest/gtest.h>
#include <zovella/arealayer.h>
#include <zovella/barlayer.h>
#include <zovella/boxlayers.h>
#include <zovella/chart.h>
#include <zovella/drawarea.h>
#include <zovella/linelayer.h>
#include <zovella/owned.h>
#include <zovella/textbox.h>
#include <zovella/vectorlayer.h>
#include <zovella/xychart.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/kel/views.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

using Values = std::vector<double>;

/// Twenty labels in boxes far larger than a 240 x 160 chart, each with a raised edge a tenth of its shorter side deep,
/// on the layer that `add` makes, in a box of colour `fill` (given the chart).
Owned<XYChart> chartOfHugeLabels(const std::function<Layer*(XYChart&, const Values&)>& add,
                                 const std::function<int(XYChart&)>& fill, bool clipped, bool vector) {
    // The canvas is 240 by 160 and the margin set below is 500, so a box spreads past the canvas
    // whichever data point it belongs to. Twenty of them lie on top of one another, which is the
    // load these tests need.
    Owned<XYChart> chart(XYChart::create(240, 160, 0xF0F0E0));
    chart->setPlotArea(30, 20, 180, 120, 0xFFFFFF);
    if (clipped) chart->setClipping();
    if (vector) chart->enableVectorOutput();
    Values ys(20);
    // The values follow a sine between 10 and 30, so the points differ in height but stay close
    // together.
    for (std::size_t i = 0; i < ys.size(); ++i) ys[i] = 20 + 10 * std::sin(static_cast<double>(i) / 3.0);
    Layer* layer = add(*chart, ys);
    TextBox* style = layer->setDataLabelStyle(nullptr, 8, 0x000000);
    // The fill is made by a callback that is given this chart, because gradient and pattern
    // colours are created through the chart that will use them. Each call builds a new chart and
    // so needs its own colour.
    style->setBackground(fill(*chart), 0x000000, Chart::softLighting(kTop, 10));
    style->setMargin(500);
    return chart;
}

TEST(LabelCover, EveryLayerWritesLabelsHeapedOverTheCanvasAsTheirImageAndKeepsItsPicture) {
    const struct {
        const char* name;
        std::function<Layer*(XYChart&, const Values&)> add;
    } layers[] = {
        {"line", [](XYChart& c, const Values& ys) { return c.addLineLayer(kel::view(ys), 0xFF0000); }},
        {"area", [](XYChart& c, const Values& ys) { return c.addAreaLayer(kel::view(ys), 0x80A0FF); }},
        {"bar", [](XYChart& c, const Values& ys) { return c.addBarLayer(kel::view(ys), 0x60C060); }},
        {"box",
         [](XYChart& c, const Values& ys) {
             const Values bottoms(ys.size(), 5);
             return c.addBoxLayer(kel::view(ys), kel::view(bottoms), 0xC06060);
         }},
        {"vector",
         [](XYChart& c, const Values& ys) {
             Values xs;
             for (std::size_t i = 0; i < ys.size(); ++i) xs.push_back(static_cast<double>(i));
             const Values lengths(ys.size(), 20), directions(ys.size(), 45);
             return c.addVectorLayer(kel::view(xs), kel::view(ys), kel::view(lengths), kel::view(directions));
         }},
    };
    // The first two fills carry an alpha byte, so labels further down show through those above and
    // cannot simply be dropped. The pattern is made of opaque colours and covers the remaining
    // kind of fill.
    const struct {
        const char* name;
        std::function<int(XYChart&)> fill;
    } fills[] = {
        {"translucent", [](XYChart&) { return 0x80C0D0E0; }},
        {"gradient", [](XYChart& c) { return c.gradientColor(0, 0, 240, 160, 0x40C0D0E0, 0x406080A0); }},
        {"pattern",
         [](XYChart& c) {
             // Four pixels in rows of two form a small checkerboard, with the two colours on
             // opposite diagonals.
             const int tile[] = {0xC0D0E0, 0x6080A0, 0x6080A0, 0xC0D0E0};
             return c.patternColor(IntArray{4, tile}, 2);
         }},
    };
    for (const auto& layer : layers) {
        for (const auto& fill : fills) {
            for (const bool clipped : {false, true}) {
                const std::string name = std::string(layer.name) + ", " + fill.name + (clipped ? ", clipped" : "");
                // The two charts differ only in whether vector output is enabled, so a difference
                // between their pictures can come from nothing else.
                const Owned<XYChart> plain = chartOfHugeLabels(layer.add, fill.fill, clipped, false);
                const Owned<XYChart> chart = chartOfHugeLabels(layer.add, fill.fill, clipped, true);
                const MemBlock svg = chart->makeChart(kSVG);
                // This is a view of the SVG bytes and not a copy, so it can be read only as long
                // as the block's data stays valid.
                const std::string_view text(svg.data, static_cast<std::size_t>(svg.len));
                EXPECT_TRUE(isSoundSvg(svg)) << name;
                EXPECT_NE(text.find("<image"), std::string_view::npos) << name;
                // Labels written shape by shape would add elements for each box, edge and letter.
                // The limit on opening brackets makes sure that the image replaces them and is not
                // merely added.
                EXPECT_LT(std::ranges::count(text, '<'), 400) << name;
                // The raster picture is made after the SVG on the same chart, so this also shows
                // that writing the SVG leaves nothing behind that alters a later drawing.
                EXPECT_EQ(test::pixelsOf(*chart->makeChart()), test::pixelsOf(*plain->makeChart())) << name;
                // The SVG is painted and compared with the raster by likeness, with a small
                // allowance, since the two need not agree in each pixel.
                EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8) << name;
            }
        }
    }
}

TEST(LabelCover, KeepsAsTextTheLabelsOfBoxesThatPaintNothingOfTheirOwn) {
    // Margins far past the canvas heap nothing up where the box has neither fill nor edge: only the letters show.
    Owned<XYChart> chart(XYChart::create(240, 160, 0xF0F0E0));
    chart->setPlotArea(30, 20, 180, 120, 0xFFFFFF);
    chart->enableVectorOutput();
    Values ys(20);
    for (std::size_t i = 0; i < ys.size(); ++i) ys[i] = static_cast<double>(i);
    TextBox* style = chart->addLineLayer(kel::view(ys), 0xFF0000)->setDataLabelStyle(nullptr, 8, 0x000000);
    // With margins of 500 on each side, a box placed beside its point would push its letters far
    // off the canvas. Centred, the letters stay close to the points, so there is visible text to
    // compare.
    style->setAlignment(kCenter);
    style->setMargin(500);
    const MemBlock svg = chart->makeChart(kSVG);
    const std::string_view text(svg.data, static_cast<std::size_t>(svg.len));
    // A box counts by what it paints, not by how large it is. If size alone decided, these labels
    // would become an image as well and the text would be lost.
    EXPECT_EQ(text.find("<image"), std::string_view::npos);
    EXPECT_LE(test::likenessOf(*chart->makeChart(), svg).blocksApart, 0.8);
}

}  // namespace
}  // namespace zovella
