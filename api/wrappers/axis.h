/*
 * Forwards C++ calls on axes, marks and the colour axis to flat functions, handing over the
 * engine's handle with the arguments. Mark and ColorAxis keep a handle of their own type and give
 * their base class a converted one, so own and inherited methods reach the same engine object
 * through different handle types. Array arguments are split into pointer and length, and overloads
 * are told apart by numbered flat names. Text boxes, tables and marks that an axis hands out pass
 * through keep, which files their wrappers with that axis. Scale, label and colour settings live
 * in the engine, so nothing is cached here.
 */
#pragma once

// The wrappers of axes, their marks and the colour axis.
// The operations are described in <zovella/axis.h>, <zovella/coloraxis.h>, <zovella/mark.h>.

#include "api/flat/axis.h"
#include "api/wrappers/drawobj.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::Mark`.
class Mark : public TextBox {
public:
    // The base is built before handle_ is set, so the conversion has to work on the parameter h
    // and not on the member. Leaving the conversion to Mark2TextBox means that nothing here
    // assumes the two handles share an address.
    explicit Mark(MarkInternal* h) : TextBox(Mark2TextBox(h)), handle_(h) {}
    // Hides the accessor of TextBox: the static type of the expression decides which handle comes
    // back. Through a TextBox pointer to this mark you get the text box handle, not this one.
    MarkInternal* handle() const { return handle_; }

    void setValue(double value) { CMark_setValue(handle_, value); }
    void setMarkColor(int lineColor, int textColor = -1, int tickColor = -1) {
        CMark_setMarkColor(handle_, lineColor, textColor, tickColor);
    }
    void setLineWidth(int width) { CMark_setLineWidth(handle_, width); }
    void setDrawOnTop(bool onTop) { CMark_setDrawOnTop(handle_, onTop); }
    // Passes on the engine's LineObj pointer as it comes. Unlike the objects an Axis hands out, it
    // is not filed with keep, so this wrapper takes no ownership of it.
    LineObj* getLine() { return CMark_getLine(handle_); }

private:
    MarkInternal* handle_;
};

/// Wraps `::Axis`.
class Axis : public AutoDestroy, protected GarbageContainer {
public:
    // Stores the handle without taking over the engine's axis: the class has no destructor that
    // releases it. What the axis does hold are the wrappers filed through keep, which is why
    // GarbageContainer is a base, and a protected one so that callers can't file things
    // themselves.
    explicit Axis(AxisInternal* h) : handle_(h) {}
    AxisInternal* handle() const { return handle_; }

