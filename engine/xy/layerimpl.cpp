/*
 * Holds what the layer kinds share: data sets, axis mapping, labels, legend keys and image map
 * requests. Settings and data come first; the legend layout then settles colours and line widths
 * that were left automatic, and the frame is placed. From then on values become pixels through a
 * chart axis and that frame. A label is a filled-in copy of a style, and the canvas area covered
 * by a run of labels is added up until the run is finished. The aligned offset and the
 * nearest-item lookup are kept from their first use, so data, axes and alignment have to be final
 * by then.
 */
#include "engine/xy/layerimpl.h"

#include <zovella/axis.h>
#include <zovella/drawarea.h>
#include <zovella/plotarea.h>
#include <zovella/xychart.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/canvas/maincolor.h"
#include "engine/canvas/recordasimage.h"
#include "engine/chart/labelfont.h"
#include "engine/xy/layerfields.h"
#include "engine/xy/layerjson.h"
#include "engine/xy/layerlegend.h"

namespace zovella {

namespace {

// Zero, negative numbers and NaN all fail the comparison and become NoValue.
double positiveOrNone(double minimum) { return minimum > 0 ? minimum : NoValue; }
// The marker has the opposite sign here, so callers have to test each side for its own.
double negativeOrNone(double maximum) { return maximum < 0 ? maximum : -NoValue; }

}  // namespace

LayerImpl::LayerImpl() = default;

LayerImpl::~LayerImpl() = default;

// The pointers are kept but not owned. Coordinates, x data and layout use the chart without a null
// check, so this has to run before them.
void LayerImpl::init(int id, XYChart* chart, DrawArea* drawArea, const Formatter* formatter) {
    id_ = id;
    chart_ = chart;
    canvas_ = drawArea;
    formatter_ = formatter;
}

// Settings and data

void LayerImpl::set3D(int xDepth, int yDepth, int xGap, int yGap) { frame_.setDepth({xDepth, yDepth}, {xGap, yGap}); }

void LayerImpl::setBorderColor(int color, int lightingEffect) {
    borderColor_ = color;
    borderEffect_ = lightingEffect;
}

void LayerImpl::moveFront(Layer* layer) { chart_->getPlotArea()->moveFront(this, layer); }

void LayerImpl::moveBack(Layer* layer) { chart_->getPlotArea()->moveBack(this, layer); }

DataSet* LayerImpl::addDataSet(DoubleArray data, int color, const char* name) {
    // Spread over a range, the x positions depend on how many items the longest data set has.
    beforeDataChange();
    DataSetImpl& dataSet = data_.add(*this);
    dataSet.setData(data);
    dataSet.style().dataColor = color;
    dataSet.setDataName(name);
    return &dataSet;
}

DataSet* LayerImpl::addDataSet(int len, const double* data, int color, const char* name) {
    return addDataSet(DoubleArray{len, data}, color, name);
}

// Starts as an ordinary data set without values, which are then replaced by the single one.
DataSet* LayerImpl::addSingleValueDataSet(DoubleArray data, int index, int color, const char* name) {
    // The cast relies on the virtual `addDataSet` returning a `DataSetImpl`; an override has to
    // keep to that.
    auto* dataSet = static_cast<DataSetImpl*>(addDataSet(DoubleArray{}, color, name));
    dataSet->setSingleValue(data, index);
    return dataSet;
}

void LayerImpl::setXData(DoubleArray data) {
    beforeDataChange();
    data_.xPositions().setValues(kel::copyData(chart_->filterData(data)));
}

void LayerImpl::setXData(double minValue, double maxValue) {
    beforeDataChange();
    data_.xPositions().setRange(minValue, maxValue);
}

// Only notes the layer. Its offset is fetched with the first x coordinate and then kept, so the
// alignment has to be chosen before any coordinate is asked for.
void LayerImpl::alignLayer(const Layer* layer, int dataSet) {
    alignedLayer_ = layer;
    alignedDataSet_ = dataSet;
}

// Layout

void LayerImpl::setMainColor(int color) const { zovella::setMainColor(*canvas_, color); }

// Replaces the automatic settings of one data set. The order matters: the shadow colours are
// derived from the data and edge colours, so those two have to be settled first, and the symbol is
// laid out with the data colour as main colour.
void LayerImpl::settleStyle(DataSetImpl& dataSet) {
    DataSetStyle& style = dataSet.style();
    if (style.dataColor == kAutoColor) style.dataColor = chart_->autoColor();
    setMainColor(style.dataColor);
    if (style.edgeColor == kAutoColor) style.edgeColor = borderColor_;
    if (style.shadowColor == kAutoColor) style.shadowColor = chart_->halfColor(style.dataColor);
    if (style.shadowEdgeColor == kAutoColor) style.shadowEdgeColor = chart_->halfColor(style.edgeColor);
    if (style.lineWidth == DataSetStyle::kLayerLineWidth) style.lineWidth = lineWidth_;
    dataSet.symbol().layoutLegend(canvas_);
}

// Styles are settled even when there is no legend, because `layoutChart` reads the same colours.
void LayerImpl::layoutLegend() {
    for (const auto& dataSet : data_) settleStyle(*dataSet);
    if (legendMode_ == kNoLegend) return;
    chart_->getLegend();  // Even without entries, a legend has to be laid out for the icons that take its key size.
    addLegendKeys();
}

void LayerImpl::setSize(int x, int y, int width, int height, bool swapXY) {
    frame_.place({x, y}, {width, height}, swapXY);
}

void LayerImpl::layoutChart() {
    for (const auto& dataSet : data_) {
        const DataSetStyle& style = dataSet->style();
        // `layoutLegend` left the main color at its last data set, so it is set again for each
        // symbol.
        setMainColor(style.dataColor);
        dataSet->symbol().layoutChart(canvas_, style.dataColor, style.edgeColor);
    }
}

// Extents

double LayerImpl::getReducedX(Reducer reducer) const { return data_.xPositions().reduce(reducer, data_.pointCount()); }

double LayerImpl::getReducedY(const Axis* axis, Reducer reducer) const {
    return data_.reduceY(resolveYAxis(axis), reducer);
}

double LayerImpl::getPosMinX() const { return positiveOrNone(getReducedX(Reducer::kPosMin)); }

double LayerImpl::getNegMaxX() const { return negativeOrNone(getReducedX(Reducer::kNegMax)); }

double LayerImpl::getPosMinY(const Axis* axis) const { return positiveOrNone(getReducedY(axis, Reducer::kPosMin)); }

double LayerImpl::getNegMaxY(const Axis* axis) const { return negativeOrNone(getReducedY(axis, Reducer::kNegMax)); }

// Coordinates

const Axis* LayerImpl::chartYAxis(bool primary) const { return primary ? chart_->yAxis() : chart_->yAxis2(); }

bool LayerImpl::isXReversed() const { return chart_->xAxis()->isReversed(); }

// The 0 stored before the call ends a cycle. If A is aligned to B and B to A, the question goes
// from A to B and back to A, which answers 0 instead of asking again.
int LayerImpl::alignedOffset() const {
    if (!alignedLayer_) return 0;
    if (!alignedOffset_) {
        // The other layer measures its bars by its own coordinates, which may in turn be aligned to this layer.
        alignedOffset_ = 0;
        alignedOffset_ = alignedLayer_->getDataOffset(alignedDataSet_);
    }
    return *alignedOffset_;
}

double LayerImpl::getExactXCoor(double value) const {
    // With an x origin of 50, a length of 200, an axis position of 30 and an offset of 5, this
    // gives 50 + 30 + 5 = 85. With swapped axes it counts back from the far edge: 250 - 30 + 5 =
    // 225.
    return frame_.xPlacement(alignedOffset()).place(chart_->xAxis()->getExactCoor(value));
}

double LayerImpl::getExactYCoor(double value, const Axis* yAxis) const {
    // The y axis runs up the canvas unless the axes are swapped. With an origin of 20, a length of
    // 200 and an axis position of 30 the result is 220 - 30 = 190, or 20 + 30 = 50 when swapped.
    return frame_.yPlacement().place(resolveYAxis(yAxis)->getExactCoor(value));
}

// The frame and the offset are copied at the time of the call, so a mapping taken before `setSize`
// does not follow the new rectangle.
CoorMapping LayerImpl::xMapping() const { return {chart_->xAxis()->getMapping(), frame_.xPlacement(alignedOffset())}; }

CoorMapping LayerImpl::yMapping(const Axis* axis) const {
    return {resolveYAxis(axis)->getMapping(), frame_.yPlacement()};
}

// For x values 0 to 4 at 20 pixels a unit, this measures from -0.5 to 4.5 and gives 100. The
// absolute value covers axes whose pixels run backwards.
int LayerImpl::slotSpan() const { return std::abs(getXCoor(getMaxX() + 0.5) - getXCoor(getMinX() - 0.5)); }

bool LayerImpl::outnumbersXPixels(std::span<const int> xCoors) const {
    // Items off the axis are clipped away, and a zoomed axis may show few of many.
    const Axis* axis = chart_->xAxis();
    // The axis ends may come in either pixel order, so they are sorted before they serve as
    // limits.
    const auto [first, last] = std::minmax({getXCoor(axis->getMinValue()), getXCoor(axis->getMaxValue())});
    std::int64_t count = 0;
    // The limits start crossed, so that the first item inside sets both. For an axis from 100 to
    // 500 and items at 90, 120, 120 and 121, three items count and they span 2 pixels.
    int low = last, high = first;
    for (const int x : xCoors) {
        if (x < first || x > last) continue;
        ++count;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return outnumbersPixels(count, static_cast<double>(std::int64_t{high} - low + 1));
}

int LayerImpl::getNearestXIndex(double xCoor) const {
    if (data_.pointCount() == 0) return -1;
    // Built once from the data and the chart, and not rebuilt when data is added later.
    if (!nearestItems_) nearestItems_.emplace(data_, *chart_);
    return nearestItems_->find(xCoor);
}

double LayerImpl::getNearestXValue(double xCoor) const {
    const int item = getNearestXIndex(xCoor);
    return item < 0 ? NoValue : data_.x(item);
}

int LayerImpl::getXIndexOf(double xValue, double tolerance) const {
    // The nearest item is chosen by pixel distance, but the tolerance is in x values. For a value
    // of 10 with its nearest item at 10.4, a tolerance of 0.5 finds the item and one of 0.3 gives
    // -1.
    const int item = getNearestXIndex(chart_->getExactXCoor(xValue));
    return item >= 0 && std::abs(data_.x(item) - xValue) <= tolerance ? item : -1;
}

int LayerImpl::xZoneColor(double threshold, int belowColor, int aboveColor) {
    return chart_->zoneColor(this, chart_->xAxis(), threshold, belowColor, aboveColor);
}

int LayerImpl::yZoneColor(double threshold, int belowColor, int aboveColor, bool yAxis) {
    return yZoneColor(threshold, belowColor, aboveColor, chartYAxis(yAxis));
}

int LayerImpl::yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis) {
    return chart_->zoneColor(this, resolveYAxis(yAxis), threshold, belowColor, aboveColor);
}

// Templates

void LayerImpl::formatAttr(ZVParser& parser, const char* field, const DataItem& item) {
    // The first to answer wins: fields of every layer, then the extra fields, then the chart's. An
    // extra field therefore cannot replace a layer field of the same name.
    if (answerLayerField(*this, parser, field, item)) return;
    if (extraFields_.formatAttr(&parser, formatter_, item.dataSet, item.item, field)) return;
    chart_->formatCustomAttr(&parser, formatter_, item.dataSet, item.item, field);
}

const std::string& LayerImpl::fillTemplate(ZVParser& parser, const DataItem& item) {
    // The callback goes through the virtual `formatAttr`, so a kind's own fields work in every
    // template filled here.
    return parser.fill(formatter_, [&](const char* field) { formatAttr(parser, field, item); });
}

// The pointer leads into the parser's text and is lost when that parser is filled again.
const char* LayerImpl::formatLegend(ZVParser* parser, int dataSet) {
    return fillTemplate(*parser, {.dataSet = dataSet}).c_str();
}

const char* LayerImpl::getDefaultDataLabel() const { return data_.isPercentage() ? "{percent}%" : "{value}"; }

const char* LayerImpl::getDefaultQueryString() const {
    return data_.isPercentage()
               ? "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}&percent={percent}"
               : "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
}

// Labels

void LayerImpl::setDataLabelFormat(const char* formatString) { labels_.dataStyle().setFormat(formatString); }

TextBox* LayerImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return setLabelFont(labels_.dataStyle(), font, fontSize, fontColor, fontAngle);
}

