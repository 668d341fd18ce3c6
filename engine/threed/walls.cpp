/*
 * Paints the three far walls of a 3D plot box together with its axes, grid lines, mark lines and
 * borders. The entry function places the axes first, then hands the result to a short-lived
 * painter that only borrows its inputs. Nothing here sorts by depth: whatever is painted later
 * covers what came before, so the sequence in `paint` decides what is seen. Corners are named by
 * combining direction bits, and the corner without bits is the far one, where the three walls
 * meet.
 */
#include "engine/threed/walls.h"

#include <zovella/axis.h>
#include <zovella/drawarea.h>

#include "engine/kel/angle.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

// The brightness of the faces that show the thickness of the walls.
constexpr double kTopRimBrightness = 0.75;
constexpr double kZXRimBrightness = 0.55;
constexpr double kYZRimBrightness = 0.45;

using Outline = std::initializer_list<Point3D>;

/// The cut face along one open edge of a wall.
struct Rim {
    Point3D end;        ///< The corner at which it does not meet the next rim.
    Point3D thickness;  ///< Outwards from the box; zero when there is no face.
    int color;

    bool exists() const { return thickness != Point3D{}; }
};

class WallPainter {
public:
    WallPainter(DrawArea& canvas, const PlotBox& box, const Walls& walls, const ThreeDAxes& axes, bool zAxisOnZXWall)
        : canvas_(canvas), box_(box), walls_(walls), axes_(axes), zAxisWall_(zAxisOnZXWall ? walls.zx : walls.yz) {}

    // Runs from back to front: rims and the back parts of the axes, then wall faces, grid lines,
    // mark lines, borders and finally the front parts of the axes. A face painted later would wipe
    // out the lines on it.
    void paint() const {
        const bool topFirst = isSeenFromTheSide();
        if (topFirst) paintTopRims();
        paintOuterRims();
        forEachShownAxis([this](Axis& axis, const Wall& wall) { axis.paint3DBack(&box_.engine(), wall.thickness); });
        if (!topFirst) paintTopRims();

        paintFace(walls_.xy, kDeep, kWide);
        paintFace(walls_.zx, kUpright, kWide);
        paintFace(walls_.yz, kUpright, kDeep);
        paintGuides(gridLinesOf(axes_.x, walls_.xGrid), gridLinesOf(axes_.y, walls_.yGrid),
                    gridLinesOf(axes_.z, walls_.zGrid));
        paintGuides(markLinesOf(axes_.x, false), markLinesOf(axes_.y, false), markLinesOf(axes_.z, false));
        paintBorders();
        forEachShownAxis([this](Axis& axis, const Wall&) { axis.paint3DFront(&box_.engine()); });
    }

private:
    // Elevations of 30 or 180 degrees count as from the side, 60 or 270 do not. The answer decides
    // only whether the top rims go under or over the outer rims and the back parts of the axes.
    bool isSeenFromTheSide() const {
        const double angle = kel::normalizeDegrees(box_.elevation());
        return angle < 45 || angle >= 316 || (angle >= 135 && angle <= 225);
    }

    template <class Action>
    void forEachShownAxis(Action action) const {
        // The floor carries both the x and the y axis, so hiding it drops both. The z axis depends
        // on the wall that it was placed on.
        if (walls_.xy.visible) {
            action(axes_.x, walls_.xy);
            action(axes_.y, walls_.xy);
        }
        if (zAxisWall_.visible) action(axes_.z, zAxisWall_);
    }

    void line(Point3D a, Point3D b, int color, int width) const {
        const ThreeDEngine& engine = box_.engine();
        engine.line(&canvas_, engine.transformPoint(a), engine.transformPoint(b), color, width);
    }

    // The outline must run around the shape in order, since consecutive points become the sides of
    // the polygon. It has no edge colour of its own; edges are drawn separately with `line`.
    void fill(Outline outline, int color) const {
        std::vector<double> x, y;
        for (const Point3D p : outline) {
            const PointF at = box_.toCanvas(p);
            x.push_back(at.x);
            y.push_back(at.y);
        }
        canvas_.polygon(kel::view(x), kel::view(y), kTransparent, color);
    }

    /// The rim of `wall`, whose thickness runs along the edge `across`, that ends in the given corner.
    Rim rimOf(const Wall& wall, CornerBit across, int end) const {
        // The edge `across` starts at the far corner, so going from its other end to the far
        // corner and beyond leads out of the box.
        const Point3D outwards = normalized(box_.corner() - box_.corner(across));
        // A hidden wall gets thickness 0, which makes `exists` false, so `paintRims` needs no
        // separate test for visibility.
        return {box_.corner(end), outwards * (wall.visible ? wall.thickness : 0), wall.color};
    }

    void paintTopRims() const {
        paintRims(rimOf(walls_.zx, kDeep, kUpright | kWide), box_.corner(kUpright),
                  rimOf(walls_.yz, kWide, kUpright | kDeep), kTopRimBrightness);
    }

    void paintOuterRims() const {
        // The floor has two open edges that meet at its near corner. This one rim serves both
        // calls below, each with a different joint.
        const Rim floor = rimOf(walls_.xy, kUpright, kWide | kDeep);
        const auto paintZX = [&] {
            paintRims(floor, box_.corner(kWide), rimOf(walls_.zx, kDeep, kWide | kUpright), kZXRimBrightness);
        };
        // The two pairs of rims can overlap on the canvas, so the farther pair goes first and the
        // nearer one covers it.
        const bool zxIsFarther = box_.cornerInView(kDeep).z >= box_.cornerInView(kWide).z;
        if (zxIsFarther) paintZX();
        paintRims(floor, box_.corner(kDeep), rimOf(walls_.yz, kWide, kDeep | kUpright), kYZRimBrightness);
        if (!zxIsFarther) paintZX();
    }

