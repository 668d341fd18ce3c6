/*
 * Paints a sector's top face, its curved walls and its radial side walls. For the face,
 * `FacePainter` turns the shading setting into a fill, often a lighting colour made from a
 * brightness profile, and `paintBand` draws it as a ring or ring sector. Walls are lit like a
 * cylinder or simply darkened. Lighting colours are held in `ScopedColor` objects, which must live
 * until the drawing call that uses them has returned.
 */
#include "engine/polar/sectorsurfaces.h"

#include <zovella/drawarea.h>

#include <array>

#include "engine/canvas/scopedcolor.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

// A lighting profile holds pairs of a position, from 0 to `kProfileLength`, and a brightness, where 1024 is unchanged.
using Profile = std::span<const int>;
constexpr int kProfileLength = 256;

// Rises from half brightness (512 / 1024) at the start to two and a half times at the end.
constexpr int kGradientProfile[] = {0, 512, 64, 768, 192, 1440, 256, 2560};
constexpr int kConcaveProfile[] = {0, 820, 128, 1024, 256, 4096};
/// Where a rounded edge is brightest, and the glare ends.
constexpr int kRoundedEdgeCrest = 236;
// The colour is unchanged up to position 216, then brightens to one and a half times at the crest
// and drops to half at the rim.
constexpr int kRoundedEdgeProfile[] = {0, 1024, 216, 1024, kRoundedEdgeCrest, 1536, 256, 512};

// The table covers one half and is mirrored: sample 40, at position 160, reads entry min(40, 64 -
// 40) = 24, the same 724 as position 96. A different `kStep` needs a table of `kLast / 2 + 1`
// entries.
constexpr auto kCylinderProfile = [] {
    constexpr int kStep = 4, kLast = kProfileLength / kStep;
    constexpr int kToMiddle[] = {205, 306, 347, 378, 403, 425, 444, 461, 476, 490, 503, 516, 528, 541, 553, 566, 580,
                                 595, 611, 627, 645, 664, 684, 704, 724, 743, 761, 777, 792, 803, 812, 817, 819};
    std::array<int, 2 * (kLast + 1)> profile{};
    for (int i = 0; i <= kLast; ++i) {
        profile[2 * i] = i * kStep;
        profile[2 * i + 1] = kToMiddle[std::min(i, kLast - i)];
    }
    return profile;
}();

/// The pixels per position that stretch a profile over `extent`.
constexpr double scaleFor(int extent) { return static_cast<double>(extent) / kProfileLength; }

class FacePainter {
public:
    FacePainter(DrawArea& canvas, const SectorImpl& sector, PieArc arc, OpenEdge openEdge)
        : canvas_(canvas), sector_(sector), g_(sector.geometry), arc_(arc), openEdge_(openEdge) {}

    void paint() const {
        // The hole's radius as a profile position: radii of 50 and 200 give 50 * 256 / 200 = 64.
        // The outer radius must not be 0, and the 64-bit product cannot overflow.
        const int hole = static_cast<int>(std::int64_t{g_.inner.x} * kProfileLength / g_.outer.x);
        switch (sector_.style.shading) {
            // The temporary colour lasts to the end of the full expression, so it still exists
            // while `paintFace` draws with it.
            case kLocalGradientShading: return paintFace(localGradient());
            case kGlobalGradientShading:
                return paintFace(litDownwards(kGradientProfile, g_.center.y - g_.outer.y - 1, 2 * g_.outer.y + 2));
            case kConcaveShading: return paintConcave();
            case kRoundedEdgeNoGlareShading: return paintFace(litOutwards(kRoundedEdgeProfile));
            // The glare is half clear and must go on top, so the face comes first.
            case kRoundedEdgeShading: paintFace(litOutwards(kRoundedEdgeProfile)); return paintGlare();
            case kRadialShading: return paintFace(litOutwards(std::array{0, 1536, hole, 1536, kProfileLength, 720}));
            // Half brightness at the hole and at the rim, and brightest midway: with the hole at
            // 64, the peak is at (64 + 256) / 2 = 160.
            case kRingShading:
                return paintFace(
                    litOutwards(std::array{0, 512, hole, 512, (hole + kProfileLength) / 2, 1280, kProfileLength, 512}));
            default: return paintFace(sector_.color);
        }
    }

private:
    struct Outline {
        int color = kTransparent;  ///< Of the outer arc and the radial edges.
        // Follows `color` unless given, so `{.color = c}` colours both arcs, while `{.innerColor =
        // c}` leaves the outer arc and the radial edges transparent. It must stay declared after
        // `color`.
        int innerColor = color;
        int width = 1;
    };

