#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

class Axis;
class DataSet;
class DrawArea;
class TextBox;
class XYChart;

namespace zovella {
class Formatter;
class JSONBuilder;
class ZVParser;
}  // namespace zovella

/// What every layer of an XY chart can do: it shows one or more data sets against the chart's axes.
///
/// A layer is usable once it has been added to a chart, which owns it from then on. So does the layer own the data sets
/// and text boxes that it returns. Arrays and texts are copied, and a null text is the empty one.
///
/// Labels, legend texts and image maps are templates with these fields: {value}, {valueN} for data set N, {dataSet},
/// {dataSetName}, {dataItem}, {x}, {xLabel}, {x2Label}, {accValue}, {accPercent}, {totalValue}, {percent}, {gpercent},
/// {dataGroup}, {dataGroupName}, {layerId}, and the extra fields of the layer and of the chart.
class Layer {
public:
    virtual ~Layer() = default;
    /// Deletes a layer that was never added to a chart.
    virtual void destroy() = 0;
    /// The number of layers that were added to the chart before this one.
    virtual int getLayerId() const = 0;

    // Look

    /// Gives the layer a 3D depth and a gap to the next layer, in pixels. A depth of -1 follows the plot area's size.
    virtual void set3D(int d = -1, int zGap = 0) = 0;
    /// The same with separate measures along the x axis and the y axis. Call it before the axes are laid out.
    virtual void set3D(int xDepth, int yDepth, int xGap, int yGap) = 0;
    /// Sets the line width of the data sets that have none of their own; at first 1.
    virtual void setLineWidth(int width) = 0;
    /// Sets the border colour of the data sets that have none of their own, and the width of a raised edge or a
    /// lighting effect code.
    virtual void setBorderColor(int color, int lightingEffect = 0) = 0;
    /// Moves the layer in front of another, or of all others when that is null.
    virtual void moveFront(Layer* layer = nullptr) = 0;
    /// Moves the layer behind another, or behind all others when that is null.
    virtual void moveBack(Layer* layer = nullptr) = 0;

    // Legend

    /// Orders the layer's legend entries, or leaves them out: a `LegendMode`.
    virtual void setLegend(int mode) = 0;
    /// The same, with the position from which the entries count on in steps of 10. -1 is 10000 for the first layer,
    /// 20000 for the second, and so on.
    virtual void setLegendOrder(int dataSetOrder, int layerOrder = -1) = 0;
    /// Mark-up that shows a data set's legend key within any text of the chart; null when there is no such data set.
    virtual const char* getLegendIcon(int dataSetNo) = 0;

    // Data

    /// Chooses how the data sets are arranged: a `DataCombineMethod`.
    virtual void setDataCombineMethod(int method) = 0;
    /// Adds a series to the last data group; see `DataSet::setData`. `kAutoColor` is the next data colour.
    virtual DataSet* addDataSet(DoubleArray data, int color = kAutoColor, const char* name = nullptr) = 0;
    virtual DataSet* addDataSet(int len, const double* data, int color = kAutoColor, const char* name = nullptr) = 0;
    /// Starts a data group. The data sets added from now on are stacked apart from the earlier ones.
    virtual void addDataGroup(const char* name = nullptr) = 0;
    /// Adds an array that the layer's templates can read; see `BaseChart::addExtraField`.
    virtual void addExtraField(StringArray texts) = 0;
    virtual void addExtraField(DoubleArray numbers) = 0;
    /// A data set in the order of adding; null when there is no such data set.
    virtual DataSet* getDataSet(int dataSet) = 0;
    /// A data set in the order of painting, in which the last one added comes first.
    virtual DataSet* getDataSetByZ(int z) = 0;
    /// The number of data sets.
    virtual int getDataSetCount() const = 0;

    /// Binds the layer to the secondary y axis, or else to the primary one.
    virtual void setUseYAxis2(bool b = true) = 0;
    /// Binds the layer to a y axis, which must live as long as the chart is used; null is the primary one.
    virtual void setUseYAxis(const Axis* axis) = 0;
    /// Sets the value from which bars and areas grow; at first 0.
    virtual void setBaseLine(double baseLine) = 0;

    /// Gives each item an x value. Without x values the items stand at 0, 1, 2 and so on.
    virtual void setXData(DoubleArray data) = 0;
    /// Spreads the items evenly from one x value to another.
    virtual void setXData(double minValue, double maxValue) = 0;
    /// The x value of item `i`, or `NoValue`.
    virtual double getXPosition(int i) const = 0;
    /// Shifts the layer along the x axis onto one of the side-by-side bars of another layer of the same chart.
    virtual void alignLayer(const Layer* layer, int dataSet) = 0;

    // Coordinates, which mean something once the chart's axes are laid out

    /// The pixel position of an x value. It is a row on a chart with swapped axes.
    virtual int getXCoor(double value) const = 0;
    /// The pixel position of a value on the primary y axis, or with false on the secondary one.
    virtual int getYCoor(double value, bool yAxis) const = 0;
    /// The pixel position of a value on a y axis; null is the layer's.
    virtual int getYCoor(double value, const Axis* yAxis = nullptr) const = 0;
    /// The x value of the item nearest to a pixel position, among those in the axis's range; `NoValue` for none.
    virtual double getNearestXValue(double xCoor) const = 0;
    /// The item in the axis's range whose x value lies within `tolerance` of `xValue`; -1 for none.
    virtual int getXIndexOf(double xValue, double tolerance = 0) const = 0;

