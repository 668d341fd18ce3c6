#pragma once

#include <cmath>
#include <cstddef>

#include "engine/canvas/color.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/surface.h"
#include "engine/kel/geometry.h"

// A line is walked along the axis on which it is longer. In its frame that major axis is u, held in the `x` of points,
// and the minor one is v, held in their `y`.

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.

namespace zovella {
namespace {

/// A line in its (u, v) frame.
///
/// The direction of a line in noisy data cannot be predicted, so whatever depends on it is computed or indexed rather
/// than branched on.
struct FramedLine {
    FramedLine(PointF from, PointF to) {
        steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
        ends[0] = steep ? PointF{from.y, from.x} : from;
        ends[1] = steep ? PointF{to.y, to.x} : to;
        reversed = ends[0].x > ends[1].x;
        du = std::abs(ends[1].x - ends[0].x);
        dv = std::abs(ends[1].y - ends[0].y);
        vStep = 2 * (high().y > low().y) - 1;
    }

    PointF& low() { return ends[reversed]; }
    PointF& high() { return ends[!reversed]; }
    const PointF& low() const { return ends[reversed]; }
    /// The way in which u goes from the first end to the second.
    int direction() const { return 1 - 2 * reversed; }

    PointF ends[2];  ///< in the caller's order
    double du, dv;   ///< the extent before any clipping
    int vStep;       ///< the way in which v goes as u grows
    bool steep;      ///< u is the canvas's y
    bool reversed;   ///< the first end has the greater u
};

/// The pixels beyond its centre pixel that a cross-section of a line of `width` may paint, on either side.
inline int spreadOf(int width) { return width / 2 + 1; }

/// Moves the ends that lie outside the surface to where the line enters it: along the line, the centres of the edge
/// pixels; across it, as far as a cross-section that reaches `spread` pixels beyond its centre still paints on the
/// surface. `round` is applied to each distance moved. Returns false for a line that misses the surface.
template <class Round>
inline bool clipToSurface(FramedLine& line, const Surface& surface, int spread, Round round) {
    const double uMax = (line.steep ? surface.height() : surface.width()) - 1;
    const double vLast = (line.steep ? surface.width() : surface.height()) - 1;
    const auto onSurface = [&](PointF p) { return p.x >= 0 && p.x <= uMax && p.y >= 0 && p.y <= vLast; };
    if (onSurface(line.ends[0]) && onSurface(line.ends[1])) [[likely]]
        return true;

    // Across the line, a point belongs to the pixel whose centre is within half a pixel of it.
    const double vMin = -0.5 - spread, vMax = std::nextafter(vLast + 0.5 + spread, 0.0);
    const auto inside = [&](PointF p) { return p.x >= 0 && p.x <= uMax && p.y >= vMin && p.y <= vMax; };

    // A division by zero gives no finite point, and so moves nothing.
    const auto move = [&](PointF& end, PointF to) {
        if (inside(to)) end = to;
    };
    PointF &a = line.low(), &b = line.high();
    const double du = line.du, dv = line.dv, sign = line.vStep;
    if (b.y < vMin) move(b, {a.x + round((a.y - vMin) * du / dv), vMin});
    if (b.y > vMax) move(b, {a.x + round((vMax - a.y) * du / dv), vMax});
    if (b.x > uMax) move(b, {uMax, a.y + round(sign * (uMax - a.x) * dv / du)});
    if (a.y < vMin) move(a, {a.x - round(sign * (a.y - vMin) * du / dv), vMin});
    if (a.y > vMax) move(a, {a.x + round((a.y - vMax) * du / dv), vMax});
    if (a.x < 0) move(a, {0, a.y - round(sign * a.x * dv / du)});
    return inside(a) && inside(b);
}

/// The surface as seen in the frame of a line, and the spread of the line's cross-sections.
class LineFrame {
public:
    LineFrame(Surface& surface, const FramedLine& line, int width)
        : pixels_(surface.image().all().data()),
          uStride_(line.steep ? surface.width() : 1),
          vStride_(line.steep ? 1 : surface.width()),
          steep_(line.steep) {
        const Rect r = surface.clip();
        clip = steep_ ? Rect{r.top, r.left, r.bottom, r.right} : r;
        const WidthSplit split = splitOfWidth(width, line.steep, line.reversed);
        before = split.before;
        after = split.after;
    }

    Color& word(int u, int v) const { return pixels_[u * uStride_ + v * vStride_]; }
    Color* pixels() const { return pixels_; }
    std::ptrdiff_t uStride() const { return uStride_; }
    std::ptrdiff_t vStride() const { return vStride_; }
    Color colorAt(const Ink& ink, int u, int v) const { return steep_ ? ink.at(v, u) : ink.at(u, v); }
    Point pixelAt(int u, int v) const { return steep_ ? Point{v, u} : Point{u, v}; }

    Rect clip;
    int before, after;  ///< the pixels of a cross-section on each side of its centre

private:
    Color* pixels_;
    std::ptrdiff_t uStride_, vStride_;
    bool steep_;
};

}  // namespace
}  // namespace zovella
