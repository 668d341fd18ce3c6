/*
 * Exercises the public DrawArea calls for resizing, clipping, merging, child canvases and dynamic
 * layers, and compares whole pictures. Most small tests use character codes as colours, so that a
 * canvas can be read as text such as "abc/def". The tests of slanted children instead compare
 * pixels with a second canvas, painted by a slower or simpler route. A child is made with
 * subDrawArea, painted, and then reaches its parent through mergeParent.
 */
#include <gtest/gtest.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "engine/canvas/color.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/transform/subpixelsampler.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"
#include "engine/kel/views.h"
#include "tests/support/picture.h"

namespace zovella {
namespace {

/// The rows, separated by slashes, of a picture whose colours are the codes of characters.
std::string spelled(const DrawArea& canvas) {
    std::string rows;
    for (int y = 0; y < canvas.getHeight(); ++y) {
        if (y > 0) rows += '/';
        // The cast keeps the lowest byte, so a half transparent 'o', 0x8000006F, still reads as
        // 'o'. Transparency has to be checked separately.
        for (int x = 0; x < canvas.getWidth(); ++x) rows += static_cast<char>(canvas.getPixel(x, y));
    }
    return rows;
}

std::array<int, 4> clipOf(const DrawArea& canvas) {
    std::array<int, 4> clip;
    canvas.getClipRect(clip.data());
    return clip;
}

/// Paints "abc" over "def" in the top-left corner.
void paintLetters(DrawArea& canvas) {
    // Width 3 makes the rows "abc" and "def". The 'x' is left over and does not fill a row, and no
    // expected picture contains it.
    const int letters[] = {'a', 'b', 'c', 'd', 'e', 'f', 'x'};
    canvas.merge(kel::view(letters), 3, 0, 0);
}

Owned<DrawArea> blank(int width, int height, int color = '.') { return test::makeCanvas(width, height, color); }

class EmptyShape : public Shape {
    int getWidth() const override { return 0; }
    int getHeight() const override { return 0; }
    void paintAt(DrawArea*, int, int) const override {}
};

TEST(CanvasSize, KeepsOldPixelsExceptTheFirst) {
    const Owned<DrawArea> canvas(DrawArea::create());
    EXPECT_EQ(canvas->getPixel(0, 0), 0xFFFFFF);
    EXPECT_EQ(canvas->getPixel(1, 0), -1);
    // The lone white pixel of a new canvas is not kept but takes the fill colour. The block of 'a'
    // made here does survive the next resize.
    canvas->setSize(2, 2, 'a');
    canvas->setSize(3, 3, 'b');
    EXPECT_EQ(spelled(*canvas), "aab/aab/bbb");
    canvas->setSize(4, 1, 'c');
    EXPECT_EQ(spelled(*canvas), "aabc");
    // Both requests are too large and leave size and pixels as they were.
    canvas->setSize(INT_MAX, INT_MAX, 'd');
    canvas->setSize(20000, 20000, 'd');
    EXPECT_EQ(spelled(*canvas), "aabc");
    // Sizes below 1 count as 1, so the top-left pixel remains.
    canvas->setSize(0, -5, 'e');
    EXPECT_EQ(spelled(*canvas), "a");
}

TEST(CanvasBackground, ReplacesThePixelsInTheClipRectangle) {
    const auto canvas = blank(4, 2);
    // The rectangle is cut to the canvas: columns 2 to 3 of row 0.
    canvas->setClipRect(2, INT_MIN, INT_MAX, 0);
    EXPECT_EQ(clipOf(*canvas), (std::array{2, 0, 3, 0}));
    // The background is stored, not blended, so the pixel keeps the transparency 0x80.
    canvas->setBgColor(0x80000000 | 'o');
    EXPECT_EQ(spelled(*canvas), "..oo/....");
    EXPECT_EQ(transparencyOf(canvas->getPixel(2, 0)), 0x80);

    // With 0xFF as its top byte the colour is invisible, and it is stored as kTransparent whatever
    // its other bits are.
    canvas->setBgColor(0xFF912345);
    EXPECT_EQ(canvas->getPixel(2, 0), kTransparent);
    // Left lies beyond right, so the rectangle is empty and the next call paints nothing.
    canvas->setClipRect(3, 0, 1, 1);
    canvas->setBgColor('x');
    EXPECT_EQ(spelled(*canvas).find('x'), std::string::npos);
}

TEST(Merging, AlignsClipsAndTiles) {
    const auto source = blank(3, 2), canvas = blank(5, 3);
    paintLetters(*source);
    // The bottom-right pixel 'f' lands on (1, 0), which leaves "ef" on the canvas; the rest falls
    // outside.
    canvas->merge(source.get(), 1, 0, kBottomRight, 0);
    canvas->merge(source.get(), 4, 2, kCenter, 0);
    // This call lies wholly off the canvas, the next is fully transparent and the one after has no
    // source, so none of them leaves a mark.
    canvas->merge(source.get(), INT_MIN, INT_MAX, kBottomRight, 0);
    canvas->merge(source.get(), 0, 0, kTopLeft, 255);
    canvas->merge(nullptr, 0, 0, kTopLeft, 0);
    EXPECT_EQ(spelled(*canvas), "ef.../...ab/...de");

    canvas->setClipRect(1, 0, 4, 2);
    // Tiles are counted from the corner of the canvas, not of the clip rectangle: column 1 starts
    // with 'b', and column 0 keeps its old pixels.
    canvas->tile(source.get(), 0);
    EXPECT_EQ(spelled(*canvas), "ebcab/.efde/.bcab");
    // Source and target overlap. The merge must read the old pixels, since a plain copy from left
    // to right would repeat the first letter along the row.
    canvas->merge(canvas.get(), 1, 0, kTopLeft, 0);
    EXPECT_EQ(spelled(*canvas), "eebca/..efd/..bca");
}

TEST(Merging, CombinesTransparencies) {
    const struct {
        Color source;
        int transparency, expected;
    } cases[] = {{kBlack, 128, 0x808080}, {0x80000000, 128, 0xC0C0C0}, {0x40000000, 0, 0x404040}, {kClear, 0, kWhite}};
    for (const auto& c : cases) {
        const auto canvas = blank(2, 2, kWhite);
        // The two opacities multiply. Half transparent black merged at 128 has about a quarter of
        // its strength, so white drops from 0xFF to 0xC0.
        canvas->merge(blank(2, 2, c.source).get(), 0, 0, kTopLeft, c.transparency);
        EXPECT_EQ(canvas->getPixel(1, 1), c.expected);
    }
}

TEST(ChildCanvas, TurnsByQuarters) {
    const std::pair<double, const char*> cases[] = {
        {-720, "...../.abc./.def./...../....."},  {NAN, "...../.abc./.def./...../....."},
        {90.05, "...../...../.cf../.be../.ad.."}, {180, "...../...../..fed/..cba/....."},
        {-90, "...../..da./..eb./..fc./....."},
    };
    // Full turns and NAN leave the child upright, and 90.05 is taken as a quarter turn. After it
    // "abc" reads upwards, so the turn is counter-clockwise.
    for (const auto& [angle, expected] : cases) {
        const auto canvas = blank(5, 5);
        const Owned<DrawArea> child(canvas->subDrawArea(3, 2));
        paintLetters(*child);
        child->mergeParent(1, 1, angle);
        EXPECT_EQ(spelled(*canvas), expected) << angle;
    }
}

TEST(ChildCanvas, TurnsCounterClockwiseInsideItsBoxAtAnyAngle) {
    // A bar of 40 x 10 has a box of about 40 x 29 at these angles. The mark is 15 pixels before the bar's middle.
    const std::pair<double, Point> cases[] = {{30, {7, 22}}, {150, {33, 22}}, {210, {33, 7}}, {330, {7, 7}}};
    for (const auto& [angle, mark] : cases) {
        const auto canvas = blank(60, 50, kWhite);
        const Owned<DrawArea> child(canvas->subDrawArea(40, 10));
        child->setBgColor(0x0000FF);
        // Limits the second colour to the first ten columns, which become the red mark; the rest
        // of the bar stays blue.
        child->setClipRect(0, 0, 9, 9);
        child->setBgColor(0xFF0000);
        child->mergeParent(10, 10, angle);
        // At 30 degrees the mark lies 15 * cos 30 = 13 left of the box's middle (20, 14.5) and 7.5
        // below it, hence (7, 22). The next check takes the opposite point, on the blue end, and
        // the last a mirrored point that the bar misses.
        EXPECT_EQ(canvas->getPixel(10 + mark.x, 10 + mark.y), 0xFF0000) << angle;
        EXPECT_EQ(canvas->getPixel(50 - mark.x, 39 - mark.y), 0x0000FF) << angle;
        EXPECT_EQ(canvas->getPixel(10 + mark.x, 39 - mark.y), 0xFFFFFF) << angle;
    }
}

TEST(ChildCanvas, SlantedKeepsEveryPixelItsFilterReaches) {
    // Ink on the edges and corners of the child, or of a frame inside it, only: a merge that passes over too much of
    // its box, or of the ink's, loses some of it.
    const std::pair<Size, double> cases[] = {{{1, 1}, 30},    {{2, 7}, 1},     {{31, 3}, 45}, {{9, 9}, 89.5},
                                             {{5, 40}, 63.3}, {{40, 5}, 17.5}, {{3, 3}, 0.3}};
    for (const int inset : {0, 1, 2})
        for (const auto& [size, degrees] : cases) {
            const Owned<DrawArea> merged = blank(60, 60, kWhite), expected = blank(60, 60, kWhite);
            const Owned<DrawArea> child(merged->subDrawArea(size.width, size.height));
            Image ink(size.width, size.height, kClear);
            // For the smallest sizes the frame is inside out, as for 1 by 1 with an inset of 1.
            // The child then has no ink and the canvas must stay white.
            const Rect frame{inset, inset, size.width - 1 - inset, size.height - 1 - inset};
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x)
                    if (frame.contains(x, y) &&
                        (x == frame.left || y == frame.top || x == frame.right || y == frame.bottom)) {
                        // The transparency runs from 0 to 199 and differs between neighbours, so a
                        // sample taken one pixel off gives another colour.
                        child->pixel(x, y, (x * 37 + y * 11) % 200 << 24 | 0x2060A0);
                        // Read back from the child, so that the reference starts from the very
                        // values the merge sees.
                        ink.at(x, y) = static_cast<Color>(child->getPixel(x, y));
                    }
            child->mergeParent(10, 10, degrees);

            // Every pixel of the turned box read from the child as the merge reads it, its top-left corner at the far
            // side.
            const double cos = std::cos(kel::toRadians(degrees)), sin = std::sin(kel::toRadians(degrees));
            const int right = 10 + kel::ceilToInt(size.width * cos + size.height * sin);
            const int bottom = 10 + kel::ceilToInt(size.height * cos + size.width * sin);
            SubPixelSampler sampler(ink.view(), Filter::of(kLinearFilter));
            for (int row = 10; row <= bottom; ++row)
                for (int column = 10; column <= right; ++column) {
                    // Distances from the child's top-left corner, which the turn puts width * sin
                    // below the top of the box. The next line turns them back: at that corner both
                    // are 0, which gives (0, 0) in the child.
                    const double dx = column - 10.0, dy = row - (10 + size.width * sin);
                    const Color color = sampler.at({cos * dx - sin * dy, sin * dx + cos * dy}, 1, 1);
                    if (color != kClear) expected->pixel(column, row, static_cast<int>(color));
                }
            for (int row = 0; row < 60; ++row)
                for (int column = 0; column < 60; ++column)
                    ASSERT_EQ(merged->getPixel(column, row), expected->getPixel(column, row))
                        << size.width << " x " << size.height << " at " << column << ", " << row;
        }
}

TEST(ChildCanvas, SlantedUnderAClipPaintsWhatItPaintsUnclippedThere) {
    // Lone ink pixels on a child much larger than the clip: the merge reads only the part of the child near the clip,
    // and must read all of it.
    const struct {
        double degrees;
        Rect clip;
    } cases[] = {{30, {25, 25, 34, 34}}, {137.2, {0, 40, 12, 59}}, {251, {44, 3, 59, 9}}, {315.5, {30, 0, 30, 59}}};
    // The last clip rectangle is a single column, and the second touches the left and bottom
    // borders of the canvas.
    for (const auto& [degrees, clip] : cases) {
        const auto paint = [&](bool clipped) {
            Owned<DrawArea> canvas = blank(60, 60, kWhite);
            if (clipped) canvas->setClipRect(clip.left, clip.top, clip.right, clip.bottom);
            const Owned<DrawArea> child(canvas->subDrawArea(50, 50));
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x)
                    if (x % 3 == 0 && y % 3 == 0) child->pixel(x, y, (x * 37 + y * 11) % 200 << 24 | 0x2060A0);
            child->mergeParent(5, 5, degrees);
            return canvas;
        };
        // Both canvases get the same child. Inside the clip rectangle they must agree exactly, and
        // outside it the clipped one must still be white.
        const Owned<DrawArea> clipped = paint(true), whole = paint(false);
        for (int row = 0; row < 60; ++row)
            for (int column = 0; column < 60; ++column)
                ASSERT_EQ(clipped->getPixel(column, row),
                          clip.contains(column, row) ? whole->getPixel(column, row) : static_cast<int>(kWhite))
                    << degrees << " degrees at " << column << ", " << row;
    }
}

