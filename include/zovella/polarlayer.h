#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

class DrawArea;
class TextBox;

/// One series of a polar chart, with its symbols, labels and hot spots. It belongs to the chart, and copies the arrays
/// and texts that it is given. A point whose radius or angle is `NoValue` or NaN is left out.
///
/// Templates know {value} or {radius}, {valueN} for point N, {x} or {angle}, {xLabel} or {label} for the angular
/// axis's label, {dataItem} or {i}, {dataSetName} or {name}, {z} for the symbol scale, and the chart's extra fields.
class PolarLayer {
public:
    virtual ~PolarLayer() = default;

    /// Replaces the radial values, the colour and the name. `kAutoColor` is not resolved here.
    virtual void setData(DoubleArray data, int color = kAutoColor, const char* name = nullptr) = 0;
    /// Gives each point a value on the angular axis. Without any, a point's index is that value.
    virtual void setAngles(DoubleArray angles) = 0;
    /// Sets the edge colour of areas, arrows and symbols. `kAutoColor` is the layer's colour at half its brightness,
    /// or for arrows the colour itself.
    virtual void setBorderColor(int edgeColor) = 0;
    /// Sets the width of lines and arrow stems in pixels; 1 at first. With 0 a line layer shows only its symbols.
    virtual void setLineWidth(int width) = 0;

    /// Marks the points with the picture in an image file.
    virtual void setDataSymbol(const char* imageFile) = 0;
    /// Marks the points with a canvas, which must last until the chart is painted. Null removes the symbol.
    virtual void setDataSymbol(const DrawArea* image) = 0;
    /// Marks the points with a `SymbolType` shape of `size` pixels. `kAutoColor` is the layer's colour or border.
    virtual void setDataSymbol(int symbol, int size = 7, int fillColor = kAutoColor, int edgeColor = kAutoColor,
                               int lineWidth = 1) = 0;
    /// Marks the points with a polygon of x, y pairs, x from -500 to 500 and y from 0 at the bottom to 1000.
    virtual void setDataSymbol(IntArray polygon, int size = 11, int fillColor = kAutoColor,
                               int edgeColor = kAutoColor) = 0;
    /// Gives each symbol its own size: in pixels, in units of the radial axis, or in units of the angular axis with
    /// one pixel to a degree. A size of 0 hides the symbol; without a usable size it keeps its own.
    virtual void setSymbolScale(DoubleArray sizes, ScaleType scaleType = kPixelScale) = 0;

    /// The largest magnitude among the radial values; 0 when there are none.
    virtual double getMaxR() const = 0;
    /// The smallest magnitude among the radial values; 1e304 when there are none.
    virtual double getMinR() const = 0;

    /// Sets the side in pixels of the hot spot of a point that shows no symbol; 10 at first.
    virtual void setImageMapWidth(int width) = 0;
    /// The `shape` and `coords` attributes of a point's hot spot, or null. The text is valid until the next call of
    /// this or of `getHTMLImageMap`.
    virtual const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    /// The HTML areas of all points, valid as for `getImageCoor`; null when the URL is "{disable}".
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    /// Sets templates that take the place of those given to `getHTMLImageMap`. In each, "{default}" stands for the
    /// given one and "{none}" for nothing.
    virtual void setHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                 const char* extraAttr = nullptr) = 0;

    /// Turns the data labels on, with this template; "{value}" by default.
    virtual void setDataLabelFormat(const char* formatString) = 0;
    /// Turns the data labels on, and returns their style. Its alignment names the side that faces the symbol, and its
    /// position is an offset from the point.
    virtual TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                                       double fontAngle = 0) = 0;
    /// Gives point `i` a label template and a style of its own. A transparent font leaves it without a label.
    virtual TextBox* addCustomDataLabel(int i, const char* label, const char* font = nullptr, double fontSize = 8,
                                        int fontColor = kTextColor, double fontAngle = 0) = 0;
};

/// Fills the polygon of the points.
class PolarAreaLayer : public virtual PolarLayer {};

/// Joins the points with straight lines.
class PolarLineLayer : public virtual PolarLayer {
public:
    /// Chooses whether the last point is joined to the first, as it is at first.
    virtual void setCloseLoop(bool closeLoop) = 0;
    /// Sets the look of the lines that bridge missing values. `kTransparent` or a width below 1 leaves a break.
    virtual void setGapColor(int lineColor, int lineWidth = 1) = 0;
};

/// Fills a smooth closed curve through the points.
class PolarSplineAreaLayer : public virtual PolarAreaLayer {
public:
    /// Sets how tightly the curve is pulled: 0 by default, 1 for straight segments, below 0 for wider swings.
    virtual void setTension(double tension) = 0;
};

/// Joins the points with a smooth curve. Even when it is open, its ends bend as if it were closed.
class PolarSplineLineLayer : public virtual PolarLineLayer {
public:
    /// Sets how tightly the curve is pulled: 0 by default, 1 for straight segments, below 0 for wider swings.
    virtual void setTension(double tension) = 0;
};

/// Draws an arrow at every point. Templates can also use the fields {len} and {dir}.
class PolarVectorLayer : public virtual PolarLayer {
public:
    /// Gives each point a length, in pixels or else in units of the radial axis, and a direction in degrees clockwise
    /// from straight up. With `kEndPoints` the arrays hold the radial and angular values of the far ends, and empty
    /// ones lead to the next point.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale = kPixelScale) = 0;
    /// A head of x, y pairs in tenths of a pixel, y pointing to the tip. Too few points restore the built-in head.
    virtual void setArrowHead(IntArray polygon) = 0;
    /// The size of the head in pixels. A height below 1 equals the width, and a width of 0 draws no head.
    virtual void setArrowHead(int width, int height = 0) = 0;
    /// A stem of x, y pairs whose y runs from 0 at the tail to 100 at the head. Too few points restore the plain stem.
    virtual void setArrowStem(IntArray polygon) = 0;
    /// What sits on the data point: the tail (`kBottom`, the default), the middle (`kCenter`) or the tip (`kTop`).
    virtual void setArrowAlignment(int alignment) = 0;
    /// The size of the arrow in legend keys, in pixels: across its head, and its length. Below 1 means automatic.
    virtual void setIconSize(int height, int width = 0) = 0;
    /// Shortens every arrow by so many pixels at the tail and at the head. `NoValue` repeats the start margin.
    virtual void setVectorMargin(double startMargin, double endMargin = NoValue) = 0;
};
