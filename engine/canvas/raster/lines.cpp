#include "engine/canvas/raster/lines.h"

#include <array>
#include <cmath>
#include <tuple>

#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/coveredpixels.h"
#include "engine/canvas/raster/heldline.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/surface.h"
#include "engine/kel/clipping.h"
#include "engine/kel/numeric.h"

// A line is walked along the axis on which it is longer. In this file that major axis is u, held in the `x` of points,
// and the minor one is v, held in their `y`.

namespace zovella {
namespace {

/// The intensity of a pixel that a line covers wholly.
constexpr Color kFullIntensity = 16;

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
int spreadOf(int width) { return width / 2 + 1; }

/// Moves the ends that lie outside the surface to where the line enters it: along the line, the centres of the edge
/// pixels; across it, as far as a cross-section that reaches `spread` pixels beyond its centre still paints on the
/// surface. `round` is applied to each distance moved. Returns false for a line that misses the surface.
template <class Round>
bool clipToSurface(Segment& line, const Surface& surface, int spread, Round round) {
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

/// `steps` in whole steps, plus `more`, but no more than `limit`; 1 when `steps` is NaN.
int atMost(double steps, int more, int limit) {
    if (steps >= limit - more) return limit;
    return steps >= 0 ? static_cast<int>(steps) + more : 1;
}

/// Bresenham's walk over the centre pixels of a clipped line, from its first end to its second.
template <class Number>
class Walk {
public:
    /// Far more than the walk's own rounding can add up to, relative to the size of its numbers.
    static constexpr Number kSlack = 1e-9;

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

    /// Returns whether v changed.
    bool step() {
        const bool diagonal = (decision - bias_ < threshold_) == reversed_;
        // Both sums are made while the comparison is, so that the next decision waits only for the choice.
        const Number straight = decision + increments_[0], across = decision + increments_[1];
        decision = diagonal ? across : straight;
        u += uStep_;
        v += diagonal * vStep_;
        --stepsLeft;
        return diagonal;
    }

    int uStep() const { return uStep_; }
    /// What a step that keeps v adds to the decision value.
    Number straightIncrement() const { return increments_[0]; }

    /// How many pixels from the current one on, at most `limit`, surely keep v. Beyond rounding, a step keeps v while
    /// a margin stays, which each such step shrinks by the same amount.
    int straightAhead(int limit) const {
        const Number margin = reversed_ ? decision - bias_ - threshold_ : -decision;
        const Number safe = margin - kSlack * (std::abs(decision) + std::abs(bias_) + std::abs(threshold_) + 1);
        if (!(safe > 0)) return 1;
        return atMost(safe / std::abs(increments_[0]), 2, limit);
    }

    /// `count` of the steps that `straightAhead` vouches for. The decision value adds up as it does step by step.
    void straightSteps(int count) {
        Number sum = decision;
        for (int i = 0; i < count; ++i) sum += increments_[0];
        decision = sum;
        u += count * uStep_;
        stepsLeft -= count;
    }

    int u, v, stepsLeft;
    Number decision;

private:
    /// Clipped coordinates are not large.
    static int toPixel(double coordinate) { return static_cast<int>(std::floor(coordinate + 0.5)); }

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

void drawPlainLine(Surface& surface, PointF from, PointF to, const Ink& ink, int width) {
    Segment line(toPointF(nearestPixel(from)), toPointF(nearestPixel(to)));
    const PointF origin = line.low();
    if (!clipToSurface(line, surface, spreadOf(width), [](double v) { return kel::roundToWhole(v); })) return;

    const Frame frame(surface, line, width);
    for (Walk<std::int64_t> walk(line, origin);; walk.step()) {
        const Color color = frame.colorAt(ink, walk.u, walk.v);
        const Rect run = frame.clip.intersected({walk.u, walk.v - frame.before, walk.u, walk.v + frame.after});
        if (color != kClear && !run.empty())
            for (int v = run.top; v <= run.bottom; ++v) surface.paint(frame.word(walk.u, v), color);
        if (walk.stepsLeft <= 0) break;
    }
}

/// The intensity of a pixel at `distance` from a line, in sixteenths: it falls to 0 at a distance of one pixel.
Color intensityAt(double distance) {
    // A pixel away or more, and NaN, give 0: the distance is limited to one pixel before it is rounded.
    return kFullIntensity - static_cast<int>(std::min(1.0, std::abs(distance)) * 16 + 0.5);
}

/// The transparency with which a pixel of a line takes a colour of `opacity` at `intensity`.
constexpr Color transparencyAt(Color opacity, Color intensity) { return 255 - (opacity * intensity + 15) / 16; }

/// The transparency with which a pixel of a line in a colour of one opacity takes it at each intensity, in the body of
/// the line and at its lightened ends.
struct CoatTable {
    std::array<std::uint8_t, kFullIntensity + 1> body, ends;
};

/// A table for each opacity, so that a short line looks its own up rather than working it out.
constexpr auto kCoatTables = [] {
    std::array<CoatTable, 256> tables{};
    for (Color opacity = 0; opacity < 256; ++opacity)
        for (Color intensity = 0; intensity <= kFullIntensity; ++intensity) {
            tables[opacity].body[intensity] = static_cast<std::uint8_t>(transparencyAt(opacity, intensity));
            tables[opacity].ends[intensity] = kLightened[tables[opacity].body[intensity]];
        }
    return tables;
}();

const CoatTable& coatsOf(Color color) { return kCoatTables[255 - transparencyOf(color)]; }

/// Paints the pixels of a line in the colours of a brush, resolved once per cross-section.
class BrushCoats {
public:
    BrushCoats(Surface& surface, const Frame& frame, const Ink& ink) : surface_(surface), frame_(frame), ink_(ink) {}

    void begin(int u, int v, bool isEnd) {
        color_ = frame_.colorAt(ink_, u, v);
        opacity_ = 255 - transparencyOf(color_);
        isEnd_ = isEnd;
    }

    void paint(int u, int v, Color intensity) const {
        const Color transparency = transparencyAt(opacity_, intensity);
        surface_.paint(frame_.word(u, v), color_, isEnd_ ? kLightened[transparency] : transparency);
    }

private:
    Surface& surface_;
    const Frame& frame_;
    const Ink& ink_;
    Color color_ = kClear, opacity_ = 0;
    bool isEnd_ = false;
};

/// Paints the pixels of a line in one plain colour, with the transparency of each intensity worked out beforehand.
/// With `kMarks`, it tells `covered` of the pixels that then hold the colour.
template <bool kMarks>
class PlainCoats {
public:
    PlainCoats(Surface& surface, const Frame& frame, Color color, CoveredPixels* covered)
        : surface_(surface),
          frame_(frame),
          covered_(covered),
          color_(color),
          rgb_(color & 0xFFFFFF),
          table_(coatsOf(color)) {}

    void begin(int, int, bool isEnd) { coats_ = isEnd ? table_.ends.data() : table_.body.data(); }

    void paint(int u, int v, Color intensity) const {
        const Color transparency = coats_[intensity];
        if (transparency == 255) return;
        Color& word = frame_.word(u, v);
        // A pixel that holds the colour already keeps it, whatever part of the colour is painted on it.
        if (word != rgb_) surface_.paint(word, color_, transparency);
        if (kMarks) {
            const Point pixel = frame_.pixelAt(u, v);
            covered_->mark(pixel.x, pixel.y, word);
        }
    }

private:
    Surface& surface_;
    const Frame& frame_;
    CoveredPixels* covered_;
    Color color_, rgb_;
    const CoatTable& table_;
    const std::uint8_t* coats_ = table_.body.data();
};

/// Paints the cross-sections of an anti-aliased line, weighting the pixels on both sides by their distance from it.
template <class Coats>
class Stroke {
public:
    /// `pitch` is the signed distance from the line that one step in v adds.
    Stroke(const Frame& frame, double pitch, Coats coats) : frame_(frame), pitch_(pitch), coats_(coats) {}

    /// `distance` is that of the centre pixel (u, v) from the line.
    [[gnu::always_inline]] void draw(int u, int v, double distance, bool isEnd) {
        coats_.begin(u, v, isEnd);
        const Rect clip = frame_.clip;
        if (u < clip.left || u > clip.right) return;

        const auto paint = [&](int position, Color intensity) {
            if (position >= clip.top && position <= clip.bottom) coats_.paint(u, position, intensity);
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
    const Frame& frame_;
    double pitch_;
    Coats coats_;
};

/// The pixels that a line may paint, whichever way it is drawn and the corners of a polyline's joints included, and
/// those of them that it may cover wholly.
struct Reach {
    Rect any, whole;
};

/// Where a line may paint when nothing narrower is known.
constexpr Rect kAnywhere{-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};

constexpr int kNear = 1 << 20;

/// Whether a point lies near enough for the reach of a line through it to hold. Farther off, the rounding of the
/// walk, of its clipping and of its distances outgrows the margins of `reachOf`, and the line can paint pixels a
/// long way from where it lies.
bool isNearSurface(PointF p) { return std::abs(p.x) < kNear && std::abs(p.y) < kNear; }

/// Rounds the coordinates of a line that may lie anywhere.
struct AnyCoordinates {
    static int round(double v) { return roundCoordinate(v); }
    static int floor(double v) { return floorCoordinate(v); }
    static int ceil(double v) { return ceilCoordinate(v); }
};

template <class Coordinates = AnyCoordinates>
Reach reachOf(PointF from, PointF to, int width) {
    using C = Coordinates;
    // The direction of a line in noisy data cannot be predicted, so nothing here branches on it.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const double uA = steep ? from.y : from.x, vA = steep ? from.x : from.y;
    const double uB = steep ? to.y : to.x, vB = steep ? to.x : to.y;
    const double slope = uB != uA ? (vB - vA) / (uB - uA) : 0;
    const int uLow = C::round(std::min(uA, uB)), uHigh = C::round(std::max(uA, uB));
    const auto inFrame = [&](Rect r) { return steep ? Rect{r.top, r.left, r.bottom, r.right} : r; };
    // The margin takes in ties and the walk's rounding.
    constexpr double kMargin = 1e-6;

    if (width > 1) {
        // The larger half of the width and the faded pixel beyond it, also beyond the ends for the corners.
        const int spread = width / 2 + 1;
        const double overhang = 0.5 * std::abs(slope) + kMargin;
        const Rect reach = inFrame({uLow - spread, C::floor(std::min(vA, vB) - overhang + 0.5) - spread, uHigh + spread,
                                    C::floor(std::max(vA, vB) + overhang + 0.5) + spread});
        return {reach, reach};
    }
    // A pixel of a thin line is painted only nearer than 31/32 of a pixel to it, and wholly nearer than 1/32. Across
    // the line the distance grows by the secant of its angle, at most 1 + slope² / 2.
    const double secant = secantAtMost(slope);
    const double atLow = vA + (uLow - uA) * slope, atHigh = vA + (uHigh - uA) * slope;
    const double vNearLow = std::min(atLow, atHigh), vNearHigh = std::max(atLow, atHigh);
    const auto within = [&](double distance) {
        const double across = distance * secant + kMargin;
        return inFrame({uLow, C::ceil(vNearLow - across), uHigh, C::floor(vNearHigh + across)});
    };
    return {within(kPaintedWithin), within(kWholeWithin)};
}

/// Holds every pixel that a thin line between two points on the surface may paint: the walk's centre pixels lie between
/// its rounded ends, and it paints one pixel on each side of them.
Rect boxAround(PointF from, PointF to) {
    using C = SurfaceCoordinates;
    return {C::floor(std::min(from.x, to.x)) - 1, C::floor(std::min(from.y, to.y)) - 1,
            C::ceil(std::max(from.x, to.x)) + 1, C::ceil(std::max(from.y, to.y)) + 1};
}

/// Whether every pixel within the clip that a short thin line between two points on the surface may paint holds `rgb`
/// already, which no coat of that colour changes. Each column along the line is looked at only as far as the line
/// reaches across it, as `reachOf` bounds the whole line; a longer line is not looked at. With `kTells`, a line found
/// so is told to `held`, which lines that tell nobody don't pay for.
template <bool kTells>
bool holdsAlready(const Surface& surface, PointF from, PointF to, Color rgb, HeldLine* held) {
    using C = SurfaceCoordinates;
    // Longer, a line that tells nobody finds the pixels that hold its colour as cheaply in its walk, which passes over
    // them with one look each: at 16 columns a rough polar line of 1,000,000 points drew 8 % slower than at 4, and with
    // no look at all a polyline of segments shorter than a pixel 35 % slower. A line found to hold is worth
    // remembering further on.
    constexpr int kLongest = kTells ? 16 : 4;
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const double uA = steep ? from.y : from.x, vA = steep ? from.x : from.y;
    const double uB = steep ? to.y : to.x, vB = steep ? to.x : to.y;
    const int uLow = C::round(std::min(uA, uB)), uHigh = C::round(std::max(uA, uB));
    if (uHigh - uLow > kLongest) return false;
    // Most lines that change something show it at the pixel of one of their ends, which costs no division to find.
    const PixelView view = surface.view();
    const auto holdsNearest = [&](PointF p) { return view.at(C::round(p.x), C::round(p.y)) == rgb; };
    if (!holdsNearest(from) || !holdsNearest(to)) return false;
    const double slope = uB != uA ? (vB - vA) / (uB - uA) : 0;
    // Across the line the distance grows by the secant of its angle, at most 1 + slope² / 2; the margin takes in ties
    // and the walk's rounding.
    const double across = kPaintedWithin * secantAtMost(slope) + 1e-6;
    const Rect r = surface.clip();
    const Rect clip = steep ? Rect{r.top, r.left, r.bottom, r.right} : r;
    const Color* pixels = view.pixels;
    const std::ptrdiff_t uStride = steep ? surface.width() : 1, vStride = steep ? 1 : surface.width();
    double give = 1;
    for (int u = std::max(uLow, clip.left); u <= std::min(uHigh, clip.right); ++u) {
        const double at = vA + (u - uA) * slope;
        const int first = C::ceil(at - across), last = C::floor(at + across);
        if constexpr (kTells) give = std::min(give, std::min(at - across - (first - 1), last + 1 - (at + across)));
        for (int v = std::max(first, clip.top); v <= std::min(last, clip.bottom); ++v)
            if (pixels[u * uStride + v * vStride] != rgb) return false;
    }
    if constexpr (kTells) held->remember(rgb, steep, vA - uA * slope, slope, across, uLow, uHigh, give, r);
    return true;
}

/// What the distances reckoned step by step may differ by from the walk's.
constexpr double kDistanceMargin = 1e-6;

/// The first of at most `limit` steps at which a distance that starts at `start` and changes by `drift` a step may be
/// less than `reach`.
int firstWithin(double start, double drift, double reach, int limit) {
    const double beyond = std::abs(start) - reach;
    if (beyond < 0) return 0;
    if (drift == 0 || (start > 0) == (drift > 0)) return limit;
    const double steps = beyond / std::abs(drift);
    return steps < limit ? static_cast<int>(steps) : limit;
}

/// Finds where a thin line in a plain colour may walk on without painting: the cross-sections whose pixels are known to
/// stay as they are under the coats that the line would give them.
class Stretches {
public:
    /// `drift` is what a step that keeps v adds to the distance of the centre pixel.
    Stretches(const CoveredPixels& covered, const Frame& frame, bool steep, double pitch, double drift, bool opaque)
        : covered_(covered), frame_(frame), steep_(steep), pitch_(pitch), drift_(drift), opaque_(opaque) {}

    /// How many cross-sections from the one centred on (u, v), at `distance` from the line, and on in steps of
    /// `uStep` that keep v, at most `limit`, change nothing.
    int measure(int u, int v, double distance, int uStep, int limit) const {
        const double distances[] = {distance + pitch_, distance, pitch_ - distance};
        const double drifts[] = {drift_, drift_, -drift_};
        return covered_.followsFaintCoats() ? measureFaint(u, v, distances, drifts, uStep, limit)
                                            : measureSettled(u, v, distances, drifts, uStep, limit);
    }

private:
    /// The pixels that stay under the coats of a band.
    enum class Kept { kFaint0, kFaint1, kFaint2, kFaint3, kFaint4, kSettled, kHeld };
    /// Nearer than `within` to the line a pixel takes a coat that leaves only the `kept` pixels as they are.
    struct Band {
        double within;
        Kept kept;
    };

    /// `measure` for the pixels across the line, at `distances` from it that change by `drifts` a step, where only the
    /// pixels that nothing but an opaque coat changes, and those that hold the colour, are followed.
    [[gnu::always_inline]] int measureSettled(int u, int v, const double (&distances)[3], const double (&drifts)[3],
                                              int uStep, int limit) const {
        int stretch = limit;
        for (int i = 0; i < 3 && stretch > 0; ++i) {
            const int position = v - 1 + i;
            if (position < frame_.clip.top || position > frame_.clip.bottom) continue;
            const auto need = [&](double reach, bool opaque) {
                const int from = firstWithin(distances[i], drifts[i], reach + kDistanceMargin, stretch);
                if (from < stretch) stretch = std::max(from, covered_.run(opaque, steep_, position, u, uStep, stretch));
            };
            need(kPaintedWithin, false);
            if (opaque_) need(kWholeWithin, true);
        }
        return stretch;
    }

    /// `measure` where the pixels that faint coats leave as they are are followed too.
    [[gnu::always_inline]] int measureFaint(int u, int v, const double (&distances)[3], const double (&drifts)[3],
                                            int uStep, int limit) const {
        // Each band's pixels hold those of the bands after it; the last band is an opaque colour's alone.
        const int bands = opaque_ ? kBandCount : kBandCount - 1;
        int stretch = limit;
        for (int i = 0; i < 3 && stretch > 0; ++i) {
            const int position = v - 1 + i;
            if (position < frame_.clip.top || position > frame_.clip.bottom) continue;
            const auto from = [&](int band) {
                return firstWithin(distances[i], drifts[i], kBands[band].within + kDistanceMargin, stretch);
            };
            // Where the pixel lies in a nearer band from the start, the farther ones ask nothing more of it.
            int band = 0;
            while (band + 1 < bands && std::abs(distances[i]) < kBands[band + 1].within) ++band;
            // A nearer band is reached no sooner.
            for (int start = 0; band < bands && (start = from(band)) < stretch; ++band)
                stretch = std::max(start, run(kBands[band].kept, position, u, uStep, stretch));
        }
        return stretch;
    }

    /// Nearer than (15.5 - i) / 16 a pixel takes more than i sixteenths.
    static constexpr Band kBands[] = {{kPaintedWithin, Kept::kFaint0}, {29.0 / 32, Kept::kFaint1},
                                      {27.0 / 32, Kept::kFaint2},      {25.0 / 32, Kept::kFaint3},
                                      {21.0 / 32, Kept::kFaint4},      {17.0 / 32, Kept::kSettled},
                                      {kWholeWithin, Kept::kHeld}};
    static constexpr int kBandCount = std::size(kBands);
    static_assert([] {
        const int faintest[] = {1, 2, 3, 5, 7};
        for (int level = 0; level < 5; ++level)
            if (CoveredPixels::kFaintCoats[level] != transparencyAt(255, faintest[level]) ||
                kBands[level + 1].within != (15.5 - faintest[level]) / 16)
                return false;
        return true;
    }());

    int run(Kept kept, int position, int u, int uStep, int limit) const {
        if (kept == Kept::kSettled || kept == Kept::kHeld)
            return covered_.run(kept == Kept::kHeld, steep_, position, u, uStep, limit);
        return covered_.faintRun(static_cast<int>(kept), steep_, position, u, uStep, limit);
    }

    const CoveredPixels& covered_;
    const Frame& frame_;
    bool steep_;
    double pitch_, drift_;
    bool opaque_;
};

/// Whether the three pixels of a thin line's cross-section about `centre`, `vStride` apart, all hold `rgb`, which no
/// coat of the line's colour changes. Asked at once, as in dense data most cross-sections lie where they do.
[[gnu::always_inline]] inline bool holdsCrossSection(const Color* centre, std::ptrdiff_t vStride, Color rgb) {
    return (centre[-vStride] == rgb) & (centre[0] == rgb) & (centre[vStride] == rgb);
}

/// What the walk of a thin line in a plain colour needs, held apart from the pixels that it paints.
struct ThinLine {
    double offset, scale, pitch;
    std::ptrdiff_t uStride, vStride;
    /// In the frame of the line. Read where the frame keeps it, since it was stored there a piece at a time.
    const Rect& clip;
    bool steep;
    Color color, rgb;
    const CoatTable* coats;
    bool shares;  ///< its cross-sections keep v over stretches long enough to repay finding them
};

/// Gives the pixel at `at` among `pixels`, whose v is `v`, the coat among `coats` for its `distance` from the line with
/// `paintAt`, unless it lies past the clip or holds the line's colour already, which is looked at before the coat is
/// found. The pixels beside a cross-section's centre may lie past the clip even where the line paints only within it.
template <typename PaintAt>
[[gnu::always_inline]] inline void paintUnlessHeld(const PaintAt& paintAt, const Color* pixels, const ThinLine& l,
                                                   std::ptrdiff_t at, int v, const std::uint8_t* coats,
                                                   double distance) {
    if (v < l.clip.top || v > l.clip.bottom || pixels[at] == l.rgb) return;
    paintAt(at, v, coats[intensityAt(distance)]);
}

/// Paints a thin line in a plain colour. With `covered`, it tells of the pixels that then stay as they are, and only
/// walks on where `stretches` knows the pixels to stay so. With `kInside`, every pixel that it may paint lies within
/// the clip rectangle.
template <bool kKnows, bool kInside>
void paintThinLine(Surface& surface, Color* __restrict pixels, const Segment& segment, const ThinLine& l,
                   CoveredPixels* covered, const Stretches* stretches) {
    // Made here rather than passed, so that nothing is read back whole from where it was just written piece by piece.
    Walk<double> walk(segment, segment.low());
    const std::uint64_t spread = spreadChannels(l.color);
    const auto distance = [&] { return (l.offset + walk.decision) * l.scale; };
    // Paints the pixel at `at` among the pixels, whose v is `v`.
    const auto paintAt = [&](std::ptrdiff_t at, int v, Color transparency) {
        if (transparency == 255 || (!kInside && (v < l.clip.top || v > l.clip.bottom))) return false;
        Color& word = pixels[at];
        // A pixel that holds the colour already keeps it, whatever part of the colour is painted on it.
        if (word == l.rgb) return false;
        const Color before = word;
        if (isOpaqueColor(word)) [[likely]]
            word = paintOverOpaque(word, spread, transparency);
        else
            surface.paint(word, l.color, transparency);
        return word != before;
    };
    const auto paint = [&](int u, int v, Color transparency) {
        // A pixel comes to stay as it is only by a coat that changes it.
        if (paintAt(u * l.uStride + v * l.vStride, v, transparency) && kKnows)
            covered->mark(l.steep ? v : u, l.steep ? u : v, pixels[u * l.uStride + v * l.vStride]);
    };
    // The intensities of a cross-section change only where a distance passes half a sixteenth of a pixel, so the next
    // cross-sections that keep v share them, as far as none of the distances comes near such a border.
    const double drift = 16 * walk.straightIncrement() * l.scale;
    const auto sharing = [](double at, double change, int limit) {
        constexpr double kSlack = 1e-6;
        const double sixteenths = 16 * at;
        const double border = change > 0 ? std::floor(sixteenths + 0.5) + 0.5 : std::ceil(sixteenths - 0.5) - 0.5;
        const double room = std::abs(border - sixteenths) - kSlack;
        return room > 0 ? atMost(room / std::abs(change), 1, limit) : 1;
    };
    // Paints `count` cross-sections from the current one on, which keep v after the first, and leaves the walk at
    // the last of them.
    const auto draw = [&](bool isEnd, int count) {
        const std::uint8_t* coats = isEnd ? l.coats->ends.data() : l.coats->body.data();
        const double d = distance();
        const Color low = coats[intensityAt(d + l.pitch)], high = coats[intensityAt(l.pitch - d)],
                    centre = coats[intensityAt(d)];
        if (count > 1) {
            count = walk.straightAhead(count);
            count = sharing(d + l.pitch, drift, sharing(l.pitch - d, -drift, sharing(d, drift, count)));
        }
        // The walk is held apart from the pixels while it goes straight, and its decision value adds up as it
        // does step by step.
        const int v = walk.v, uStep = walk.uStep();
        const double increment = walk.straightIncrement();
        double decision = walk.decision;
        for (int i = 0, u = walk.u;; u += uStep, decision += increment) {
            if (kInside || (u >= l.clip.left && u <= l.clip.right)) {
                paint(u, v - 1, low);
                paint(u, v + 1, high);
                paint(u, v, centre);
            }
            if (++i == count) break;
        }
        walk.decision = decision;
        walk.u += (count - 1) * uStep;
        walk.stepsLeft -= count - 1;
        return count;
    };
    // The ends of a line are lightened, so they are cross-sections of their own.
    const auto drawFromHere = [&](bool first, int limit) {
        const bool isEnd = first || walk.stepsLeft == 0;
        return draw(isEnd, isEnd ? 1 : std::min(limit, walk.stepsLeft));
    };

    if constexpr (!kKnows) {
        if (!l.shares) {
            // Each cross-section alone, as `draw` paints one, with its pixels found from that of its centre.
            for (const std::uint8_t* coats = l.coats->ends.data();;) {
                const std::ptrdiff_t at = walk.u * l.uStride + walk.v * l.vStride;
                const bool held = kInside && walk.v > l.clip.top && walk.v < l.clip.bottom &&
                                  holdsCrossSection(pixels + at, l.vStride, l.rgb);
                if (!held && (kInside || (walk.u >= l.clip.left && walk.u <= l.clip.right))) {
                    const double d = distance();
                    paintUnlessHeld(paintAt, pixels, l, at - l.vStride, walk.v - 1, coats, d + l.pitch);
                    paintUnlessHeld(paintAt, pixels, l, at + l.vStride, walk.v + 1, coats, l.pitch - d);
                    paintUnlessHeld(paintAt, pixels, l, at, walk.v, coats, d);
                }
                if (walk.stepsLeft <= 0) return;
                walk.step();
                coats = walk.stepsLeft == 0 ? l.coats->ends.data() : l.coats->body.data();
            }
        }
        for (bool first = true;; first = false) {
            drawFromHere(first, walk.stepsLeft);
            if (walk.stepsLeft <= 0) return;
            walk.step();
        }
    } else {
        // Where a stretch is known to change nothing, only the walk goes on. Where it is not, its cross-sections are
        // painted before the pixels are looked up again: one, then twice as many each time that looking finds nothing.
        constexpr int kFewest = 1, kMost = 64;
        for (int painted = 0, toPaint = kFewest, first = true;; first = false) {
            const int skipped =
                painted > 0 ? 0 : stretches->measure(walk.u, walk.v, distance(), walk.uStep(), walk.stepsLeft + 1);
            if (skipped == 0) {
                if (painted == 0) {
                    painted = toPaint;
                    toPaint = std::min(2 * toPaint, kMost);
                }
                painted -= std::min(painted, drawFromHere(first, painted));
                if (walk.stepsLeft <= 0) return;
                walk.step();
                continue;
            }
            toPaint = kFewest;
            for (int left = skipped; left > 0;) {
                if (walk.stepsLeft <= 0) return;
                const int sure = std::min({walk.straightAhead(left + 1) - 1, left, walk.stepsLeft});
                // Where the line ends within the stretch, there is nothing left to walk to.
                if (sure == walk.stepsLeft && left > sure) return;
                walk.straightSteps(sure);
                if ((left -= sure) == 0) break;
                if (walk.stepsLeft <= 0) return;
                --left;
                if (walk.step()) break;
            }
        }
    }
}

/// The steps that a thin line must take on average for each time that v changes for its cross-sections to be shared.
constexpr double kSharedRun = 8;

/// `inside` tells that all the line may paint lies within the clip; `onSurface`, that both of its ends lie on the
/// surface, where clipping would move neither.
void drawSmoothLine(Surface& surface, PointF from, PointF to, const Ink& ink, int width, bool inside, bool onSurface,
                    CoveredPixels* covered) {
    Segment line(from, to);
    if (!onSurface && !clipToSurface(line, surface, spreadOf(width), [](double v) { return v; })) return;
    if (line.du == 0) line.du = 1;

    // The decision value is twice the distance from the line times the line's length, less an offset.
    const double scale = 1 / (2 * std::sqrt(line.du * line.du + line.dv * line.dv));
    const double offset = line.du - 2 * line.dv;

    const Frame frame(surface, line, width);
    const double pitch = 2 * line.vStep * line.du * scale;
    const auto paint = [&](auto coats) {
        Stroke stroke(frame, pitch, coats);
        const Walk<double> walk(line, line.low());
        for (Walk<double> w = walk;; w.step()) {
            stroke.draw(w.u, w.v, (offset + w.decision) * scale, w.stepsLeft == 0 || w.u == walk.u);
            if (w.stepsLeft <= 0) break;
        }
    };
    if (!ink.isPlain()) return paint(BrushCoats(surface, frame, ink));
    if (width > 1) {
        if (covered) return paint(PlainCoats<true>(surface, frame, ink.word(), covered));
        return paint(PlainCoats<false>(surface, frame, ink.word(), nullptr));
    }

    const ThinLine thin{.offset = offset,
                        .scale = scale,
                        .pitch = pitch,
                        .uStride = frame.uStride(),
                        .vStride = frame.vStride(),
                        .clip = frame.clip,
                        .steep = line.steep,
                        .color = ink.word(),
                        .rgb = ink.word() & 0xFFFFFF,
                        .coats = &coatsOf(ink.word()),
                        .shares = line.du >= kSharedRun * (line.dv + 1)};
    if (!covered) {
        if (inside) return paintThinLine<false, true>(surface, frame.pixels(), line, thin, nullptr, nullptr);
        return paintThinLine<false, false>(surface, frame.pixels(), line, thin, nullptr, nullptr);
    }
    const Stretches stretches(*covered, frame, line.steep, pitch,
                              Walk<double>(line, line.low()).straightIncrement() * scale, isOpaqueColor(ink.word()));
    if (inside) return paintThinLine<true, true>(surface, frame.pixels(), line, thin, covered, &stretches);
    paintThinLine<true, false>(surface, frame.pixels(), line, thin, covered, &stretches);
}

/// Such a line passes through pixel centres only, and is crisper without anti-aliasing.
bool isWholeDiagonal(PointF from, PointF to) {
    using kel::isWhole;
    return std::abs(from.x - to.x) == std::abs(from.y - to.y) && isWhole(from.x) && isWhole(to.x) && isWhole(from.y);
}

}  // namespace

bool isOnSurface(const Surface& surface, PointF p) {
    return p.x >= 0 && p.x <= surface.width() - 1 && p.y >= 0 && p.y <= surface.height() - 1;
}

void drawLine(Surface& surface, PointF from, PointF to, Color color, int width, CoveredPixels* covered,
              HeldLine* held) {
    const Ink ink(surface.colors(), color);
    const bool onSurface = isOnSurface(surface, from) && isOnSurface(surface, to);
    if (ink.isClear() || width < 1) return;
    width = limitLineWidth(surface, width);
    if (!onSurface && isBeyondOneSide(surface, from, to, width)) return;
    if (!onSurface) {
        const auto walked = walkedPart(from, to);
        if (!walked) return;
        std::tie(from, to) = *walked;
    }

    const bool smooth = surface.antiAlias() && !isWholeDiagonal(from, to);
    if (!covered && !smooth) return drawPlainLine(surface, from, to, ink, width);
    // In dense data most short segments lie where their colour already covers every pixel that they may paint.
    if (!covered && onSurface && smooth && width == 1 && ink.isPlain() &&
        (held ? holdsAlready<true>(surface, from, to, rgbOf(ink.word()), held)
              : holdsAlready<false>(surface, from, to, rgbOf(ink.word()), nullptr)))
        return;
    // Alone, a line asks only whether it stays inside the clip, which its ends tell on the surface.
    const Reach reach = !covered && onSurface                      ? Reach{boxAround(from, to), {}}
                        : onSurface                                ? reachOf<SurfaceCoordinates>(from, to, width)
                        : isNearSurface(from) && isNearSurface(to) ? reachOf(from, to, width)
                                                                   : Reach{kAnywhere, kAnywhere};
    if (covered) {
        const Rect clip = surface.clip();
        if (!ink.isPlain() || (ink.word() & 0xFFFFFF) != covered->color()) {
            covered->forget(reach.any.intersected(clip));
            covered = nullptr;
        } else if (onSurface) {
            // Only an opaque colour has coats that let nothing through.
            const Rect whole = isOpaqueColor(ink.word()) ? reach.whole.intersected(clip) : Rect{};
            const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
            if (covered->keeps(reach.any.intersected(clip), whole, steep)) return;
        }
    }

    if (smooth)
        drawSmoothLine(surface, from, to, ink, width, reach.any.intersected(surface.clip()) == reach.any, onSurface,
                       covered);
    else
        drawPlainLine(surface, from, to, ink, width);
}

bool isBeyondOneSide(const Surface& surface, PointF from, PointF to, int width) {
    // Across a line, its cross-sections reach the edge pixels from as far as `clipToSurface` walks it.
    const double reach = spreadOf(width) + 0.5;
    const auto isBeyond = [&](double a, double b, double last, bool across) {
        if (std::isunordered(a, b)) return true;
        if (across) return std::max(a, b) < -reach || std::min(a, b) >= last + reach;
        return std::max(a, b) < 0 || std::min(a, b) > last;
    };
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    return isBeyond(from.x, to.x, surface.width() - 1, steep) || isBeyond(from.y, to.y, surface.height() - 1, !steep);
}

std::optional<std::pair<PointF, PointF>> walkedPart(PointF from, PointF to) {
    if (isNearSurface(from) && isNearSurface(to)) return std::pair{from, to};
    // The squares and sums of a walk from much farther off lose the part of the line that passes over the surface,
    // so the line is taken from where it comes near.
    return clipSegment(farOff(from), farOff(to), {-(kNear - 1), -(kNear - 1), kNear - 1, kNear - 1});
}

bool walksAlongY(PointF from, PointF to) {
    const auto walked = walkedPart(from, to);
    return walked && std::abs(walked->second.y - walked->first.y) > std::abs(walked->second.x - walked->first.x);
}

bool crossesSurface(const Surface& surface, PointF from, PointF to, int width) {
    width = limitLineWidth(surface, width);
    if (isBeyondOneSide(surface, from, to, width)) return false;
    if (isOnSurface(surface, from) && isOnSurface(surface, to)) return true;
    // A line that only touches the surface paints nothing there that shows.
    constexpr double kLeast = 1e-6;
    // In halves of a pixel, the surface reaches across the line as far as its walk does.
    const Rect b = surface.bounds();
    // The walk's axis is that of the line it draws, towards an infinite end as towards one very far off.
    const PointF start = farOff(from), end = farOff(to);
    const bool steep = std::abs(end.y - start.y) > std::abs(end.x - start.x);
    const int across = 2 * spreadOf(width) + 1;
    const Rect halves = steep ? Rect{2 * b.left - across, 2 * b.top, 2 * b.right + across, 2 * b.bottom}
                              : Rect{2 * b.left, 2 * b.top - across, 2 * b.right, 2 * b.bottom + across};
    const auto part = clipSegment(start * 2, end * 2, halves);
    return part && length(part->second - part->first) >= 2 * kLeast;
}

int limitLineWidth(const Surface& surface, int width) {
    return paintedLineWidth(width, {surface.width(), surface.height()});
}

Color lightenedTransparency(Color transparency) { return kLightened[transparency]; }

}  // namespace zovella