    int edgeFor(int fill) const {
        const int edge = sector_.visibleEdgeColor();
        // Resolved to the fill itself, so the edge of a shaded face takes the same gradient.
        return edge == kSameAsMainColor ? fill : edge;
    }

    Outline faceOutline(int fill) const { return {.color = edgeFor(fill), .width = sector_.style.edgeWidth}; }

    void paintBand(PieRadii inner, PieRadii outer, Outline outline, int fill) const {
        const auto [x, y] = g_.center;
        // A whole pie has no radial edges, so it is drawn as a closed ring instead of a sector
        // whose two ends meet.
        if (arc_ == kWholePie) {
            return canvas_.ringEx(x, y, outer.x, outer.y, inner.x, inner.y, outline.color, outline.innerColor,
                                  outline.width, fill, false);
        }
        // An edge where the face continues beyond this arc stays clear, or a line would cut
        // through the sector.
        const auto radialColor = [&](OpenEdge edge) { return edge == openEdge_ ? kTransparent : outline.color; };
        canvas_.ringSectorEx(x, y, outer.x, outer.y, inner.x, inner.y, kel::toDegrees(arc_.start),
                             kel::toDegrees(arc_.end), radialColor(OpenEdge::kStart), radialColor(OpenEdge::kEnd),
                             outline.color, outline.innerColor, outline.width, fill);
    }

    void paintFace(int fill) const { paintBand(g_.inner, g_.outer, faceOutline(fill), fill); }

    ScopedColor litDownwards(Profile profile, int top, int height) const {
        return {canvas_, canvas_.lightingColor(kel::view(profile), {}, sector_.color, 0, scaleFor(height), 0, top)};
    }

    ScopedColor litOutwards(Profile profile) const {
        return {canvas_, canvas_.radialLightingColor(kel::view(profile), {}, sector_.color, g_.center.x, g_.center.y,
                                                     g_.outer.x, g_.outer.y)};
    }

    /// A gradient over the height of this face alone.
    ScopedColor localGradient() const {
        // An arc that wraps past the top has a start above its end. Turned by half a turn, the
        // same test finds arcs that pass the bottom: 170 to 190 degrees becomes 350 to 10.
        const auto crossesTop = [](double start, double end) { return start > end; };
        const auto halfTurnOn = [](double angle) { return std::fmod(angle + kel::pi, kFullTurn); };
        const bool whole = arc_ == kWholePie;
        const double startHeight = std::cos(arc_.start), endHeight = std::cos(arc_.end);
        // The 0.0 stands for the centre, which bounds the height if both ends lie on the other
        // side. With centre y 200 and outer radius 100, an arc from 60 to 90 degrees reaches 0.5
        // above and 0 below, so the gradient starts at 149 and is 200 - 150 + 3 = 53 high.
        const double above = whole || crossesTop(arc_.start, arc_.end) ? 1 : std::max({startHeight, endHeight, 0.0});
        const double below = whole || crossesTop(halfTurnOn(arc_.start), halfTurnOn(arc_.end))
                                 ? 1
                                 : std::max({-startHeight, -endHeight, 0.0});
        const int top = g_.center.y - kel::toInt(g_.outer.y * above);
        const int bottom = g_.center.y + kel::toInt(g_.outer.y * below);
        return litDownwards(kGradientProfile, top - 1, bottom - top + 3);
    }

    /// A lit bowl within a plain rim.
    void paintConcave() const {
        const PieRadii bowl{9 * g_.outer.x / 10, 9 * g_.outer.y / 10};
        // A hole as wide as the bowl leaves no room for it, only for the rim.
        if (g_.inner.x >= bowl.x) return paintFace(sector_.color);

        const ScopedColor light = litDownwards(kConcaveProfile, g_.center.y - bowl.y, 2 * bowl.y);
        // An edge of its own wider than one pixel is drawn later around the hole, so here the bowl
        // starts a pixel further out and has no outline.
        if (sector_.visibleEdgeColor() != kSameAsMainColor && sector_.style.edgeWidth > 1)
            paintBand({std::min(g_.inner.x + 1, bowl.x), std::min(g_.inner.y + 1, bowl.y)}, bowl, {}, light);
        else
            paintBand(g_.inner, bowl, {.color = edgeFor(light)}, light);

        // Stops a pixel inside the outer radius, but never within the bowl.
        const PieRadii rim{std::max(g_.outer.x - 1, bowl.x), std::max(g_.outer.y - 1, bowl.y)};
        paintBand(bowl, rim, {.innerColor = sector_.color}, sector_.color);
        // The outline comes last, with a clear fill, so that neither band covers it.
        paintBand(g_.inner, g_.outer, faceOutline(sector_.color), kTransparent);
    }

