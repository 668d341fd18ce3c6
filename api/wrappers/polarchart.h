/*
 * Lets callers build a polar chart: set up its plot area and axes, add layers of data and style
 * each of them. `PolarChart` creates the engine object, and its `add` operations pass data arrays
 * down and wrap the handle that comes back as the matching layer class. Layer classes mirror the
 * engine's hierarchy by converting their handle one level at a time up to `PolarLayer`, which
 * holds the operations common to them. The chart owns the axis and layer wrappers, and these in
 * turn own the text boxes made through them.
 */
#pragma once

// The wrappers of the polar chart, its angular axis and its layers.
// The operations are described in <zovella/angularaxis.h>, <zovella/polarchart.h>, <zovella/polarlayer.h>.

#include "api/flat/polarchart.h"
#include "api/wrappers/axis.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/drawarea.h"
#include "api/wrappers/drawobj.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/values.h"

namespace abc {

/// Wraps `::AngularAxis`.
class AngularAxis : public AutoDestroy, protected GarbageContainer {
public:
    explicit AngularAxis(AngularAxisInternal* h) : handle_(h) {}
    AngularAxisInternal* handle() const { return handle_; }

    // The default font here is `"bold"`, whereas the label styles of `PolarLayer` default to null.
    // Passing null explicitly therefore sends something different from leaving the argument out.
    TextBox* setLabelStyle(const char* font = "bold", double fontSize = 8, int fontColor = kTextColor,
                           double fontAngle = 0) {
        return keep<TextBox>(CAngularAxis_setLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    void setLabelGap(int d) { CAngularAxis_setLabelGap(handle_, d); }
    // Sends the labels as finished text. The overload for numbers below also takes a format
    // string, which stays null unless given.
    TextBox* setLabels(StringArray labels) {
        return keep<TextBox>(CAngularAxis_setLabels(handle_, labels.data, labels.len));
    }
    TextBox* setLabels(DoubleArray labels, const char* formatString = nullptr) {
        return keep<TextBox>(CAngularAxis_setLabels2(handle_, labels.data, labels.len, formatString));
    }
    // Chosen when the third argument is a number or is left out: `setLinearScale(0, 360, 30)`
    // sends 0, 360, 30 and 0. A `StringArray` in that place selects the overload with explicit
    // labels, which takes no increments.
    void setLinearScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0) {
        CAngularAxis_setLinearScale(handle_, lowerLimit, upperLimit, majorTickInc, minorTickInc);
    }
    void setLinearScale(double lowerLimit, double upperLimit, StringArray labels) {
        CAngularAxis_setLinearScale2(handle_, lowerLimit, upperLimit, labels.data, labels.len);
    }
    void addLabel(double pos, const char* label) { CAngularAxis_addLabel(handle_, pos, label); }
    // Needs all six arguments, as `edgeColor` has no default, unlike in the overload below.
    void addZone(double startValue, double endValue, double startRadius, double endRadius, int fillColor,
                 int edgeColor) {
        CAngularAxis_addZone(handle_, startValue, endValue, startRadius, endRadius, fillColor, edgeColor);
    }
    // Takes three or four arguments; a call with five fits neither overload and does not compile.
    // A call with radii but no colours does compile and ends here: `addZone(0, 90, 0.5, 0.8)`
    // converts 0.5 and 0.8 to `int`, so both colours become 0.
    void addZone(double startValue, double endValue, int fillColor, int edgeColor = kAutoColor) {
        CAngularAxis_addZone2(handle_, startValue, endValue, fillColor, edgeColor);
    }
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat = nullptr,
                                const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) const {
        return CAngularAxis_getAxisImageMap(handle_, noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX,
                                            offsetY);
    }
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) const {
        return CAngularAxis_getHTMLImageMap(handle_, url, queryFormat, extraAttr, offsetX, offsetY);
    }

private:
    AngularAxisInternal* handle_;
};

/// Wraps `::PolarLayer`.
class PolarLayer : public AutoDestroy, protected GarbageContainer {
public:
    // Classes derived from this hide it with a `handle` of their own type, except
    // `PolarAreaLayer`. Calls made through a `PolarLayer*` get the general handle whatever the
    // layer's kind.
    PolarLayerInternal* handle() const { return handle_; }

