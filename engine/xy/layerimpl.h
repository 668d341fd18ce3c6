#pragma once

#include <zovella/layer.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/canvas/recordasimage.h"
#include "engine/canvas/shape.h"
#include "engine/chart/extrafields.h"
#include "engine/chart/zvparser.h"
#include "engine/xy/layerdata.h"
#include "engine/xy/layerframe.h"
#include "engine/xy/layerimagemap.h"
#include "engine/xy/layerlabels.h"
#include "engine/xy/nearestitems.h"

namespace zovella {

class LegendBoxImpl;

/// What a legend key shows besides the data colour.
struct LegendKey {
    int lineWidth = 0;
    std::unique_ptr<const Shape> icon;
};

/// The base of every layer kind: everything but painting and the shape of hot spots. A kind derives from its public
/// interface and from this, implements `paint` and `getImageMap`, and overrides the other hooks where it differs.
class LayerImpl : public virtual Layer {
public:
    LayerImpl();
    LayerImpl(const LayerImpl&) = delete;
    LayerImpl& operator=(const LayerImpl&) = delete;
    ~LayerImpl() override;

    void destroy() override { delete this; }
    void init(int id, XYChart* chart, DrawArea* drawArea, const Formatter* formatter) override;
    int getLayerId() const final { return id_; }

    void set3D(int d, int zGap) override { set3D(d, d, zGap, zGap); }
    void set3D(int xDepth, int yDepth, int xGap, int yGap) override;
    void setLineWidth(int width) override { lineWidth_ = kel::limitPixels(width); }
    void setBorderColor(int color, int lightingEffect) override;
    void moveFront(Layer* layer) override;
    void moveBack(Layer* layer) override;

    void setLegend(int mode) override { setLegendOrder(mode, kAutoLayerOrder); }
    void setLegendOrder(int dataSetOrder, int layerOrder) override;
    const char* getLegendIcon(int dataSetNo) override;

    void setDataCombineMethod(int method) override { data_.setCombineMethod(method); }
    DataSet* addDataSet(DoubleArray data, int color, const char* name) override;
    DataSet* addDataSet(int len, const double* data, int color, const char* name) override;
    DataSet* addSingleValueDataSet(DoubleArray data, int index, int color, const char* name) override;
    void addDataGroup(const char* name) override { data_.addGroup(kel::textOf(name)); }
    void addExtraField(StringArray texts) override { extraFields_.add(texts); }
    void addExtraField(DoubleArray numbers) override { extraFields_.add(numbers); }
    DataSet* getDataSet(int dataSet) final { return data_.contains(dataSet) ? &data_[dataSet] : nullptr; }
    DataSet* getDataSetByZ(int z) final { return z < 0 ? nullptr : getDataSet(data_.count() - 1 - z); }
    int getDataSetCount() const final { return data_.count(); }
    void setUseYAxis2(bool b) override { setUseYAxis(chartYAxis(!b)); }
    void setUseYAxis(const Axis* axis) override { yAxis_ = axis; }
    void setBaseLine(double baseLine) override { baseLine_ = baseLine; }
    void setXData(DoubleArray data) override;
    void setXData(double minValue, double maxValue) override;
    double getXPosition(int i) const final { return data_.x(i); }
    void alignLayer(const Layer* layer, int dataSet) override;

    int getXCoor(double value) const final { return roundCoordinate(getExactXCoor(value)); }
    int getYCoor(double value, bool yAxis) const final { return getYCoor(value, chartYAxis(yAxis)); }
    int getYCoor(double value, const Axis* yAxis) const final { return roundCoordinate(getExactYCoor(value, yAxis)); }
    double getExactXCoor(double value) const final;
    double getExactYCoor(double value, const Axis* yAxis) const final;
    int getDataOffset(int) const override { return 0; }
    double getNearestXValue(double xCoor) const override;
    int getXIndexOf(double xValue, double tolerance) const override;
    int xZoneColor(double threshold, int belowColor, int aboveColor) override;
    int yZoneColor(double threshold, int belowColor, int aboveColor, bool yAxis) override;
    int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis) override;

