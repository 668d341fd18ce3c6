/*
 * Gives C++ callers the XY chart: its axes, its plot area, conversions between pixels and values,
 * and a family of functions that add layers. XYChart creates the engine chart and keeps two views
 * of it, the converted handle in BaseChart and the typed one in handle_. Functions that add
 * something unpack arrays into pointer and length pairs, call one flat entry and wrap the returned
 * handle in the fitting class through keep. Looking up an existing layer takes another path,
 * through regLayer and the layers_ registry, and gives a plain Layer.
 */
#pragma once

// The wrappers of the XY chart and its plot area.
// The operations are described in <zovella/plotarea.h>, <zovella/xychart.h>.

#include "api/flat/xychart.h"
#include "api/wrappers/axis.h"
#include "api/wrappers/barlayer.h"
#include "api/wrappers/basechart.h"
#include "api/wrappers/boxlayer.h"
#include "api/wrappers/contourlayer.h"
#include "api/wrappers/layer.h"
#include "api/wrappers/linelayer.h"
#include "api/wrappers/ownership.h"
#include "api/wrappers/trendlayer.h"
#include "api/wrappers/values.h"
#include "api/wrappers/vectorlayer.h"

namespace abc {

/// Wraps `::PlotArea`.
class PlotArea : public AutoDestroy {
public:
    // Wraps a handle that already exists; XYChart obtains it from setPlotArea or getPlotArea.
    explicit PlotArea(PlotAreaInternal* h) : handle_(h) {}
    PlotAreaInternal* handle() const { return handle_; }

    void setBackground(int color, int altBgColor = kAutoColor, int edgeColor = kAutoColor) {
        CPlotArea_setBackground(handle_, color, altBgColor, edgeColor);
    }
    // Chosen when the first argument is text. An integer, including a literal 0, goes to the
    // colour overload above.
    void setBackground(const char* img, int align = kCenter) { CPlotArea_setBackground2(handle_, img, align); }
    void set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor = kAutoColor) {
        CPlotArea_set4QBgColor(handle_, q1Color, q2Color, q3Color, q4Color, edgeColor);
    }
    void setAltBgColor(bool horizontal, int color1, int color2, int edgeColor = kAutoColor) {
        CPlotArea_setAltBgColor(handle_, horizontal, color1, color2, edgeColor);
    }
    // The vertical grid defaults to transparent and the minor grids to the automatic colour, so
    // setGridColor(c) asks for a visible major grid in the horizontal direction only.
    void setGridColor(int hGridColor, int vGridColor = kTransparent, int minorHGridColor = kAutoColor,
                      int minorVGridColor = kAutoColor) {
        CPlotArea_setGridColor(handle_, hGridColor, vGridColor, minorHGridColor, minorVGridColor);
    }
    void setGridWidth(int hGridWidth, int vGridWidth = -1, int minorHGridWidth = -1, int minorVGridWidth = -1) {
        CPlotArea_setGridWidth(handle_, hGridWidth, vGridWidth, minorHGridWidth, minorVGridWidth);
    }
    // Neither axis has a default, so both must be named even when only one is of interest.
    void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) {
        CPlotArea_setGridAxis(handle_, handleOf(xGridAxis), handleOf(yGridAxis));
    }
    // Called without an argument, this passes a null layer through handleOf, so that helper has to
    // keep accepting null.
    void moveGridBefore(Layer* layer = nullptr) { CPlotArea_moveGridBefore(handle_, handleOf(layer)); }
    int getLeftX() const { return CPlotArea_getLeftX(handle_); }
    int getTopY() const { return CPlotArea_getTopY(handle_); }
    int getWidth() const { return CPlotArea_getWidth(handle_); }
    int getHeight() const { return CPlotArea_getHeight(handle_); }
    int getRightX() const { return CPlotArea_getRightX(handle_); }
    int getBottomY() const { return CPlotArea_getBottomY(handle_); }

private:
    PlotAreaInternal* handle_;
};

/// Wraps `::XYChart`.
class XYChart : public BaseChart {
public:
    // Creates the engine chart, then delegates to the private constructor, which a single pointer
    // argument selects. Both handles are set up there, in one place.
    XYChart(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent, int raisedEffect = 0)
        : XYChart(CXYChart_create(width, height, bgColor, edgeColor, raisedEffect)) {}
    XYChartInternal* handle() const { return handle_; }

