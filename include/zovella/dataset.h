#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

class Axis;
class DrawArea;
class TextBox;

/// One series of an XY layer: its values, name, colours and symbol. It belongs to its layer.
class DataSet {
public:
    /// Replaces the values by a copy of those within the chart's `setTrimData` window. `NoValue` and NaN are missing.
    virtual void setData(DoubleArray data) = 0;
    virtual void setData(int len, const double* data) = 0;
    /// The value of item `i`; `NoValue` when it is missing or there is no such item.
    virtual double getValue(int i) const = 0;
    /// The value at which item `i` is drawn: on top of its data group when stacked, and in percent in a percentage
    /// layer.
    virtual double getPosition(int i) const = 0;

    /// Sets the name. A data set without one has no legend entry.
    virtual void setDataName(const char* name) = 0;
    /// The name, valid until it is next set.
    virtual const char* getDataName() const = 0;

    /// Sets the colours of the fill and its border, and of 3D sides and their border. `kAutoColor` stands for the next
    /// data colour, the layer's border colour, and half the brightness of those two.
    virtual void setDataColor(int dataColor, int edgeColor = kAutoColor, int shadowColor = kAutoColor,
                              int shadowEdgeColor = kAutoColor) = 0;
    /// The fill colour. An automatic one stays `kAutoColor` until the legend is laid out.
    virtual int getDataColor() const = 0;
    /// Sets the line width in pixels; -1 is the layer's.
    virtual void setLineWidth(int width) = 0;

    /// Marks the points with an image file.
    virtual void setDataSymbol(const char* imageFile) = 0;
    /// Marks the points with a picture, which is not copied: keep it until the chart has been painted.
    virtual void setDataSymbol(const DrawArea* symbol) = 0;
    /// Marks the points with a `SymbolType` shape of `size` pixels. `kAutoColor` takes the data set's own colours.
    /// `lineWidth` is for the two plain crosses only.
    virtual void setDataSymbol(int symbol, int size = 5, int fillColor = kAutoColor, int edgeColor = kAutoColor,
                               int lineWidth = 1) = 0;
    /// Marks the points with a polygon of x, y pairs: x from -500 to 500, and y from 0 at the bottom to 1000.
    virtual void setDataSymbol(IntArray polygon, int size = 11, int fillColor = kAutoColor,
                               int edgeColor = kAutoColor) = 0;
    /// Mark-up that shows the data set's legend key within any text of its chart. It lives as long as the data set.
    virtual const char* getLegendIcon() const = 0;

    /// Sets the template of this data set's labels and switches them on; see `Layer::setDataLabelFormat`.
    virtual void setDataLabelFormat(const char* formatString) = 0;
    /// Gives this data set's labels a style of their own, switches them on, and returns the box that they copy.
    virtual TextBox* setDataLabelStyle(const char* font = nullptr, double fontSize = 8, int fontColor = kTextColor,
                                       double fontAngle = 0) = 0;

    /// Binds the data set to the secondary y axis, or else to the primary one.
    virtual void setUseYAxis2(bool b = true) = 0;
    /// Binds the data set to a y axis, which must live as long as the chart is used; null is the layer's.
    virtual void setUseYAxis(const Axis* axis) = 0;
    /// The y axis in force: the data set's own, else the layer's, else the chart's primary one.
    virtual const Axis* getUseYAxis() const = 0;

protected:
    ~DataSet() = default;
};