    void setData(DoubleArray data, int color = kAutoColor, const char* name = nullptr) {
        CPolarLayer_setData(handle_, data.data, data.len, color, name);
    }
    void setAngles(DoubleArray angles) { CPolarLayer_setAngles(handle_, angles.data, angles.len); }
    void setBorderColor(int edgeColor) { CPolarLayer_setBorderColor(handle_, edgeColor); }
    void setLineWidth(int width) { CPolarLayer_setLineWidth(handle_, width); }
    // The first argument selects among four overloads: a number comes here, a string is a path, a
    // `DrawArea` pointer is an image and an `IntArray` is a polygon. A plain `nullptr` fits both
    // the path and the image equally well and does not compile, so a null has to carry its type.
    // The default sizes differ too: 7 here, 11 for a polygon.
    void setDataSymbol(int symbol, int size = 7, int fillColor = kAutoColor, int edgeColor = kAutoColor,
                       int lineWidth = 1) {
        CPolarLayer_setDataSymbol(handle_, symbol, size, fillColor, edgeColor, lineWidth);
    }
    void setDataSymbol(const char* path) { CPolarLayer_setDataSymbol2(handle_, path); }
    // `handleOf` turns a null `image` into a null handle, so the pointer is not dereferenced here.
    // The image stays the caller's; this layer does not adopt it.
    void setDataSymbol(const DrawArea* image) { CPolarLayer_setDataSymbol3(handle_, handleOf(image)); }
    void setDataSymbol(IntArray polygon, int size = 11, int fillColor = kAutoColor, int edgeColor = kAutoColor) {
        CPolarLayer_setDataSymbol4(handle_, polygon.data, polygon.len, size, fillColor, edgeColor);
    }
    void setSymbolScale(DoubleArray zData, int scaleType = kPixelScale) {
        CPolarLayer_setSymbolScale(handle_, zData.data, zData.len, scaleType);
    }
    void setImageMapWidth(int width) { CPolarLayer_setImageMapWidth(handle_, width); }
    const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) {
        return CPolarLayer_getImageCoor(handle_, dataItem, offsetX, offsetY);
    }
    // Returns the map for this layer and accepts offsets. `setHTMLImageMap` below takes the same
    // three strings but no offsets, and returns nothing.
    const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr,
                                int offsetX = 0, int offsetY = 0) {
        return CPolarLayer_getHTMLImageMap(handle_, url, queryFormat, extraAttr, offsetX, offsetY);
    }
    void setHTMLImageMap(const char* url, const char* queryFormat = nullptr, const char* extraAttr = nullptr) {
        CPolarLayer_setHTMLImageMap(handle_, url, queryFormat, extraAttr);
    }
    void setDataLabelFormat(const char* formatString) { CPolarLayer_setDataLabelFormat(handle_, formatString); }
    TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                               double fontAngle = 0) {
        return keep<TextBox>(CPolarLayer_setDataLabelStyle(handle_, font, fontSize, fontColor, fontAngle));
    }
    // The index comes first and the text second; the remaining arguments have the same defaults as
    // `setDataLabelStyle`. Each call leaves one more text box with this layer, so labelling 50
    // points makes 50 wrappers that last as long as the layer's own.
    TextBox* addCustomDataLabel(int i, const char* label, const char* font = nullptr, double fontSize = 8,
                                int fontColor = kTextColor, double fontAngle = 0) {
        return keep<TextBox>(CPolarLayer_addCustomDataLabel(handle_, i, label, font, fontSize, fontColor, fontAngle));
    }

protected:
    // Protected, because a layer is made as one of the concrete kinds below, whose constructors
    // convert their handle to this type.
    explicit PolarLayer(PolarLayerInternal* h) : handle_(h) {}

private:
    PolarLayerInternal* handle_;
};

/// Wraps `::PolarAreaLayer`.
class PolarAreaLayer : public PolarLayer {
public:
    // Stores no handle of its own, so `handle` still gives the `PolarLayerInternal*` from the
    // base. `keep` is enough to make this class, as it needs only the constructor; `keepCached`
    // and `keepOnce` would compare that handle with the one passed in, and so need the types to be
    // comparable.
    explicit PolarAreaLayer(PolarAreaLayerInternal* h) : PolarLayer(PolarAreaLayer2PolarLayer(h)) {}
};

