/*
 * Turns the joints, curves, treads and symbols of a line layer into outlines on the canvas, cut to
 * what is visible. `prepare` has to run first, because the shaping methods read the frame, ribbon
 * depth and visible area that it stores. Bands and ribbons gather corners in `outline_` and leave
 * through `clippedOutline`, plain boxes through `clampedRect`; both routes end in the shared
 * `result_`.
 */
#include "engine/xy/linehotspots.h"

#include <array>
#include <cmath>

#include "engine/canvas/raster/coordinates.h"
#include "engine/kel/reduceline.h"
#include "engine/xy/polygons.h"

namespace zovella {

namespace {

/// The least distance by which the band along a curve may stray from it, in pixels.
constexpr double kMinCurveTolerance = 2;

}  // namespace

void LineHotSpots::prepare(const LayerFrame& frame, int dataSetCount, Rect visible) {
    const Point slice = frame.depthSlice(dataSetCount);
    frame_ = frame;
    // The slice counts as at least 1 pixel both ways, so that one of 0 does not leave the ribbon
    // without depth.
    depth_ = toPointF(frame.recede({std::max(slice.x, 1), std::max(slice.y, 1)}));
    visible_ = visible;
}

// A flat joint with no arm longer than `halfWidth_` becomes a square, which keeps the precondition
// of `outlineBand`.
IntArray LineHotSpots::alongJoint(const LineJoint& joint) {
    outline_.clear();
    if (frame_.is3D())
        outlineRibbon(outline_, joint, depth_);
    else if (std::max(length(joint.centre - joint.before), length(joint.after - joint.centre)) <= halfWidth_)
        return square(joint.centre);
    else
        outlineBand(outline_, joint, halfWidth_);
    return clippedOutline();
}

IntArray LineHotSpots::alongCurve(std::span<const PointF> curve) {
    outline_.clear();
    if (frame_.is3D()) {
        outlineRibbon(outline_, curve, depth_);
        return clippedOutline();
    }

    std::vector<PointF> points(curve.begin(), curve.end());
    // A half width of 5 lets the band stray 2.5 pixels from the curve; for one of 1, the 0.5 is
    // raised to 2.
    kel::reduceLine(points, std::max(0.5 * halfWidth_, kMinCurveTolerance));
    if (points.size() == 2) {
        const Point from = nearestPixel(points[0]), to = nearestPixel(points[1]);
        const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
        const auto isNear = [&](Point p) { return std::max(std::abs(p.x), std::abs(p.y)) < halfWidth_; };
        // A stretch from (10, 10) to (14, 12) has its middle at (12, 11); with a half width of 5
        // both ends are near it, and one square stands for the band.
        if (isNear(from - middle) && isNear(to - middle)) return square(toPointF(middle));
    }
    outlineBand(outline_, points, halfWidth_);
    return clippedOutline();
}

IntArray LineHotSpots::alongTread(double fromX, double toX, double y) {
    if (fromX == toX) --fromX, ++toX;
    if (frame_.is3D()) {
        outline_.clear();
        outlineFace(outline_, std::array{PointF{fromX, y}, PointF{toX, y}}, depth_);
        return clippedOutline();
    }
    const Rect tread = Rect::between(nearestPixel({fromX, y - halfWidth_}), nearestPixel({toX, y + halfWidth_}));
    return clampedRect(frame_.toCanvas(tread));
}

IntArray LineHotSpots::aroundSymbol(Point centre, Size size) {
    const int width = size.width != 0 ? size.width : 2 * halfWidth_;
    const int height = size.height != 0 ? size.height : 2 * halfWidth_;
    // An odd size has its spare pixel on the right and below: a width of 7 runs from 3 left of the
    // centre to 4 right of it.
    const Point corner = frame_.toCanvas(centre) - Point{width / 2, height / 2};
    return clampedRect({corner.x, corner.y, corner.x + width, corner.y + height});
}

bool LineHotSpots::nearlyWithin(IntArray a, IntArray b) const {
    const Rect inner = boundsOf(a), outer = boundsOf(b);
    if (outer.empty()) return false;
    const auto fits = [this](int low, int high, int outerLow, int outerHigh) {
        // Half the shorter extent caps the tolerance for small boxes. With a half width of 5, 2 to
        // 6 against 3 to 20 gets a tolerance of 2 and fits.
        const int tolerance = std::min(std::min(high - low, outerHigh - outerLow) / 2, halfWidth_);
        return outerLow - tolerance <= low && outerHigh + tolerance >= high;
    };
    return fits(inner.left, inner.right, outer.left, outer.right) &&
           fits(inner.top, inner.bottom, outer.top, outer.bottom);
}

IntArray LineHotSpots::square(PointF centre) { return aroundSymbol(nearestPixel(centre), {}); }

IntArray LineHotSpots::clampedRect(Rect onCanvas) { return box(onCanvas.intersected(visible_)); }

IntArray LineHotSpots::clippedOutline() {
    for (PointF& p : outline_) p = frame_.toCanvas(p);
    clipPolygon(outline_, visible_, scratch_);

    // Cutting an edge of enormous length is inexact.
    const auto roundWithin = [](double v, int low, int high) {
        return std::max(low, std::min(roundCoordinate(v), high));
    };
    corners_.clear();
    for (const PointF p : outline_)
        corners_.push_back(
            {roundWithin(p.x, visible_.left, visible_.right), roundWithin(p.y, visible_.top, visible_.bottom)});
    return result_.set(corners_);
}

}  // namespace zovella
