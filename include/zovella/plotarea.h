#pragma once

#include <zovella/constants.h>

class Axis;
class Layer;

/// The rectangle of an XY chart in which the layers are drawn, with its background and grid. It belongs to the chart.
///
/// "Horizontal" grid lines and bands are those of the y axis and "vertical" ones those of the x axis, also when the
/// axes are swapped.
class PlotArea {
public:
    /// Sets the background, a second colour for horizontal bands (-1: none) and the border (-1: automatic).
    virtual void setBackground(int color, int altBgColor = kAutoColor, int edgeColor = kAutoColor) = 0;
    /// Puts an image file on the background at an `Alignment` from 1 to 9; any other value tiles it.
    virtual void setBackground(const char* img, int align = kCenter) = 0;
    /// Colours the four quadrants around the origin, counter-clockwise from that where x and y are positive.
    virtual void set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor = kAutoColor) = 0;
    /// Fills the background with horizontal or vertical bands that alternate at the ticks.
    virtual void setAltBgColor(bool horizontal, int color1, int color2, int edgeColor = kAutoColor) = 0;

    /// Sets the colours of the grid lines. -1 gives vertical lines the horizontal colour, and minor ones the major.
    virtual void setGridColor(int hGridColor, int vGridColor = kTransparent, int minorHGridColor = kAutoColor,
                              int minorVGridColor = kAutoColor) = 0;
    /// Sets their widths in pixels; -1 works as for the colours.
    virtual void setGridWidth(int hGridWidth, int vGridWidth = -1, int minorHGridWidth = -1,
                              int minorVGridWidth = -1) = 0;
    /// Names the axes whose ticks the grid follows, which must live as long as the chart is used; null keeps one.
    virtual void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) = 0;
    /// Draws the grid in front of a layer and of those behind it; null puts it behind all layers.
    virtual void moveGridBefore(Layer* layer = nullptr) = 0;

    /// The rectangle in pixels.
    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual int getRightX() const = 0;
    virtual int getBottomY() const = 0;

    // For the engine's own use.

    /// Moves `layer` in front of `other`, or of all layers when that is null or not in the plot area.
    virtual void moveFront(Layer* layer, Layer* other) = 0;
    /// Moves `layer` behind `other`, or behind all layers.
    virtual void moveBack(Layer* layer, Layer* other) = 0;
    /// The position of an axis among x, x2, y, y2 and the added ones; null is y, and a foreign axis gives -1.
    virtual int getAxisIndex(const Axis* axis) const = 0;
    /// Fills `rect` with the left, top, right and bottom to which layers are clipped and returns it; null when they are
    /// not clipped.
    virtual int* getClipRect(int* rect) const = 0;

protected:
    ~PlotArea() = default;
};
