/*
 * Declares the chart as a thin front over one plot area: most calls pass straight on to it, to its
 * axes or to its layer stack. The chart itself stores just the trim window that filterData
 * applies. Coordinate conversions depend on the axes and the plot frame as they stand at the
 * moment of the call. The private overrides are steps of layout, painting and image map output
 * that are reached through the base class.
 */
#pragma once

#include <zovella/xychart.h>

#include <climits>

#include "engine/chart/basechartimpl.h"
#include "engine/xy/plotareaimpl.h"

namespace zovella {

/// The XY chart. Its plot area holds the axes and the layers; the chart adds layers, maps coordinates and runs the
/// painting.
class XYChartImpl final : public XYChart, public BaseChartImpl {
public:
    Axis* xAxis() override { return plot_.axes().x(); }
    Axis* xAxis2() override { return plot_.axes().x2(); }
    Axis* yAxis() override { return plot_.axes().y(); }
    Axis* yAxis2() override { return plot_.axes().y2(); }
    Axis* addAxis(int align, int offset) override { return plot_.axes().add(align, offset); }
    // The secondary y axis is the one that is changed; the main y axis is its source.
    void syncYAxis(double slope, double intercept) override { yAxis2()->syncAxis(yAxis(), slope, intercept); }
    void setYAxisOnRight(bool b) override { setPlacement(&AxisSet::Placement::yOnRight, b); }
    void setXAxisOnTop(bool b) override { setPlacement(&AxisSet::Placement::xOnTop, b); }
    // After a swap getXCoor measures vertically from the bottom of the plot area and getYCoor
    // horizontally from its left edge.
    void swapXY(bool b) override { setPlacement(&AxisSet::Placement::swapXY, b); }
    void setAxisAtOrigin(int originMode, int symmetryMode) override { plot_.setAxisAtOrigin(originMode, symmetryMode); }

    PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor, int altBgColor, int edgeColor,
                          int hGridColor, int vGridColor) override;
    PlotArea* getPlotArea() override { return &plot_; }
    // The resulting rectangle limits the layers' `paint` but not their `postPaint`.
    void setClipping(int margin) override { plot_.setClipMargin(margin); }
    void setTrimData(int startPos, int len) override;
    // The same axis step that onLayoutChart starts with, without laying out the layers.
    void layoutAxes() override { plot_.layoutAxes(); }
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) override;

    // `NoValue` gives a large negative marker instead of a pixel, so test the value before doing
    // arithmetic with the result.
    int getXCoor(double value) const override;
    // A null axis stands for the main y axis, here and in the other conversions that take one.
    int getYCoor(double value, const Axis* yAxis) const override;
    // Unlike getXCoor this neither rounds nor looks for `NoValue`, so the caller has to rule that
    // out first.
    double getExactXCoor(double value) const override;
    double getExactYCoor(double value, const Axis* yAxis) const override;
    // Interpolates between the ends of the axis, and extrapolates beyond them. On a linear axis
    // from 0 to 200 that spans pixels 50 to 450, pixel 150 is a quarter of the way and gives 50;
    // on a logarithmic axis from 1 to 100 the middle gives 10. If both ends fall on one pixel, any
    // other pixel gives `NoValue`.
    double getXValue(int xCoor) const override;
    double getYValue(int yCoor, const Axis* yAxis) const override;
    // Asks each layer for its nearest value and compares the distances in pixels. On a tie the
    // layer that comes first by age wins; the result is `NoValue` when no layer has a value.
    double getNearestXValue(double xCoor) const override;
    int xZoneColor(double threshold, int belowColor, int aboveColor) override;
    int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis) override;
    // A null layer measures the threshold line in the chart's coordinates and a null axis means
    // the main y axis. The line object is handed over to the canvas, which returns the colour.
    int zoneColor(Layer* layer, const Axis* axis, double threshold, int belowColor, int aboveColor) override;

    Layer* addLayer(Layer* layer) override;
    // Counts by age while getLayerByZ counts by depth, so the same number can name different
    // layers. Both run below getLayerCount.
    Layer* getLayer(int i) override { return plot_.layers().byAge(i); }
    Layer* getLayerByZ(int z) override { return plot_.layers().byZ(z); }
    int getLayerCount() const override { return plot_.layers().count(); }

    BarLayer* addBarLayer(DoubleArray data, int color, const char* name, int depth) override;
    BarLayer* addBarLayer(int len, const double* data, int color, const char* name, int depth) override;
    BarLayer* addBarLayer(DoubleArray data, IntArray colors, StringArray names, int depth) override;
    BarLayer* addBarLayer(int len, const double* data, const int* colors, const char* const* names, int depth) override;
    BarLayer* addBarLayer(int dataCombineMethod, int depth) override;
    LineLayer* addLineLayer(DoubleArray data, int color, const char* name, int depth) override;
    LineLayer* addLineLayer(int len, const double* data, int color, const char* name, int depth) override;
    LineLayer* addLineLayer(int dataCombineMethod, int depth) override;
    SplineLayer* addSplineLayer(DoubleArray data, int color, const char* name) override;
    StepLineLayer* addStepLineLayer(DoubleArray data, int color, const char* name) override;
    LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name, SymbolType symbol,
                               int symbolSize, int fillColor, int edgeColor) override;
    InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21) override;
    AreaLayer* addAreaLayer(DoubleArray data, int color, const char* name, int depth) override;
    AreaLayer* addAreaLayer(int len, const double* data, int color, const char* name, int depth) override;
    AreaLayer* addAreaLayer(int dataCombineMethod, int depth) override;
    HLOCLayer* addHLOCLayer() override;
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData, DoubleArray closeData,
                            int color) override;
    HLOCLayer* addHLOCLayer(int len, const double* highData, const double* lowData, const double* openData,
                            const double* closeData, int color) override;
    HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData, DoubleArray closeData,
                            int upColor, int downColor, int colorMode, double leadValue) override;
    CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                          DoubleArray closeData, int riseColor, int fallColor, int edgeColor) override;
    BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                        DoubleArray minData, DoubleArray midData, int fillColor, int whiskerColor,
                                        int edgeColor) override;
    BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                         DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                         double whiskerBrightness, StringArray names) override;
    BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color, const char* name) override;
    TrendLayer* addTrendLayer(DoubleArray data, int color, const char* name, int depth) override;
    TrendLayer* addTrendLayer(DoubleArray xData, DoubleArray yData, int color, const char* name, int depth) override;
    VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths, DoubleArray directions,
                                int lengthScale, int color, const char* name) override;
    ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) override;

    // The result points into the caller's array, which therefore has to outlive it.
    DoubleArray filterData(DoubleArray data) const override { return trimmed(data); }
    StringArray filterData(StringArray data) const override { return trimmed(data); }
    double getProperty(int code) const override;
    void onJSONize(JSONBuilder& json) override;

private:
    void onLayoutLegend() override;
    void onLayoutChart() override;
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    // Takes a pointer to one of the placement flags, so that the three public switches share one
    // way of changing it.
    void setPlacement(bool AxisSet::Placement::*flag, bool value);
    // Expects the front layer first and paints from the end of the span, inside the clip rectangle
    // if there is one.
    void paintLayers(LayerSpan layers);

    /// Adds a new layer with the given arrangement.
    template <class Kind>
    Kind* addArranged(Kind* layer, int dataCombineMethod = kOverlay, int depth = 0);
    /// The same for a layer whose items have a width, which need room at the ends of the x axis.
    template <class Kind>
    Kind* addIndented(Kind* layer, int dataCombineMethod = kOverlay, int depth = 0);

    template <class View>
    View trimmed(View values) const {
        // Testing the start against the length first keeps the subtraction below positive: with 10
        // values a start of 10 already gives an empty result.
        if (!values.data || values.len <= trimStart_ || trimLength_ == 0) return {};
        // Whichever is shorter, the window or what is left. Of 10 values a start of 2 and length
        // of 3 give items 2 to 4, and a start of 8 and length of 5 give just items 8 and 9.
        return {std::min(values.len - trimStart_, trimLength_), values.data + trimStart_};
    }

    // Constructed before the trim fields below, so its constructor may keep the reference to the
    // chart but must not read those fields through it.
    PlotAreaImpl plot_{*this};
    // By default the window starts at the first item and has no practical limit, so arrays pass
    // through whole.
    int trimStart_ = 0, trimLength_ = INT_MAX;
};

}  // namespace zovella
