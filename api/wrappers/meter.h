/*
 * Lets callers build an angular or linear meter, set its scale and attach pointers to it. The
 * public constructors create the engine object and pass its handle down a chain of converting
 * constructors, so that each level holds the same object under its own handle type. What both
 * kinds of meter share, such as scales, labels, ticks and pointers, is forwarded by `BaseMeter`;
 * the geometry and the coloured zones belong to the two concrete classes. Pointers and text boxes
 * come back as wrappers that the meter owns.
 */
#pragma once

// The wrappers of meters and their pointers.
// The operations are described in <zovella/meter.h>.

#include "api/flat/meter.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/drawobj.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::MeterPointer`.
class MeterPointer : public DrawObj {
public:
    // The class stands ahead of `BaseMeter` because `addPointer` constructs one through `keep`,
    // which needs the complete type and this constructor to be accessible.
    explicit MeterPointer(MeterPointerInternal* h) : DrawObj(MeterPointer2DrawObj(h)), handle_(h) {}
    MeterPointerInternal* handle() const { return handle_; }

    void setColor(int fillColor, int edgeColor = -1) { CMeterPointer_setColor(handle_, fillColor, edgeColor); }
    void setPos(double value) { CMeterPointer_setPos(handle_, value); }
    // The type of the first argument picks the overload: a number selects a shape by its code, an
    // `IntArray` gives the coordinates of a custom one. Both send `NoValue` for a ratio that is
    // left out, so a caller who wants to give `widthRatio` alone must pass `NoValue` for
    // `lengthRatio`.
    void setShape(int pointerType, double lengthRatio = NoValue, double widthRatio = NoValue) {
        CMeterPointer_setShape(handle_, pointerType, lengthRatio, widthRatio);
    }
    void setShape(IntArray pointerCoor, double lengthRatio = NoValue, double widthRatio = NoValue) {
        CMeterPointer_setShape2(handle_, pointerCoor.data, pointerCoor.len, lengthRatio, widthRatio);
    }

private:
    MeterPointerInternal* handle_;
};

/// Wraps `::BaseMeter`.
class BaseMeter : public BaseChart {
public:
    BaseMeterInternal* handle() const { return handle_; }

