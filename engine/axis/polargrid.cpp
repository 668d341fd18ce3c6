/*
 * Draws the rings and bands of a polar grid, as circles for fewer than three spoke angles and
 * otherwise as polygons with a corner on each spoke.
 */
#include <zovella/drawarea.h>

#include "engine/axis/polaraxes.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {

void drawRadialGrid(DrawArea* d, int cx, int cy, int radius, DoubleArray angles, int color, int width) {
    if (color == kTransparent || width < 1) return;
    if (!isCircularGrid(angles)) {
        // Starting at the last angle closes the polygon: the first line drawn joins the last
        // corner to the first.
        PointF from = polarPoint({cx, cy}, radius, angles.data[angles.len - 1]);
        for (const double angle : kel::elements(angles)) {
            const PointF to = polarPoint({cx, cy}, radius, angle);
            d->line(from.x, from.y, to.x, to.y, color, width);
            from = to;
        }
    } else if (width == 1) {
        d->circle(cx, cy, radius, radius, color, kTransparent);
    } else {
        const int thickness = kel::limitPixels(width);
        // The ring is centred on `radius`: at radius 100, a width of 3 covers 99 to 101 and a
        // width of 4 covers 98 to 101.
        const int inner = kel::limitPixels(radius) - thickness / 2, outer = inner + thickness - 1;
        d->ring(cx, cy, inner, inner, outer, outer, color, color);
    }
}

void drawRadialZone(DrawArea* d, int cx, int cy, int radius1, int radius2, DoubleArray angles, int color) {
    if (color == kTransparent) return;
    if (isCircularGrid(angles)) return d->ring(cx, cy, radius1, radius1, radius2, radius2, color, color);

    const Point center{cx, cy};
    double previous = angles.data[angles.len - 1];
    for (const double angle : kel::elements(angles)) {
        // The corners go out along the previous spoke and back along this one, so that the outline
        // does not cross itself.
        const PointF a = polarPoint(center, radius1, previous), b = polarPoint(center, radius2, previous);
        const PointF c = polarPoint(center, radius2, angle), e = polarPoint(center, radius1, angle);
        const double x[] = {a.x, b.x, c.x, e.x}, y[] = {a.y, b.y, c.y, e.y};
        d->polygon(kel::view(x), kel::view(y), color, color);
        previous = angle;
    }
}

}  // namespace zovella
