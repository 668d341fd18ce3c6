#pragma once

#include <zovella/constants.h>

class DrawArea;

/// Anything that a chart paints besides its own content: text boxes, lines, tables, marks, meter pointers.
/// The objects that a chart hands out belong to it and live as long as it does.
class DrawObj {
public:
    virtual ~DrawObj() = default;
    /// Deletes the object. Never call it on one that belongs to a chart.
    virtual void destroy() { delete this; }

    /// Sets when the object is painted: lower z first, equal z in the order added. Below `kPlotAreaZ` it lies under the
    /// chart's content; from `kChartFrontZ`, the default, it lies over everything. In between, an XY chart paints it
    /// over its plot-area background: below `kGridLinesZ` also under its grid and all its layers, from there over the
    /// grid and the marks behind the data, but under the layers in front of the grid and under the axes. It has no
    /// effect once the chart has been painted.
    virtual void setZOrder(int z) { zOrder_ = z; }
    /// The z order.
    virtual int getZOrder() const { return zOrder_; }

    /// Paints the object on `canvas`. A chart does this itself for the objects that it owns.
    virtual void paint(DrawArea* canvas) = 0;

private:
    int zOrder_ = kChartFrontZ;
};

/// A straight line at fixed pixel positions.
class Line : public DrawObj {
public:
    /// A line from (0, 0) to (0, 0), one pixel wide, in `kLineColor`. Release it with `destroy()`.
    static Line* create();

    /// Sets the two ends.
    virtual void setPos(int x1, int y1, int x2, int y2) = 0;
    /// Sets the colour.
    virtual void setColor(int color) = 0;
    /// Sets the width in pixels; 0 or less draws nothing.
    virtual void setWidth(int width) = 0;
};