    /// Paints two rims that meet at `joint`.
    void paintRims(const Rim& a, Point3D joint, const Rim& b, double brightness) const {
        const auto paintRim = [&](Outline outline, int color) {
            fill(outline, canvas_.adjustBrightness(color, brightness));
            // The other sides are borders of the walls themselves.
            for (const Point3D* p = outline.begin(); p != outline.begin() + 3; ++p)
                line(p[0], p[1], walls_.borderColor, 1);
        };
        // `step` is the joint moved out by the first thickness only, `jointOut` by both. With the
        // joint at (0, 0) and thicknesses (0, -10) and (-10, 0), they are (0, -10) and (-10, -10).
        // If `a` does not exist, `step` equals the joint.
        const Point3D aOut = a.end + a.thickness, bOut = b.end + b.thickness;
        const Point3D step = joint + a.thickness, jointOut = step + b.thickness;
        if (!a.exists()) {
            if (b.exists()) paintRim({joint, jointOut, bOut, b.end}, b.color);
        } else if (b.exists() && a.color == b.color) {
            // Two rims of one colour become a single L-shaped face, so no line separates them at
            // the joint.
            paintRim({a.end, aOut, jointOut, bOut, b.end, joint}, b.color);
        } else {
            // With different colours, `a` stops at `step` and the corner piece between `step` and
            // `jointOut` goes to `b`.
            paintRim({a.end, aOut, step, joint}, a.color);
            if (b.exists()) paintRim({b.end, bOut, jointOut, step}, b.color);
        }
    }

    void paintFace(const Wall& wall, CornerBit first, CornerBit second) const {
        if (!wall.visible) return;
        // Both bits together give the corner opposite the far one. It has to stand between the two
        // single-bit corners, or the outline would cross itself.
        fill({box_.corner(), box_.corner(first), box_.corner(first | second), box_.corner(second)}, wall.color);
    }

    /// Draws a guide across a wall, through `at` and from end to end of the box in the given direction.
    void paintGuide(const Wall& wall, Point3D at, double Point3D::*direction, int length, GuideLine guide) const {
        if (!wall.visible) return;
        // `at` supplies the two coordinates that stay fixed; whatever it holds in `direction` is
        // overwritten by 0 and `length`.
        Point3D from = at, to = at;
        from.*direction = 0;
        to.*direction = length;
        line(from, to, guide.color, guide.width);
    }

    void paintGuides(const std::vector<GuideLine>& x, const std::vector<GuideLine>& y,
                     const std::vector<GuideLine>& z) const {
        const PlotRegion& size = box_.region();
        const Point3D far = box_.corner();
        for (const GuideLine guide : x) {
            // The far corner supplies the coordinates that put the guide on a wall. Each guide
            // value gives up to two lines, one on each wall that the axis spans.
            const Point3D at{axes_.x.getExactCoor(guide.value), far.y, far.z};
            paintGuide(walls_.xy, at, &Point3D::z, size.yDepth, guide);
            paintGuide(walls_.zx, at, &Point3D::y, size.zHeight, guide);
        }
        for (const GuideLine guide : z) {
            const Point3D at{far.x, axes_.z.getExactCoor(guide.value), far.z};
            paintGuide(walls_.yz, at, &Point3D::z, size.yDepth, guide);
            paintGuide(walls_.zx, at, &Point3D::x, size.xWidth, guide);
        }
        for (const GuideLine guide : y) {
            // The y axis counts from the opposite end of the depth: with a length of 200, an axis
            // coordinate of 50 lies at depth 150.
            const Point3D at{far.x, far.y, axes_.y.getLength() - axes_.y.getExactCoor(guide.value)};
            paintGuide(walls_.yz, at, &Point3D::y, size.zHeight, guide);
            paintGuide(walls_.xy, at, &Point3D::x, size.xWidth, guide);
        }
    }

    void paintBorders() const {
        const bool xy = walls_.xy.visible, yz = walls_.yz.visible, zx = walls_.zx.visible;
        // The nine edges of the three walls, each listed once. The first entry of each row is an
        // edge shared by two walls, which is drawn if either of them is visible.
        const struct {
            int from, to;
            bool visible;
        } borders[] = {
            {0, kWide, xy || zx},    {kWide, kWide | kDeep, xy},       {kWide | kDeep, kDeep, xy},
            {0, kDeep, xy || yz},    {kDeep, kDeep | kUpright, yz},    {kDeep | kUpright, kUpright, yz},
            {0, kUpright, yz || zx}, {kUpright, kUpright | kWide, zx}, {kUpright | kWide, kWide, zx},
        };
        for (const auto& border : borders)
            if (border.visible) line(box_.corner(border.from), box_.corner(border.to), walls_.borderColor, 1);
    }

    DrawArea& canvas_;
    const PlotBox& box_;
    const Walls& walls_;
    const ThreeDAxes& axes_;
    // Refers to a member of `walls_`, so it lives as long as the walls that the caller passed.
    const Wall& zAxisWall_;
};

}  // namespace

void paintWallsAndAxes(DrawArea& canvas, const PlotBox& box, const Walls& walls, const ThreeDAxes& axes,
                       int zAxisPosition) {
    // The axes must be placed before painting, because the guides ask them for coordinates.
    // Placing the z axis also tells which wall it stands on.
    box.placeFloorAxes(axes.x, axes.y);
    const bool zAxisOnZXWall = box.placeZAxis(axes.z, zAxisPosition);
    WallPainter(canvas, box, walls, axes, zAxisOnZXWall).paint();
}

}  // namespace zovella
