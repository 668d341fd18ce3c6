#include "engine/xy/linebands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/kel/numeric.h"
#include "engine/xy/polygons.h"

namespace zovella {

namespace {

/// A corner is mitred while the cosine of half the turn is at least this, which just includes a right angle.
constexpr double kMinMitreCosine = 0.7;
/// Two unit directions whose sum is no longer than this are opposite.
constexpr double kReversal = 1e-10;
/// The grid of a curved ribbon's corners. Products of such numbers are exact, which merging relies on.
constexpr double kRibbonGrid = 1.0 / 256;

/// A quarter turn to the left, as seen on the canvas.
PointF leftOf(PointF direction) { return {direction.y, -direction.x}; }

PointF unit(PointF v) { return v == PointF{} ? v : v / length(v); }

/// The band along one arm, which reaches `halfWidth` past the centre.
void outlineArm(std::vector<PointF>& outline, PointF centre, PointF end, double halfWidth) {
    const PointF along = (end - centre) * halfWidth / length(end - centre), side = leftOf(along);
    outline.insert(outline.end(), {centre - along + side, centre - along - side, end - side, end + side});
}

/// Which face of its ribbon a segment shows: -1 or 1, or 0 when the ribbon is seen edge on.
int facingOf(PointF from, PointF to, PointF depth) { return kel::signOf(cross(to - from, depth)); }

std::vector<PointF> faceOf(std::span<const PointF> front, PointF depth) {
    std::vector<PointF> face;
    outlineFace(face, front, depth);
    return face;
}

void outlineSegment(std::vector<PointF>& outline, PointF from, PointF to, PointF depth) {
    const PointF widening{from == to ? 1.0 : 0.0, 0};
    outlineFace(outline, std::array{from - widening, to + widening}, depth);
}

/// The two points of a straight joint that lie farthest apart.
std::array<PointF, 2> endsOf(const LineJoint& joint) {
    using Pair = std::array<PointF, 2>;
    const auto span = [](const Pair& p) { return std::abs(p[0].x - p[1].x) + std::abs(p[0].y - p[1].y); };
    const Pair pairs[] = {{joint.before, joint.after}, {joint.before, joint.centre}, {joint.centre, joint.after}};
    return *std::ranges::max_element(pairs, std::less(), span);
}

/// The curve on the ribbon grid, with at least two points and none repeated.
std::vector<PointF> snapToGrid(std::span<const PointF> curve, PointF depth) {
    const auto snap = [](double v) { return kel::roundToWhole(v / kRibbonGrid) * kRibbonGrid; };
    std::vector<PointF> points;
    for (const PointF p : curve) {
        const PointF snapped{snap(p.x), snap(p.y)};
        if (points.empty() || snapped != points.back()) points.push_back(snapped);
    }
    if (points.size() == 1) points.push_back(points[0] + toPointF({kel::signOf(-depth.y), kel::signOf(depth.x)}));
    return points;
}

/// The facing of each piece. Pieces seen edge on are tilted to face as their neighbours do, so faces stay simple.
std::vector<int> settleFacings(std::vector<PointF>& points, PointF depth) {
    std::vector<int> facings;
    for (std::size_t i = 1; i < points.size(); ++i) facings.push_back(facingOf(points[i - 1], points[i], depth));

    const auto firstSeen = std::ranges::find_if(facings, [](int facing) { return facing != 0; });
    int current = firstSeen != facings.end() ? *firstSeen : 0;
    double shift = 0;
    for (std::size_t i = 0; i < facings.size(); ++i) {
        if (facings[i] == 0) {
            facings[i] = current;
            shift -= current * kel::signOf(depth.x) * kRibbonGrid;
        }
        current = facings[i];
        points[i + 1].y += shift;
    }
    return facings;
}

}  // namespace

void outlineBand(std::vector<PointF>& outline, const LineJoint& joint, double halfWidth) {
    const PointF before = joint.before, centre = joint.centre, after = joint.after;
    const double inLength = length(centre - before), outLength = length(after - centre);
    PointF in = unit(centre - before), out = unit(after - centre);
    if (std::min(inLength, outLength) <= halfWidth || length(in + out) <= kReversal)
        return outlineArm(outline, centre, inLength < outLength ? after : before, halfWidth);

    PointF bisector = unit(in + out);
    const double sine = cross(in, bisector), cosine = dot(in, bisector);
    // With these signs, left is the outside of the turn.
    if (sine < 0) in = in * -1, out = out * -1, bisector = bisector * -1;
    const double mitre = cosine != 0 ? halfWidth / cosine : 1e10;

    outline.push_back(before + leftOf(in) * halfWidth);
    if (std::abs(cosine) >= kMinMitreCosine) {
        outline.push_back(centre + leftOf(bisector) * mitre);
    } else {
        outline.push_back(centre + (in - bisector) * (halfWidth / sine));
        outline.push_back(centre + (bisector - out) * (halfWidth / sine));
    }
    outline.push_back(after + leftOf(out) * halfWidth);

    // On the inside, an arm that ends before the two edges meet is cut off at the bisector.
    const double reach = mitre * std::abs(sine);
    const PointF innerMitre = centre - leftOf(bisector) * mitre;
    const auto cutOff = [&](double armLength) { return centre - leftOf(bisector) * armLength / std::abs(sine); };
    outline.push_back(outLength >= reach ? after - leftOf(out) * halfWidth : cutOff(outLength));
    if (outLength >= reach || inLength >= reach) outline.push_back(innerMitre);
    if (inLength >= reach)
        outline.push_back(before - leftOf(in) * halfWidth);
    else if (inLength != outLength)
        outline.push_back(cutOff(inLength));
}

void outlineBand(std::vector<PointF>& outline, std::span<const PointF> curve, double halfWidth) {
    const std::size_t first = outline.size(), count = curve.size();
    outline.resize(first + 2 * count);
    PointF in;
    for (std::size_t i = 0; i < count; ++i) {
        const PointF out = i + 1 < count ? unit(curve[i + 1] - curve[i]) : PointF{};
        PointF direction = length(in + out) > kReversal ? unit(in + out) : in;
        if (direction == PointF{}) direction = {1, 0};
        outline[first + i] = curve[i] - leftOf(direction) * halfWidth;
        outline[first + 2 * count - 1 - i] = curve[i] + leftOf(direction) * halfWidth;
        in = out;
    }
}

void outlineRibbon(std::vector<PointF>& outline, const LineJoint& joint, PointF depth) {
    const auto [before, centre, after] = joint;
    if (cross(centre - before, after - centre) == 0) {
        const auto [from, to] = endsOf(joint);
        return outlineSegment(outline, from, to, depth);
    }
    if (facingOf(before, centre, depth) * facingOf(centre, after, depth) >= 0)
        return outlineFace(outline, std::array{before, centre, after}, depth);

    const std::vector<PointF> merged =
        mergeSimplePolygons(faceOf(std::array{before, centre}, depth), faceOf(std::array{centre, after}, depth));
    outline.insert(outline.end(), merged.begin(), merged.end());
}

void outlineRibbon(std::vector<PointF>& outline, std::span<const PointF> curve, PointF depth) {
    std::vector<PointF> points = snapToGrid(curve, depth);
    const std::vector<int> facings = settleFacings(points, depth);

    std::vector<PointF> merged;
    std::size_t start = 0;
    for (std::size_t end = 1; end < points.size(); ++end) {
        if (end < facings.size() && facings[end] == facings[start]) continue;
        merged = mergeSimplePolygons(merged, faceOf(std::span(points).subspan(start, end - start + 1), depth));
        start = end;
    }
    outline.insert(outline.end(), merged.begin(), merged.end());
}

void outlineFace(std::vector<PointF>& outline, std::span<const PointF> front, PointF depth) {
    outline.insert(outline.end(), front.begin(), front.end());
    for (auto p = front.rbegin(); p != front.rend(); ++p) outline.push_back(*p + depth);
}

}  // namespace zovella
