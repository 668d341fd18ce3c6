#include "engine/canvas/raster/smoothshape.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/lines.h"
#include "engine/kel/clipping.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

using kel::square;

/// Differences up to this are taken for rounding errors of the caller's arithmetic.
constexpr double kNoise = 0.001;

double snap(double v) { return snapToWhole(v, kNoise); }

/// Where the line of an edge crosses row 0. An end far off would lose to rounding where the edge passes the surface, so
/// it is found from the nearer end then.
double xAtRowZero(PointF from, PointF to, double dxPerRow) {
    constexpr double kFar = 1 << 20;
    const PointF end = !(maxNorm(from) < kFar) && maxNorm(to) < maxNorm(from) ? to : from;
    return end.x - dxPerRow * end.y;
}

/// The cosine of the angle between an edge and the rows, from its change in x per row. The square of a slope past
/// 1e154 is infinite, and the cosine is then the slope's inverse to the last place.
double cosineOf(double dxPerRow) {
    constexpr double kSquaresWell = 1e150;
    return std::abs(dxPerRow) < kSquaresWell ? 1 / std::sqrt(square(dxPerRow) + 1) : 1 / std::abs(dxPerRow);
}

}  // namespace

SmoothShape::Slope::Slope(PointF from, PointF to)
    : dxPerRow((from.x - to.x) / (from.y - to.y)),
      xAtRow0(xAtRowZero(from, to, dxPerRow)),
      k(cosineOf(dxPerRow)),
      minX(std::min(from.x, to.x)),
      maxX(std::max(from.x, to.x)) {}

inline Crossing SmoothShape::Slope::cross(int y) const {
    // Crossings are sorted, so the overflow of an extreme slope must not leave NaN.
    const double x = y * dxPerRow + xAtRow0;
    return {std::isnan(x) ? minX : snap(x), k, minX, maxX};
}

void SmoothShape::Line::draw(Surface& surface, Color color) const { drawLine(surface, from, to, color, 1); }

SmoothShape::Curve::Curve(const Ellipse& of, PointF from, PointF to, bool reverse)
    : ellipse(of),
      upper(of.at(from)),
      lower(of.at(to)),
      ratio(of.ry == 0 ? 1e100 : square(of.rx) / square(of.ry)),
      leftHalf(isOnLeftHalf(from, to)) {
    const bool rises = upper.y >= lower.y;
    if (rises) std::swap(upper, lower);
    drawnUpward = rises != reverse;
}

inline double SmoothShape::Curve::squaredHalfWidth(double squaredHeight) const {
    return std::max(0.0, square(ellipse.rx) - squaredHeight * ratio);
}

inline double SmoothShape::Curve::xAt(double halfWidth) const {
    return leftHalf ? ellipse.center.x - halfWidth : ellipse.center.x + halfWidth;
}

inline Crossing SmoothShape::Curve::cross(int y) const {
    const double cx = ellipse.center.x, rx = ellipse.rx;
    if (upper.y >= y) return {upper.x, 1, cx - rx, cx + rx};

    const double squaredHeight = square(y - ellipse.center.y), squaredWidth = squaredHalfWidth(squaredHeight);
    const double k = ellipse.rx == 0 ? 1 : std::sqrt(squaredWidth / (squaredHeight * square(ratio) + squaredWidth));
    return {xAt(std::sqrt(squaredWidth)), k, leftHalf ? cx - rx : cx, leftHalf ? cx : cx + rx};
}

/// Draws a polyline through the points on whole rows.
void SmoothShape::Curve::draw(Surface& surface, Color color) const {
    const int step = drawnUpward ? -1 : 1;
    const double startPole = ellipse.center.y - step * ellipse.ry, endPole = ellipse.center.y + step * ellipse.ry;
    PointF pen = drawnUpward ? lower : upper;
    const auto drawTo = [&](PointF to) {
        drawLine(surface, pen, to, color, 1);
        pen = to;
    };
    // The curve is flat at its top and bottom, where one segment to the next row would cut across it.
    const auto bendTowards = [&](PointF pole, PointF other) {
        drawTo({(pole.x + other.x) / 2, 0.667 * pole.y + 0.333 * other.y});
    };

    const int top = std::max(-1, drawnUpward ? floorCoordinate(upper.y) + 1 : floorCoordinate(upper.y + 1));
    const int bottom =
        std::min(surface.height(), drawnUpward ? ceilCoordinate(lower.y - 1) : ceilCoordinate(lower.y) - 1);
    for (int y = drawnUpward ? bottom : top; y >= top && y <= bottom; y += step) {
        const PointF next{xAt(std::sqrt(squaredHalfWidth(square(y - ellipse.center.y)))), static_cast<double>(y)};
        if (pen.y == startPole) bendTowards(pen, next);
        drawTo(next);
    }
    const PointF end = drawnUpward ? upper : lower;
    if (end.y == endPole) bendTowards(end, pen);
    drawTo(end);
}

