#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

class TextBox;

/// The axis that runs round a polar chart. It maps values to angles, in degrees clockwise from the top; at first one
/// turn covers the values 0 to 360. Each major position gives the grid a spoke.
///
/// The axis belongs to its chart. So does every object that it returns; a returned text or array stays valid until the
/// next call of the same kind.
///
/// A label text may start with a directive: "-" makes a minor position and "~" a label without a spoke, a "~" after
/// either also hides the text, and a backslash makes a leading "-" or "~" literal. The text "^" stands for the
/// position itself, formatted with the text of the label style, which is "{value}" at first.
class AngularAxis {
public:
    virtual ~AngularAxis() = default;
    /// Deletes the axis. Never call it on one that belongs to a chart.
    virtual void destroy() = 0;

    /// Sets the font of the labels (size in points, angle in degrees counter-clockwise) and returns their style.
    virtual TextBox* setLabelStyle(const char* font = "bold", double fontSize = 8, int fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    /// Sets the distance in pixels between the edge of the plot area and the labels; 10 at first.
    virtual void setLabelGap(int d) = 0;
    /// Sets the angle at which the scale starts. `PolarChart::setStartAngle` turns the radial axis along with it.
    virtual void setAngle(double angle) = 0;
    /// Makes the values run counter-clockwise.
    virtual void setReverse(bool reverse = true) = 0;

    /// Puts n labels at the positions 0 to n - 1 of a scale from 0 to n, and returns the label style. An empty array
    /// changes nothing.
    virtual TextBox* setLabels(StringArray labels) = 0;
    /// The same with texts made from values by a template, "{value}" by default. `NoValue` gives no label, and
    /// `MinorTickOnly` a minor position without text.
    virtual TextBox* setLabels(DoubleArray labels, const char* formatString = nullptr) = 0;
    /// Sets the values that one turn covers, and spreads the labels evenly over it.
    virtual void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    /// Sets the values that one turn covers, with a label every `majorTickInc` and a minor position every
    /// `minorTickInc`. A major increment of 0 keeps the present labels; a minor one of 0 makes no minor positions.
    virtual void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0,
                                double minorTickInc = 0) = 0;
    /// Sets the label at a position. The text is copied; null is the empty text.
    virtual void addLabel(double pos, const char* label) = 0;

    /// Colours the plot area between two values of this axis and two of the radial axis. A `startRadius` of `NoValue`
    /// is the centre, an `endRadius` of `NoValue` the edge; an `edgeColor` of -1 is the fill colour.
    virtual void addZone(double startValue, double endValue, double startRadius, double endRadius, int fillColor,
                         int edgeColor) = 0;
    /// Colours the plot area between two values, from the centre to the edge.
    virtual void addZone(double startValue, double endValue, int fillColor, int edgeColor = kAutoColor) = 0;

    /// HTML image-map areas for `noOfSegments` (at least 2) equal parts of a ring `mapWidth` pixels wide along the edge
    /// of the plot area. The templates know {value} and {label}. The URL "{disable}" gives null.
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url,
                                        const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                        int offsetX = 0, int offsetY = 0) const = 0;
    /// The HTML image-map areas of the labels as they were last painted.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) const = 0;

    /// The angle of a value, rounded to whole degrees from 0 to 360.
    virtual int getCoor(double v) const = 0;
    /// The text at exactly this position as it was stored, directives included; null when there is none.
    virtual const char* getLabel(double v) const = 0;
    /// The positions that have a label or are minor, in ascending order.
    virtual DoubleArray getTicks() const = 0;

    // The rest is for the engine's polar chart and its layers.

    /// `getCoor` before rounding.
    virtual double getExactCoor(double v) const = 0;
    /// Whether growing values run counter-clockwise.
    virtual bool isReversed() const = 0;
    /// `getTicks` with a choice; without both kinds, these are the positions of the spokes.
    virtual DoubleArray getTicks(bool withMinor, bool withUnspoked) const = 0;
    /// The text at exactly this position as it reads, even when it is hidden. Never null.
    virtual const char* getFormattedLabel(double v) const = 0;
    /// Paints the labels around a plot area.
    virtual void paint(int cx, int cy, int radius) = 0;
    /// Paints the zones; on a polygon grid they follow the straight edges between the spokes.
    virtual void drawZones(int cx, int cy, int radius, bool polygonGrid) = 0;
};
