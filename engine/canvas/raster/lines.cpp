#include "engine/canvas/raster/lines.h"

#include <array>
#include <cmath>

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/surface.h"
#include "engine/kel/numeric.h"

// A line is walked along the axis on which it is longer. In this file that major axis is u, held in the `x` of points,
// and the minor one is v, held in their `y`.

namespace zovella {
namespace {

/// floor(16 * sqrt(t)) for each transparency t.
constexpr auto kLightened = [] {
    std::array<std::uint8_t, 256> table{};
    int root = 0;
    for (int t = 0; t < 256; ++t) {
        while ((root + 1) * (root + 1) <= 256 * t) ++root;
        table[t] = static_cast<std::uint8_t>(root);
    }
    return table;
}();

/// A line in its (u, v) frame.
///
/// The direction of a line in noisy data cannot be predicted, so whatever depends on it is computed or indexed rather
/// than branched on.
struct Segment {
    Segment(PointF from, PointF to) {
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
    /// The way in which u goes from the first end to the second.
    int direction() const { return 1 - 2 * reversed; }

    PointF ends[2];  ///< in the caller's order
    double du, dv;   ///< the extent before any clipping
    int vStep;       ///< the way in which v goes as u grows
    bool steep;      ///< u is the canvas's y
    bool reversed;   ///< the first end has the greater u
};

/// Moves the ends that lie outside the surface to where the line enters it. `round` is applied to each distance moved.
/// Returns false for a line that misses the surface.
template <class Round>
bool clipToSurface(Segment& line, const Surface& surface, Round round) {
    const double uMax = (line.steep ? surface.height() : surface.width()) - 1;
    const double vMax = (line.steep ? surface.width() : surface.height()) - 1;
    const auto inside = [&](PointF p) { return p.x >= 0 && p.x <= uMax && p.y >= 0 && p.y <= vMax; };
    if (inside(line.ends[0]) && inside(line.ends[1])) [[likely]]
        return true;

    // A division by zero gives no finite point, and so moves nothing.
    const auto move = [&](PointF& end, PointF to) {
        if (inside(to)) end = to;
    };
    PointF &a = line.low(), &b = line.high();
    const double du = line.du, dv = line.dv, sign = line.vStep;
    if (b.y < 0) move(b, {a.x + round(a.y * du / dv), 0});
    if (b.y > vMax) move(b, {a.x + round((vMax - a.y) * du / dv), vMax});
    if (b.x > uMax) move(b, {uMax, a.y + round(sign * (uMax - a.x) * dv / du)});
    if (a.y < 0) move(a, {a.x - round(sign * a.y * du / dv), 0});
    if (a.y > vMax) move(a, {a.x + round((a.y - vMax) * du / dv), vMax});
    if (a.x < 0) move(a, {0, a.y - round(sign * a.x * dv / du)});
    return inside(a) && inside(b);
}

/// Bresenham's walk over the centre pixels of a clipped line, from its first end to its second.
template <class Number>
class Walk {
public:
    /// `origin` is a point of the ideal line.
    Walk(const Segment& line, PointF origin)
        : u(toPixel(line.ends[0].x)),
          v(toPixel(line.ends[0].y)),
          stepsLeft((toPixel(line.ends[1].x) - u) * line.direction()),
          uStep_(line.direction()),
          vStep_(line.direction() * line.vStep),
          reversed_(line.reversed) {
        const auto du = static_cast<Number>(line.du), dv = static_cast<Number>(line.dv);
        const Number along = u - static_cast<Number>(origin.x), across = static_cast<Number>(origin.y) - v;
        decision = 2 * (along * dv + line.vStep * across * du + dv) - du;

        // Backwards, the walk undoes the step that the forward walk would have taken, so both give the same pixels.
        const Number straight = 2 * dv, diagonal = 2 * (dv - du);
        increments_[0] = uStep_ * straight;
        increments_[1] = uStep_ * diagonal;
        bias_ = reversed_ * diagonal;
        threshold_ = reversed_ * straight;
    }

    void step() {
        const bool diagonal = (decision - bias_ < threshold_) == reversed_;
        decision += increments_[diagonal];
        u += uStep_;
        v += diagonal * vStep_;
        --stepsLeft;
    }

    int u, v, stepsLeft;
    Number decision;

private:
    /// Clipped coordinates are neither negative nor large.
    static int toPixel(double coordinate) { return static_cast<int>(coordinate + 0.5); }

    int uStep_, vStep_;
    bool reversed_;
    Number increments_[2], bias_, threshold_;
};

/// The surface as seen in the frame of a line, and the reach of the line's cross-sections.
class Frame {
public:
    Frame(Surface& surface, const Segment& line, int width)
        : pixels_(surface.image().all().data()),
          uStride_(line.steep ? surface.width() : 1),
          vStride_(line.steep ? 1 : surface.width()),
          steep_(line.steep) {
        const Rect r = surface.clip();
        clip = steep_ ? Rect{r.top, r.left, r.bottom, r.right} : r;
        // The larger half of an even width lies to the left of the direction of travel.
        before = (width - (line.steep != line.reversed)) / 2;
        after = width - 1 - before;
    }

    Color& word(int u, int v) const { return pixels_[u * uStride_ + v * vStride_]; }
    Color colorAt(const Ink& ink, int u, int v) const { return steep_ ? ink.at(v, u) : ink.at(u, v); }

