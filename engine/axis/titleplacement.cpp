/*
 * Chooses where an axis title stands and stores its origin, anchor and default font angle in the
 * title. `layoutTitle` first settles the alignment, and the angle, the offset from the axis's
 * origin and the anchor all follow from it. Offsets take y as growing downwards, so a vertical
 * axis runs from 0 to minus its length.
 */
#include "engine/axis/titleplacement.h"

#include <zovella/axis.h>

#include <cmath>

#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// On an axis that runs through the plot area, the title goes to the end that is not crowded by the other axis.
bool putsTitleAtStart(const Axis& axis) {
    const double low = axis.getMinValue(), high = axis.getMaxValue();
    // A range that doesn't straddle zero has its title at the end of greater magnitude: 0 to 10
    // gives false, -10 to 0 gives true.
    if (!(low * high < 0)) return std::abs(low) >= std::abs(high);
    const int length = axis.getLength();
    const int roomForTitle = axis.isVertical() ? 20 : 50;
    // The larger limit counts. A horizontal axis of length 200 needs its zero at 160 or beyond,
    // and one of length 500 at 450, where the fixed room takes over.
    return axis.getCoor(0) >= std::max(length * 4 / 5, length - roomForTitle);
}

int titleAlignment(const Axis& axis, const AxisLook& look) {
    if (const int own = look.title.getAlignment(); own != kAutoAlignment) return own;
    const bool vertical = look.isVertical();
    if (look.intersections[0] != kNoIntersection || look.intersections[1] != kNoIntersection) {
        if (putsTitleAtStart(axis)) return vertical ? kBottom : kBottomLeft;
        return vertical ? kTop : kBottomRight;
    }
    if (!look.colorAxisMode) return look.orientation;
    return vertical ? hReflectAlignment(look.orientation) : vReflectAlignment(look.orientation);
}

/// The point of the title that faces the axis.
int titleAnchor(int alignment, bool vertical) {
    switch (alignment) {
        case kTopLeft2: return kBottomRight;
        case kTopRight2: return kBottomLeft;
        case kBottomLeft2: return kTopRight;
        case kBottomRight2: return kTopLeft;
    }
    // A title beside the axis is mirrored left to right and one over or under it top to bottom, so
    // that it extends away from the axis.
    const bool standsSideways = vertical ? !isHCenter(alignment) : isVCenter(alignment);
    return standsSideways ? hReflectAlignment(alignment) : vReflectAlignment(alignment);
}

Point horizontalTitlePoint(int alignment, int length, int gap, Bounds bounds) {
    const int y = isBottom(alignment) ? bounds.bottom + gap : isTop(alignment) ? bounds.top - gap : 0;
    if (alignment == kLeft || alignment == kTopLeft2 || alignment == kBottomLeft2) return {-gap, y};
    if (alignment == kRight || alignment == kTopRight2 || alignment == kBottomRight2) return {length + gap, y};
    return {isHCenter(alignment) ? length / 2 : isRight(alignment) ? length : 0, y};
}

bool isAboveAxis(int alignment) { return alignment == kTop || alignment == kTopLeft2 || alignment == kTopRight2; }
bool isBelowAxis(int alignment) {
    return alignment == kBottom || alignment == kBottomLeft2 || alignment == kBottomRight2;
}

Point verticalTitlePoint(int alignment, int length, const AxisLook& look, Bounds bounds) {
    const int gap = look.titleGap;
    // The first and the last label reach beyond the ends of the axis.
    const int overhang = kel::truncatePixels(look.labelStyle.getFontHeight() * 3 * 0.25);
    // With a font height of 12 the overhang is 9, so at a gap of 5 the title lies 14 pixels below
    // the origin.
    if (isBelowAxis(alignment)) return {0, gap + overhang};
    if (isAboveAxis(alignment)) return {0, -length - gap - overhang};
    const int x = isLeft(alignment) ? bounds.left - gap : isRight(alignment) ? bounds.right + gap : 0;
    return {x, isVCenter(alignment) ? -length / 2 : isTop(alignment) ? -length : 0};
}

}  // namespace

int layoutTitle(const Axis& axis, AxisLook& look, Bounds bounds) {
    const int alignment = titleAlignment(axis, look);
    const bool vertical = look.isVertical();
    // Only a title beside a vertical axis is turned by default.
    look.title.setDefaultFontAngle(vertical && !isAboveAxis(alignment) && !isBelowAxis(alignment) ? 90 : 0);

    const int length = axis.getLength();
    const Point at = look.origin() + (vertical ? verticalTitlePoint(alignment, length, look, bounds)
                                               : horizontalTitlePoint(alignment, length, look.titleGap, bounds));
    const int anchor = titleAnchor(alignment, vertical);
    look.title.setOrigin(at.x, at.y, anchor);
    return anchor;
}

}  // namespace zovella
