#pragma once

#include <zovella/arrays.h>

#include <algorithm>

#include "engine/axis/axislook.h"
#include "engine/axis/polaraxes.h"
#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"
#include "engine/kel/ostream.h"

class Axis;
class DrawArea;

// The drawing half of an axis. It knows nothing of scales: it asks the `Axis` for ticks, labels and coordinates, and
// takes everything else from the `AxisLook`, whose title and marks it places. It leaves the outline of each label that
// it paints in the `AxisLabel`.

namespace zovella {

class Projection3D;

/// The extent of what an axis draws, in pixels from its origin.
struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;

    void include(Point p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }

    friend constexpr bool operator==(Bounds, Bounds) = default;
};

/// Paints a horizontal or vertical axis, or only measures it when `d` is null.
Bounds drawHV(Axis& axis, AxisLook& look, DrawArea* d);

/// Paints a radial axis. It takes no room, so there is nothing to measure.
void drawR(Axis& axis, AxisLook& look, DrawArea& d);

/// Paints the ticks, labels and marks of a 3D axis, and places its title. Major ticks grow by `extraLength`.
void draw3DBack(Axis& axis, AxisLook& look, DrawArea& d, const Projection3D& projection, int extraLength);
/// Paints the line and the title of a 3D axis.
void draw3DFront(const Axis& axis, AxisLook& look, DrawArea& d, const Projection3D& projection);

/// The plot area that marks and zones cross.
struct PlotSpan {
    Point corner;  ///< Bottom left, in front.
    int across;    ///< Its size at right angles to the axis.
    int depthX, depthY;

    bool hasDepth() const { return depthX > 0 || depthY > 0; }
    /// The span with every measure limited as by `kel::limitPixels`, so that the corners of a band or a line across
    /// it, at any depth, are sums that can't overflow.
    PlotSpan limited() const {
        return {limitPoint(corner.x, corner.y), kel::limitPixels(across), kel::limitPixels(depthX),
                kel::limitPixels(depthY)};
    }
};

/// Paint the lines of the marks that lie in front (`onTop`) or behind, and the labels that stand beside them: H for a
/// vertical axis, V for a horizontal one.
void drawMarkLinesH(const Axis& axis, const AxisLook& look, DrawArea& d, PlotSpan plot, bool onTop, bool secondary);
void drawMarkLinesV(const Axis& axis, const AxisLook& look, DrawArea& d, PlotSpan plot, bool onTop, bool secondary);

/// The arguments that all image-map operations share. The texts may be null.
struct ImageMapRequest {
    const char* url;
    const char* queryFormat;
    const char* extraAttr;
    Point offset;
};

/// Replace the content of `buffer` by the areas of the axis line or of the labels, and give it as a text; null when the
/// URL is "{disable}".
const char* getAxisImageMap(const Axis& axis, const AxisLook& look, int noOfSegments, int mapWidth,
                            const ImageMapRequest& request, kel::ostrstream& buffer);
const char* getLabelImageMap(const Axis& axis, const AxisLook& look, const ImageMapRequest& request,
                             kel::ostrstream& buffer);

}  // namespace zovella
