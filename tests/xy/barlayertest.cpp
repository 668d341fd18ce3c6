/*
 * Checks bars from the arithmetic of their widths up to the pixels, hot spots and legend icons of
 * a finished chart. The BarLayer tests set up a Plot, add a layer to it, often through Plot::fill,
 * and compare what hotSpot, extentOf and pixel report with fixed figures. Those figures put value
 * 0 on row 150 and give one pixel to each unit, so 50 reaches up to row 100; with swapped axes,
 * values run to the right from column 150 instead. Data sets added by Plot::fill are told apart by
 * colour: red for the first and green for the second.
 */
#include <gtest/gtest.h>
#include <zovella/barlayer.h>
#include <zovella/chart.h>
#include <zovella/legendbox.h>
#include <zovella/linelayer.h>

#include "engine/xy/barlook.h"
#include "engine/xy/barspacing.h"
#include "tests/xy/squareplot.h"

namespace zovella::test {
namespace {

using Plot = SquarePlot;
using Coords = Plot::Coords;
constexpr int kLabelColor = 0x123456;

// The 400 pixels are first shared among the items, then a bar among its sub-bars. With 10 items a
// slot is 40 pixels and the bar takes 30 of them; three sub-bars of 8 with two gaps of 3 fill
// those 30 exactly. A negative gap means overlap: 20 + 20 - 10 is again 30. With 1000 items a slot
// is below half a pixel, yet the bar keeps a width of 1.
TEST(BarSpacing, TurnsGapsIntoWholePixels) {
    const struct {
        BarSpacing spacing;
        int items, subBars, bar, subBar, gap;
        bool touch;
    } cases[] = {
        {{}, 10, 1, 30, 30, 0, false},
        {{}, 10, 3, 30, 8, 3, false},
        {{DataBound}, 7, 1, 57, 57, 0, true},
        {{0.25, -0.5}, 10, 2, 30, 20, -10, false},
        {{NoValue, NoValue, 20, 6}, 10, 3, 20, 6, 1, false},
        {{}, 1000, 1, 1, 1, 0, false},
    };
    for (const auto& c : cases) {
        const BarWidths widths = c.spacing.widths(400, c.items, c.subBars);
        EXPECT_EQ(std::tie(widths.bar, widths.subBar, widths.subBarGap, widths.barsTouch),
                  std::tie(c.bar, c.subBar, c.gap, c.touch));
    }
    // Offsets are measured from the middle of the bar. Sub-bars of 8 with gaps of 3 repeat every
    // 11 pixels, so the first and last of three lie 11 to either side.
    EXPECT_EQ(BarSpacing{}.subBarOffset(400, 10, 3, 0), -11);
    EXPECT_EQ(BarSpacing{}.subBarOffset(400, 10, 3, 2), 11);
}

// Both results keep 0 and 256 as their first and third entries. The other two drop from 1542 to
// 768 for the factor 1, but only from 1091 to 872 for -0.85.
TEST(BarLighting, GivesTwoStopsAndAGentlerRampForCovers) {
    EXPECT_EQ(getBarLighting(0x10008F4B, 1), (std::array{0, 1542, 256, 768}));
    EXPECT_EQ(getBarLighting(0x10008F4B, -0.85), (std::array{0, 1091, 256, 872}));
}

// In a stack, negative values start again from zero: -20 hangs below row 150 while 40 sits on top
// of 30. In an overlay, a hot spot is just the part that shows, so 50 loses the rows that 20
// covers. Percentages use magnitudes, which gives 1 and -3 shares of 25 and 75, and a group of
// zeros is split evenly. A missing value has no hot spot.
TEST(BarLayer, CombinesTheValuesOfAnItem) {
    const struct {
        int method;
        std::vector<Plot::Values> sets;
        std::vector<Coords> spots;
    } cases[] = {
        {kStack, {{30}, {-20}, {40}}, {{75, 120, 224, 150}, {75, 150, 224, 170}, {75, 80, 224, 120}}},
        {kOverlay, {{50}, {20}, {NoValue}}, {{75, 100, 224, 130}, {75, 130, 224, 150}, {}}},
        {kPercentage, {{1}, {-3}}, {{75, 125, 224, 150}, {75, 50, 224, 125}}},
        {kPercentage, {{0}, {0}}, {{75, 100, 224, 150}, {75, 50, 224, 100}}},
        {kSide, {{30}, {-20}}, {{75, 120, 142, 150}, {157, 150, 224, 170}}},
    };
    for (const auto& c : cases) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "method " << c.method << ", swapped " << swapped);
            Plot plot(swapped);
            BarLayer* layer = Plot::fill(plot->addBarLayer(c.method), c.sets);
            for (int k = 0; k < std::ssize(c.spots); ++k) {
                Coords s = c.spots[k];
                // Turns the upright rectangle into its swapped form: rows become columns counted
                // from the other side of 300, and columns become rows. {75, 120, 224, 150} becomes
                // {150, 75, 180, 224}. The empty spot has no entries to read and is left alone.
                if (swapped && !s.empty()) s = {300 - s[3], s[0], 300 - s[1], s[2]};
                EXPECT_EQ(plot.hotSpot(layer, k, 0), s);
                // An empty spot has no corners to index, so the extent check, which expects the
                // fill to start one pixel inside the hot spot on each side, must be skipped.
                if (s.empty()) continue;
                EXPECT_EQ(plot.extentOf(layer->getDataSet(k)->getDataColor()),
                          (Rect{s[0] + 1, s[1] + 1, s[2] - 1, s[3] - 1}));
            }
        }
    }
}