void SmoothShape::clear() {
    fillEdges_.clear();
    drawnEdges_.clear();
    table_.clear();
    top_ = kMaxCoordinate;
}

void SmoothShape::lineEdge(PointF from, PointF to, Color color, bool exact) {
    if (color != kClear) drawnEdges_.push_back({Line{from, to}, color});
    if (!exact) {
        from = {snap(from.x), snap(from.y)};
        to = {snap(to.x), snap(to.y)};
        if (std::abs(to.x - from.x) <= kNoise) to.x = from.x;
        if (std::abs(to.y - from.y) <= kNoise) to.y = from.y;
    }
    // An edge to an infinite corner would have no slope, and one between two of them no position, so the corner is put
    // where the crisp fill puts it.
    from = farOff(from);
    to = farOff(to);
    if (addRows(std::min(from.y, to.y), std::max(from.y, to.y))) fillEdges_.emplace_back(Slope(from, to));
}

void SmoothShape::arcEdge(const Ellipse& ellipse, PointF from, PointF to, Color color) {
    addCurve(Curve(ellipse, from, to, false), color);
}

void SmoothShape::arcEdge(const Arc& arc, Color color, bool reverse) {
    splitIntoHalves(arc, [&](PointF from, PointF to) { addCurve(Curve(arc.ellipse, from, to, reverse), color); });
}

void SmoothShape::fill(Color color, FillStyle style) {
    color = surface_.colors().resolve(color);
    if (color != kClear) fillInterior(color, style.inset);
    if (style.skipEdges) return;
    for (const DrawnEdge& edge : drawnEdges_)
        std::visit([&](const auto& path) { path.draw(surface_, edge.color); }, edge.path);
}

void SmoothShape::addCurve(const Curve& curve, Color color) {
    if (color != kClear) drawnEdges_.push_back({curve, color});
    if (addRows(curve.upper.y, curve.lower.y)) fillEdges_.emplace_back(curve);
}

/// Enters the rows of the next fill edge in the table. Returns false if it crosses none on the surface.
bool SmoothShape::addRows(double minY, double maxY) {
    // The lower end is left out, so that two edges that meet on a row count once.
    const int first = ceilCoordinate(minY), last = ceilCoordinate(maxY) - 1;
    top_ = std::min(top_, first);
    if (first > last || last < 0 || first >= surface_.height()) return false;
    table_.add(static_cast<int>(fillEdges_.size()), first, last);
    return true;
}

inline Crossing SmoothShape::cross(int edge, int y) const {
    return std::visit([y](const auto& path) { return path.cross(y); }, fillEdges_[edge]);
}

void SmoothShape::fillInterior(Color color, bool inset) {
    const SmoothSpanFiller<false> filler(surface_, color, inset);

    // Most shapes are convex, and their rows need no list of crossings. Measuring several rows before painting them
    // keeps the long arithmetic out of the way of the painting's unpredictable branches.
    const auto fillBetween = [&](int firstRow, int lastRow, int edge1, int edge2) {
        constexpr int kBatch = 32;
        SmoothSpanFiller<false>::Span spans[kBatch];
        for (int top = firstRow; top <= lastRow; top += kBatch) {
            const int count = std::min(kBatch, lastRow - top + 1);
            for (int i = 0; i < count; ++i) {
                Crossing left = cross(edge1, top + i), right = cross(edge2, top + i);
                if (right.x < left.x) std::swap(left, right);
                spans[i] = filler.measure(left, right);
            }
            for (int i = 0; i < count; ++i) filler.paint(top + i, spans[i]);
        }
    };
    const auto fillRow = [&](int y, std::span<const EdgeTable::Entry> entries) {
        crossings_.clear();
        for (const EdgeTable::Entry& entry : entries) crossings_.push_back({cross(entry.edge, y), entry.edge});
        std::ranges::sort(crossings_, [](const EdgeCrossing& a, const EdgeCrossing& b) {
            return std::tie(a.crossing.x, a.edge) < std::tie(b.crossing.x, b.edge);
        });
        for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2)
            filler.fill(y, crossings_[i].crossing, crossings_[i + 1].crossing);
    };

    const Rect clip = surface_.clip();
    table_.sweep(std::max(top_ + inset, clip.top), clip.bottom, [&](int firstRow, int lastRow, auto entries) {
        if (entries.size() == 2) {
            const auto [edge1, edge2] = std::minmax(entries[0].edge, entries[1].edge);
            fillBetween(firstRow, lastRow, edge1, edge2);
        } else {
            for (int y = firstRow; y <= lastRow; ++y) fillRow(y, entries);
        }
    });
}

}  // namespace zovella
