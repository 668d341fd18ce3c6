/*
 * Checks flood fills and fills between two lines on small canvases, mostly by comparing them with
 * pictures drawn in characters. The flood fills start from a canvas that a black diagonal divides,
 * or from a long winding path. The band fills ask a LineObj for its y at each x, and ListedLine
 * answers from a list so that gaps and missing values can be placed exactly.
 */
#include <gtest/gtest.h>
#include <zovella/constants.h>
#include <zovella/lineobj.h>

#include <climits>

#include "tests/support/picture.h"

namespace zovella::test {
namespace {

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kHalfRed = static_cast<int>(0x80FF0000);

/// A diagonal wall, with a green pixel on its left.
Owned<DrawArea> walledCanvas() {
    auto canvas = makeCanvas(5, 4);
    canvas->line(3, 0, 0, 3, 0, 1);
    canvas->pixel(1, 1, kGreen);
    return canvas;
}

TEST(FloodFill, ReplacesTheSeedsColourWithoutCompositingOrCrossingDiagonals) {
    const auto canvas = walledCanvas();
    canvas->fill(0, 0, kHalfRed);
    // Keeps the second fill out of column 4, which would otherwise turn blue as well.
    canvas->setClipRect(0, 0, 3, 3);
    canvas->fill(3, 3, kBlue);
    EXPECT_EQ(picture(*canvas, {{kHalfRed, 'r'}}), Picture({"rrr#.", "rG#B.", "r#BB.", "#BBB."}));
}

TEST(FloodFill, PaintsEveryPixelWithinTheBorderOnce) {
    const auto canvas = walledCanvas();
    // With a border colour, here black, the fill also covers the green pixel, and it blends. Half
    // red makes white 0xFF8080 and green 0x7F8000; a second coat would show as a stronger red.
    canvas->fill(0, 0, kHalfRed, 0);
    EXPECT_EQ(picture(*canvas, {{0xFF8080, 'r'}, {0x7F8000, 'g'}}), Picture({"rrr#.", "rg#..", "r#...", "#...."}));
}

TEST(FloodFill, FollowsALongMeanderWithABrush) {
    const auto canvas = makeCanvas(601, 600);
    // Walls on the odd columns leave a gap at the bottom and at the top in turn. The fill has to
    // run up and down 301 columns to reach the last one.
    for (int x = 1; x < 600; x += 2) canvas->vline(x % 4 == 1 ? 0 : 1, x % 4 == 1 ? 598 : 599, x, 0);
    const int pattern[] = {0xFFFFFF, kRed};
    canvas->fill(0, 0, canvas->patternColor(IntArray{2, pattern}, 2, 0, 0));
    // The rows alternate between white and red, so the difference is the same whichever comes
    // first.
    EXPECT_EQ(canvas->getPixel(600, 300) ^ canvas->getPixel(600, 301), 0xFFFFFF ^ kRed);
}

class ListedLine : public LineObj {
public:
    ListedLine(std::vector<double> values, int gapAt = -1) : values_(std::move(values)), gapAt_(gapAt) {}

    double getY(double x) override {
        // Set anew by each call, so the flag describes just the x asked for last.
        inGap_ = x == gapAt_;
        return x < values_.size() ? values_[static_cast<std::size_t>(x)] : NoValue;
    }

private:
    std::vector<double> values_;
    int gapAt_;
};

TEST(BandFill, ChoosesItsColourByOrderAndGapAndStaysWithinTheExtent) {
    // The first line lies above the second at the start, which gives red, and below it at the end,
    // which gives blue. The gap at x = 2 turns that column green, and the missing values at 3
    // leave one empty. -5 and 150 lie beyond the canvas and must be cut off.
    ListedLine first({-5, -5, -5, NoValue, 150, 150}), second({3.5, 3.5, 3.5, NoValue, 1.5, 1.5}, 2);
    const auto canvas = makeCanvas(8, 6), swapped = makeCanvas(6, 8);
    canvas->vFill(false, &first, &second, kRed, kBlue, kGreen, 0, 1, 0, INT_MAX, 5);
    // The same band with the axes exchanged, hence the turned canvas size and the limit of 6
    // instead of INT_MAX.
    swapped->vFill(true, &first, &second, kRed, kBlue, kGreen, 0, 1, 0, 6, 5);
    EXPECT_EQ(picture(*canvas), Picture({"........", "..RG....", "..RG.BB.", "..RG.BB.", ".....BB.", "........"}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(swapped->getPixel(y, x), canvas->getPixel(x, y));
}

TEST(BandFill, SpreadsASteepBorderOverTheRowsThatItCrosses) {
    ListedLine steep({2, 6, 10}), floor({20, 20, 20});
    // On a transparent canvas a pixel's own transparency shows how much of it the band covers.
    const auto canvas = makeCanvas(3, 22, kTransparent);
    canvas->vFill(false, &steep, &floor, 0, 0, 0, 0, 0, 0, 3, 22);
    // A slope of 4 changes the coverage by 1 / sqrt(17) per row: 0, 4, 8, 12 and 16 sixteenths.
    const int transparencies[] = {255, 192, 128, 64, 0};
    for (int y = 4; const int expected : transparencies) EXPECT_EQ(transparencyOf(canvas->getPixel(1, y++)), expected);
}

}  // namespace
}  // namespace zovella::test