// Seven bars on 200 pixels get about 28.57 each, so their whole-pixel widths cannot all be equal.
// Walking from left to right, each bar must begin on the column where the last one ended, from 50
// through to 250, without a gap or a lost remainder. On a reversed axis the leftmost bar is item
// 6, hence the index 6 - i.
TEST(BarLayer, TouchingBarsShareOutThePlotArea) {
    for (const bool reversed : {false, true}) {
        Plot plot;
        plot->xAxis()->setReverse(reversed);
        BarLayer* layer = Plot::fill(plot->addBarLayer(), {Plot::Values(7, 50)});
        layer->setBarGap(DataBound);
        int edge = 50;
        for (int i = 0; i < 7; ++i) {
            const Coords spot = plot.hotSpot(layer, 0, reversed ? 6 - i : i);
            EXPECT_EQ(spot.at(0), edge);
            edge = spot.at(2);
        }
        EXPECT_EQ(edge, 250);
    }
}

// Item 0 has the largest x and so stands in the last of four slots of 50 pixels, while item 3
// stands in the first. The end bars must be found by their x and not by their index.
TEST(BarLayer, TouchingEndBarsKeepTheirWidthWhenXDescends) {
    Plot plot;
    BarLayer* layer = Plot::fill(plot->addBarLayer(), {Plot::Values(4, 50)});
    layer->setXData(kel::view(Plot::Values{3, 2, 1, 0}));
    layer->setBarGap(DataBound);
    plot->xAxis()->setLinearScale(0, 3, 1);
    EXPECT_EQ(plot.hotSpot(layer, 0, 0), (Coords{200, 100, 250, 150}));
    EXPECT_EQ(plot.hotSpot(layer, 0, 3), (Coords{50, 100, 100, 150}));
}

TEST(BarLayer, OverlaysValuesOutwardsFromTheBaseLine) {
    Plot plot;
    Plot::fill(plot->addBarLayer(kOverlay), {{10}, {30}})->setBaseLine(50);
    EXPECT_EQ(plot.pixel(150, 110), Plot::kGreen);
    EXPECT_EQ(plot.pixel(150, 130), Plot::kRed);
}

TEST(BarLayer, AlignsALineWithASubBar) {
    Plot plot;
    BarLayer* bars = Plot::fill(plot->addBarLayer(kSide), {{30}, {20}});
    LineLayer* line = plot->addLineLayer(kel::view(Plot::Values{20}));
    line->alignLayer(bars, 1);
    const Coords spot = plot.hotSpot(bars, 1, 0);
    // The middle of a sub-bar can fall between two pixels, as with columns 157 to 224, whose
    // middle is 190.5. The tolerance of 1 allows for either rounding.
    EXPECT_NEAR(line->getXCoor(0), (spot.at(0) + spot.at(2)) / 2.0, 1);
}

// Column 150 is the middle of the group, which both sub-bars cover once they overlap by half. Its
// colour therefore tells which one was painted last.
TEST(BarLayer, OverlapsSubBarsInTheOrderAskedFor) {
    for (const bool firstOnTop : {false, true}) {
        Plot plot;
        Plot::fill(plot->addBarLayer(kSide), {{50}, {50}})->setOverlapRatio(0.5, firstOnTop);
        EXPECT_EQ(plot.pixel(150, 125), firstOnTop ? Plot::kRed : Plot::kGreen);
    }
}