    // Each call adds another pointer wrapper to the meter's list, so keep the result to move the
    // pointer later with `setPos`. The result is null if the engine returns no handle.
    MeterPointer* addPointer(double value, int fillColor = kLineColor, int edgeColor = -1) {
        return keep<MeterPointer>(CBaseMeter_addPointer(handle_, value, fillColor, edgeColor));
    }
    // The third argument tells the three overloads apart. `setScale(0, 100, 20)` comes here and
    // sends 0, 100, 20, 0, 0, with the two finer increments left at 0; an array of strings or of
    // numbers in that place goes to one of the overloads below.
    void setScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0,
                  double microTickInc = 0) {
        CBaseMeter_setScale(handle_, lowerLimit, upperLimit, majorTickInc, minorTickInc, microTickInc);
    }
    void setScale(double lowerLimit, double upperLimit, StringArray labels) {
        CBaseMeter_setScale2(handle_, lowerLimit, upperLimit, labels.data, labels.len);
    }
    // Only this overload has a format, as its labels are numbers that have yet to become text; the
    // `StringArray` one takes finished text.
    void setScale(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString = nullptr) {
        CBaseMeter_setScale3(handle_, lowerLimit, upperLimit, labels.data, labels.len, formatString);
    }
    void addLabel(double v, const char* label) { CBaseMeter_addLabel(handle_, v, label); }
    const char* getLabel(double v) const { return CBaseMeter_getLabel(handle_, v); }
    // Passes the flat entry itself, not its result, so that `fetchArray` makes the call with the
    // handle and turns the outcome into a `DoubleArray`.
    DoubleArray getTicks() const { return fetchArray(CBaseMeter_getTicks, handle_); }
    TextBox* setLabelStyle(const char* font = nullptr, double fontSize = -1, int fontColor = kTextColor,
                           double fontAngle = 0) {
        return keep<TextBox>(CBaseMeter_setLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    void setLabelPos(bool labelInside, int labelOffset = 0) {
        CBaseMeter_setLabelPos(handle_, labelInside, labelOffset);
    }
    void setLabelFormat(const char* formatString) { CBaseMeter_setLabelFormat(handle_, formatString); }
    void setTickLength(int majorLen, int minorLen = kNotGiven, int microLen = kNotGiven) {
        CBaseMeter_setTickLength(handle_, majorLen, minorLen, microLen);
    }
    void setLineWidth(int axisWidth, int majorTickWidth = 1, int minorTickWidth = 1, int microTickWidth = 1) {
        CBaseMeter_setLineWidth(handle_, axisWidth, majorTickWidth, minorTickWidth, microTickWidth);
    }
    void setMeterColors(int axisColor, int labelColor = -1, int tickColor = -1) {
        CBaseMeter_setMeterColors(handle_, axisColor, labelColor, tickColor);
    }
    int getCoor(double v) const { return CBaseMeter_getCoor(handle_, v); }

protected:
    // Protected, so that a meter can only be made as one of the concrete kinds, which create the
    // engine object first.
    explicit BaseMeter(BaseMeterInternal* h) : BaseChart(BaseMeter2BaseChart(h)), handle_(h) {}

private:
    BaseMeterInternal* handle_;
};

/// Wraps `::AngularMeter`.
class AngularMeter : public BaseMeter {
public:
    // Delegates to the private constructor that takes a handle; a pointer argument cannot match
    // the two required integers here, so the choice is unambiguous.
    AngularMeter(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                 int raisedEffect = 0)
        : AngularMeter(CAngularMeter_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    AngularMeterInternal* handle() const { return handle_; }

    void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) {
        CAngularMeter_setMeter(handle_, cx, cy, radius, startAngle, endAngle);
    }
    void addRing(int startRadius, int endRadius, int fillColor, int edgeColor = -1) {
        CAngularMeter_addRing(handle_, startRadius, endRadius, fillColor, edgeColor);
    }
    void addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor, int edgeColor = -1) {
        CAngularMeter_addRingSector(handle_, startRadius, endRadius, a1, a2, fillColor, edgeColor);
    }
    void setCap(int radius, int fillColor, int edgeColor = kLineColor) {
        CAngularMeter_setCap(handle_, radius, fillColor, edgeColor);
    }
    void addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                 int edgeColor = -1) {
        CAngularMeter_addZone(handle_, startValue, endValue, startRadius, endRadius, fillColor, edgeColor);
    }
    // The number of arguments decides between the overloads: three or four come here, five or six
    // go to the one with radii. Leaving the colour out of the longer form still compiles:
    // `addZone(60, 80, 100, 120)` arrives here with fill colour 100 and edge colour 120, not with
    // radii of 100 and 120.
    void addZone(double startValue, double endValue, int fillColor, int edgeColor = -1) {
        CAngularMeter_addZone2(handle_, startValue, endValue, fillColor, edgeColor);
    }

private:
    explicit AngularMeter(AngularMeterInternal* h) : BaseMeter(AngularMeter2BaseMeter(h)), handle_(h) {}

    AngularMeterInternal* handle_;
};

/// Wraps `::LinearMeter`.
class LinearMeter : public BaseMeter {
public:
    LinearMeter(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                int raisedEffect = 0)
        : LinearMeter(CLinearMeter_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    LinearMeterInternal* handle() const { return handle_; }

    void setMeter(int leftX, int topY, int width, int height, int axisPos = kLeft, bool isReversed = false) {
        CLinearMeter_setMeter(handle_, leftX, topY, width, height, axisPos, isReversed);
    }
    void setRail(int railColor, int railWidth = 2, int railOffset = 6) {
        CLinearMeter_setRail(handle_, railColor, railWidth, railOffset);
    }
    // Unlike the zones of `AngularMeter`, a zone here hands back a text box, owned by the meter,
    // or null where the engine gives none.
    TextBox* addZone(double startValue, double endValue, int color, const char* label = nullptr) {
        return keep<TextBox>(CLinearMeter_addZone(handle_, startValue, endValue, color, label));
    }

private:
    explicit LinearMeter(LinearMeterInternal* h) : BaseMeter(LinearMeter2BaseMeter(h)), handle_(h) {}

    LinearMeterInternal* handle_;
};

}  // namespace abc