    /// A colour that changes at an x value. It can be made before the layout.
    virtual int xZoneColor(double threshold, int belowColor, int aboveColor) = 0;
    /// A colour that changes at a value of the primary y axis, or with false of the secondary one.
    virtual int yZoneColor(double threshold, int belowColor, int aboveColor, bool yAxis) = 0;
    /// A colour that changes at a value of a y axis, which must live as long as it is used; null is the layer's.
    virtual int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis = nullptr) = 0;

    // Image maps of the painted chart. Each text is valid until the next of these calls on the layer.

    /// The `shape` and `coords` attributes of an HTML area over one value, moved by the offsets; null for none.
    virtual const char* getImageCoor(int dataSet, int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    /// The same over all values of an item.
    virtual const char* getImageCoor2(int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    /// The layer's HTML areas, as in `BaseChart::getHTMLImageMap`; null when the URL is "{disable}".
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
    /// Gives the layer templates in place of those passed to `getHTMLImageMap`. An empty one keeps what is passed,
    /// "{default}" stands for that, and "{none}" for nothing.
    virtual void setHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                 const char* extraAttr = nullptr) = 0;

    // Labels. Each setter switches its labels on, and a returned box is the style that they copy. Font sizes are
    // points, and angles degrees counter-clockwise.

    /// Sets the template of the label at each value.
    virtual void setDataLabelFormat(const char* formatString) = 0;
    /// Sets the style of the label at each value.
    virtual TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                                       double fontAngle = 0) = 0;
    /// Sets the template of the label at the end of each bar or stack.
    virtual void setAggregateLabelFormat(const char* formatString) = 0;
    /// Sets the style of the label at the end of each bar or stack.
    virtual TextBox* setAggregateLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                                            double fontAngle = 0) = 0;
    /// Gives one value a template and a style of its own.
    virtual TextBox* addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font = nullptr,
                                        double fontSize = 8, int fontColor = kTextColor, double fontAngle = 0) = 0;
    /// The same for the aggregate labels of one item.
    virtual TextBox* addCustomAggregateLabel(int dataItem, const char* label, const char* font = nullptr,
                                             double fontSize = 8, int fontColor = kTextColor, double fontAngle = 0) = 0;
    /// The same for the aggregate label of one data group at one item.
    virtual TextBox* addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font = nullptr,
                                         double fontSize = 8, int fontColor = kTextColor, double fontAngle = 0) = 0;

    // For the engine's own use. The chart calls `init` once, then `layoutLegend`, `setSize`, the extents,
    // `layoutChart`, `paint` and `postPaint`.

    /// Gives the layer its number, its chart, the surface that it paints on and the formatter of its labels. It
    /// borrows them.
    virtual void init(int id, XYChart* chart, DrawArea* drawArea, const zovella::Formatter* formatter) = 0;
    /// Adds a data set as long as `data` in which only item `index` has its value, and stores that value alone.
    virtual DataSet* addSingleValueDataSet(DoubleArray data, int index, int color, const char* name) = 0;
    /// Settles the automatic colours and widths, and adds the legend entries.
    virtual void layoutLegend() = 0;
    /// Sets the plot rectangle, as it lies on the canvas, and settles an automatic depth.
    virtual void setSize(int x, int y, int width, int height, bool swapXY) = 0;
    /// The horizontal and the vertical 3D depth, gap included.
    virtual int getDepthX() const = 0;
    virtual int getDepthY() const = 0;

    /// The extent of the data. Where there is none, a minimum is `NoValue` and a maximum `-NoValue`.
    virtual double getMinX() const = 0;
    virtual double getMaxX() const = 0;
    virtual double getPosMinX() const = 0;
    virtual double getNegMaxX() const = 0;
    virtual double getMinY(const Axis* axis) const = 0;
    virtual double getMaxY(const Axis* axis) const = 0;
    virtual double getPosMinY(const Axis* axis) const = 0;
    virtual double getNegMaxY(const Axis* axis) const = 0;
    /// Whether the items stand at 0, 1, 2 and so on for want of x values.
    virtual bool xIsEnumerated() const = 0;
    virtual bool yIsPercentage(const Axis* axis) const = 0;

    /// The unrounded pixel position of an x value, and of a y value on `yAxis` (null for the layer's own), in the
    /// layer's plot area with its offsets.
    virtual double getExactXCoor(double value) const = 0;
    virtual double getExactYCoor(double value, const Axis* yAxis) const = 0;
    /// How many pixels a data set lies beside the middle of its x slot.
    virtual int getDataOffset(int dataSet) const = 0;

    /// Prepares the data sets for painting, once the axes are laid out.
    virtual void layoutChart() = 0;
    /// Paints the data.
    virtual void paint() = 0;
    /// Paints what must lie over all layers.
    virtual void postPaint() = 0;
    /// Fills a legend template for a data set. The parser owns the result.
    virtual const char* formatLegend(zovella::ZVParser* parser, int dataSet) = 0;
    /// Writes the layer's object of the chart model.
    virtual void JSONize(zovella::JSONBuilder& json) = 0;
};
