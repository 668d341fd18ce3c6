/*
 * Paints triangles whose brightness follows the plane through the values at their three corners.
 * `shadeTriangle` turns away clear colours and degenerate triangles, passes one with a corner out
 * of reach to `shadeCutToReach`, which calls it again for each piece, and otherwise walks the rows
 * by samples or by whole pixels, as the surface's anti-aliasing says. Either walk places a
 * `Shader` with `moveTo` at the start of a row and steps it with `moveRight` once per column.
 * `colorAt` takes the brightness from that position and uses its arguments only for the ink, so
 * the two must stay in step.
 */
#include "engine/canvas/raster/gouraud.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/brightness.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/raster/trianglerows.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// The least and the greatest of a triangle's brightness values. One that is not a number has no place in their order,
/// so that the triangle looks the same whichever corner it is given at; none are where all three are not numbers.
std::pair<double, double> brightnessRange(double b1, double b2, double b3) {
    // NaN stands for "no number met yet": NaN, 0.2 and 0.8 give 0.2 and 0.8, and three NaNs give a
    // pair of NaNs.
    double least = NAN, most = NAN;
    for (const double b : {b1, b2, b3}) {
        if (std::isnan(b)) continue;
        least = std::isnan(least) ? b : std::min(least, b);
        most = std::isnan(most) ? b : std::max(most, b);
    }
    return {least, most};
}

/// A brightness factor in `kUnitBrightness`; black where it is not a number.
int inUnits(double brightness) { return kel::toInt(brightness * kUnitBrightness + 0.5); }

/// The colours of a triangle's pixels.
class Shader {
public:
    /// `area` is twice the triangle's signed area, over `kUnitBrightness`.
    Shader(const Ink& ink, const ShadedVertex& v1, const ShadedVertex& v2, const ShadedVertex& v3, double area)
        : ink_(ink),
          least_(leastBrightness(v1.brightness, v2.brightness, v3.brightness)),
          most_(inUnits(brightnessRange(v1.brightness, v2.brightness, v3.brightness).second)) {
        const PointF to2 = v2.position - v1.position, to3 = v3.position - v1.position;
        const double gain2 = v2.brightness - v1.brightness, gain3 = v3.brightness - v1.brightness;
        // The steps per pixel solve the plane through the corners. With `v1` at (0, 0), `v2` at
        // (10, 0) and `v3` at (0, 10), and brightness 0, 1 and 0, a column adds a tenth of
        // `kUnitBrightness` and a row nothing. Reversed winding flips the sign of numerator and
        // `area` alike, so it changes nothing.
        perColumn_ = (to3.y * gain2 - to2.y * gain3) / area;
        perRow_ = (gain3 * to2.x - to3.x * gain2) / area;
        // The 0.5 makes the truncation in `colorAt` round to nearest.
        atOrigin_ = 0.5 + v1.brightness * kUnitBrightness - perColumn_ * v1.position.x - perRow_ * v1.position.y;
    }

    // Starts afresh from the plane, so that the rounding of repeated `moveRight` steps never
    // carries over from row to row.
    void moveTo(int x, int y) { brightness_ = atOrigin_ + perRow_ * y + perColumn_ * x; }
    void moveRight() { brightness_ += perColumn_; }

    /// The colour of the current pixel, which is (x, y).
    Color colorAt(int x, int y) const {
        // The order of the arguments matters: `std::max` returns its first one when `brightness_`
        // is NaN, so a triangle without a plane takes `least_`. The limits also hold pixels whose
        // centres lie outside the triangle to its corners' range.
        const int brightness = static_cast<int>(std::min(std::max(least_, brightness_), most_));
        return adjustBrightness(ink_.at(x, y), brightness);
    }

private:
    Ink ink_;
    double least_, most_;
    double perColumn_, perRow_, atOrigin_;
    double brightness_ = 0;
};

void shadeWholePixels(Surface& surface, const TriangleCorners& corners, Shader& shader) {
    const Rect clip = surface.clip();
    visitWholePixelRows(corners, clip.top, clip.bottom, [&](int y, int first, int last) {
        first = std::max(first, clip.left);
        last = std::min(last, clip.right);
        const std::span<Color> row = surface.image().row(y);
        // Placed after `first` is clipped, so the brightness belongs to the first column painted.
        shader.moveTo(first, y);
        for (int x = first; x <= last; ++x, shader.moveRight())
            if (const Color color = shader.colorAt(x, y); color != kClear) surface.paint(row[x], color);
    });
}

