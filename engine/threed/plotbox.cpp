/*
 * Projects the box of a 3D chart and picks the edges along which its axes run. The constructor
 * first sets up the projection and then uses it to find the corner farthest from the viewer. The
 * axis placements start from that corner and flip, set or clear its bits to reach the edge they
 * need. Separately, an axis's limits are turned into bounds that tolerate rounding.
 */
#include "engine/threed/plotbox.h"

#include <zovella/axis.h>

#include "engine/axis/projection3d.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Straight from above or below, four corners would be equally far away.
double offVertical(double elevation) { return elevation == 90 ? 89.999 : elevation == 270 ? 269.999 : elevation; }

// A width of 300, a depth of 400 and a perspective of 25 give 250 * 1.25 / 0.25 = 1250. A
// perspective of 0 would divide by zero, so the constructor skips the call.
double eyeDistance(const PlotRegion& region, double perspective) {
    const double width = region.xWidth, depth = region.yDepth, growth = perspective / 100;
    return 0.5 * std::sqrt(depth * depth + width * width) * (growth + 1) / growth;
}

void place(Axis& axis, Point3D start, int orientation) {
    axis.setRefPos(kel::toInt(start.x), kel::toInt(start.y), kel::toInt(start.z));
    axis.setOrientation(orientation);
}

}  // namespace

PlotBox::PlotBox(const PlotRegion& region, const ViewSettings& view)
    : region_(region), elevation_(offVertical(view.elevation)) {
    engine_.setTranslate(cornerAt(kWide | kDeep | kUpright) * -0.5);
    engine_.setTransform(Matrix3D::view(elevation_, view.rotation, view.twist));
    if (view.perspective != 0) engine_.setPerspective(eyeDistance(region, view.perspective));
    engine_.setDisplayScale(1, -1, region.center.x, region.center.y);

    // Corner 0 is the first candidate, and `cornerInView` follows `farCorner_` as it changes, so
    // each corner is compared with the farthest so far.
    for (int index = 1; index <= (kWide | kDeep | kUpright); ++index)
        if (engine_.transformPoint(cornerAt(index)).z < cornerInView().z) farCorner_ = index;
}

Point3D PlotBox::cornerAt(int index) const {
    const auto extent = [index](CornerBit bit, double length) { return (index & bit) != 0 ? length : 0; };
    return {extent(kWide, region_.xWidth), extent(kUpright, region_.zHeight), extent(kDeep, region_.yDepth)};
}

void PlotBox::placeFloorAxes(Axis& x, Axis& y) const {
    const double farY = cornerInView().y, nearY = cornerInView(kWide | kDeep).y;
    const bool seenFromBelow = nearY != farY ? nearY > farY : farY > cornerInView(kUpright).y;
    const bool mirrored = (farCornerHas(kUpright) != farCornerHas(kDeep)) != farCornerHas(kWide);
    const int side = mirrored != seenFromBelow ? 1 : -1;
    // x starts where the `kWide` bit is clear and y, which runs against z, where `kDeep` is set.
    // From far corner 0 these are corners 2 and 6.
    place(x, cornerAt((farCorner_ ^ kDeep) & ~kWide), kAlongX * side);
    place(y, cornerAt((farCorner_ ^ kWide) | kDeep), kAgainstZ * -side);
}

bool PlotBox::placeZAxis(Axis& z, int position) const {
    const bool crossed = farCornerHas(kWide) != farCornerHas(kDeep);
    const auto footOn = [this](bool zxWall) { return cornerAt((farCorner_ ^ (zxWall ? kWide : kDeep)) & ~kUpright); };

    // Where the two edges are level, the choice must not flicker with the rounding.
    const Point3D usual = engine_.transformVector(footOn(crossed)), other = engine_.transformVector(footOn(!crossed));
    // `kLeft` and `kRight` compare the two feet across the view. Otherwise the nearer edge wins,
    // or for `kBottom` the farther one.
    const bool takeOther = position == kLeft || position == kRight
                               ? (other.x > usual.x) != (position == kLeft)
                               : (other.z - usual.z > 1e-6) != (position == kBottom);
    const bool onZXWall = crossed != takeOther;
    const int side = farCornerHas(takeOther ? kWide : kDeep) ? -1 : 1;
    place(z, footOn(onZXWall), (onZXWall ? kUpWithTicksAlongZ : kUpWithTicksAlongX) * side);
    return onZXWall;
}

ScaleBounds::ScaleBounds(const Axis& axis) {
    // A reversed axis may start at its greater value, so the ends are sorted. For 0 to 100 the
    // margin is 0.01: -0.005 is contained, and `clamp` makes it 0.
    const double start = axis.getMinValue(), end = axis.getMaxValue();
    scale_ = {std::min(start, end), std::max(start, end)};
    const double margin = (scale_.high - scale_.low) * 0.0001;
    widened_ = {scale_.low - margin, scale_.high + margin};
}

}  // namespace zovella
