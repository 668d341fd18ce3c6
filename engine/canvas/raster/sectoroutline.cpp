/*
 * Works out the edges of a ring's sector and of the smaller area that remains inside a thick
 * outline, and hands them to an `EdgeShape` as one closed path. Both paths go clockwise along the
 * outer arc, in along the end side, and back to the start side. Points are offsets from the shared
 * centre, with y upwards, until `at` places them.
 */
#include "engine/canvas/raster/sectoroutline.h"

#include <algorithm>
#include <cmath>

#include "engine/kel/angle.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

// Swapping x and y in the arctangent measures clockwise from the top: (1, 0) gives 90, and (-1, 0)
// gives 270 rather than -90.
double angleOf(PointF offset) { return std::fmod(kel::toDegrees(std::atan2(offset.x, offset.y)) + 360, 360); }

/// The angle halfway along the clockwise way between two angles, all in radians.
double bisect(double start, double end) {
    // Where the sector passes the top, the plain mean points the opposite way, so half a turn is
    // added: 350 and 10 degrees give 180 + 180, which wraps to 0.
    return end > start ? (start + end) / 2 : std::fmod((start + end) / 2 + kel::pi, 2 * kel::pi);
}

}  // namespace

double aspectOf(const Ellipse& ellipse) { return static_cast<double>(ellipse.ry) / ellipse.rx; }

Ellipse shrunk(const Ellipse& ellipse, int width) {
    // Half of rx rounds to the nearest pixel: radii 100 and 50 with a width of 10 lose (500 + 50)
    // / 100 = 5 in height.
    const auto height = static_cast<int>((std::int64_t{ellipse.ry} * width + ellipse.rx / 2) / ellipse.rx);
    return {ellipse.center, ellipse.rx - width, std::max(0, ellipse.ry - height)};
}

Ellipse grown(const Ellipse& ellipse, int width, double aspect) {
    const int height = kel::roundPixels(aspect * width);
    return makeEllipse(ellipse.center.x, ellipse.center.y, ellipse.rx + width, ellipse.ry + height);
}

SectorOutline::SectorOutline(const Ring& ring, double startAngle, double endAngle)
    : outer_(makeArc(ring.outer, startAngle, endAngle)),
      inner_(makeArc(ring.inner, startAngle, endAngle)),
      hasInnerArc_(ring.hasHole()) {}

void SectorOutline::addSides(EdgeShape& shape, const RingOutline& colors) const {
    const Ellipse& frame = outer_.ellipse;
    shape.arcEdge(outer_, colors.outer, false);
    shape.lineEdge(frame.at(outer_.end), frame.at(inner_.end), colors.end, true);
    if (hasInnerArc_) shape.arcEdge(inner_, colors.inner, true);
    shape.lineEdge(frame.at(inner_.start), frame.at(outer_.start), colors.start, true);
}

bool SectorOutline::addHole(EdgeShape& shape, int width, Color color) const {
    const Ellipse& frame = outer_.ellipse;
    const int rx = frame.rx, innerRx = inner_.ellipse.rx;
    const double span = kel::normalizeDegrees(outer_.endAngle - outer_.startAngle);
    const double start = kel::toRadians(outer_.startAngle), end = kel::toRadians(outer_.endAngle);
    const double middle = bisect(start, end);
    // The inner borders of the two straight sides meet on the bisector, this far from the centre.
    const double apexDistance = start != end ? width / std::sin(middle - start) : rx;
    // Nothing has been added to the shape yet when this returns false. What passes has an rx above
    // twice the width, so the root in `insetArc` is never taken of a negative number.
    if (rx - innerRx <= 2 * width || (span <= 180 && rx <= apexDistance + width)) return false;

    const Arc rim = insetArc(shrunk(frame, width), width);
    const double aspect = aspectOf(rim.ellipse);
    shape.arcEdge(rim, color, false);

    // In a slice that is nearly a whole pie, the apex would lie far from the centre: a round hub takes its place.
    constexpr double kWidestWithApex = 300;
    // With a hole, the apex counts only if it clears the inner band: at distance 20 and width 10
    // it does for an inner radius of 5, but not for 40.
    const bool endsInApex =
        innerRx == 0 ? span <= kWidestWithApex && apexDistance < rx : span < 180 && apexDistance >= width + innerRx;
    if (endsInApex) {
        const PointF apex = frame.at({apexDistance * std::sin(middle), apexDistance * aspect * std::cos(middle)});
        shape.lineEdge(frame.at(rim.end), apex, color, true);
        shape.lineEdge(apex, frame.at(rim.start), color, true);
    } else {
        // An inner ellipse with an rx of 0 has no aspect of its own, so the hub takes the rim's.
        const Arc hub = insetArc(grown(inner_.ellipse, width, innerRx != 0 ? aspectOf(inner_.ellipse) : aspect), width);
        shape.lineEdge(frame.at(rim.end), frame.at(hub.end), color, true);
        shape.arcEdge(hub, color, true);
        shape.lineEdge(frame.at(hub.start), frame.at(rim.start), color, true);
    }
    return true;
}

/// The arc of `ellipse` whose ends lie `width` inside the two straight sides.
Arc SectorOutline::insetArc(const Ellipse& ellipse, int width) const {
    const double rx = ellipse.rx, aspect = aspectOf(ellipse);
    // On the circle before it is flattened, a point this far along a side and `width` across from
    // it lies at distance rx: for rx 50 and width 30, that is 40.
    const double along = std::sqrt(rx * rx - static_cast<double>(width) * width);
    const auto beside = [&](double degrees, double across) {
        const double sine = std::sin(kel::toRadians(degrees)), cosine = std::cos(kel::toRadians(degrees));
        return PointF{sine * along + cosine * across, aspect * (cosine * along - sine * across)};
    };
    // Positive is clockwise, so the start moves forwards and the end backwards, both into the
    // sector.
    const PointF start = beside(outer_.startAngle, width), end = beside(outer_.endAngle, -width);
    return {ellipse, angleOf(start), angleOf(end), start, end};
}

}  // namespace zovella