    // Each axis getter forwards to its own flat entry and wraps the handle as an Axis.
    Axis* xAxis() { return keep<Axis>(CXYChart_xAxis(handle_)); }
    Axis* xAxis2() { return keep<Axis>(CXYChart_xAxis2(handle_)); }
    Axis* yAxis() { return keep<Axis>(CXYChart_yAxis(handle_)); }
    Axis* yAxis2() { return keep<Axis>(CXYChart_yAxis2(handle_)); }
    // Unlike the four getters above, this adds an axis to the chart, so calling it again is not a
    // way to fetch the earlier one; keep the returned pointer.
    Axis* addAxis(int align, int offset) { return keep<Axis>(CXYChart_addAxis(handle_, align, offset)); }
    // The defaults 1 and 0 are those of an identity line: 1 * 40 + 0 gives 40.
    void syncYAxis(double slope = 1, double intercept = 0) { CXYChart_syncYAxis(handle_, slope, intercept); }
    // The flag defaults to true here and in the next two functions, so a call without arguments
    // switches the setting on and false switches it off.
    void setYAxisOnRight(bool b = true) { CXYChart_setYAxisOnRight(handle_, b); }
    void setXAxisOnTop(bool b = true) { CXYChart_setXAxisOnTop(handle_, b); }
    void swapXY(bool b = true) { CXYChart_swapXY(handle_, b); }
    void setAxisAtOrigin(int originMode = kXYAxisAtOrigin, int symmetryMode = 0) {
        CXYChart_setAxisAtOrigin(handle_, originMode, symmetryMode);
    }
    // Sets the area and its styling in one call and returns the wrapper for further changes.
    // Background, alternate background and vertical grid have defaults that differ from one
    // another, so check each position when passing colours: all are plain integers and a swap
    // compiles silently.
    PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor = kTransparent, int altBgColor = kAutoColor,
                          int edgeColor = kAutoColor, int hGridColor = 0xC0C0C0, int vGridColor = kTransparent) {
        return keep<PlotArea>(
            CXYChart_setPlotArea(handle_, x, y, width, height, bgColor, altBgColor, edgeColor, hGridColor, vGridColor));
    }
    PlotArea* getPlotArea() { return keep<PlotArea>(CXYChart_getPlotArea(handle_)); }
    void setClipping(int margin = 0) { CXYChart_setClipping(handle_, margin); }
    // The default length is 2147483647, the largest 32-bit signed integer, so setTrimData(10)
    // names a start and in effect no end.
    void setTrimData(int startPos, int len = 0x7FFFFFFF) { CXYChart_setTrimData(handle_, startPos, len); }
    void layoutAxes() { CXYChart_layoutAxes(handle_); }
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth = 0, int minHeight = 0) {
        CXYChart_packPlotArea(handle_, leftX, topY, rightX, bottomY, minWidth, minHeight);
    }
    int getXCoor(double value) const { return CXYChart_getXCoor(handle_, value); }
    // Within the body, yAxis means the parameter and hides the member function of that name.
    // Leaving it out sends the null axis through handleOf, and the engine picks the axis.
    int getYCoor(double value, const Axis* yAxis = nullptr) const {
        return CXYChart_getYCoor(handle_, value, handleOf(yAxis));
    }
    // Takes a whole pixel, while getXCoor returns one as an int. Values that fall on the same
    // pixel therefore cannot be told apart after a round trip.
    double getXValue(int xCoor) const { return CXYChart_getXValue(handle_, xCoor); }
    double getYValue(int yCoor, const Axis* yAxis = nullptr) const {
        return CXYChart_getYValue(handle_, yCoor, handleOf(yAxis));
    }
    // The coordinate is a double here, unlike in getXValue, so fractional positions are kept.
    double getNearestXValue(double xCoor) const { return CXYChart_getNearestXValue(handle_, xCoor); }
    // Returns an int, the type the colour parameters of this class take. It is a member because
    // the entry needs the chart handle.
    int xZoneColor(double threshold, int belowColor, int aboveColor) {
        return CXYChart_xZoneColor(handle_, threshold, belowColor, aboveColor);
    }
    int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis = nullptr) {
        return CXYChart_yZoneColor(handle_, threshold, belowColor, aboveColor, handleOf(yAxis));
    }
    /// These two give one plain `Layer` per engine layer, never the wrapper that adding the layer gave.
    Layer* getLayer(int i) { return regLayer(CXYChart_getLayer(handle_, i)); }
    // Looks up by z order where getLayer looks up by index. Both go through regLayer, so if they
    // lead to the same engine layer they return the same Layer pointer.
    Layer* getLayerByZ(int z) { return regLayer(CXYChart_getLayerByZ(handle_, z)); }
    int getLayerCount() const { return CXYChart_getLayerCount(handle_); }
    // Serves a single data set. addBarLayer(data) also resolves here, because the overload with a
    // colour array has no default for that array.
    BarLayer* addBarLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr, int depth = 0) {
        return keep<BarLayer>(CXYChart_addBarLayer(handle_, data.data, data.len, color, name, depth));
    }
    // The only overload that can be called with no arguments; it starts a layer without data. The
    // default combine method differs by layer kind: kSide here, kOverlay for lines and kStack for
    // areas.
    BarLayer* addBarLayer(int dataCombineMethod = kSide, int depth = 0) {
        return keep<BarLayer>(CXYChart_addBarLayer2(handle_, dataCombineMethod, depth));
    }
    // A colour array as the second argument selects this form, where an int would select the
    // single colour one. Omitted names go out as a default-built StringArray.
    BarLayer* addBarLayer(DoubleArray data, IntArray colors, StringArray names = {}, int depth = 0) {
        return keep<BarLayer>(
            CXYChart_addBarLayer3(handle_, data.data, data.len, colors.data, colors.len, names.data, names.len, depth));
    }
    LineLayer* addLineLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr, int depth = 0) {
        return keep<LineLayer>(CXYChart_addLineLayer(handle_, data.data, data.len, color, name, depth));
    }
    LineLayer* addLineLayer(int dataCombineMethod = kOverlay, int depth = 0) {
        return keep<LineLayer>(CXYChart_addLineLayer2(handle_, dataCombineMethod, depth));
    }
    // One function covers both uses that addLineLayer splits into two overloads: without arguments
    // it passes a default-built array to the same flat entry. addStepLineLayer does likewise.
    SplineLayer* addSplineLayer(DoubleArray data = {}, int color = kAutoColor, const char* name = nullptr) {
        return keep<SplineLayer>(CXYChart_addSplineLayer(handle_, data.data, data.len, color, name));
    }
    StepLineLayer* addStepLineLayer(DoubleArray data = {}, int color = kAutoColor, const char* name = nullptr) {
        return keep<StepLineLayer>(CXYChart_addStepLineLayer(handle_, data.data, data.len, color, name));
    }
    // Returns a LineLayer, since there is no separate scatter wrapper. The x array comes before
    // the y array, and their lengths are passed on without being compared.
    LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name = nullptr,
                               int symbol = kSquareSymbol, int symbolSize = 5, int fillColor = kAutoColor,
                               int edgeColor = kAutoColor) {
        return keep<LineLayer>(CXYChart_addScatterLayer(handle_, xData.data, xData.len, yData.data, yData.len, name,
                                                        symbol, symbolSize, fillColor, edgeColor));
    }
    // Takes raw engine lines, not wrappers; TrendLayer::getLine returns this type. With color21
    // left out, the engine receives kAutoColor for it.
    InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21 = kAutoColor) {
        return keep<InterLineLayer>(CXYChart_addInterLineLayer(handle_, line1, line2, color12, color21));
    }
    AreaLayer* addAreaLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr, int depth = 0) {
        return keep<AreaLayer>(CXYChart_addAreaLayer(handle_, data.data, data.len, color, name, depth));
    }
    AreaLayer* addAreaLayer(int dataCombineMethod = kStack, int depth = 0) {
        return keep<AreaLayer>(CXYChart_addAreaLayer2(handle_, dataCombineMethod, depth));
    }
    // Takes up to five arguments, the last being a single colour. Adding a second colour moves the
    // call to the overload with upColor and downColor: four arrays plus 0x008000 lands here, four
    // arrays plus 0x008000 and 0xFF0000 lands there.
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData = {},
                            DoubleArray closeData = {}, int color = kAutoColor) {
        return keep<HLOCLayer>(CXYChart_addHLOCLayer(handle_, highData.data, highData.len, lowData.data, lowData.len,
                                                     openData.data, openData.len, closeData.data, closeData.len,
                                                     color));
    }
    HLOCLayer* addHLOCLayer() { return keep<HLOCLayer>(CXYChart_addHLOCLayer2(handle_)); }
    // Needs all four arrays and both colours. The lead value defaults to the negation of NoValue,
    // not to NoValue itself, so the two must not be interchanged when the default is written out
    // by hand.
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData, DoubleArray closeData,
                            int upColor, int downColor, int colorMode = -1, double leadValue = -NoValue) {
        return keep<HLOCLayer>(CXYChart_addHLOCLayer3(handle_, highData.data, highData.len, lowData.data, lowData.len,
                                                      openData.data, openData.len, closeData.data, closeData.len,
                                                      upColor, downColor, colorMode, leadValue));
    }
    // The array order is high, low, open, close, the same as in addHLOCLayer. Nothing in the types
    // guards that order.
    CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                          DoubleArray closeData, int riseColor = kAutoColor, int fallColor = 0,
                                          int edgeColor = kLineColor) {
        return keep<CandleStickLayer>(
            CXYChart_addCandleStickLayer(handle_, highData.data, highData.len, lowData.data, lowData.len, openData.data,
                                         openData.len, closeData.data, closeData.len, riseColor, fallColor, edgeColor));
    }
    // Only the box edges are required. To give mid values but no extremes, pass empty arrays in
    // the two places before them, as arguments are matched by position.
    BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData = {},
                                        DoubleArray minData = {}, DoubleArray midData = {}, int fillColor = kAutoColor,
                                        int whiskerColor = kLineColor, int edgeColor = kAutoColor) {
        return keep<BoxWhiskerLayer>(CXYChart_addBoxWhiskerLayer(
            handle_, boxTop.data, boxTop.len, boxBottom.data, boxBottom.len, maxData.data, maxData.len, minData.data,
            minData.len, midData.data, midData.len, fillColor, whiskerColor, edgeColor));
    }
    // Has a name of its own, not an overload: both functions can be called with just two arrays,
    // so under one name such a call would be ambiguous. This one takes a colour array and a
    // whisker brightness where the other takes single colours.
    BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData = {},
                                         DoubleArray minData = {}, DoubleArray midData = {}, IntArray fillColors = {},
                                         double whiskerBrightness = 0.5, StringArray names = {}) {
        return keep<BoxWhiskerLayer>(
            CXYChart_addBoxWhiskerLayer2(handle_, boxTop.data, boxTop.len, boxBottom.data, boxBottom.len, maxData.data,
                                         maxData.len, minData.data, minData.len, midData.data, midData.len,
                                         fillColors.data, fillColors.len, whiskerBrightness, names.data, names.len));
    }
    // Draws on box edges alone, yet the result is the same BoxWhiskerLayer type as above.
    BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color = kAutoColor,
                                 const char* name = nullptr) {
        return keep<BoxWhiskerLayer>(
            CXYChart_addBoxLayer(handle_, boxTop.data, boxTop.len, boxBottom.data, boxBottom.len, color, name));
    }
    TrendLayer* addTrendLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr, int depth = 0) {
        return keep<TrendLayer>(CXYChart_addTrendLayer(handle_, data.data, data.len, color, name, depth));
    }
    // A second array selects this form, with explicit x values; an int in that place selects the
    // one above. When moving from one to the other, the single array of the first becomes yData,
    // the second argument here.
    TrendLayer* addTrendLayer(DoubleArray xData, DoubleArray yData, int color = kAutoColor, const char* name = nullptr,
                              int depth = 0) {
        return keep<TrendLayer>(
            CXYChart_addTrendLayer2(handle_, xData.data, xData.len, yData.data, yData.len, color, name, depth));
    }
    // Passes four arrays, positions first and then lengths and directions. The last two can be
    // replaced later through VectorLayer::setVector, which has the same default scale.
    VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths, DoubleArray directions,
                                int lengthScale = kPixelScale, int color = kAutoColor, const char* name = nullptr) {
        return keep<VectorLayer>(CXYChart_addVectorLayer(handle_, xData.data, xData.len, yData.data, yData.len,
                                                         lengths.data, lengths.len, directions.data, directions.len,
                                                         lengthScale, color, name));
    }
    ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) {
        return keep<ContourLayer>(
            CXYChart_addContourLayer(handle_, xData.data, xData.len, yData.data, yData.len, zData.data, zData.len));
    }

    /// The one plain wrapper of a layer of this chart, made on first use. Null for a null handle.
    Layer* regLayer(LayerInternal* layer) { return keepOnce(layers_, layer); }

private:
    // The base class is initialised before handle_, so XYChart2BaseChart must be given h and not
    // the member.
    explicit XYChart(XYChartInternal* h) : BaseChart(XYChart2BaseChart(h)), handle_(h) {}

    XYChartInternal* handle_;
    // Holds the plain Layer wrappers handed out by regLayer, looked up by engine handle. Wrappers
    // from the add functions are not entered here. Being a member, it is destroyed before the
    // BaseChart part of the object.
    Registry<Layer> layers_;
};

}  // namespace abc