    const char* getImageCoor(int dataSet, int dataItem, int offsetX, int offsetY) override;
    const char* getImageCoor2(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) override;

    void setDataLabelFormat(const char* formatString) override;
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setAggregateLabelFormat(const char* formatString) override;
    TextBox* setAggregateLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    TextBox* addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font, double fontSize,
                                int fontColor, double fontAngle) override;
    TextBox* addCustomAggregateLabel(int dataItem, const char* label, const char* font, double fontSize, int fontColor,
                                     double fontAngle) override;
    TextBox* addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font, double fontSize,
                                 int fontColor, double fontAngle) override;

    void layoutLegend() override;
    void setSize(int x, int y, int width, int height, bool swapXY) override;
    int getDepthX() const override { return totalDepth().x; }
    int getDepthY() const override { return totalDepth().y; }
    double getMinX() const override { return getReducedX(Reducer::kMin); }
    double getMaxX() const override { return getReducedX(Reducer::kMax); }
    double getPosMinX() const override;
    double getNegMaxX() const override;
    double getMinY(const Axis* axis) const override { return getReducedY(axis, Reducer::kMin); }
    double getMaxY(const Axis* axis) const override { return getReducedY(axis, Reducer::kMax); }
    double getPosMinY(const Axis* axis) const override;
    double getNegMaxY(const Axis* axis) const override;
    bool xIsEnumerated() const override { return data_.xPositions().isEnumerated(); }
    bool yIsPercentage(const Axis* axis) const override { return data_.showsPercentageOn(resolveYAxis(axis)); }
    void layoutChart() override;
    void postPaint() override {}
    const char* formatLegend(ZVParser* parser, int dataSet) override;
    void JSONize(JSONBuilder& json) override;

    // What the kinds and their painters work with

    XYChart* chart() const { return chart_; }
    DrawArea* canvas() const { return canvas_; }
    const Formatter* formatter() const { return formatter_; }
    LegendBoxImpl& legend() const;
    LayerData& data() { return data_; }
    const LayerData& data() const { return data_; }
    /// Called before the values or x positions of the data change, for what was laid out from them.
    virtual void beforeDataChange() {}
    const LayerFrame& frame() const { return frame_; }
    int lineWidth() const { return lineWidth_; }
    int borderColor() const { return borderColor_; }
    int borderEffect() const { return borderEffect_; }
    double baseLine() const { return baseLine_; }

    /// The chart's primary or secondary y axis.
    const Axis* chartYAxis(bool primary = true) const;
    /// `axis`, or for null the layer's y axis.
    const Axis* resolveYAxis(const Axis* axis) const { return axis ? axis : yAxis_ ? yAxis_ : chartYAxis(); }
    bool isXReversed() const;
    /// `getExactXCoor` and `getExactYCoor` for converting many values.
    CoorMapping xMapping() const;
    CoorMapping yMapping(const Axis* axis) const;
    /// The pixels from half an x unit before the first item to half a unit after the last. It reads all x values.
    int slotSpan() const;
    /// Whether items at these x coordinates, of those within the x axis, outnumber the pixels they span, so that
    /// their drawing is recorded as the image of its pixels.
    bool outnumbersXPixels(std::span<const int> xCoors) const;

    /// Makes `kSameAsMainColor` stand for `color`.
    void setMainColor(int color) const;

    /// Whether any item of a data set, of `kAggregate` or of a `groupAsDataSet` may have a label.
    bool hasLabels(int dataSet) const { return labels_.any(data_, dataSet); }
    /// The style of an item's label, with an automatic alignment turned away from the point; null for no label.
    LabelStyle* getDataLabelStyle(int dataSet, int item);
    /// The same with the alignment as it is, which may be `LabelStyle::kAutoAlignment`.
    LabelStyle* findLabelStyle(int dataSet, int item) { return labels_.find(data_, dataSet, item); }
    /// A laid-out copy of `style` with its template filled in, and its `alignment` point on a point of the canvas.
    std::unique_ptr<TextBoxImpl> layoutLabel(const TextBoxImpl& style, const DataItem& item, Point anchor,
                                             int alignment);
    void paintLabel(const TextBoxImpl& style, const DataItem& item, Point anchor, int alignment);
    /// Paints a label that `layoutLabel` made.
    void paintLaidOutLabel(TextBoxImpl& label);
    /// Ends a run of labels: those painted in it after their boxes had covered the canvas `kMostRecordedCover` times
    /// over are recorded as the image of their pixels, as is whatever was drawn along with them.
    void finishLabels();
    /// Fills a template through `formatAttr`. The result lives until the parser is next filled.
    const std::string& fillTemplate(ZVParser& parser, const DataItem& item);

    // Hooks for the kinds

    virtual double getReducedX(Reducer reducer) const;
    virtual double getReducedY(const Axis* axis, Reducer reducer) const;

    /// Answers the parser's current field. A kind answers its own fields and passes the others on.
    virtual void formatAttr(ZVParser& parser, const char* field, const DataItem& item);
    virtual const char* getDefaultDataLabel() const;
    virtual const char* getDefaultQueryString() const;

    /// A key other than a plain box. It serves the legend entry, the mark-up icon, and the hidden entry that makes the
    /// legend size its keys for that icon.
    virtual std::optional<LegendKey> getCustomKey(const DataSetImpl&) const { return std::nullopt; }
    virtual void addLegendKeys();
    /// The position of a data set's legend entry.
    int getLegendZ(int dataSet) const;

    /// Called before each run of `getImageMap` calls, for work that they share.
    virtual void prepareImageMap() {}
    /// The hot spot of an existing item on the canvas, or of the whole item for a negative data set; empty for none.
    /// It must stay valid until the next call, as it does in a `HotSpot`.
    virtual IntArray getImageMap(int dataSet, int item) = 0;
    /// Whether a template calls for an area per data set instead of one per item.
    virtual bool isDependOnDataSet(std::string_view) const { return true; }
    /// Whether the areas of an item run from the last data set to the first.
    virtual bool reverseImageMapOrder() const { return false; }
    /// Whether rectangle `a` needs no area because `b`, the one written before it, covers it.
    virtual bool isAinB(IntArray a, IntArray b) const;