TEST(ChildCanvas, SlightlySlantedLongChildPaintsAsItsShortTwin) {
    // At a slight slant the far end of a long child lies more columns away than an int holds.
    const auto paint = [](int height) {
        Owned<DrawArea> canvas = blank(40, 40, kWhite);
        const Owned<DrawArea> child(canvas->subDrawArea(1, height));
        // Both heights get ink in the same first 40 rows, so the extra length must not change the
        // picture.
        for (int y = 0; y < 40; ++y) child->pixel(0, y, 0x2060A0);
        child->mergeParent(10, 0, 0.15);
        return canvas;
    };
    // Along a row, the far edge is about height / sin(0.15 degrees) away: 6,000,000 / 0.00262 is
    // some 2.29 billion columns, above the int limit of 2.147 billion.
    const Owned<DrawArea> shortTwin = paint(40), longChild = paint(6'000'000);
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 40; ++column)
            ASSERT_EQ(longChild->getPixel(column, row), shortTwin->getPixel(column, row)) << column << ", " << row;
    // Two blank canvases would also match, so this makes sure that something was painted.
    EXPECT_NE(shortTwin->getPixel(10, 20), static_cast<int>(kWhite));
}

TEST(ChildCanvas, UsesItsParentsColorsAndShapes) {
    const auto canvas = blank(4, 4);
    const int entries[] = {0x111111, 0x222222};
    canvas->setColorTable(entries, 1, 0);
    Shape* shape = new EmptyShape;
    EXPECT_EQ(canvas->registerShape(shape), 0);

    Owned<DrawArea> child(canvas->subDrawArea(10, 256));
    EXPECT_EQ(child->getPixel(9, 255), kTransparent);
    // Has no effect on the colour read next, which is still the parent's 0x111111.
    child->setColorTable(entries + 1, 1, 0);
    EXPECT_EQ(child->getARGBColor(kBackgroundColor), 0x111111);
    EXPECT_EQ(child->getRegisteredShape(0), shape);
    EXPECT_EQ(child->getRegisteredShape(1), nullptr);

    // Pairs of position and brightness: 0 at the top, 1024 at 256. Row 128 gets half the
    // brightness, so 0x80 becomes 0x40, and 0x20 once halved again.
    const int bright[] = {0, 0, 256, 1024};
    const int lit = child->lightingColor(kel::view(bright), {}, 0x80, 0, 1, DrawArea::kRelativePosition, 0);
    // The parent's cache of derived colours serves the child too.
    const int halved = child->adjustBrightness(lit, 0.5);
    EXPECT_EQ(canvas->adjustBrightness(lit, 0.5), halved);
    // The derived colours belong to the parent, so both codes must still work after the child is
    // gone.
    child.reset();
    EXPECT_EQ(canvas->getARGBColor(lit, 0, 128), 0x40);
    EXPECT_EQ(canvas->getARGBColor(halved, 0, 128), 0x20);
}

