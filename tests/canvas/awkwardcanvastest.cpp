// A canvas drawn on with whatever a caller may pass, finite or not, must give an SVG that a viewer reads and that looks
// as its pixels do.

#include <gtest/gtest.h>
#include <zovella/drawarea.h>
#include <zovella/lineobj.h>
#include <zovella/owned.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/kel/views.h"
#include "tests/support/bytes.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"

namespace zovella {
namespace {

// Ordinary coordinates run from -20 to 220, so they overshoot this canvas by 20 at the left, top
// and right and by 70 at the bottom.
constexpr int kWidth = 200, kHeight = 150;

// All arguments come from one generator, so each one drawn shifts those that follow: adding or
// removing a call changes the picture of every seed. Another compiler may also give other pictures
// for the same seed, since the order in which a call's arguments are evaluated is left to it.
class AwkwardArguments {
public:
    explicit AwkwardArguments(unsigned seed) : random_(seed) {}

    /// Mostly a place on or near the canvas, now and then one that no drawing expects.
    double value() {
        // One value in five comes from this list. The square of 1e300 overflows to infinity, and
        // so does 1 divided by 5e-324, the smallest positive double.
        static constexpr double kAwkward[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 5e-324, -5e-324, 0};
        if (pick(5) == 0) return kAwkward[pick(std::size(kAwkward))];
        return std::uniform_real_distribution(-20.0, 220.0)(random_);
    }
    /// Mostly a place on or near the canvas, now and then a huge or negative one.
    int integer() {
        // The difference of two such ends, INT_MAX - INT_MIN for one, does not fit into an int.
        static constexpr int kAwkward[] = {INT_MIN, INT_MAX, -1'000'000'000, 1'000'000'000, -50, 0};
        if (pick(6) == 0) return kAwkward[pick(std::size(kAwkward))];
        return std::uniform_int_distribution(-20, 220)(random_);
    }
    /// A radius or a depth: mostly ordinary, now and then negative, nothing or huge.
    int size() {
        static constexpr int kAwkward[] = {-30, 0, 1'000'000, INT_MAX, INT_MIN};
        if (pick(6) == 0) return kAwkward[pick(std::size(kAwkward))];
        return std::uniform_int_distribution(1, 80)(random_);
    }
    double angle() {
        // Apart from what is not finite or too large for a useful remainder, the list has the
        // angles at which an arc may be empty or close on itself. The ordinary range goes beyond a
        // whole turn both ways.
        static constexpr double kAwkward[] = {NAN, INFINITY, -1e300, 0, 360, 720};
        if (pick(6) == 0) return kAwkward[pick(std::size(kAwkward))];
        return std::uniform_real_distribution(-400.0, 400.0)(random_);
    }
    /// None, one or a handful of values.
    std::vector<double> series(std::size_t least = 0) {
        static constexpr std::size_t kLengths[] = {0, 1, 2, 3, 5, 9};
        // The least length keeps a second series from being shorter than the first. With least at
        // 5, a pick of 2 still gives 5 values, but a pick of 9 gives 9, so the two may differ in
        // length.
        std::vector<double> values(std::max(least, kLengths[pick(std::size(kLengths))]));
        for (double& v : values) v = value();
        return values;
    }
    std::vector<int> integers(std::size_t count) {
        std::vector<int> values(count);
        for (int& v : values) v = integer();
        return values;
    }
    /// A plain colour, opaque or not, or one of the colours that the canvas makes from awkward arguments.
    int color(DrawArea& canvas) {
        // One colour in three gets a top byte of 0x60 and is thus partly transparent.
        const int plain = static_cast<int>(random_() & 0xFFFFFF) | (pick(3) == 0 ? 0x60000000 : 0);
        // Half of the picks, 4 to 7, return the plain colour. The others register a pattern or a
        // gradient with the given canvas, so the result is meant for drawing on that same canvas.
        switch (pick(8)) {
            case 0: return canvas.dashLineColor(plain, pick(2) ? kDashLine : static_cast<int>(random_()));
            case 1:
                return canvas.linearGradientColor(integer(), integer(), integer(), integer(), plain, 0x0000FF,
                                                  pick(2) == 0);
            case 2:
                return canvas.radialGradientColor(integer(), integer(), size(), size(), plain, 0x00FF00, pick(2) == 0);
            case 3: return canvas.gradientColor(integer(), integer(), integer(), integer(), plain, 0xFFFF00);
            default: return plain;
        }
    }
    // Gives 0 to count - 1. The count must not be 0, as the remainder would be undefined.
    int pick(std::size_t count) { return static_cast<int>(random_() % count); }

private:
    std::mt19937 random_;
};

/// A line between two fills, given as its offsets column by column.
class ListedLine : public LineObj {
public:
    explicit ListedLine(std::vector<double> values) : values_(std::move(values)) {}

