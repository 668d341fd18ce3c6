/*
 * Writes image maps for a value axis into a buffer of the caller: one cuts the axis into equal
 * strips that stand for the value at their middle, the other uses the outlines of the labels. Both
 * return null for a disabled map, and otherwise the text of the buffer, which is lost when the
 * buffer is used for the next map.
 */
#include <zovella/axis.h>

#include "engine/axis/areawriter.h"
#include "engine/axis/axispainter.h"
#include "engine/axis/labeltable.h"
#include "engine/axis/polaraxes.h"
#include "engine/axis/ticktable.h"

namespace zovella {
namespace {

/// The pixel at `distance` along the axis, relative to its origin.
Point pixelAlongAxis(const AxisLook& look, double distance) {
    const double angle = look.orientation == kRadial ? look.angle : look.isVertical() ? 0 : 90;
    const int whole = kel::roundToInt(distance);
    // Screen coordinates grow downwards, so the way up is negative. The four right angles are
    // compared exactly and stay in whole pixels, without any sideways rounding.
    if (angle == 0) return {0, -whole};
    if (angle == 90) return {whole, 0};
    if (angle == 180) return {0, whole};
    if (angle == 270) return {-whole, 0};
    const PointF exact = polarDirection(angle) * distance;
    return {kel::roundToInt(exact.x), kel::roundToInt(exact.y)};
}

}  // namespace

const char* getAxisImageMap(const Axis& axis, const AxisLook& look, int noOfSegments, int mapWidth,
                            const ImageMapRequest& request, kel::ostrstream& buffer) {
    if (isMapDisabled(kel::textOf(request.url))) return nullptr;
    // At least one strip, so that the divisions by `count` are defined.
    const int count = std::clamp(noOfSegments, 1, kMaxAxisSegments);
    const double length = axis.getLength();
    // The values of an enumerated scale are indices, which find their labels only when they are exact.
    const double tolerance =
        axis.getScaleType() == kEnumeratedScale ? std::abs(axis.getMaxValue() - axis.getMinValue()) / (100 * count) : 0;

    // The writer clears the buffer, which is why a disabled map has to return before this.
    AreaWriter areas(request, look.origin(), buffer);
    for (int i = 0; i < count; ++i) {
        // The end of one strip and the start of the next come from the same expression, so that
        // they leave no gap.
        const double from = length * i / count, to = length * (i + 1) / count;
        const Point a = pixelAlongAxis(look, from), b = pixelAlongAxis(look, to);
        int corners[kMaxQuadCoors];
        // Indices 0 to 10 in 20 strips have a tolerance of 0.005, which turns 3.004 into 3. On
        // other scales the tolerance is 0 and the value stays.
        areas.write(axis, snapToIndex(axis.getValue((from + to) * 0.5), tolerance),
                    getLineCoor(corners, a.x, a.y, b.x, b.y, kel::limitPixels(mapWidth)));
    }
    return areas.text();
}

const char* getLabelImageMap(const Axis& axis, const AxisLook& look, const ImageMapRequest& request,
                             kel::ostrstream& buffer) {
    if (isMapDisabled(kel::textOf(request.url))) return nullptr;
    AreaWriter areas(request, {}, buffer);
    // A table makes its cells and styles on demand, so even reading them is not const.
    if (auto* table = const_cast<ZVMLTable*>(axis.getLabelTable())) {
        int corners[kMaxQuadCoors];
        for (const LabelCell cell : findLabelCells(*table, look.isVertical()))
            areas.write(axis, cell.value, cell.box->getPreciseCoor(corners));
    } else {
        // Relies on each listed tick having an entry in the label table, as the pointer is used
        // unchecked. Labels without an outline get no area.
        for (const double value : kel::toVector(axis.getTicks()))
            if (const std::vector<int>& outline = axis.getAxisLabel(value)->outline; !outline.empty())
                areas.write(axis, value, kel::view(outline));
    }
    return areas.text();
}

}  // namespace zovella