private:
    static constexpr int kAutoLayerOrder = -1;

    Point totalDepth() const { return frame_.toCanvas(frame_.depth() + Point{frame_.xGap, frame_.yGap}); }
    void settleStyle(DataSetImpl& dataSet);
    void noteLabelBox(const TextBoxImpl& label);
    void addLegendKey(int dataSet);
    /// For a data set without a name whose icon was asked for.
    void addHiddenKey(int dataSet);
    int alignedOffset() const;
    int getNearestXIndex(double xCoor) const;

    int id_ = 0;
    XYChart* chart_ = nullptr;
    DrawArea* canvas_ = nullptr;
    const Formatter* formatter_ = nullptr;

    LayerData data_;
    ExtraFields extraFields_;
    LayerFrame frame_;
    LayerLabels labels_;
    LayerImageMap imageMap_{*this};

    const Axis* yAxis_ = nullptr;
    double baseLine_ = 0;
    int lineWidth_ = 1;
    int borderColor_ = kLineColor, borderEffect_ = 0;
    int legendMode_ = kNormalLegend, layerOrder_ = kAutoLayerOrder;
    const Layer* alignedLayer_ = nullptr;
    int alignedDataSet_ = 0;

    // Both are computed when first needed, and never again.
    mutable std::optional<int> alignedOffset_;
    mutable std::optional<NearestItems> nearestItems_;

    // How many pixels of the canvas the boxes of the run's labels have covered; the image of the rest, past the most.
    double labelCover_ = 0;
    std::optional<RecordAsImage> labelImage_;

    // The template of the last label, which the next one most likely shares.
    std::string labelTemplate_;
    ZVParser labelParser_;
};

}  // namespace zovella