    // The offset is cut to its column: with three values, 2.9 reads the last one and 3 gives
    // NoValue. A NaN fails the first comparison, so it never reaches the cast to an index.
    double getY(double x) override {
        return x >= 0 && x < static_cast<double>(values_.size()) ? values_[static_cast<std::size_t>(x)] : NoValue;
    }

private:
    std::vector<double> values_;
};

DoubleArray view(const std::vector<double>& values) { return kel::view(values); }
IntArray view(const std::vector<int>& values) { return kel::view(values); }

/// One drawing operation of the canvas's own, with arguments from `any`.
void drawAnything(DrawArea& canvas, AwkwardArguments& any) {
    auto& a = any;
    // The bound is the number of cases with the default one as 16. A new case has to raise it, or
    // the default is no longer reached.
    switch (a.pick(17)) {
        case 0: canvas.line(a.value(), a.value(), a.value(), a.value(), a.color(canvas), a.pick(13)); break;
        case 1: {
            // Chosen once before the run begins, so that all its segments share them. The ends are
            // drawn anew for each segment, so consecutive ones need not meet.
            const int color = a.color(canvas), width = 1 + a.pick(12);
            canvas.initLineTo();
            for (int i = a.pick(6); i > 0; --i) canvas.lineTo(a.value(), a.value(), a.value(), a.value(), color, width);
            break;
        }
        case 2: {
            // The declarators are evaluated from left to right, so the length of x is known when y
            // is made.
            const auto x = a.series(), y = a.series(x.size());
            canvas.polygon(view(x), view(y), a.color(canvas), a.color(canvas));
            break;
        }
        case 3: {
            // Three to five points, with both lists of equal length, unlike the case above.
            const auto x = a.integers(3 + a.pick(3)), y = a.integers(x.size());
            canvas.polygon(view(x), view(y), a.color(canvas), a.color(canvas));
            break;
        }
        case 4:
            // Dividing by 10 turns ordinary sizes into effects of 0 to 8 and the awkward ones into
            // -3 or huge numbers.
            canvas.rect(a.integer(), a.integer(), a.integer(), a.integer(), a.color(canvas), a.color(canvas),
                        a.pick(3) == 0 ? a.size() / 10 : 0);
            break;
        case 5: canvas.circle(a.integer(), a.integer(), a.size(), a.size(), a.color(canvas), a.color(canvas)); break;
        case 6: canvas.arc(a.integer(), a.integer(), a.size(), a.size(), a.angle(), a.angle(), a.color(canvas)); break;
        case 7:
            canvas.sector(a.integer(), a.integer(), a.size(), a.size(), a.angle(), a.angle(), a.color(canvas),
                          a.color(canvas));
            break;
        case 8:
            canvas.ringSector(a.integer(), a.integer(), a.size(), a.size(), a.size(), a.size(), a.angle(), a.angle(),
                              a.color(canvas), a.color(canvas));
            break;
        case 9:
            canvas.ring(a.integer(), a.integer(), a.size(), a.size(), a.size(), a.size(), a.color(canvas),
                        a.color(canvas));
            break;
        case 10:
            canvas.text("Awkward", "arial.ttf", 0, 4 + a.pick(20), 0, a.angle(), false, a.integer(), a.integer(),
                        a.color(canvas), kCenter);
            break;
        // The clip stays in force, so it also cuts whatever the later calls draw on this canvas.
        // Its ends may come in the wrong order.
        case 11: canvas.setClipRect(a.integer(), a.integer(), a.integer(), a.integer()); break;
        case 12: {
            ListedLine first(a.series()), second(a.series());
            canvas.vFill(a.pick(2) == 0, &first, &second, a.color(canvas), a.color(canvas), a.color(canvas),
                         a.color(canvas), a.integer(), a.integer(), a.integer(), a.integer());
            break;
        }
        case 13:
            // Ordinary third coordinates are scaled down to between -0.2 and 2.2.
            canvas.gouraudShading(a.value(), a.value(), a.value() / 100, a.value(), a.value(), a.value() / 100,
                                  a.value(), a.value(), a.value() / 100, a.color(canvas));
            canvas.commitAllSuperPixels();
            break;
        case 14:
            canvas.cylinder(a.integer(), a.integer(), a.size(), a.size(), a.angle(), a.angle(), a.size(), a.size(),
                            a.color(canvas), a.color(canvas));
            break;
        case 15:
            canvas.surface(a.value(), a.value(), a.value(), a.value(), a.size(), a.size(), a.color(canvas),
                           a.color(canvas));
            break;
        default: {
            // The child gets a single operation, which may itself be a merge. The chance of that
            // is 1 in 17 at each level, so the nesting soon ends. The child lives until the end of
            // this block, after the merge has used it.
            Owned<DrawArea> child(DrawArea::create());
            child->enableVectorOutput();
            child->setSize(1 + a.pick(120), 1 + a.pick(90), 0xFFFFFF);
            drawAnything(*child, a);
            canvas.merge(child.get(), a.integer(), a.integer(), kTopLeft, a.pick(3) == 0 ? a.pick(256) : 0);
            break;
        }
    }
}

TEST(AwkwardCanvas, IsSoundAndLooksAsItsPixels) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        AwkwardArguments any(seed);
        Owned<DrawArea> canvas(DrawArea::create());
        canvas->enableVectorOutput();
        canvas->setSize(kWidth, kHeight, 0xFFFFFF);
        // One to four operations, so that a clip or a colour left by one can affect the next.
        for (int calls = 1 + any.pick(4); calls > 0; --calls) drawAnything(*canvas, any);
        const std::string svg = test::bytesOf(canvas->outSVG());
        // An SVG that is not sound ends the whole test, while the two checks below only report the
        // seed and go on.
        ASSERT_TRUE(isSoundSvg(svg)) << "seed " << seed;
        EXPECT_TRUE(holdsOnlyPlaceableNumbers(svg)) << "seed " << seed;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.8) << "seed " << seed;
    }
}

}  // namespace
}  // namespace zovella
