// The 3D forms of a bar: prisms and cylinders.

#include <zovella/drawarea.h>

#include <algorithm>
#include <cmath>

#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/xy/bar.h"

namespace zovella {

namespace {

constexpr double kTopBrightness = 0.85, kRightBrightness = 0.75, kSunlitTopBrightness = 1.6;

/// How many chords make half an ellipse look round.
int chordCount(int radius) {
    constexpr int kMostChords = 4096;
    // A radius of 3 gives 4 chords, 9 gives 9, 10 to 43 give 10, 44 gives 11 and 100 gives 25.
    return radius < 10 ? std::max(radius, 4) : radius < 44 ? 10 : std::min(radius / 4, kMostChords);
}

template <class Number>
struct Outline {
    std::vector<Number> x, y;

    void add(auto point) {
        x.push_back(point.x);
        y.push_back(point.y);
    }
    void draw(DrawArea& canvas, int edgeColor, int fillColor) const {
        canvas.polygon(kel::view(x), kel::view(y), edgeColor, fillColor);
    }
};

}  // namespace

// A horizontal bar has the shape turned: its y runs across the bar and its x into the depth.
Bar::Corner Bar::project(Point point) const {
    // The 500 serves twice: it moves x from -500..500 to 0..1000, and it rounds the division. With
    // first_ 10, last_ 50 and no depth, x = 250 becomes 750, 750 * 40 units are 30 pixels, and
    // across is 40.
    constexpr std::int64_t kHalf = BarShape::kFrame / 2;
    const auto toPixels = [](std::int64_t units) { return kel::saturatePixels((units + kHalf) / BarShape::kFrame); };
    const std::int64_t x = point.x + kHalf, y = point.y, width = last_ - first_;
    const Point depth = look_.depth;
    if (look_.horizontal) return {last_ - toPixels(y * width + x * depth.y), toPixels(x * depth.x)};
    return {first_ + toPixels(x * width + y * depth.x), toPixels(y * depth.y)};
}

// Takes corners in shape units, not projected ones. They must differ, since the result is divided
// by the side's length.
double Bar::sideBrightness(Point start, Point end, bool clockwise) const {
    const double ex = (end.x - start.x) / double{BarShape::kFrame}, ey = (end.y - start.y) / double{BarShape::kFrame};
    const double turn = clockwise ? -1 : 1, length2 = ex * ex + ey * ey;
    // Sides turned away from the light stay at 0.5. On the default rectangle the side at x = -500
    // gets 1 and the one at y = 1000 gets 0.85.
    if (look_.horizontal) return std::max(0.0, (0.7 * ex + ey) * -turn) * 0.5 / std::sqrt(length2) + 0.5;

    const double dx = look_.depth.x, dy = look_.depth.y, depth2 = dx * dx + dy * dy;
    // Scales the result so that a side facing the front gets 1. With a depth of (10, 10) the
    // factor is 1 / (10 / 40 + 0.75) = 1, and the right side of the default rectangle gets -0.25 +
    // 0.75 = 0.5.
    const double frontToOne = 1 / (dy / std::sqrt(depth2 * 8) + 0.75);
    return ((dy * ex - dx * ey) * turn / std::sqrt(length2 * 8 * depth2) + 0.75) * frontToOne;
}

// In painting order: from the back to the front, and then in the direction in which the depth leans.
std::vector<Bar::Side> Bar::visibleSides() const {
    // Depth decides the order; the sideways distances of a shape within its frame are far smaller than this.
    constexpr std::int64_t kDepthWeight = 0x10000;
    std::vector<std::pair<std::int64_t, int>> order;
    for (int k = 0; k < shape_.pointCount(); ++k) {
        const Point sum = shape_.point(k - 1) + shape_.point(k);
        const std::int64_t x = sum.x / 2, y = sum.y / 2;
        const std::int64_t sideways = look_.horizontal ? (look_.depth.y >= 0 ? -y : y) : (look_.depth.x >= 0 ? x : -x);
        // A middle further back gives a smaller key and is painted earlier. In an upright default
        // rectangle with depth to the right, the right side has 500 - 500 * 65536 and the front
        // has 0, so the front comes last. The index k settles ties.
        order.emplace_back(sideways - (look_.horizontal ? x : y) * kDepthWeight, k);
    }
    std::ranges::sort(order);

    const bool clockwise = shape_.isClockwise();
    std::vector<Side> sides;
    for (const auto& [key, k] : order) {
        const Point a = shape_.point(k - 1), b = shape_.point(k);
        const Corner start = project(a), end = project(b);
        // Edge-on sides have nothing to show. For the others the winding tells front from back: in
        // a counterclockwise shape the visible sides run towards larger across values.
        if (start.across == end.across || clockwise == (start.across < end.across)) continue;
        sides.push_back({start, end, sideBrightness(a, b, clockwise), look_.horizontal ? a.x == b.x : a.y == b.y});
    }
    return sides;
}

void Bar::drawSide(const Side& side, const Segment& segment) const {
    DrawArea& canvas = *look_.canvas;
    const auto on = [&](Corner corner, int along) { return at(corner.across, along + up() * corner.lift); };
    const int top = topOf(segment.from, segment.to), bottom = bottomOf(segment.from, segment.to);
    const int lift = up() * side.start.lift;
    const BarLook::Face face =
        look_.hasBarLighting() ? faceLitAlong(segment.colors, side.brightness, top + lift, bottom + lift)
                               : look_.plainFace(canvas, {canvas.adjustBrightness(segment.colors.fill, side.brightness),
                                                          segment.colors.edge});

    if (side.facesFront) {
        fillRect(on(side.start, face.hasEdge() ? top : top + up()), on(side.end, bottom), face.edge, face.fill,
                 look_.hasBarLighting() ? 0 : look_.effect);
        return;
    }

    const Point from = on(side.start, top), to = on(side.start, bottom + up()), sweep = on(side.end, top) - from;
    canvas.surfaceEx(from.x, from.y, to.x, to.y, sweep.x, -sweep.y, face.fill, face.fill, true);
    const auto drawEdge = [&](Point a, Point b) { canvas.line(a.x, a.y, b.x, b.y, face.edge, 1); };
    // The surface was drawn with its fill as edge colour, so the edge lines follow here: the two
    // ends and the bottom, none along the top.
    drawEdge(on(side.start, segment.from), on(side.start, segment.to));
    drawEdge(on(side.end, segment.from), on(side.end, segment.to));
    drawEdge(on(side.start, bottom), on(side.end, bottom));
}

void Bar::drawPrismCover(int along, BarColors colors) const {
    DrawArea& canvas = *look_.canvas;
    const double brightness = look_.horizontal ? kRightBrightness : kTopBrightness;
    const double plainBrightness = !look_.horizontal && look_.isLitFromTop() ? kSunlitTopBrightness : brightness;
    const BarLook::Face face =
        look_.hasBarLighting()
            ? faceLitAlong(colors, -brightness, along, along + up() * depthAlong())
            : look_.plainFace(canvas, {canvas.adjustBrightness(colors.fill, plainBrightness), colors.edge});

    const auto draw = [&](auto outline) {
        for (int k = 0; k < shape_.pointCount(); ++k) {
            const Corner corner = project(shape_.point(k));
            outline.add(at(corner.across, along + up() * corner.lift));
        }
        outline.draw(canvas, face.edge, face.fill);
    };
    if (look_.horizontal)
        draw(Outline<int>{});
    else
        draw(Outline<double>{});
}

std::vector<Point> Bar::prismOutline(BarStretch stretch) const {
    const int count = shape_.pointCount();
    std::vector<Corner> corners;
    for (int k = 0; k < count; ++k) corners.push_back(project(shape_.point(k)));

    // The near side of the shape runs from one of its outermost corners to the other.
    auto start = std::ranges::min_element(corners, {}, &Corner::across) - corners.begin();
    const auto farthest = std::ranges::max_element(corners, {}, &Corner::across) - corners.begin();
    // Counts the steps from one outermost corner to the other; adding count keeps the remainder
    // from going negative. Across values of 0, 40, 50, 10, as in an upright rectangle, give start
    // 0, farthest 2 and nearSides 2: the front and the right side.
    int nearSides = static_cast<int>(farthest - start + count) % count;
    if (shape_.isClockwise()) {
        // In a clockwise shape the near corners lie the other way round, so the walk begins at the
        // farthest corner and takes the remaining sides.
        nearSides = count - nearSides;
        start = farthest;
    }

    std::vector<Point> outline;
    const auto add = [&](int step, int along) {
        const Corner corner = corners[(start + step) % count];
        outline.push_back(at(corner.across, along + up() * corner.lift));
    };
    // The top segment shows its cover, so the outline follows the near corners at the bottom and
    // returns over the far corners at the top, with count + 2 points.
    if (stretch.segment == topSegment_) {
        for (int k = 0; k <= nearSides; ++k) add(k, bottomOf(stretch.low, stretch.high));
        for (int k = nearSides; k <= count; ++k) add(k, topOf(stretch.low, stretch.high));
    } else {
        // Below another segment the cover is hidden, so the same near corners serve for both ends,
        // out and back.
        for (int k = 0; k <= nearSides; ++k) add(k, stretch.low);
        for (int k = nearSides; k >= 0; --k) add(k, stretch.high);
    }
    return outline;
}

Bar::Ellipse Bar::ellipse() const {
    const int halfWidth = (last_ - first_) / 2, halfDepth = depthAlong() / 2;
    return {look_.horizontal ? last_ - halfWidth - halfDepth : first_ + halfWidth + halfDepth, halfWidth, halfDepth};
}

// The angles of the half of an end that faces the viewer, from one side of the cylinder to the other.
double Bar::nearAngle(const Ellipse& end, int step, int steps) const {
    // The end is a slanted ellipse, so its outermost points are not at angle 0. For an upright bar
    // the reach across, halfWidth * cos + halfDepth * sin, peaks at atan2(halfDepth, halfWidth);
    // with 3 and 4 it is 1.8 + 3.2 = 5. Half a turn on lies the opposite outermost point.
    if (look_.horizontal) return std::atan2(end.halfWidth, end.halfDepth) + step * kel::pi / steps;
    return std::atan2(end.halfDepth, end.halfWidth) - step * kel::pi / steps;
}

PointF Bar::ellipsePoint(const Ellipse& end, int along, double angle) const {
    const double sideways = end.halfWidth * (look_.horizontal ? std::sin(angle) : std::cos(angle));
    const double backwards = end.halfDepth * (look_.horizontal ? std::cos(angle) : std::sin(angle));
    // Depth moves a point across and along by the same amount, which slants the ellipse. The
    // nearest point, where backwards is -halfDepth, lies at along itself, so the whole end rises
    // from there.
    return exactAt(end.centre - up() * sideways - up() * backwards, along + up() * end.halfDepth + up() * backwards);
}

void Bar::drawCylinder(const Segment& segment) const {
    DrawArea& canvas = *look_.canvas;
    const Ellipse end = ellipse();
    const int chords = chordCount(std::max(end.halfWidth, end.halfDepth));
    const PointF length = exactAt(0, segment.from - segment.to);
    Outline<double> outline;
    for (int i = 0; i <= chords; ++i) outline.add(ellipsePoint(end, segment.to, nearAngle(end, i, chords)));
    // The second end repeats the first, moved by length and in reverse, so the outline closes
    // without crossing itself. Indexes 0 to chords lie at segment.to, the rest at segment.from.
    for (int i = chords; i >= 0; --i) outline.add(PointF{outline.x[i], outline.y[i]} + length);

    const BarColors colors = segment.colors;
    const int edge = look_.plainFace(canvas, colors, shape_.isShadedCylinder() ? 1 : BarLook::kEdgeShade).edge;
    if (shape_.isShadedCylinder()) {
        const std::vector<double>& across = look_.horizontal ? outline.y : outline.x;
        const auto [least, most] = std::minmax(across[0], across[chords]);
        const BarLook::Face face =
            look_.litFace(canvas, {colors.fill, kTransparent}, look_.cylinderStops(end.halfWidth, end.halfDepth),
                          at(kel::ceilToInt(least), 0), at(kel::floorToInt(most), 0));
        outline.draw(canvas, face.fill, face.fill);
    } else {
        outline.draw(canvas, colors.fill, colors.fill);
    }
    if (edge == kTransparent || edge == colors.fill) return;

    // Both sides and the bottom arc. The top arc belongs to the cover or to the next segment.
    const int count = 2 * chords + 2;
    // Skips the arc at the upper end. With 4 chords the outline has 10 points: if segment.to is
    // the upper end, the lines run from 4-5 to 9-0, otherwise from 9-0 round to 4-5.
    const int start = (segment.to - segment.from) * up() > 0 ? chords : count - 1;
    canvas.initLineTo();
    for (int k = start; k < start + chords + 2; ++k) {
        const int a = k % count, b = (k + 1) % count;
        canvas.lineTo(outline.x[a], outline.y[a], outline.x[b], outline.y[b], edge, 1);
    }
}

void Bar::drawCylinderCover(int along, BarColors colors) const {
    DrawArea& canvas = *look_.canvas;
    const Ellipse end = ellipse();
    const int count = 2 * chordCount(std::max(end.halfWidth, end.halfDepth));
    Outline<double> outline;
    for (int i = 0; i < count; ++i) outline.add(ellipsePoint(end, along, i * 2 * kel::pi / count));

    const int fill = canvas.adjustBrightness(colors.fill, look_.horizontal ? kRightBrightness : kTopBrightness);
    const BarLook::Face face =
        look_.plainFace(canvas, {fill, colors.edge}, shape_.isShadedCylinder() ? 1 : BarLook::kEdgeShade);
    outline.draw(canvas, face.edgeOrFill(), face.fill);
}

std::vector<Point> Bar::cylinderOutline(BarStretch stretch) const {
    const Ellipse end = ellipse();
    constexpr int kMostHotSpotChords = 12;
    // A radius of 10 gives 5 chords, 1 gives 1, and 24 or more give 12.
    const int chords = std::clamp(std::max(end.halfWidth, end.halfDepth) / 2, 1, kMostHotSpotChords);
    const int top = topOf(stretch.low, stretch.high) + up() * end.halfDepth;
    const int bottom = bottomOf(stretch.low, stretch.high) + up() * end.halfDepth;

    std::vector<Point> outline(2 * chords + 2);
    std::vector<int> across(chords + 1), lift(chords + 1);
    for (int k = 0; k <= chords; ++k) {
        const double angle = nearAngle(end, k, chords), sine = std::sin(angle), cosine = std::cos(angle);
        const int backwards = kel::roundToInt(end.halfDepth * (look_.horizontal ? cosine : sine));
        const int sideways = kel::roundToInt(end.halfWidth * (look_.horizontal ? sine : cosine));
        across[k] = end.centre - up() * (sideways + backwards);
        lift[k] = up() * backwards;
    }
    // The far point with the same across as near point k lies opposite near point chords - k,
    // hence the negated lift from the other end of the list. At k = 0 that equals lift[0], up to
    // rounding, so both halves meet.
    for (int k = 0; k <= chords; ++k) {
        // The top segment takes in the cover, so it ends with the far half of the ellipse.
        outline[k] = at(across[k], stretch.segment == topSegment_ ? top - lift[chords - k] : top + lift[k]);
        outline[2 * chords + 1 - k] = at(across[k], bottom + lift[k]);
    }
    return outline;
}

}  // namespace zovella
