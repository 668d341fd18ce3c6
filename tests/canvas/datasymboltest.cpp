/*
 * Draws symbols on a white 41 by 41 canvas and judges them by the pixels that changed. The fixture
 * shares one canvas and one symbol within a test: setSymbol picks a shape, polygon or picture,
 * layOut prepares it for legend and chart, and paint centres it on a point. Because paint adds to
 * what is already there, tests that measure several symbols in turn clear the canvas in between.
 */
#include "engine/canvas/datasymbol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/canvas/drawareaimpl.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

constexpr int kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

class Symbols : public testing::Test {
protected:
    Symbols() { canvas.setSize(41, 41, kWhite); }

    void layOut() {
        symbol.layoutLegend(&canvas);
        symbol.layoutChart(&canvas, kGreen, kBlue);
    }

    /// The box of the pixels that are no longer white.
    Rect painted() const {
        // Starts inside out, so the first changed pixel becomes the whole box; a canvas that is
        // still white returns these extremes.
        Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < canvas.getHeight(); ++y)
            for (int x = 0; x < canvas.getWidth(); ++x)
                if (canvas.getPixel(x, y) != kWhite) box = box.united({x, y, x, y});
        return box;
    }

    DrawAreaImpl canvas;
    DataSymbol symbol;
};

TEST_F(Symbols, RoundShapesGetACentrePixel) {
    // Size 8 has no middle pixel. The circle, this cross and the sphere therefore grow to 9, while
    // the other two keep 8.
    const std::pair<int, int> cases[] = {
        {kSquareSymbol, 8}, {kCircleSymbol, 9}, {kCrossSymbol, 9}, {kCross2Symbol, 8}, {kSolidSphereShape, 9}};
    for (const auto& [type, side] : cases) {
        symbol.setSymbol(type, 8, kRed, kRed, 1);
        symbol.layoutLegend(&canvas);
        EXPECT_EQ(symbol.getSymbol()->getWidth(), side) << type;
    }
}

TEST_F(Symbols, AutomaticColorsAreSettledAtLayout) {
    symbol.setSymbol(kSquareSymbol, 7, kRed, kAutoColor, 1);
    layOut();
    symbol.paint(&canvas, 20, 20, 7, 7);
    EXPECT_EQ(painted(), (Rect{17, 17, 23, 23}));
    EXPECT_EQ(canvas.getPixel(20, 20), kRed);
    // The edge was left automatic, so it takes the last colour that layOut passes to layoutChart,
    // while the explicit red fill stays.
    EXPECT_EQ(canvas.getPixel(17, 20), kBlue);
}

TEST_F(Symbols, EveryShapeFillsItsBoxWhetherCopiedOrDrawnInPlace) {
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 | 4 << 12, 14, 15, 16, 17, 15 | 1 << 12, 99}) {
        symbol.setSymbol(type, 11, kRed, kBlue, 1);
        layOut();
        // Side 11 equals the size given to setSymbol and 21 does not, which covers both ways of
        // drawing.
        for (const int side : {11, 21}) {
            canvas.setBgColor(kWhite);
            symbol.paint(&canvas, 20, 20, side, side);
            const Rect box = painted();
            for (const int reach : {20 - box.left, box.right - 20, 20 - box.top, box.bottom - 20})
                EXPECT_NEAR(reach, side / 2, 1) << "type " << type << ", side " << side;
        }
        EXPECT_EQ(canvas.colors().brushCount(), 0) << type;
    }
}

TEST_F(Symbols, ChangingColorsAreDrawnInPlace) {
    symbol.setSymbol(kSquareSymbol, 7, kSameAsMainColor, kSameAsMainColor, 1);
    layOut();
    for (const int main : {kRed, kGreen}) {
        // The table changes after layout, so a picture made in advance would show the wrong colour
        // on at least one pass.
        canvas.setColorTable(&main, 1, kSameAsMainColor);
        symbol.paint(&canvas, 20, 20, 7, 7);
        EXPECT_EQ(canvas.getPixel(20, 20), main);
    }
}

TEST_F(Symbols, SpheresCanBeMadeFromTheMainColor) {
    canvas.setColorTable(&kRed, 1, kSameAsMainColor);
    symbol.setSymbol(kGlassSphereShape, 31, canvas.halfColor(kSameAsMainColor), kAutoColor, 1);
    layOut();
    symbol.paint(&canvas, 20, 20, 31, 31);
    // Half of the red 0xFF is 0x7F, after rounding down.
    EXPECT_EQ(canvas.getPixel(20, 27), 0x7F0000);
    EXPECT_GT(greenOf(canvas.getPixel(20, 9)), 100) << "the highlight";
    EXPECT_EQ(canvas.getARGBColor(kSameAsMainColor), kRed);
}

TEST_F(Symbols, CallersSupplyPolygonsAndPictures) {
    // Pairs of x and y in thousandths of the size, with y pointing up: the corner at (-500, 1000)
    // is the top left of the box.
    const int lowerLeftHalf[] = {-500, 0, 500, 0, -500, 1000};
    symbol.setSymbol(kel::view(lowerLeftHalf), 21, kRed, kRed);
    layOut();
    symbol.paint(&canvas, 20, 20, 21, 21);
    EXPECT_EQ(canvas.getPixel(14, 26), kRed);
    EXPECT_EQ(canvas.getPixel(26, 14), int{kWhite});

    DrawAreaImpl picture;
    picture.setSize(2, 2, kBlue);
    symbol.setSymbol(&picture);
    layOut();
    canvas.setBgColor(kWhite);
    symbol.paint(&canvas, 20, 20, 5, 3);
    // A width of 0 paints nothing, so the box below belongs to the first call alone: 5 by 3 pixels
    // around (20, 20).
    symbol.paint(&canvas, 5, 5, 0, 3);
    EXPECT_EQ(painted(), (Rect{18, 19, 22, 21}));
}

TEST_F(Symbols, HugeShapesAreDrawnInPlace) {
    symbol.setSymbol(kSquareSymbol, 16000, kRed, kBlue, 1);
    layOut();
    EXPECT_EQ(symbol.getSymbol()->getWidth(), 1);
    symbol.paint(&canvas, 20, 20, 16000, 16000);
    EXPECT_EQ(painted(), (Rect{0, 0, 40, 40}));
}

TEST_F(Symbols, SurviveAnyCallOrderAndSize) {
    for (const int type : {kNoSymbol, kDiamondSymbol, kCrossSymbol, kGlassSphereShape}) {
        for (const int size : {INT_MIN, 0, 1, 3, INT_MAX}) {
            symbol.setSymbol(type, size, kRed, kBlue, size);
            symbol.layoutChart(&canvas, kRed, kRed);
            // Painted before the legend layout of this symbol has run, on purpose.
            symbol.paint(&canvas, size, 20, size, size);
            layOut();
            layOut();
            symbol.paint(&canvas, 20, size, size, size);
        }
    }
    EXPECT_EQ(canvas.colors().brushCount(), 0);
}

}  // namespace
}  // namespace zovella
