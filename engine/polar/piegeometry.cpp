/*
 * Turns the settings of a pie and the shares of its data into one geometry per sector. Each sector
 * starts as a copy of the whole pie's geometry, then gets its arc, its raised top and its own
 * explode shift in data order. Groups follow in a second pass, because the direction of a run
 * depends on finished arcs. Shifts add up, so a sector can move by itself and again with a group.
 */
#include "engine/polar/piegeometry.h"

#include "engine/kel/convert.h"

namespace zovella {
namespace {

constexpr int kAutoDistance = -1;

// Zero, negative and NaN fractions fail the comparison and get kMinSpan. A fraction of 1 is cut to
// kMaxSpan, which keeps its two ends apart after wrapping.
double spanOf(double fraction) {
    const double span = 2 * fraction * kel::pi;
    return span > kMinSpan ? std::min(span, kMaxSpan) : kMinSpan;
}

/// An offset whose vertical part is rounded as a distance upwards.
Point roundedOffset(double right, double up) { return {kel::roundPixels(right), -kel::roundPixels(up)}; }

Point depthOffset(double direction, double depth) {
    return roundedOffset(std::sin(direction) * depth, std::cos(direction) * depth);
}

void shift(SectorGeometry& sector, Point by) {
    sector.center = limitPoint(sector.center.x + by.x, sector.center.y + by.y);
}

// A radius of 70 gives an automatic distance of 17. Other negative distances pass through, and the
// callers take them as no shift.
int resolveExplodeDistance(int distance, const PieShape& shape) {
    return distance == kAutoDistance ? shape.radius / 4 : distance;
}

/// What all sectors have in common.
SectorGeometry wholePie(const PieShape& shape) {
    const double view = kel::toRadians(shape.viewDegrees);
    // In shadow mode the pie stays round and viewDegrees turns the depth instead of tilting the
    // pie. Otherwise 60 degrees flattens a radius of 70 to half axes of 70 and 35.
    const double flattening = shape.shadowMode ? 1 : std::abs(std::cos(view));
    const auto ellipse = [flattening](int radius) { return PieRadii{radius, kel::toInt(radius * flattening)}; };
    const double front = shape.shadowMode ? view : kel::pi;
    return {.arc = kWholePie,
            .center = shape.center,
            .outer = ellipse(shape.radius),
            .inner = ellipse(shape.innerRadius),
            .depth = depthOffset(front, shape.depth),
            .front = front,
            .stepped = !shape.sectorDepths.empty()};
}

/// The arc between two distances from the start angle.
PieArc arcBetween(double from, double to, const PieShape& shape) {
    const double origin = std::abs(kel::toRadians(shape.startDegrees));
    if (shape.isClockwise()) return {wrapRadians(from + origin), wrapRadians(to + origin)};
    // Anticlockwise distances count downwards, so the ends swap to keep the arc clockwise. With
    // startDegrees at -90, a first quarter covers 180 to 270 degrees.
    return {wrapRadians(-to - origin), wrapRadians(-from - origin)};
}

// The top face moves against the depth and the depth grows by the same offset, so the bottom face
// stays where it was.
void raise(SectorGeometry& sector, double height) {
    const Point offset = depthOffset(sector.front, height);
    sector.center = sector.center - offset;
    sector.depth = sector.depth + offset;
}

void explode(SectorGeometry& sector, int distance) {
    if (distance <= 0) return;
    const double angle = sector.arc.middle();
    shift(sector,
          roundedOffset(std::sin(angle) * distance, distance * std::cos(angle) * sector.outer.y / sector.outer.x));
}

void explodeRun(std::span<SectorGeometry> sectors, ExplodeGroup run, bool clockwise) {
    const int count = static_cast<int>(sectors.size());
    const int first = std::clamp(run.first, 0, count - 1), last = std::clamp(run.last, 0, count - 1);
    // A run may pass the end of the data: of 6 sectors, first 4 and last 1 give 1 - 4 + 1 + 6 = 4
    // sectors, namely 4, 5, 0 and 1.
    const int length = last - first + 1 + (last < first ? count : 0);
    // A run of all sectors has nothing to move away from. This also covers a pie with a single
    // sector.
    if (length == count) return;

    const PieArc arc{sectors[clockwise ? first : last].arc.start, sectors[clockwise ? last : first].arc.end};
    const double angle = arc.middle();
    const double flattening = static_cast<double>(sectors[0].outer.y) / sectors[0].outer.x;
    const Point offset = roundedOffset(std::sin(angle) * run.distance, flattening * run.distance * std::cos(angle));
    for (int i = 0; i < length; ++i) shift(sectors[(first + i) % count], offset);
}

void explodeGroups(std::span<SectorGeometry> sectors, const PieShape& shape) {
    for (ExplodeGroup group : shape.explodeGroups) {
        group.distance = resolveExplodeDistance(group.distance, shape);
        if (group.distance <= 0) continue;
        if (group.first == ExplodeGroup::kEachSector && group.last == ExplodeGroup::kEachSector) {
            for (int i = 0; i < std::ssize(sectors); ++i)
                explodeRun(sectors, {i, i, group.distance}, shape.isClockwise());
        } else {
            explodeRun(sectors, group, shape.isClockwise());
        }
    }
}

}  // namespace

std::vector<SectorGeometry> layOutSectors(const PieShape& shape, std::span<const SectorShare> shares) {
    std::vector<SectorGeometry> sectors(shares.size(), wholePie(shape));
    double covered = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const double from = covered;
        covered += spanOf(shares[i].fraction);
        sectors[i].arc = arcBetween(from, covered, shape);
        if (i < shape.sectorDepths.size()) raise(sectors[i], shape.sectorDepths[i]);
        explode(sectors[i], resolveExplodeDistance(shares[i].explodeDistance, shape));
    }
    // The clamping in explodeRun needs at least one sector.
    if (!sectors.empty()) explodeGroups(sectors, shape);
    return sectors;
}

}  // namespace zovella