// The value 2 is just two pixels high, so its hot spot is stretched upwards to row 146. Data set
// -1 asks for the whole item: 30 and -20 together span rows 120 to 170. The last item is missing
// in the first data set and lies past the end of the second, so nothing is left to unite.
TEST(BarLayer, EnlargesShortHotSpotsAndUnitesThoseOfAnItem) {
    Plot plot;
    BarLayer* layer = Plot::fill(plot->addBarLayer(kStack), {{2, 30, NoValue}, {NoValue, -20}});
    layer->setBarWidth(11);
    EXPECT_EQ(plot.hotSpot(layer, 0, 0), (Coords{78, 146, 88, 150}));
    EXPECT_EQ(plot.hotSpot(layer, -1, 1), (Coords{145, 120, 155, 170}));
    EXPECT_EQ(plot.hotSpot(layer, -1, 2), Coords{});
}

TEST(BarLayer, HotSpotsOfSolidsCoverWhatIsDrawn) {
    for (const int shape : {int{kNoShape}, int{kDiamondShape}, int{kTriangleShape}, int{kCircleShape}}) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", swapped " << swapped);
            Plot plot(swapped);
            BarLayer* layer = Plot::fill(plot->addBarLayer(kStack, 20), {{30}, {30}});
            layer->setBarWidth(60);
            layer->setBarShape(shape);
            plot->makeChart();
            const Area lower = parseImageCoor(layer->getImageCoor(0, 0));
            const Area upper = parseImageCoor(layer->getImageCoor(1, 0));

            int drawn = 0, wrong = 0;
            for (int y = 80; y < 200; ++y) {
                for (int x = 100; x < 240; ++x) {
                    // Red minus green shows the owner of a pixel whatever its shade: positive for
                    // the lower segment, negative for the upper one, zero for neutral colours. The
                    // shift binds tighter than the mask, so the green byte is taken out correctly.
                    const int color = plot.pixel(x, y), redness = (color >> 16) - (color >> 8 & 0xFF);
                    drawn += redness != 0;
                    wrong += (redness > 0) != lower.contains(x, y) || (redness < 0) != upper.contains(x, y);
                }
            }
            EXPECT_GT(drawn, 3000);
            EXPECT_LT(wrong, drawn / 10);  // The outline may go either way.
        }
    }
}

TEST(BarLayer, AZoneColourChangesAtItsValueOnTheLayersAxis) {
    for (const bool swapped : {false, true}) {
        Plot plot(swapped);
        BarLayer* layer = plot->addBarLayer(kel::view(Plot::Values{80}));
        layer->getDataSet(0)->setDataColor(layer->yZoneColor(40, Plot::kRed, Plot::kBlue));
        // Value 40 lies on row 110, or on column 190 when swapped.
        const auto at = [&](int offset) {
            // A positive offset moves towards larger values in both orientations. Rows count
            // downwards, so it is subtracted there: at(5) reads value 45 and at(-5) reads value
            // 35.
            return swapped ? plot.pixel(190 + offset, 150) : plot.pixel(150, 110 - offset);
        };
        EXPECT_EQ(at(-5), Plot::kRed) << swapped;
        EXPECT_EQ(at(5), Plot::kBlue) << swapped;
    }
}

// A shape for one data set and item wins over one for an item, which wins over one for a data set;
// the later of two equal calls counts. Bar (0, 0) thus loses its triangle again, (1, 0) takes that
// of its data set, and (1, 1) takes the five-sided shape of its item.
TEST(BarLayer, ChoosesTheMostSpecificShape) {
    Plot plot;
    BarLayer* layer = Plot::fill(plot->addBarLayer(kSide, 10), {{50, 50}, {50, 50}});
    layer->setBarShape(kTriangleShape, 1, -1);
    layer->setBarShape(kZovel_PolygonSymbol | 5 << 12, -1, 1);
    layer->setBarShape(kTriangleShape, 0, 0);
    layer->setBarShape(kNoShape, 0, 0);
    layer->setBarShape(kTriangleShape, 0, 1 << 20);  // Its own key, though its low 20 bits are those of item 0.
    // The outline of a solid has two points more than its front face has corners: a box gives 6
    // points, hence 4.
    const auto corners = [&](int dataSet, int item) { return plot.hotSpot(layer, dataSet, item).size() / 2 - 2; };
    EXPECT_EQ(corners(0, 0), 4u);
    EXPECT_EQ(corners(1, 0), 3u);
    EXPECT_EQ(corners(1, 1), 5u);

    // The hotSpot calls above have already had the chart drawn, so this setting comes too late to
    // change the triangle.
    layer->setBarShape(kNoShape, 1, -1);
    EXPECT_EQ(corners(1, 0), 3u) << "a painted bar keeps its shape";
}