    // The returned wrapper is filed with this axis, so a caller uses it but must not delete it.
    // The same holds for the other methods here that return the result of keep.
    TextBox* setLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                           double fontAngle = 0) {
        return keep<TextBox>(CAxis_setLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    void setLabelFormat(const char* formatString) { CAxis_setLabelFormat(handle_, formatString); }
    // The text is the engine's own pointer, passed on without a copy. Copy it if it has to outlast
    // further work with the axis.
    const char* getFormattedLabel(double v, const char* options = nullptr) const {
        return CAxis_getFormattedLabel(handle_, v, options);
    }
    void setLabelGap(int d) { CAxis_setLabelGap(handle_, d); }
    void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan = 1,
                        bool promoteFirst = true) {
        CAxis_setMultiFormat(handle_, filter1, format1, filter2, format2, labelSpan, promoteFirst);
    }
    // The single-filter form. With a string as fourth argument the two-filter overload wins,
    // because a string matches const char* better than it matches promoteFirst, which would need a
    // conversion to bool. With a bool there, as in (f, "a", 1, false), this one is chosen.
    void setMultiFormat(int filter, const char* format, int labelSpan = 1, bool promoteFirst = true) {
        CAxis_setMultiFormat2(handle_, filter, format, labelSpan, promoteFirst);
    }
    void setFormatCondition(const char* condition, double operand = 0) {
        CAxis_setFormatCondition(handle_, condition, operand);
    }
    TextBox* setLabels(StringArray labels) { return keep<TextBox>(CAxis_setLabels(handle_, labels.data, labels.len)); }
    // The element type of the array picks the overload, and only numeric labels take a format
    // string. The array is passed as pointer and length, so both must describe the same block when
    // the call is made.
    TextBox* setLabels(DoubleArray labels, const char* formatString = nullptr) {
        return keep<TextBox>(CAxis_setLabels2(handle_, labels.data, labels.len, formatString));
    }
    void addLabel(double pos, const char* label) { CAxis_addLabel(handle_, pos, label); }
    // The two offsets have different defaults: a left-out majorTickOffset is sent as 0, a left-out
    // minorTickOffset as kNotGiven. Write the 0 explicitly when a minor offset of zero is meant.
    void setLabelStep(int majorTickStep, int minorTickStep = 0, int majorTickOffset = 0,
                      int minorTickOffset = kNotGiven) {
        CAxis_setLabelStep(handle_, majorTickStep, minorTickStep, majorTickOffset, minorTickOffset);
    }
    ZVMLTable* makeLabelTable() { return keep<ZVMLTable>(CAxis_makeLabelTable(handle_)); }
    ZVMLTable* getLabelTable() { return keep<ZVMLTable>(CAxis_getLabelTable(handle_)); }
    const char* getLabel(double v) const { return CAxis_getLabel(handle_, v); }
    TextBox* setTitle(const char* text, const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor) {
        return keep<TextBox>(CAxis_setTitle(handle_, text, font, fontSize, fontColor));
    }
    void setTitlePos(int alignment, int titleGap = 3) { CAxis_setTitlePos(handle_, alignment, titleGap); }
    void setColors(int axisColor, int labelColor = kTextColor, int titleColor = -1, int tickColor = -1) {
        CAxis_setColors(handle_, axisColor, labelColor, titleColor, tickColor);
    }
    void setTickLength(int majorTickLen) { CAxis_setTickLength(handle_, majorTickLen); }
    // Neither overload has default arguments, so the number of arguments alone decides. Giving
    // minorTickLen a default would make every call with one length ambiguous.
    void setTickLength(int majorTickLen, int minorTickLen) {
        CAxis_setTickLength2(handle_, majorTickLen, minorTickLen);
    }
    void setTickWidth(int majorTickWidth, int minorTickWidth = -1) {
        CAxis_setTickWidth(handle_, majorTickWidth, minorTickWidth);
    }
    void setTickColor(int majorTickColor, int minorTickColor = -1) {
        CAxis_setTickColor(handle_, majorTickColor, minorTickColor);
    }
    void setWidth(int width) { CAxis_setWidth(handle_, width); }
    void setLength(int length) { CAxis_setLength(handle_, length); }
    void setAngle(double angle) { CAxis_setAngle(handle_, angle); }
    void setMargin(int topMargin, int bottomMargin = 0) { CAxis_setMargin(handle_, topMargin, bottomMargin); }
    void setIndent(bool indent) { CAxis_setIndent(handle_, indent); }
    void setTickOffset(double offset) { CAxis_setTickOffset(handle_, offset); }
    void setLabelOffset(double offset) { CAxis_setLabelOffset(handle_, offset); }
    void setOffset(int x, int y) { CAxis_setOffset(handle_, x, y); }
    int getX() const { return CAxis_getX(handle_); }
    int getY() const { return CAxis_getY(handle_); }
    int getAlignment() const { return CAxis_getAlignment(handle_); }
    // Not const, unlike getX, getY and getAlignment, so it can't be called through a pointer to a
    // const Axis.
    int getThickness() { return CAxis_getThickness(handle_); }
    // A call without arguments is not empty: it sends 0.1, 0.1 and 0.8 to the engine.
    void setAutoScale(double topExtension = 0.1, double bottomExtension = 0.1, double zeroAffinity = 0.8) {
        CAxis_setAutoScale(handle_, topExtension, bottomExtension, zeroAffinity);
    }
    void setRounding(bool roundMin, bool roundMax) { CAxis_setRounding(handle_, roundMin, roundMax); }
    void setTickDensity(int majorTickSpacing, int minorTickSpacing = -1) {
        CAxis_setTickDensity(handle_, majorTickSpacing, minorTickSpacing);
    }
    void setReverse(bool reverse = true) { CAxis_setReverse(handle_, reverse); }
    void setMinTickInc(double value) { CAxis_setMinTickInc(handle_, value); }
    // Chosen for two limits, with or without increments. A call such as (0, 100) can only land
    // here, since the label overload has no default for its array and the format overload takes at
    // most one argument.
    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) {
        CAxis_setLinearScale(handle_, lowerLimit, upperLimit, majorTickInc, minorTickInc);
    }
    // Takes labels in place of the tick increments, so a caller can't give both in one call.
    void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) {
        CAxis_setLinearScale2(handle_, lowerLimit, upperLimit, labels.data, labels.len);
    }
    // The only overload that accepts an empty argument list, so setLinearScale() sends a null
    // format and no limits. The log and date scales are overloaded in the same way.
    void setLinearScale(const char* formatString = nullptr) { CAxis_setLinearScale3(handle_, formatString); }
    void setLogScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) {
        CAxis_setLogScale(handle_, lowerLimit, upperLimit, majorTickInc, minorTickInc);
    }
    void setLogScale(double lowerLimit, double upperLimit, StringArray labels) {
        CAxis_setLogScale2(handle_, lowerLimit, upperLimit, labels.data, labels.len);
    }
    void setLogScale(const char* formatString = nullptr) { CAxis_setLogScale3(handle_, formatString); }
    // The limits are doubles, the same type that Chart::chartTime returns for a date, so its
    // results can be passed directly.
    void setDateScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) {
        CAxis_setDateScale(handle_, lowerLimit, upperLimit, majorTickInc, minorTickInc);
    }
    void setDateScale(double lowerLimit, double upperLimit, StringArray labels) {
        CAxis_setDateScale2(handle_, lowerLimit, upperLimit, labels.data, labels.len);
    }
    void setDateScale(const char* formatString = nullptr) { CAxis_setDateScale3(handle_, formatString); }
    // The defaults, slope 1 and intercept 0, are the identity of a linear relation. A ColorAxis
    // may be passed too: it arrives as an Axis, so handleOf sees the axis handle and not the
    // colour axis one.
    void syncAxis(const Axis* axis, double slope = 1, double intercept = 0) {
        CAxis_syncAxis(handle_, handleOf(axis), slope, intercept);
    }
    void copyAxis(const Axis* axis) { CAxis_copyAxis(handle_, handleOf(axis)); }
    int getCoor(double v) const { return CAxis_getCoor(handle_, v); }
    double getMinValue() const { return CAxis_getMinValue(handle_); }
    double getMaxValue() const { return CAxis_getMaxValue(handle_); }
    // Hands the flat function itself to fetchArray together with the handle, instead of calling it
    // here. fetchArray makes the call and gives the result the shape of a DoubleArray.
    DoubleArray getTicks() const { return fetchArray(CAxis_getTicks, handle_); }
    // The mark's wrapper is filed with this axis. Since Mark derives from TextBox, the result can
    // also be used to style the mark's text.
    Mark* addMark(double value, int lineColor, const char* text = nullptr, const char* font = nullptr,
                  double fontSize = 8) {
        return keep<Mark>(CAxis_addMark(handle_, value, lineColor, text, font, fontSize));
    }
    void addZone(double startValue, double endValue, int color) { CAxis_addZone(handle_, startValue, endValue, color); }
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat = nullptr,
                                const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) const {
        return CAxis_getAxisImageMap(handle_, noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY);
    }
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) const {
        return CAxis_getHTMLImageMap(handle_, url, queryFormat, extraAttr, offsetX, offsetY);
    }

