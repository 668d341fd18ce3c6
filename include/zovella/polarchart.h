#pragma once

#include <zovella/basechart.h>

class AngularAxis;
class Axis;
class PolarAreaLayer;
class PolarLineLayer;
class PolarSplineAreaLayer;
class PolarSplineLineLayer;
class PolarVectorLayer;

/// A polar or radar chart: each value is a distance from the centre, in a direction that the angular axis gives.
///
/// Layers are painted in the order of adding, and belong to the chart. In the adding operations the data are copied, a
/// colour of `kAutoColor` is the next data colour, and a layer with a name gets a legend entry.
class PolarChart : public virtual BaseChart {
public:
    /// Half-transparent black.
    static constexpr int kDefaultGridColor = static_cast<int>(0x80000000);

    /// A new chart; see `BaseChart::setBackground`. Release it with `destroy()`.
    static PolarChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                              int raisedEffect = 0);

    /// Sets the centre and the radius (at least 1) of the plot area in pixels, its background and its outer edge.
    virtual void setPlotArea(int x, int y, int r, int bgColor = kTransparent, int edgeColor = kTransparent,
                             int edgeWidth = 1) = 0;
    /// Sets two background colours that alternate between the rings of the grid, or else between its spokes. A second
    /// colour of -1 leaves one colour.
    virtual void setPlotAreaBg(int bgColor1, int bgColor2 = -1, bool altRings = true) = 0;
    /// Sets the colour and the width of the spokes, then of the rings.
    virtual void setGridColor(int rGridColor = kDefaultGridColor, int rGridWidth = 1,
                              int aGridColor = kDefaultGridColor, int aGridWidth = 1) = 0;
    /// Chooses whether the rings are polygons through the spokes (which takes three spokes) or circles, and whether the
    /// grid lies over the layers. Both are on at first.
    virtual void setGridStyle(bool polygonGrid, bool gridOnTop = true) = 0;
    /// Sets where the angular scale starts and the radial axis lies, in degrees clockwise from the top.
    virtual void setStartAngle(double startAngle, bool clockwise = true) = 0;

    /// The two axes, never null.
    virtual AngularAxis* angularAxis() = 0;
    virtual Axis* radialAxis() = 0;

    /// The pixel of a radial value `r` at the angular value `a`. It is final once the chart is laid out.
    virtual int getXCoor(double r, double a) const = 0;
    virtual int getYCoor(double r, double a) const = 0;

    /// Adds the filled polygon of the points.
    virtual PolarAreaLayer* addAreaLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr) = 0;
    /// Adds straight lines from point to point.
    virtual PolarLineLayer* addLineLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr) = 0;
    /// Adds a smooth curve through the points; it takes three of them.
    virtual PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, int color = kAutoColor,
                                                     const char* name = nullptr) = 0;
    /// Adds the area inside a smooth closed curve through the points.
    virtual PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, int color = kAutoColor,
                                                     const char* name = nullptr) = 0;
    /// Adds an arrow at each point of `rData` and `aData`, which may be empty; see `PolarVectorLayer::setVector`.
    virtual PolarVectorLayer* addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths,
                                             DoubleArray directions, int lengthScale = kPixelScale,
                                             int color = kAutoColor, const char* name = nullptr) = 0;
};
