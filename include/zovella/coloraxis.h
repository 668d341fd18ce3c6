#pragma once

#include <zovella/axis.h>

/// The axis that maps values to colours. Its ticks are the boundaries of the colour bands, and it paints itself as a
/// colour bar once it has a position. A scale or an automatic scaling set on it after `syncAxis` or `copyAxis` ends the
/// following when the chart is laid out.
class ColorAxis : public virtual Axis {
public:
    /// Makes a colour axis. Charts call this; the arguments must outlive the axis, and `chart` may be null.
    static ColorAxis* create(BaseChart* chart, DrawArea* drawArea, const zovella::Formatter* formatter);

    /// Spreads `colors` (when empty, a scale from blue to red) over the range, smoothly or with one colour per band.
    /// Values outside the range get the last two colours, where -1 means the nearest colour of the list.
    virtual void setColorGradient(bool isContinuous = true, IntArray colors = {}, int underflowColor = -1,
                                  int overflowColor = -1) = 0;
    /// Puts the point of the axis's box that `alignment` names at the pixel (x, y).
    virtual void setAxisPos(int x, int y, int alignment) = 0;
    /// Sets the most bands that an automatic scale should have; 16 by default.
    virtual void setLevels(int maxLevels) = 0;
    /// Lets the layout shorten the axis to what its major ticks need.
    virtual void setCompactAxis(bool compact = true) = 0;
    /// Sets the edge of the colour bar.
    virtual void setAxisBorder(int edgeColor, int raisedEffect = 0) = 0;
    /// Puts a box around the bar, its labels and its title.
    virtual void setBoundingBox(int fillColor, int edgeColor = kTransparent, int raisedEffect = 0) = 0;
    /// Sets the margins inside the box in pixels, and shows the box. By default they follow the label font.
    virtual void setBoxMargin(int m) = 0;
    virtual void setBoxMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) = 0;
    /// Rounds the corners of the box, clockwise from the top left, and shows the box. A radius of -1 means `r1`.
    virtual void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) = 0;
    /// The size of the box in pixels, once the chart is laid out. Without a box, the size along the axis is its length.
    virtual int getBoxWidth() = 0;
    virtual int getBoxHeight() = 0;
    /// The colour of a value; transparent until the chart is laid out.
    virtual int getColor(double z) const = 0;  // NOLINT(bugprone-virtual-near-miss)

    // The rest is for the engine's charts.

    /// Writes the colours of `values` into the memory that `out` views, skipping `NoValue`. With `transpose`, the
    /// values are rows of `stride` and the colours are written column by column.
    virtual void getColors(IntArray out, DoubleArray values, int stride, bool transpose) const = 0;
    /// The boundaries of the bands, valid until the next layout.
    virtual DoubleArray getThresholds() const = 0;
    /// True when the colour changes within each band.
    virtual bool isSmooth() const = 0;
};