private:
    AxisInternal* handle_;
};

/// Wraps `::ColorAxis`.
class ColorAxis : public Axis {
public:
    // Converts the handle for the Axis part, so everything inherited, such as setLinearScale or
    // setTitle, works on this colour axis through the private handle_ of Axis. The member of the
    // same name below is a separate one.
    explicit ColorAxis(ColorAxisInternal* h) : Axis(ColorAxis2Axis(h)), handle_(h) {}
    ColorAxisInternal* handle() const { return handle_; }

    // Leaving out colors sends the data and len of a default-built IntArray, so
    // setColorGradient(false) changes the first flag without naming a palette.
    void setColorGradient(bool isContinuous = true, IntArray colors = {}, int underflowColor = -1,
                          int overflowColor = -1) {
        CColorAxis_setColorGradient(handle_, isContinuous, colors.data, colors.len, underflowColor, overflowColor);
    }
    void setAxisPos(int x, int y, int alignment) { CColorAxis_setAxisPos(handle_, x, y, alignment); }
    void setLevels(int maxLevels) { CColorAxis_setLevels(handle_, maxLevels); }
    void setCompactAxis(bool compact = true) { CColorAxis_setCompactAxis(handle_, compact); }
    void setAxisBorder(int edgeColor, int raisedEffect = 0) {
        CColorAxis_setAxisBorder(handle_, edgeColor, raisedEffect);
    }
    void setBoundingBox(int fillColor, int edgeColor = kTransparent, int raisedEffect = 0) {
        CColorAxis_setBoundingBox(handle_, fillColor, edgeColor, raisedEffect);
    }
    void setBoxMargin(int m) { CColorAxis_setBoxMargin(handle_, m); }
    // Only one or four margins compile, because neither overload has defaults.
    void setBoxMargin(int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
        CColorAxis_setBoxMargin2(handle_, leftMargin, rightMargin, topMargin, bottomMargin);
    }
    void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) {
        CColorAxis_setRoundedCorners(handle_, r1, r2, r3, r4);
    }
    int getBoxWidth() { return CColorAxis_getBoxWidth(handle_); }
    int getBoxHeight() { return CColorAxis_getBoxHeight(handle_); }
    int getColor(double z) const { return CColorAxis_getColor(handle_, z); }

private:
    ColorAxisInternal* handle_;
};

}  // namespace abc
