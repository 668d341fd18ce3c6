#pragma once

#include <zovella/layer.h>

class ColorAxis;

/// A layer that shows a value z over the plot area as a colour map with contour lines. The x values are the layer's x
/// data and the y values its first data set. With as many z values as there are pairs of an x and a y they form a grid,
/// row by row; with fewer, the three arrays list scattered points. It has no hot spots.
class ContourLayer : public virtual Layer {
public:
    /// Makes an empty layer, to be handed to `XYChart::addLayer`.
    static ContourLayer* create();

    /// Replaces the z values.
    virtual void setZData(DoubleArray zData) = 0;  // NOLINT(bugprone-virtual-near-miss)
    /// Limits the interpolated values, which may overshoot the data. `NoValue` is no limit, and `DataBound` the
    /// smallest or largest z value.
    virtual void setZBounds(double minZ, double maxZ) = 0;
    /// Chooses between smooth interpolation, as at first, and linear interpolation.
    virtual void setSmoothInterpolation(bool b) = 0;

    /// Sets the colours of the contours at the major and minor ticks of the colour axis. A minor colour of -1 is the
    /// major one.
    virtual void setContourColor(int contourColor, int minorContourColor = -1) = 0;
    /// Sets their widths in pixels in the same way.
    virtual void setContourWidth(int contourWidth, int minorContourWidth = -1) = 0;
    /// Chooses whether the contours of ticks, and those of marks, also outline regions that lie exactly at their level.
    virtual void setExactContour(bool contour, bool markContour) = 0;
    /// The same choice for both.
    virtual void setExactContour(bool contour = true) { setExactContour(contour, contour); }

    /// Shows the colour axis as a bar `length` pixels long, with its `alignment` point at (x, y) and its labels on the
    /// side `orientation`, and returns it.
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    /// The scale that turns z values into colours. It belongs to the layer.
    virtual ColorAxis* colorAxis() = 0;
};