/// Wraps `::PolarLineLayer`.
class PolarLineLayer : public PolarLayer {
public:
    explicit PolarLineLayer(PolarLineLayerInternal* h) : PolarLayer(PolarLineLayer2PolarLayer(h)), handle_(h) {}
    PolarLineLayerInternal* handle() const { return handle_; }

    void setCloseLoop(bool closeLoop) { CPolarLineLayer_setCloseLoop(handle_, closeLoop); }
    // A width left out goes down as 1, not as the -1 used by `LineLayer::setGapColor`.
    void setGapColor(int lineColor, int lineWidth = 1) { CPolarLineLayer_setGapColor(handle_, lineColor, lineWidth); }

private:
    PolarLineLayerInternal* handle_;
};

/// Wraps `::PolarSplineAreaLayer`.
class PolarSplineAreaLayer : public PolarAreaLayer {
public:
    // The handle is converted twice: here to the area layer's type, then in the `PolarAreaLayer`
    // constructor to `PolarLayerInternal*`. The original is kept because `setTension` needs the
    // spline type.
    explicit PolarSplineAreaLayer(PolarSplineAreaLayerInternal* h)
        : PolarAreaLayer(PolarSplineAreaLayer2PolarAreaLayer(h)), handle_(h) {}
    PolarSplineAreaLayerInternal* handle() const { return handle_; }

    void setTension(double tension) { CPolarSplineAreaLayer_setTension(handle_, tension); }

private:
    PolarSplineAreaLayerInternal* handle_;
};

/// Wraps `::PolarSplineLineLayer`.
class PolarSplineLineLayer : public PolarLineLayer {
public:
    // Three levels each keep a handle: the general one for `PolarLayer`, the line one for closing
    // the loop and colouring gaps, and this one for the tension.
    explicit PolarSplineLineLayer(PolarSplineLineLayerInternal* h)
        : PolarLineLayer(PolarSplineLineLayer2PolarLineLayer(h)), handle_(h) {}
    PolarSplineLineLayerInternal* handle() const { return handle_; }

    void setTension(double tension) { CPolarSplineLineLayer_setTension(handle_, tension); }

private:
    PolarSplineLineLayerInternal* handle_;
};

/// Wraps `::PolarVectorLayer`.
class PolarVectorLayer : public PolarLayer {
public:
    explicit PolarVectorLayer(PolarVectorLayerInternal* h) : PolarLayer(PolarVectorLayer2PolarLayer(h)), handle_(h) {}
    PolarVectorLayerInternal* handle() const { return handle_; }

    // Lengths and directions go down as two arrays with their own lengths, and no check here makes
    // sure that these agree.
    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale = kPixelScale) {
        CPolarVectorLayer_setVector(handle_, lengths.data, lengths.len, directions.data, directions.len, lengthScale);
    }
    void setArrowHead(int width, int height = 0) { CPolarVectorLayer_setArrowHead(handle_, width, height); }
    void setArrowHead(IntArray polygon) { CPolarVectorLayer_setArrowHead2(handle_, polygon.data, polygon.len); }
    void setArrowStem(IntArray polygon) { CPolarVectorLayer_setArrowStem(handle_, polygon.data, polygon.len); }
    void setArrowAlignment(int alignment) { CPolarVectorLayer_setArrowAlignment(handle_, alignment); }
    // Height comes first, the reverse of `setArrowHead`. `setIconSize(20, 10)` is 20 high and 10
    // wide, while `setArrowHead(20, 10)` is 20 wide and 10 high.
    void setIconSize(int height, int width = 0) { CPolarVectorLayer_setIconSize(handle_, height, width); }
    // An `endMargin` left out is sent as `NoValue`, not as a copy of `startMargin`.
    void setVectorMargin(double startMargin, double endMargin = NoValue) {
        CPolarVectorLayer_setVectorMargin(handle_, startMargin, endMargin);
    }

private:
    PolarVectorLayerInternal* handle_;
};