TEST(DynamicLayer, RestoresPixelsSizeAndColors) {
    const auto canvas = blank(3, 2);
    paintLetters(*canvas);
    // Made before the layer starts, so this colour outlives each restore, unlike the one made in
    // the loop.
    const int older = canvas->gradientColor(0, 0, 9, 9, 0x808080, 0x808080);
    canvas->setClipRect(0, 0, 0, 0);
    // Keeps the current picture for later and also resets the clip rectangle to the whole canvas.
    canvas->initDynamicLayer();
    EXPECT_EQ(clipOf(*canvas), (std::array{0, 0, 2, 1}));

    for (const bool again : {true, false}) {
        const int newer = canvas->halfColor(older);
        EXPECT_EQ(canvas->getARGBColor(newer, 0, 0), 0x404040);
        canvas->setSize(5, 5, 'x');
        canvas->setBgColor('x');
        // Starting the layer again restores the kept picture just as removing it does; it does not
        // adopt the 'x' picture. The second pass still finds the layer because the first did not
        // remove it.
        again ? canvas->initDynamicLayer() : canvas->removeDynamicLayer();
        EXPECT_EQ(spelled(*canvas), "abc/def");
        EXPECT_EQ(canvas->getARGBColor(newer, 0, 0), kTransparent);
        EXPECT_EQ(canvas->getARGBColor(older, 0, 0), 0x808080);
    }
    canvas->setBgColor('x');
    // No layer is left, so this call must not bring the letters back.
    canvas->removeDynamicLayer();
    EXPECT_EQ(spelled(*canvas), "xxx/xxx");
}

}  // namespace
}  // namespace zovella
