#pragma once

#include <zovella/basechart.h>

class AreaLayer;
class Axis;
class BarLayer;
class BoxWhiskerLayer;
class CandleStickLayer;
class ContourLayer;
class HLOCLayer;
class InterLineLayer;
class Layer;
class LineLayer;
class LineObj;
class PlotArea;
class SplineLayer;
class StepLineLayer;
class TrendLayer;
class VectorLayer;

/// A chart of layers (bars, lines, areas and others) over a plot area with x and y axes.
///
/// The layer added first lies in front. In the adding operations, a colour of `kAutoColor` is the next data colour, a
/// data set with a name gets a legend entry, and `depth` is the 3D depth in pixels (-1: automatic).
class XYChart : public virtual BaseChart {
public:
    /// A new chart; see `BaseChart::setBackground`. Release it with `destroy()`.
    static XYChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                           int raisedEffect = 0);

    // Axes

    /// The primary and secondary axes, never null.
    virtual Axis* xAxis() = 0;
    virtual Axis* xAxis2() = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* yAxis2() = 0;
    /// Adds an axis `offset` pixels outside the `kLeft`, `kRight`, `kTop` or `kBottom` side; null for any other side.
    virtual Axis* addAxis(int align, int offset) = 0;
    /// Makes the secondary y axis show `slope` * v + `intercept` where the primary one shows v.
    virtual void syncYAxis(double slope = 1, double intercept = 0) = 0;
    /// Exchanges the sides of the two y axes.
    virtual void setYAxisOnRight(bool b = true) = 0;
    /// Exchanges the sides of the two x axes.
    virtual void setXAxisOnTop(bool b = true) = 0;
    /// Makes the x axes vertical and the y axes horizontal.
    virtual void swapXY(bool b = true) = 0;
    /// Draws axes through the origin, by `AxisAtOrigin` flags, and makes them symmetric, by `AxisSymmetry` flags.
    virtual void setAxisAtOrigin(int originMode = kXYAxisAtOrigin, int symmetryMode = 0) = 0;

    // The plot area

    /// Places the plot area, in pixels, and sets its colours; see `PlotArea::setBackground` and `setGridColor`.
    virtual PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor = kTransparent,
                                  int altBgColor = kAutoColor, int edgeColor = kAutoColor, int hGridColor = 0xC0C0C0,
                                  int vGridColor = kTransparent) = 0;
    /// The plot area, never null.
    virtual PlotArea* getPlotArea() = 0;
    /// Clips the layers `margin` pixels outside the plot area.
    virtual void setClipping(int margin = 0) = 0;
    /// Takes only `len` elements from `startPos` on of the data and label arrays that are passed from now on.
    virtual void setTrimData(int startPos, int len = 0x7FFFFFFF) = 0;
    /// Scales the axes to the data added so far, so that coordinates can be read before the chart is laid out.
    virtual void layoutAxes() = 0;
    /// Moves and sizes the plot area so that it fills a box together with its axes, but keeps a least size.
    virtual void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth = 0, int minHeight = 0) = 0;

    // Coordinates, which mean something once the axes are laid out. A null y axis is the primary one.

    /// The pixel position of a value; -0x7FFFFFFF for `NoValue`. With swapped axes, that of an x value is a row and
    /// that of a y value a column.
    virtual int getXCoor(double value) const = 0;
    virtual int getYCoor(double value, const Axis* yAxis = nullptr) const = 0;
    /// The same before rounding.
    virtual double getExactXCoor(double value) const = 0;
    virtual double getExactYCoor(double value, const Axis* yAxis = nullptr) const = 0;
    /// The value at a pixel position.
    virtual double getXValue(int xCoor) const = 0;
    virtual double getYValue(int yCoor, const Axis* yAxis = nullptr) const = 0;
    /// The x value of the item, in any layer, that is nearest to a pixel position; `NoValue` for none.
    virtual double getNearestXValue(double xCoor) const = 0;
    /// A colour that changes at a value. It can be made before the layout.
    virtual int xZoneColor(double threshold, int belowColor, int aboveColor) = 0;
    virtual int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis = nullptr) = 0;

    // Layers

    /// Takes over a layer made by its kind's `create`, puts it behind the others and returns it.
    virtual Layer* addLayer(Layer* layer) = 0;
    /// A layer in the order of adding; null when there is no such layer.
    virtual Layer* getLayer(int i) = 0;
    /// A layer in the order of painting, from the back; null when there is no such layer.
    virtual Layer* getLayerByZ(int z) = 0;
    /// The number of layers.
    virtual int getLayerCount() const = 0;

    /// Adds bars for one data set. Bar layers indent the x axis unless its indent was set.
    virtual BarLayer* addBarLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr,
                                  int depth = 0) = 0;
    virtual BarLayer* addBarLayer(int len, const double* data, int color, const char* name, int depth) = 0;
    /// Adds bars that each have a colour and a name, and are each a data set. Either list may be short.
    virtual BarLayer* addBarLayer(DoubleArray data, IntArray colors, StringArray names = {}, int depth = 0) = 0;
    virtual BarLayer* addBarLayer(int len, const double* data, const int* colors, const char* const* names,
                                  int depth) = 0;
    /// Adds a bar layer without data, which arranges its data sets by a `DataCombineMethod`.
    virtual BarLayer* addBarLayer(int dataCombineMethod = kSide, int depth = 0) = 0;

    /// Adds a line through one data set.
    virtual LineLayer* addLineLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr,
                                    int depth = 0) = 0;
    virtual LineLayer* addLineLayer(int len, const double* data, int color, const char* name, int depth) = 0;
    /// Adds a line layer without data. Lines are always overlaid, whatever the method.
    virtual LineLayer* addLineLayer(int dataCombineMethod = kOverlay, int depth = 0) = 0;
    /// Adds a smooth curve. Empty data adds no data set.
    virtual SplineLayer* addSplineLayer(DoubleArray data = {}, int color = kAutoColor, const char* name = nullptr) = 0;
    /// Adds a line of steps. Empty data adds no data set.
    virtual StepLineLayer* addStepLineLayer(DoubleArray data = {}, int color = kAutoColor,
                                            const char* name = nullptr) = 0;
    /// Adds symbols of `symbolSize` pixels without a line. Without x data the points stand at 0, 1, 2 and so on.
    virtual LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name = nullptr,
                                       SymbolType symbol = kSquareSymbol, int symbolSize = 5,
                                       int fillColor = kAutoColor, int edgeColor = kAutoColor) = 0;
    /// Fills between two lines of this chart: with `color12` where the first lies above the second on the canvas (with
    /// swapped axes, left of it), and elsewhere with `color21` (-1: the same).
    virtual InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color12,
                                              int color21 = kAutoColor) = 0;

    /// Adds the area under one data set.
    virtual AreaLayer* addAreaLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr,
                                    int depth = 0) = 0;
    virtual AreaLayer* addAreaLayer(int len, const double* data, int color, const char* name, int depth) = 0;
    /// Adds an area layer without data, which arranges its data sets by a `DataCombineMethod`.
    virtual AreaLayer* addAreaLayer(int dataCombineMethod = kStack, int depth = 0) = 0;

    /// Adds a high-low-open-close layer without data; its data sets are taken in that order.
    virtual HLOCLayer* addHLOCLayer() = 0;
    /// Adds high-low-open-close marks of one colour.
    virtual HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData = {},
                                    DoubleArray closeData = {}, int color = kAutoColor) = 0;
    virtual HLOCLayer* addHLOCLayer(int len, const double* highData, const double* lowData, const double* openData,
                                    const double* closeData, int color) = 0;
    /// Adds such marks in two colours; see `HLOCLayer::setColorMethod`. A `colorMode` of -1 is automatic.
    virtual HLOCLayer* addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                    DoubleArray closeData, int upColor, int downColor, int colorMode = -1,
                                    double leadValue = -NoValue) = 0;
    /// Adds candlesticks, filled by whether they close above or below their opening.
    virtual CandleStickLayer* addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                                  DoubleArray closeData, int riseColor = kAutoColor, int fallColor = 0,
                                                  int edgeColor = kLineColor) = 0;

    /// Adds boxes with whiskers to a maximum and a minimum, and a line at a middle value. Any array may be empty.
    virtual BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData = {},
                                                DoubleArray minData = {}, DoubleArray midData = {},
                                                int fillColor = kAutoColor, int whiskerColor = kLineColor,
                                                int edgeColor = kAutoColor) = 0;
    /// The same with a colour and a name for each box. The whiskers take that colour at `whiskerBrightness`.
    virtual BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData = {},
                                                 DoubleArray minData = {}, DoubleArray midData = {},
                                                 IntArray fillColors = {}, double whiskerBrightness = 0.5,
                                                 StringArray names = {}) = 0;
    /// Adds floating boxes.
    virtual BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color = kAutoColor,
                                         const char* name = nullptr) = 0;

    /// Adds the line that fits the data best.
    virtual TrendLayer* addTrendLayer(DoubleArray data, int color = kAutoColor, const char* name = nullptr,
                                      int depth = 0) = 0;
    virtual TrendLayer* addTrendLayer(DoubleArray xData, DoubleArray yData, int color = kAutoColor,
                                      const char* name = nullptr, int depth = 0) = 0;
    /// Adds an arrow at each point; see `VectorLayer::setVector`.
    virtual VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths,
                                        DoubleArray directions, int lengthScale = kPixelScale, int color = kAutoColor,
                                        const char* name = nullptr) = 0;
    /// Adds a contour map of z values, given on the grid of `xData` and `yData` or at scattered points.
    virtual ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) = 0;

    // For the engine's own use.

    /// A colour that changes at a value of `axis`, placed by the coordinates of `layer` when that is not null.
    virtual int zoneColor(Layer* layer, const Axis* axis, double threshold, int belowColor, int aboveColor) = 0;
};
