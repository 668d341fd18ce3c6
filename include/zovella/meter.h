#pragma once

#include <zovella/basechart.h>
#include <zovella/drawobj.h>

class TextBox;

/// The needle of a meter, which owns it.
class MeterPointer : public DrawObj {
public:
    /// Sets the colours. Unlike in `BaseMeter::addPointer`, an edge colour of -1 does not stand for the fill colour.
    virtual void setColor(int fillColor, int edgeColor = -1) = 0;
    /// Sets the value pointed at, which may lie outside the scale.
    virtual void setPos(double value) = 0;
    /// Chooses a `PointerShape`. The length is a share of a dial's radius or a bar's thickness, and the width a
    /// multiple of the shape's own; `NoValue` leaves a ratio as it is.
    virtual void setShape(int pointerType, double lengthRatio = NoValue, double widthRatio = NoValue) = 0;
    /// Sets an outline of x, y pairs, which is copied. y runs from the pivot or rail (0) to the tip (1000); x runs
    /// across, in thousandths of a dial's radius or, on a linear meter, tenths of a pixel.
    virtual void setShape(IntArray pointerCoor, double lengthRatio = NoValue, double widthRatio = NoValue) = 0;
};

/// What angular and linear meters share: one scale with ticks and labels, and pointers.
///
/// Each label stands at a major tick, unless it starts with '-' (a minor tick), ':' (a micro tick) or '~' (no tick); a
/// backslash before such a character makes it part of the text. The text is a template with the field {value}, and "^"
/// stands for the one of `setLabelFormat`.
class BaseMeter : public virtual BaseChart {
public:
    /// As a minor or micro tick length: derived from the next longer tick.
    static constexpr int kAutoTickLength = kNotGiven;

    /// Adds a pointer. An edge colour of -1 is the fill colour.
    virtual MeterPointer* addPointer(double value, int fillColor = kLineColor, int edgeColor = -1) = 0;

    /// Sets the values at the two ends, and replaces the labels with ticks at regular steps. An increment of 0 leaves
    /// out that kind of tick and the finer ones; for the major ticks it keeps the present labels. Equal limits are
    /// ignored. A dial of a full turn gets no tick at its end, so call `setMeter` first. Micro ticks fill each minor
    /// step; where minor steps are longer than major ones and that would make more than 50,000 micro ticks, they stop
    /// at the next major tick.
    virtual void setScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0,
                          double microTickInc = 0) = 0;
    /// Sets the values at the two ends, and replaces the labels with these, evenly spread.
    virtual void setScale(double lowerLimit, double upperLimit, StringArray labels) = 0;
    /// The same for numbers, written with a template. `MinorTickOnly`, `MicroTickOnly` and `NoValue` give no text.
    virtual void setScale(double lowerLimit, double upperLimit, DoubleArray labels,
                          const char* formatString = nullptr) = 0;
    /// Sets the label at exactly `pos`; an empty one removes it together with its tick.
    virtual void addLabel(double pos, const char* label) = 0;
    /// The label at exactly `value` as it was given, valid until it is changed; null when there is none.
    virtual const char* getLabel(double value) const = 0;
    /// The positions of all labels and ticks in ascending order, valid until the next call.
    virtual DoubleArray getTicks() const = 0;

    /// Sets the labels' font (a negative size leaves it as it is) and returns the box that they are all copied from.
    /// Its position moves every label.
    virtual TextBox* setLabelStyle(const char* font = nullptr, double fontSize = -1, int fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    /// Puts the labels inside or outside the axis, `labelOffset` pixels farther from it than usual.
    virtual void setLabelPos(bool labelInside, int labelOffset = 0) = 0;
    /// Sets the template of the automatic labels; an empty one is "{value}".
    virtual void setLabelFormat(const char* formatString) = 0;
    /// Sets the tick lengths in pixels; negative ones point inwards. By default a minor tick is 0.6 of a major one, and
    /// a micro tick half of a minor one. On a linear meter 32767, 32766 and 32765 cross all, 60% and 30% of the bar.
    virtual void setTickLength(int majorLen, int minorLen = kAutoTickLength, int microLen = kAutoTickLength) = 0;
    /// Sets the widths of the axis and the ticks in pixels.
    virtual void setLineWidth(int axisWidth, int majorTickWidth = 1, int minorTickWidth = 1,
                              int microTickWidth = 1) = 0;
    /// Sets the colours of the axis, the labels and the ticks; -1 leaves one of the last two as it is.
    virtual void setMeterColors(int axisColor, int labelColor = -1, int tickColor = -1) = 0;
    /// Where a value lies: an angle in degrees on an angular meter, an x or y coordinate on a linear one.
    virtual int getCoor(double value) const = 0;
};

/// A dial. Angles are degrees clockwise from 12 o'clock, and radii are pixels.
class AngularMeter : public virtual BaseMeter {
public:
    /// A chart of the given size; see `setBackground` for the rest. Release it with `destroy()`.
    static AngularMeter* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                                int raisedEffect = 0);

    /// Adds a ring behind the scale. An edge colour of -1 is the fill colour.
    virtual void addRing(int startRadius, int endRadius, int fillColor, int edgeColor = -1) = 0;
    /// Adds the part of a ring from the angle `a1` clockwise to `a2`.
    virtual void addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor,
                               int edgeColor = -1) = 0;
    /// Sets the disc over the pointers' pivot. A negative radius, or either colour being `kTransparent`, hides it.
    virtual void setCap(int radius, int fillColor, int edgeColor = kLineColor) = 0;
    /// Sets the centre, the radius of the axis, and the angles of the lower and the upper limit.
    virtual void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) = 0;
    /// Colours a range of values between two radii. An edge colour of -1 or `kTransparent` is the fill colour.
    virtual void addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                         int edgeColor = -1) = 0;
    /// Colours a range of values along the major ticks, as the radius and the tick length are at this call.
    virtual void addZone(double startValue, double endValue, int fillColor, int edgeColor = -1) = 0;
};

/// A bar with the scale along one side, and pointers on a rail along the other.
class LinearMeter : public virtual BaseMeter {
public:
    /// A chart of the given size; see `setBackground` for the rest. Release it with `destroy()`.
    static LinearMeter* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                               int raisedEffect = 0);

    /// Places the bar, with the axis on its `kLeft`, `kRight`, `kTop` or `kBottom` side. Values grow upwards or to the
    /// right unless the meter is reversed.
    virtual void setMeter(int leftX, int topY, int width, int height, int axisPos = kLeft, bool isReversed = false) = 0;
    /// Sets the rail's colour, its width and its distance from the bar in pixels.
    virtual void setRail(int railColor, int railWidth = 2, int railOffset = 6) = 0;
    /// Colours a range of values, and returns the box that fills it and holds the label.
    virtual TextBox* addZone(double startValue, double endValue, int color, const char* label = nullptr) = 0;
};