// The first segment ends on row 130 and the depth of 20 carries its top face up to row 110. Row
// 120 lies on that face, which must be painted, darkened to 0.85, because the segment above it
// does not hide it.
TEST(BarLayer, CoversTheSegmentBelowATransparentOne) {
    Plot plot;
    BarLayer* layer = Plot::fill(plot->addBarLayer(kStack, 20), {{20}, {50}, {20}});
    layer->getDataSet(1)->setDataColor(kTransparent, kTransparent);
    EXPECT_EQ(plot.pixel(150, 120), plot->getDrawArea()->adjustBrightness(Plot::kRed, 0.85));
}

TEST(BarLayer, LabelsASegmentThatIsLongEnough) {
    const struct {
        double value;
        int minSize;
        bool shown;
    } cases[] = {{40, -1, true}, {6, -1, false}, {6, 5, true}, {6, 20, false}};
    // A label box starts at the end of its bar, so value 40 gives row 110. A bar of 6 is too short
    // by default, long enough for a minimum of 5, and too short for 20; a hidden label leaves an
    // empty extent, counted as 0.
    for (const auto& c : cases) {
        Plot plot;
        BarLayer* layer = Plot::fill(plot->addBarLayer(), {{c.value}});
        layer->setDataLabelStyle()->setBackground(kLabelColor);
        layer->setMinLabelSize(c.minSize);
        const Rect label = plot.extentOf(kLabelColor);
        EXPECT_EQ(label.empty() ? 0 : label.top, c.shown ? 150 - c.value : 0) << c.value << ", " << c.minSize;
    }
}

// The second axis has 0 on row 100, so its 40 ends on row 60; on the main axis it would be row
// 110. The group must be added before the data set that is to go into it.
TEST(BarLayer, LabelsAGroupOnTheSecondaryAxisInsideItsBar) {
    Plot plot;
    plot->yAxis2()->setLinearScale(-150, 50, NoValue, NoValue);
    BarLayer* layer = Plot::fill(plot->addBarLayer(kStack), {{10}});
    layer->addDataGroup("");
    Plot::fill(layer, {{40}})->getDataSet(1)->setUseYAxis2();
    layer->getDataSet(1)->setDataLabelStyle()->setBackground(kLabelColor);
    EXPECT_EQ(plot.hotSpot(layer, 1, 0), (Coords{157, 60, 224, 100}));
    EXPECT_EQ(plot.extentOf(kLabelColor).top, 60);
}

// The stack runs from 50 down to -30, rows 100 to 180. The labels must reach beyond both ends,
// while pixels two inside the ends keep the bar colours, so no label covers them.
TEST(BarLayer, LabelsBothEndsOfAStack) {
    for (const bool swapped : {false, true}) {
        Plot plot(swapped);
        Plot::fill(plot->addBarLayer(kStack), {{50}, {-30}})->setAggregateLabelStyle()->setBackground(kLabelColor);
        const Rect labels = plot.extentOf(kLabelColor);
        EXPECT_TRUE(swapped ? labels.left < 115 && labels.right > 205 : labels.top < 95 && labels.bottom > 185);
        EXPECT_EQ(plot.pixel(swapped ? 198 : 150, swapped ? 150 : 102), Plot::kRed);
        EXPECT_EQ(plot.pixel(swapped ? 122 : 150, swapped ? 150 : 178), Plot::kGreen);
    }
}

TEST(BarLayer, SizesItsLegendIcons) {
    Plot plot;
    plot->addLegend(0, 0);
    // With its only value missing the layer draws no bar, so blue can come from the legend icon
    // alone. The size is given as height, then width.
    BarLayer* layer = plot->addBarLayer(kel::view(Plot::Values{NoValue}), Plot::kRed, "Name", 10);
    layer->setBorderColor(Plot::kBlue);
    layer->setIconSize(12, 20);
    const Rect icon = plot.extentOf(Plot::kBlue);
    EXPECT_EQ((Size{icon.width(), icon.height()}), (Size{20, 12}));
}

TEST(BarLayer, LightsMoreFacesThanTheCanvasHasBrushes) {
    Plot plot;
    Plot::Values values(70'000, 1);
    // Only the last bar reaches row 100. It follows 69,999 others in the data, so the pixel shows
    // whether its face is still lit in the right colour after so many.
    values.back() = 90;
    BarLayer* layer = Plot::fill(plot->addBarLayer(), {values});
    layer->setBorderColor(-1, Chart::barLighting(1, 1));
    layer->setBarWidth(5);
    EXPECT_EQ(plot.pixel(249, 100), Plot::kRed);
}

}  // namespace
}  // namespace zovella::test