    /// A white sheen on the upper half, inside the rounded edge.
    void paintGlare() const {
        constexpr int kHalfClearWhite = static_cast<int>(0x80FFFFFF);
        const auto crest = [](std::int64_t radius) {
            // Adding half the divisor rounds to the nearest pixel: a radius of 95 gives 22420 /
            // 256 = 87.6, hence 88.
            return static_cast<int>((kRoundedEdgeCrest * radius + kProfileLength / 2) / kProfileLength);
        };
        const PieRadii glare{crest(g_.outer.x), crest(g_.outer.y)};
        if (glare.x <= g_.inner.x || glare.y <= g_.inner.y) return;
        const int y = g_.center.y;
        const ScopedColor sheen(canvas_,
                                canvas_.linearGradientColor(0, y - glare.y, 0, y, kHalfClearWhite, kTransparent));
        paintBand(g_.inner, glare, {}, sheen);
    }

    DrawArea& canvas_;
    const SectorImpl& sector_;
    const SectorGeometry& g_;
    PieArc arc_;
    OpenEdge openEdge_;
};

bool hasLitWalls(const SectorImpl& sector) {
    const int shading = sector.style.shading;
    // Cylinder lighting is kept for walls that drop straight down, without a sideways shift.
    return sector.geometry.depth.x == 0 && shading != kFlatShading && shading != kRoundedEdgeNoGlareShading &&
           shading != kRoundedEdgeShading && shading != kRingShading;
}

/// `color` lit like an upright cylinder, from the side on which the arc begins.
ScopedColor litLikeCylinder(DrawArea& canvas, int color, Point center, int radius, double startDegrees) {
    constexpr double kRightwards = 90, kLeftwards = 270;
    // The comparison needs an angle within one turn: 450 would pass the test for 270 and above,
    // though it is the same direction as 90.
    const double start = kel::normalizeDegrees(startDegrees);
    const bool fromRight = start < 90 || start >= 270;
    return {canvas,
            canvas.lightingColor(kel::view(kCylinderProfile), {}, color, fromRight ? kLeftwards : kRightwards,
                                 scaleFor(2 * (radius + 2)), center.x + (fromRight ? 1 : -1) * (radius + 1), center.y)};
}

}  // namespace

void paintTopFace(DrawArea& canvas, const SectorImpl& sector, PieArc arc, OpenEdge openEdge) {
    FacePainter(canvas, sector, arc, openEdge).paint();
}

void paintCurvedWall(DrawArea& canvas, const SectorImpl& sector, PieArc arc, PieRadii radii) {
    const SectorGeometry& g = sector.geometry;
    const double start = kel::toDegrees(arc.start), end = kel::toDegrees(arc.end);
    const auto paintShadedBy = [&](const auto& shade) {
        const auto draw = [&](int edge, int fill) {
            canvas.cylinder(g.center.x, g.center.y, radii.x, radii.y, start, end, g.depth.x, g.depth.y, edge, fill);
        };
        // `auto` keeps a `ScopedColor` as an object until the wall is drawn; declared as `int`, it
        // would outlive the object it came from.
        const auto fill = shade(sector.color);
        if (const int edge = sector.visibleEdgeColor(); edge == kSameAsMainColor)
            draw(fill, fill);
        else
            draw(shade(edge), fill);
    };
    if (hasLitWalls(sector))
        paintShadedBy([&](int color) { return litLikeCylinder(canvas, color, g.center, radii.x, start); });
    else
        paintShadedBy([&](int color) { return canvas.halfColor(color); });
}

void paintSideWall(DrawArea& canvas, const SectorImpl& sector, double angle) {
    const SectorGeometry& g = sector.geometry;
    const auto pointOn = [&](PieRadii radii) {
        // Angles are in radians, clockwise from the top: at a quarter turn the wall runs level to
        // the right of the centre, from the hole's radius to the outer one.
        return PointF{g.center.x + radii.x * std::sin(angle), g.center.y - radii.y * std::cos(angle)};
    };
    const PointF inner = pointOn(g.inner), outer = pointOn(g.outer);
    const int fill = canvas.halfColor(sector.color);
    // Whatever colour the edge has on the top face, here it is a darker line.
    const int edge = sector.visibleEdgeColor() == kSameAsMainColor ? fill : canvas.halfColor(fill);
    // The vertical depth is negated here, whereas `cylinder` takes it as it is.
    canvas.surface(inner.x, inner.y, outer.x, outer.y, g.depth.x, -g.depth.y, edge, fill);
}

}  // namespace zovella
