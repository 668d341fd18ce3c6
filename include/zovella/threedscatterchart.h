#pragma once

#include <zovella/threedchart.h>

class DrawArea;

/// Points of a 3D scatter chart that share a symbol and a legend key. The chart owns it.
class ThreeDScatterGroup {
public:
    virtual ~ThreeDScatterGroup() = default;

    /// Uses a built-in `SymbolType`, `size` pixels wide. A fill of -1 is the group's data colour, and an edge of -1 the
    /// line colour. A fill of `kSameAsMainColor` colours each point by its z value through the colour axis.
    virtual void setDataSymbol(int symbol, int size = 5, int fillColor = -1, int edgeColor = -1, int lineWidth = 1) = 0;
    /// Uses an image file, which is looked for along the chart's search path.
    virtual void setDataSymbol(const char* imageFile) = 0;
    /// Uses a canvas, which is borrowed and must live as long as the chart is used.
    virtual void setDataSymbol(const DrawArea* image) = 0;
    /// Uses a polygon of x, y pairs, with x from -500 to 500 and y from 0 to 1000. A fill of -1 leaves it empty.
    virtual void setDataSymbol(IntArray polygon, int size = 11, int fillColor = -1, int edgeColor = -1) = 0;
    /// Joins each point to the xy wall by a line. `kSameAsMainColor` gives it the colour of its point.
    virtual void setDropLine(int dropLineColor = kLineColor, int dropLineWidth = 1) = 0;
    /// Sets the size in pixels of the symbol in the legend: a negative width keeps the symbol's size, a negative height
    /// means the width, and 0 removes the key. `color` is what `kSameAsMainColor` stands for there; -1 means the
    /// group's colour, or else that of the middle of the colour axis.
    virtual void setLegendIcon(int width, int height = -1, int color = -1) = 0;
};

/// A chart of points in space. The templates of its image map may use {x}, {y}, {z}, {xLabel}, {yLabel}, {zLabel},
/// {dataItem}, {dataSet}, {dataSetName} and the extra fields.
class ThreeDScatterChart : public virtual ThreeDChart {
public:
    /// An empty chart; the arguments are those of `setSize` and `setBackground`. Release it with `destroy()`.
    static ThreeDScatterChart* create(int width, int height, int bgColor = kBackgroundColor,
                                      int edgeColor = kTransparent, int raisedEffect = 0);

    /// Adds points, given as for `SurfaceChart::setData`, with a symbol as for `ThreeDScatterGroup::setDataSymbol`. A
    /// group with a name gets a legend key. Points with a missing value or outside a fixed scale are left out.
    virtual ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                                const char* name = nullptr, int symbol = kCircleSymbol,
                                                int symbolSize = 5, int fillColor = -1, int edgeColor = -1) = 0;
};