/// Wraps `::PolarChart`.
class PolarChart : public BaseChart {
public:
    PolarChart(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
               int raisedEffect = 0)
        : PolarChart(CPolarChart_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    PolarChartInternal* handle() const { return handle_; }

    void setPlotArea(int x, int y, int r, int bgColor = kTransparent, int edgeColor = kTransparent, int edgeWidth = 1) {
        CPolarChart_setPlotArea(handle_, x, y, r, bgColor, edgeColor, edgeWidth);
    }
    void setPlotAreaBg(int bgColor1, int bgColor2 = -1, bool altRings = true) {
        CPolarChart_setPlotAreaBg(handle_, bgColor1, bgColor2, altRings);
    }
    // The literal 0x80000000 is too large for a 32-bit `int` and so is unsigned; the cast gives
    // the `int` with the same bits, -2147483648. Radial settings come before angular ones, and
    // each colour is followed by its width.
    void setGridColor(int rGridColor = int(0x80000000), int rGridWidth = 1, int aGridColor = int(0x80000000),
                      int aGridWidth = 1) {
        CPolarChart_setGridColor(handle_, rGridColor, rGridWidth, aGridColor, aGridWidth);
    }
    void setGridStyle(bool polygonGrid, bool gridOnTop = true) {
        CPolarChart_setGridStyle(handle_, polygonGrid, gridOnTop);
    }
    void setStartAngle(double startAngle, bool clockwise = true) {
        CPolarChart_setStartAngle(handle_, startAngle, clockwise);
    }
    // Makes a new wrapper at each call, as `radialAxis` does. Settings go straight to the engine's
    // axis, so they do not depend on which wrapper they were made through, but storing the pointer
    // avoids piling up wrappers in the chart.
    AngularAxis* angularAxis() { return keep<AngularAxis>(CPolarChart_angularAxis(handle_)); }
    Axis* radialAxis() { return keep<Axis>(CPolarChart_radialAxis(handle_)); }
    // Radius comes before angle, here and in `getYCoor`, and `addVectorLayer` takes its arrays in
    // the same order.
    int getXCoor(double r, double a) const { return CPolarChart_getXCoor(handle_, r, a); }
    int getYCoor(double r, double a) const { return CPolarChart_getYCoor(handle_, r, a); }
    // The four operations that add area and line layers have the same parameters and differ in the
    // flat entry and the class wrapped around its handle. That class must match the entry, because
    // its constructor accepts just the one handle type.
    PolarAreaLayer* addAreaLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr) {
        return keep<PolarAreaLayer>(CPolarChart_addAreaLayer(handle_, data.data, data.len, color, name));
    }
    PolarLineLayer* addLineLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr) {
        return keep<PolarLineLayer>(CPolarChart_addLineLayer(handle_, data.data, data.len, color, name));
    }
    PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr) {
        return keep<PolarSplineLineLayer>(CPolarChart_addSplineLineLayer(handle_, data.data, data.len, color, name));
    }
    PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr) {
        return keep<PolarSplineAreaLayer>(CPolarChart_addSplineAreaLayer(handle_, data.data, data.len, color, name));
    }
    // `lengthScale` stands ahead of `color`, unlike in the other `add` operations, where the
    // colour follows the data. A fifth argument of 0xff0000 would thus be taken as the length
    // scale and the colour would stay `kAutoColor`. The four arrays go down with a length each,
    // not compared here.
    PolarVectorLayer* addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths, DoubleArray directions,
                                     int lengthScale = kPixelScale, int color = kAutoColor,
                                     const char* name = nullptr) {
        return keep<PolarVectorLayer>(CPolarChart_addVectorLayer(handle_, rData.data, rData.len, aData.data, aData.len,
                                                                 lengths.data, lengths.len, directions.data,
                                                                 directions.len, lengthScale, color, name));
    }

private:
    // Runs after the engine object exists: it converts the handle for `BaseChart` first, then
    // stores the original for the calls above.
    explicit PolarChart(PolarChartInternal* h) : BaseChart(PolarChart2BaseChart(h)), handle_(h) {}

    PolarChartInternal* handle_;
};

}  // namespace abc