void shadeSamples(Surface& surface, const TriangleCorners& corners, Shader& shader) {
    // The least height keeps a level side from dividing by zero.
    const auto sideOn = [](int y, PointF from, PointF to) {
        return TriangleSide(from, (to.x - from.x) / std::max(to.y - from.y, 1e-6), y);
    };
    const auto [minX, maxX] = std::minmax({corners.top.x, corners.middle.x, corners.bottom.x});
    const Rect box = Rect::between(nearestPixel({minX, corners.top.y}), nearestPixel({maxX, corners.bottom.y}))
                         .intersected(surface.clip());
    if (box.empty()) return;

    // If the middle corner lies above the clip, the change to the lower side must still happen on
    // the first row visited: with the clip's top at 10 and the corner at row 4, this gives 10.
    const int middleRow = std::max(roundCoordinate(corners.middle.y), surface.clip().top);
    const TriangleSide lowerSide = sideOn(middleRow, corners.middle, corners.bottom);
    TriangleSide longSide = sideOn(box.top, corners.top, corners.bottom),
                 shortSide = sideOn(box.top, corners.top, corners.middle);
    // References, so that they follow `moveDown` and the later replacement of `shortSide`.
    const TriangleSide &left = corners.middleIsRight ? longSide : shortSide,
                       &right = corners.middleIsRight ? shortSide : longSide;

    for (int y = box.top; y <= box.bottom; ++y, longSide.moveDown(), shortSide.moveDown()) {
        // Only columns within a side's reach need its sample test. With sides at 10 and 20 and a
        // reach of 1, those are 9 to 11 and 19 to 21, while 12 to 18 start out whole.
        const int first = std::max(roundCoordinate(left.x - left.reach()), box.left);
        const int lastOnLeft = roundCoordinate(left.x + left.reach());
        const int firstOnRight = roundCoordinate(right.x - right.reach());
        const int last = std::min(roundCoordinate(right.x + right.reach()), box.right);

        const std::span<Color> row = surface.image().row(y);
        shader.moveTo(first, y);
        for (int x = first; x <= last; ++x, shader.moveRight()) {
            unsigned samples = x > lastOnLeft ? kAllSamples : left.samplesRightOf(x);
            // Takes away exactly the samples that a neighbour with this edge as its left side
            // would keep, so none is painted twice or missed.
            if (x >= firstOnRight) samples &= ~right.samplesRightOf(x);
            // Both short edges cut the middle row.
            if (y == middleRow) samples &= lowerSide.samplesRightOf(x) ^ (corners.middleIsRight ? kAllSamples : 0);
            // Skipped before the ink is asked, since a dash brush counts the pixels it is asked
            // for.
            if (samples == 0) continue;

            const Color color = shader.colorAt(x, y);
            row[x] = samples == kAllSamples && !isSuperPixel(row[x])
                         ? paintOver(row[x], color)
                         : surface.superPixels().paintSamples(row[x], color, static_cast<SampleMask>(samples));
        }
        // `lowerSide` was set up for this very row, so the loop's `moveDown` brings it to the next
        // one together with `longSide`.
        if (y == middleRow) shortSide = lowerSide;
    }
}

/// A triangle with a corner far beyond the canvas is shaded as its pieces within reach, each on the same plane.
void shadeCutToReach(Surface& surface, const ShadedVertex& v1, const ShadedVertex& v2, const ShadedVertex& v3,
                     Color color) {
    const PointF to2 = v2.position - v1.position, to3 = v3.position - v1.position;
    const double gain2 = v2.brightness - v1.brightness, gain3 = v3.brightness - v1.brightness,
                 twiceArea = cross(to2, to3);
    const PointF slope = {(to3.y * gain2 - to2.y * gain3) / twiceArea, (gain3 * to2.x - to3.x * gain2) / twiceArea};
    const ShadedVertex* vertices[] = {&v1, &v2, &v3};
    // Offsets are taken from the corner nearest the origin, because those from a far one would
    // lose precision.
    const ShadedVertex& anchor =
        *std::ranges::min(vertices, {}, [](const ShadedVertex* v) { return maxNorm(v->position); });
    // Where the brightness gives no plane, the whole triangle takes its least, as it would uncut.
    const bool flat = !std::isfinite(slope.x) || !std::isfinite(slope.y);
    // Back to a factor, as `shadeTriangle` converts the vertices' brightness to units again.
    const double least = leastBrightness(v1.brightness, v2.brightness, v3.brightness) / double{kUnitBrightness};
    const auto vertexAt = [&](PointF p) {
        const PointF offset = p - anchor.position;
        return ShadedVertex{p, flat ? least : anchor.brightness + slope.x * offset.x + slope.y * offset.y};
    };
    visitPiecesWithinReach(v1.position, v2.position, v3.position, [&](PointF a, PointF b, PointF c) {
        shadeTriangle(surface, vertexAt(a), vertexAt(b), vertexAt(c), color);
    });
}

}  // namespace

int leastBrightness(double b1, double b2, double b3) { return inUnits(brightnessRange(b1, b2, b3).first); }

void shadeTriangle(Surface& surface, const ShadedVertex& v1, const ShadedVertex& v2, const ShadedVertex& v3,
                   Color color) {
    const Ink ink(surface.colors(), color);
    const PointF to2 = v2.position - v1.position, to3 = v3.position - v1.position;
    const double area = cross(to2, to3) / kUnitBrightness;
    // Must come before any division by the area, here and in `shadeCutToReach`. It also drops
    // triangles with a NaN or infinite corner.
    if (ink.isClear() || !std::isfinite(area) || std::abs(area) < (surface.antiAlias() ? 1e-10 : 1e-5)) return;

    if (!isWithinReach(v1.position) || !isWithinReach(v2.position) || !isWithinReach(v3.position))
        return shadeCutToReach(surface, v1, v2, v3, color);

    Shader shader(ink, v1, v2, v3, area);
    const TriangleCorners corners(v1.position, v2.position, v3.position);
    if (surface.antiAlias())
        shadeSamples(surface, corners, shader);
    else
        shadeWholePixels(surface, corners, shader);
}

}  // namespace zovella