    Rect clip;
    int before, after;  ///< the pixels of a cross-section on each side of its centre

private:
    Color* pixels_;
    std::ptrdiff_t uStride_, vStride_;
    bool steep_;
};

void drawPlainLine(Surface& surface, PointF from, PointF to, const Ink& ink, int width) {
    Segment line(toPointF(nearestPixel(from)), toPointF(nearestPixel(to)));
    const PointF origin = line.low();
    if (!clipToSurface(line, surface, [](double v) { return kel::roundToWhole(v); })) return;

    const Frame frame(surface, line, width);
    for (Walk<std::int64_t> walk(line, origin);; walk.step()) {
        const Color color = frame.colorAt(ink, walk.u, walk.v);
        const Rect run = frame.clip.intersected({walk.u, walk.v - frame.before, walk.u, walk.v + frame.after});
        if (color != kClear && !run.empty())
            for (int v = run.top; v <= run.bottom; ++v) surface.paint(frame.word(walk.u, v), color);
        if (walk.stepsLeft <= 0) break;
    }
}

/// Paints the cross-sections of an anti-aliased line, weighting the pixels on both sides by their distance from it.
class Stroke {
public:
    /// `pitch` is the signed distance from the line that one step in v adds.
    Stroke(Surface& surface, const Frame& frame, double pitch) : surface_(surface), frame_(frame), pitch_(pitch) {}

    /// `distance` is that of the centre pixel (u, v) from the line.
    [[gnu::always_inline]] void draw(int u, int v, Color color, double distance, bool isEnd) const {
        const Rect clip = frame_.clip;
        if (u < clip.left || u > clip.right) return;

        const Color opacity = 255 - transparencyOf(color);
        const auto paint = [&](int position, Color intensity) {
            if (position < clip.top || position > clip.bottom) return;
            const Color transparency = 255 - (opacity * intensity + 15) / 16;
            surface_.paint(frame_.word(u, position), color, isEnd ? kLightened[transparency] : transparency);
        };

        const int low = v - frame_.before, high = v + frame_.after;
        const Color centre = intensityAt(distance);
        paint(low - 1, intensityAt(distance + pitch_));
        paint(high + 1, intensityAt(pitch_ - distance));
        if (low == high) return paint(v, centre);

        if (centre > 0) {
            const bool fadesLow = distance * pitch_ >= 0;
            paint(fadesLow ? low : high, centre);
            paint(fadesLow ? high : low, kFullIntensity);
        }
        for (int position = low + 1; position < high; ++position) paint(position, kFullIntensity);
    }

private:
    static constexpr Color kFullIntensity = 16;

    /// Falls to 0 at a distance of one pixel.
    static Color intensityAt(double distance) {
        const int sixteenths = static_cast<int>(std::min<double>(kMaxCoordinate, std::abs(distance) * 16 + 0.5));
        return kFullIntensity - std::min(sixteenths, 16);
    }

    Surface& surface_;
    const Frame& frame_;
    double pitch_;
};

void drawSmoothLine(Surface& surface, PointF from, PointF to, const Ink& ink, int width) {
    Segment line(from, to);
    if (!clipToSurface(line, surface, [](double v) { return v; })) return;
    if (line.du == 0) line.du = 1;

    // The decision value is twice the distance from the line times the line's length, less an offset.
    const double scale = 1 / (2 * std::sqrt(line.du * line.du + line.dv * line.dv));
    const double offset = line.du - 2 * line.dv;

    const Frame frame(surface, line, width);
    const Stroke stroke(surface, frame, 2 * line.vStep * line.du * scale);
    Walk<double> walk(line, line.low());
    for (bool isEnd = true;; isEnd = walk.stepsLeft == 0) {
        stroke.draw(walk.u, walk.v, frame.colorAt(ink, walk.u, walk.v), (offset + walk.decision) * scale, isEnd);
        if (walk.stepsLeft <= 0) break;
        walk.step();
    }
}

/// Such a line passes through pixel centres only, and is crisper without anti-aliasing.
bool isWholeDiagonal(PointF from, PointF to) {
    using kel::isWhole;
    return std::abs(from.x - to.x) == std::abs(from.y - to.y) && isWhole(from.x) && isWhole(to.x) && isWhole(from.y);
}

}  // namespace

void drawLine(Surface& surface, PointF from, PointF to, Color color, int width) {
    const Ink ink(surface.colors(), color);
    if (ink.isClear() || width < 1 || isBeyondOneSide(surface, from, to)) return;
    width = limitLineWidth(surface, width);

    if (surface.antiAlias() && !isWholeDiagonal(from, to))
        drawSmoothLine(surface, from, to, ink, width);
    else
        drawPlainLine(surface, from, to, ink, width);
}

bool isBeyondOneSide(const Surface& surface, PointF from, PointF to) {
    const auto isBeyond = [](double a, double b, double last) {
        return std::max(a, b) < 0 || std::min(a, b) > last || std::isunordered(a, b);
    };
    return isBeyond(from.x, to.x, surface.width() - 1) || isBeyond(from.y, to.y, surface.height() - 1);
}

int limitLineWidth(const Surface& surface, int width) {
    return std::min(width, std::max(surface.width(), surface.height()));
}

Color lightenedTransparency(Color transparency) { return kLightened[transparency]; }

}  // namespace zovella
