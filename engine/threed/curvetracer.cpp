/*
 * Builds curves from segments that arrive in any order: each end is rounded to an integer key, a
 * map finds the curve still open at that key, and the segment then starts, lengthens, closes or
 * links curves. The map holds indexes into the list of curves, so single curves are never erased
 * and both are cleared together. Drawing works on copies, so the same curves can be drawn again.
 */
#include "engine/threed/curvetracer.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <utility>

#include "engine/kel/convert.h"
#include "engine/kel/reduceline.h"

namespace zovella {
namespace {

constexpr double kStepsPerPixel = 16;
constexpr int kNoCurve = -1;

std::int64_t keyOf(double x, double y) {
    // Stopping at `-INT_MAX` keeps the key in range: `INT_MIN` times 2^32 is already the lowest
    // 64-bit value, and a negative y would overflow it.
    const auto steps = [](double v) -> std::int64_t { return std::max(kel::roundToInt(v * kStepsPerPixel), -INT_MAX); };
    return steps(x) * (std::int64_t{1} << 32) + steps(y);
}

// A negative y borrows from x, which moves the point a sixteenth to the left.
PointF pointOf(std::int64_t key) {
    return {static_cast<std::int32_t>(key >> 32) / kStepsPerPixel, static_cast<std::int32_t>(key) / kStepsPerPixel};
}

void drawCurve(DrawArea& canvas, const std::vector<PointF>& curve, int color, int width) {
    // A closed curve passes its last segment to the canvas first, so that the corner at its start
    // can be joined like the others.
    if (curve.size() > 2 && curve.front() == curve.back()) {
        const PointF before = curve[curve.size() - 2];
        canvas.initLineTo(before.x, before.y, curve.front().x, curve.front().y, width);
    } else {
        canvas.initLineTo();
    }
    for (std::size_t i = 1; i < curve.size(); ++i)
        canvas.lineTo(curve[i - 1].x, curve[i - 1].y, curve[i].x, curve[i].y, color, width);
}

}  // namespace

void CurveTracer::reset() {
    curves_.clear();
    openEnds_.clear();
}

void CurveTracer::addSegment(double x1, double y1, double x2, double y2) {
    const Key from = keyOf(x1, y1), to = keyOf(x2, y2);
    // A segment shorter than the rounding leaves a lone point, which later segments can continue
    // but which is not drawn by itself.
    if (from == to) {
        if (!openEnds_.contains(from)) startCurve(from);
        return;
    }
    // Both ends are taken out of the map, and the branches put back those that stay open. Where
    // two segments have already met, a third finds no open end and starts a curve of its own.
    const int first = takeEnd(from), second = takeEnd(to);
    if (second == kNoCurve) {
        if (first != kNoCurve) return extend(first, from, to);
        const int curve = startCurve(from);
        curves_[curve].append(to);
        openEnds_[to] = curve;
    } else if (first == kNoCurve) {
        extend(second, to, from);
    } else if (first == second) {
        // The segment links the two ends of one curve, which closes it and leaves it no open end.
        curves_[first].beyond(from).push_back(to);
    } else if (curves_[first].size() >= curves_[second].size()) {
        // The shorter curve is copied onto the longer, which keeps the copying small when many
        // pieces are joined.
        join(first, from, second, to);
    } else {
        join(second, to, first, from);
    }
}

int CurveTracer::takeEnd(Key point) {
    const auto end = openEnds_.extract(point);
    return end ? end.mapped() : kNoCurve;
}

int CurveTracer::startCurve(Key point) {
    curves_.emplace_back().append(point);
    return openEnds_[point] = static_cast<int>(curves_.size()) - 1;
}

void CurveTracer::extend(int curve, Key end, Key point) {
    // A lone point is both ends of its curve, and stays one of them.
    if (curves_[curve].size() == 1) openEnds_[end] = curve;
    curves_[curve].beyond(end).push_back(point);
    openEnds_[point] = curve;
}

void CurveTracer::join(int curve, Key end, int other, Key otherEnd) {
    if (curves_[curve].size() == 1) openEnds_[end] = curve;
    const Curve added = std::exchange(curves_[other], {});
    // The added points must begin at the end that the segment touches. Joining A B to D C by the
    // segment B C reads the second curve backwards and gives A B C D, with D now open on the kept
    // curve.
    const bool forwards = added[0] == otherEnd;
    std::vector<Key>& points = curves_[curve].beyond(end);
    for (std::size_t i = 0; i < added.size(); ++i) points.push_back(added[forwards ? i : added.size() - 1 - i]);
    openEnds_[points.back()] = curve;
}

std::vector<std::vector<PointF>> CurveTracer::curves() const {
    std::vector<std::vector<PointF>> result;
    for (const Curve& curve : curves_) {
        if (curve.size() < 2) continue;
        std::vector<PointF>& points = result.emplace_back(curve.size());
        for (std::size_t i = 0; i < points.size(); ++i) points[i] = pointOf(curve[i]);
    }
    return result;
}

void CurveTracer::render(DrawArea& canvas, int color, int width, const CurvePlacement& placement) const {
    for (std::vector<PointF>& curve : curves()) {
        for (PointF& p : curve) {
            p = p + placement.offset;
            if (placement.swapXY) std::swap(p.x, p.y);
        }
        if (placement.reverse) std::ranges::reverse(curve);
        if (placement.tolerance > 0) kel::reduceLine(curve, placement.tolerance);
        drawCurve(canvas, curve, color, width);
    }
}

void CurveTracer::renderContour(DrawArea& canvas, int color1, int color2, int width, int threshold, int shift) const {
    for (std::vector<PointF>& curve : curves()) {
        // The first point decides for the whole curve. With a threshold and shift of 1000, a curve
        // starting at 1010 is drawn from 10 in `color2`.
        const bool shifted = curve.front().x >= threshold;
        if (shifted)
            for (PointF& p : curve) p.x -= shift;
        drawCurve(canvas, curve, shifted ? color2 : color1, width);
    }
}

}  // namespace zovella