void LayerImpl::setAggregateLabelFormat(const char* formatString) { labels_.aggregateStyle().setFormat(formatString); }

TextBox* LayerImpl::setAggregateLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return setLabelFont(labels_.aggregateStyle(), font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomDataLabel(int dataSet, int dataItem, const char* label, const char* font, double fontSize,
                                       int fontColor, double fontAngle) {
    LabelStyle& style = labels_.custom(dataSet, dataItem);
    style.setText(label);
    // The choice is left open because the direction of the axes may not be known yet;
    // `getDataLabelStyle` makes it later.
    style.setAlignment(LabelStyle::kAutoAlignment);
    return setLabelFont(style, font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomAggregateLabel(int dataItem, const char* label, const char* font, double fontSize,
                                            int fontColor, double fontAngle) {
    return addCustomDataLabel(kAggregate, dataItem, label, font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomGroupLabel(int dataGroup, int dataItem, const char* label, const char* font,
                                        double fontSize, int fontColor, double fontAngle) {
    // Groups and aggregates share the custom label store with data sets, told apart by the data
    // set number alone.
    return addCustomDataLabel(groupAsDataSet(dataGroup), dataItem, label, font, fontSize, fontColor, fontAngle);
}

// The alignment is written into the stored style, so it sticks, and `findLabelStyle` sees it
// afterwards too. This reads the frame's direction, so `setSize` has to come first.
LabelStyle* LayerImpl::getDataLabelStyle(int dataSet, int item) {
    LabelStyle* style = findLabelStyle(dataSet, item);
    if (style && style->alignment() == LabelStyle::kAutoAlignment)
        style->setAlignment(frame_.swapped ? kLeft : kBottomCenter);
    return style;
}

std::unique_ptr<TextBoxImpl> LayerImpl::layoutLabel(const TextBoxImpl& style, const DataItem& item, Point anchor,
                                                    int alignment) {
    const TextBoxSettings& given = style.settings();
    const std::string_view text = given.text.empty() ? getDefaultDataLabel() : std::string_view(given.text);
    // Labels in a run mostly share a template, which is parsed again only when its text changes.
    if (text != labelTemplate_) {
        labelTemplate_ = text;
        labelParser_.init(text, kAmpersandFields);
    }
    // One style serves many items, so the text and position go into a copy and the template stays
    // unfilled.
    auto label = std::make_unique<TextBoxImpl>(style);
    label->setText(fillTemplate(labelParser_, item).c_str());
    // The style's own position acts as an offset from the anchor: 5 with an anchor at 100 gives
    // 105.
    label->setPos(given.x + kel::limitPixels(anchor.x), given.y + kel::limitPixels(anchor.y));
    label->setAlignment(alignment);
    label->layout(canvas_);
    return label;
}

void LayerImpl::noteLabelBox(const TextBoxImpl& label) {
    // Once an image has been started there is nothing left to decide, and without vector output
    // nothing is counted.
    if (labelImage_ || !canvas_ || !canvas_->hasVectorOutput()) return;
    // Boxes far larger than the canvas, each with a raised edge of hundreds of rings, heap up over it however few of
    // them there are. A box that paints nothing of its own covers only what lies within its margins.
    const auto shown = [](std::int64_t from, std::int64_t length, int size) {
        // The part of a stretch that lies on the canvas. On a width of 400, a box from -20 with
        // length 50 shows 30 pixels, and one from 450 gives -50, which is raised to 0. The 64-bit
        // sums keep far-off boxes from overflowing.
        return static_cast<double>(
            std::max<std::int64_t>(std::min<std::int64_t>(from + length, size) - std::max<std::int64_t>(from, 0), 0));
    };
    const TextBoxSettings& box = label.settings();
    // An automatic edge colour counts as no edge here.
    const bool bare = box.fillColor == kTransparent && box.raisedEffect == 0 &&
                      (box.edgeColor == kTransparent || box.edgeColor == kAutoColor);
    const Margins margins = bare ? box.margins : Margins{};
    const Size size = bare ? label.contentSize() : Size{box.width, box.height};
    const int width = canvas_->getWidth(), height = canvas_->getHeight();
    labelCover_ += shown(box.x + std::int64_t{margins.left}, size.width, width) *
                   shown(box.y + std::int64_t{margins.top}, size.height, height);
    // The limit grows with the canvas: at 400 by 300 it is 120000 pixels times
    // `kMostRecordedCover`. Overlapping boxes count in full each time.
    if (overfills(labelCover_, 1, kMostRecordedCover * width * height)) labelImage_.emplace(*canvas_);
}

// The image has to be finished before it is dropped. Clearing the count lets the next run start
// afresh; without this call, later labels would be added to the old run.
void LayerImpl::finishLabels() {
    if (labelImage_) labelImage_->finish();
    labelImage_.reset();
    labelCover_ = 0;
}

void LayerImpl::paintLabel(const TextBoxImpl& style, const DataItem& item, Point anchor, int alignment) {
    paintLaidOutLabel(*layoutLabel(style, item, anchor, alignment));
}

void LayerImpl::paintLaidOutLabel(TextBoxImpl& label) {
    // Counted before painting, so the label that passes the limit is already part of the image.
    noteLabelBox(label);
    label.paint(canvas_);
}

// The legend

void LayerImpl::setLegendOrder(int dataSetOrder, int layerOrder) {
    legendMode_ = dataSetOrder;
    layerOrder_ = layerOrder;
}

LegendBoxImpl& LayerImpl::legend() const { return static_cast<LegendBoxImpl&>(*chart_->getLegend()); }

int LayerImpl::getLegendZ(int dataSet) const {
    constexpr std::int64_t kEntryStep = 10;
    const std::int64_t base = layerOrder_ == kAutoLayerOrder ? LegendBoxImpl::positionOfSeries(id_) : layerOrder_;
    // With a layer order of 1000 and three data sets, the normal mode gives 1010, 1020 and 1030,
    // and any other mode 1030, 1020 and 1010.
    const int rank = legendMode_ == kNormalLegend ? dataSet + 1 : data_.count() - dataSet;
    // Staying below `kHiddenKey` keeps a very large layer order from landing on the position of
    // the hidden entries.
    return std::min(kel::saturate(base + rank * kEntryStep), LegendBoxImpl::kHiddenKey - 1);
}

// A data set without a name gets a hidden key only if `getLegendIcon` has already given it an icon
// text, so icons have to be asked for before the legend is laid out.
void LayerImpl::addLegendKeys() {
    for (const auto& dataSet : data_) {
        if (dataSet->hasName())
            addLegendKey(dataSet->index());
        else if (!dataSet->iconText().empty())
            addHiddenKey(dataSet->index());
    }
}

void LayerImpl::addLegendKey(int dataSet) {
    // Without a custom key, the entry gets a line width of 0 and no icon, which stands for the
    // plain box.
    LegendKey key = getCustomKey(data_[dataSet]).value_or(LegendKey{});
    legend().addEntry(getLegendZ(dataSet), std::make_unique<LayerLegend>(*this, dataSet), data_[dataSet].getDataColor(),
                      key.lineWidth, std::move(key.icon));
}

void LayerImpl::addHiddenKey(int dataSet) {
    // A plain box needs no hidden entry, so only custom keys are added.
    if (std::optional<LegendKey> key = getCustomKey(data_[dataSet]))
        legend().addEntry(LegendBoxImpl::kHiddenKey, nullptr, data_[dataSet].getDataColor(), key->lineWidth,
                          std::move(key->icon));
}

const char* LayerImpl::getLegendIcon(int dataSetNo) {
    if (!data_.contains(dataSetNo)) return nullptr;
    std::string& text = data_[dataSetNo].iconText();
    // The icon is registered once and its text is kept in the data set, so later calls return the
    // same text.
    if (text.empty()) text = registerIcon(*canvas_, std::make_unique<LayerIcon>(data_[dataSetNo]));
    return text.c_str();
}

// Image maps and the chart model

const char* LayerImpl::getImageCoor(int dataSet, int dataItem, int offsetX, int offsetY) {
    return imageMap_.writeCoor(dataSet, dataItem, {offsetX, offsetY});
}

const char* LayerImpl::getImageCoor2(int dataItem, int offsetX, int offsetY) {
    return getImageCoor(kAggregate, dataItem, offsetX, offsetY);
}

const char* LayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                       int offsetY) {
    return imageMap_.writeAreas(MapTemplates::of(url, queryFormat, extraAttr), {offsetX, offsetY});
}

void LayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) {
    imageMap_.setTemplates(MapTemplates::of(url, queryFormat, extraAttr));
}

bool LayerImpl::isAinB(IntArray a, IntArray b) const {
    const Rect outer = boundsOf(b);
    // If `a` lies within `b`, uniting them leaves `b` unchanged. With `b` from x 10 to 50, an `a`
    // from 20 to 30 passes in that direction, while one from 20 to 60 widens the union and fails.
    // Equal rectangles count as covered.
    return outer.united(boundsOf(a)) == outer;
}

void LayerImpl::JSONize(JSONBuilder& json) { writeLayerJson(*this, json); }

}  // namespace zovella
