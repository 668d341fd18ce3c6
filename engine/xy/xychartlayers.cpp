// The XY chart's operations that add a layer.

#include <zovella/arealayer.h>
#include <zovella/barlayer.h>
#include <zovella/boxlayers.h>
#include <zovella/contourlayer.h>
#include <zovella/dataset.h>
#include <zovella/interlinelayer.h>
#include <zovella/linelayer.h>
#include <zovella/trendlayer.h>
#include <zovella/vectorlayer.h>

#include <initializer_list>

#include "engine/kel/views.h"
#include "engine/xy/xychartimpl.h"

namespace zovella {
namespace {

// Creates layers, hands them to the chart and then fills them with data and colours. A new layer
// reaches the chart through addLayer, either directly or by way of addArranged, which also sets
// the combine method and depth, or addIndented, which first settles the indent of the x axis.
// Overloads that take a length and pointers wrap them as arrays and pass them on to the array
// overloads. Several operations also set the chart kind on the shared plot. The order in which
// series are added matters, because colours and names are later set on data sets found by index.
constexpr int kAutoColorMode = -1;
constexpr double kCandleStickGap = 0.1;
constexpr double kBoxWhiskerGap = 0.2;

// Gives the layer back under its own type, so that an overload can add its data and return the
// layer in one expression. The layer must not be null.
template <class Kind>
Kind* withDataSet(Kind* layer, DoubleArray data, int color, const char* name) {
    layer->addDataSet(data, color, name);
    return layer;
}

// Series become data sets in list order, unnamed and all with the same colour. An empty series is
// added too, so those after it keep their index: high, low, open and close are 0 to 3 in a new
// layer.
void addDataSets(Layer& layer, std::initializer_list<DoubleArray> series, int color = kAutoColor) {
    for (const DoubleArray data : series) layer.addDataSet(data, color, nullptr);
}

// Sets the first two of the four colours and leaves the other two automatic.
void setColorsOf(DataSet& dataSet, int dataColor, int edgeColor) {
    dataSet.setDataColor(dataColor, edgeColor, kAutoColor, kAutoColor);
}

// The series must come as top, bottom, maximum, minimum and middle, the order in which both
// callers list them.
BoxWhiskerLayer* withBoxes(BoxWhiskerLayer* layer, std::initializer_list<DoubleArray> series) {
    addDataSets(*layer, series);
    layer->setDataGap(kBoxWhiskerGap);
    return layer;
}

}  // namespace

// A null layer, or one that the plot already holds, comes back untouched, so adding a layer twice
// neither takes it over twice nor initialises it again.
Layer* XYChartImpl::addLayer(Layer* layer) {
    if (!layer || plot_.layers().contains(layer)) return layer;
    // From here the plot owns the layer, and callers keep a plain pointer that they must not
    // delete.
    plot_.layers().add(Owned<Layer>(layer));
    // The layer's index is the count less one, so it has to be added before this: the first layer
    // of a chart gets 0.
    layer->init(getLayerCount() - 1, this, canvas(), getFormatter());
    return layer;
}

// The layer joins the chart before its combine method and depth are set. Although addLayer accepts
// null, this method goes on to use the pointer, so it needs a real layer.
template <class Kind>
Kind* XYChartImpl::addArranged(Kind* layer, int dataCombineMethod, int depth) {
    addLayer(layer);
    layer->setDataCombineMethod(dataCombineMethod);
    layer->set3D(depth, 0);
    return layer;
}

template <class Kind>
Kind* XYChartImpl::addIndented(Kind* layer, int dataCombineMethod, int depth) {
    // Only an axis whose indent was never set is changed, so a caller who chose an indent before
    // adding the layer keeps that choice.
    if (xAxis()->getIndent() == kIndentNotSet) xAxis()->setIndent(true);
    return addArranged(layer, dataCombineMethod, depth);
}

// Bars and areas

BarLayer* XYChartImpl::addBarLayer(int dataCombineMethod, int depth) {
    return addIndented(BarLayer::create(), dataCombineMethod, depth);
}

BarLayer* XYChartImpl::addBarLayer(DoubleArray data, int color, const char* name, int depth) {
    return withDataSet(addBarLayer(kOverlay, depth), data, color, name);
}

BarLayer* XYChartImpl::addBarLayer(int len, const double* data, int color, const char* name, int depth) {
    return addBarLayer(DoubleArray{len, data}, color, name, depth);
}

// Makes one data set for each value, so that each bar can have its own colour and name. Colours
// and names may be shorter than the data: with five values and three colours, bars 3 and 4 get the
// automatic colour, and a bar without a name gets null.
BarLayer* XYChartImpl::addBarLayer(DoubleArray data, IntArray colors, StringArray names, int depth) {
    BarLayer* layer = addBarLayer(kOverlay, depth);
    for (int i = 0; i < std::ssize(kel::elements(data)); ++i) {
        const int color = i < std::ssize(kel::elements(colors)) ? colors.data[i] : kAutoColor;
        const char* name = i < std::ssize(kel::elements(names)) ? names.data[i] : nullptr;
        // The whole array goes in with the index i, which picks the one value that this data set
        // shows.
        layer->addSingleValueDataSet(data, i, color, name);
    }
    return layer;
}

// The one length describes all three arrays, so colours and names are taken to have as many
// entries as the data.
BarLayer* XYChartImpl::addBarLayer(int len, const double* data, const int* colors, const char* const* names,
                                   int depth) {
    return addBarLayer(DoubleArray{len, data}, IntArray{len, colors}, StringArray{len, names}, depth);
}

AreaLayer* XYChartImpl::addAreaLayer(int dataCombineMethod, int depth) {
    return addArranged(AreaLayer::create(), dataCombineMethod, depth);
}

AreaLayer* XYChartImpl::addAreaLayer(DoubleArray data, int color, const char* name, int depth) {
    return withDataSet(addAreaLayer(kOverlay, depth), data, color, name);
}

AreaLayer* XYChartImpl::addAreaLayer(int len, const double* data, int color, const char* name, int depth) {
    return addAreaLayer(DoubleArray{len, data}, color, name, depth);
}

// Lines

LineLayer* XYChartImpl::addLineLayer(int dataCombineMethod, int depth) {
    return addArranged(LineLayer::create(), dataCombineMethod, depth);
}

LineLayer* XYChartImpl::addLineLayer(DoubleArray data, int color, const char* name, int depth) {
    return withDataSet(addLineLayer(kOverlay, depth), data, color, name);
}

LineLayer* XYChartImpl::addLineLayer(int len, const double* data, int color, const char* name, int depth) {
    return addLineLayer(DoubleArray{len, data}, color, name, depth);
}

SplineLayer* XYChartImpl::addSplineLayer(DoubleArray data, int color, const char* name) {
    SplineLayer* layer = SplineLayer::create();
    addLayer(layer);
    // With no data the layer is still in the chart, but without a data set, and the caller can add
    // some later.
    return data.len > 0 ? withDataSet(layer, data, color, name) : layer;
}

StepLineLayer* XYChartImpl::addStepLineLayer(DoubleArray data, int color, const char* name) {
    StepLineLayer* layer = StepLineLayer::create();
    addLayer(layer);
    return data.len > 0 ? withDataSet(layer, data, color, name) : layer;
}

// A scatter layer is a line layer with its line width set to 0, which leaves the symbols to show
// the points. The fill colour goes to the data set and the edge colour to its symbol.
LineLayer* XYChartImpl::addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name, SymbolType symbol,
                                        int symbolSize, int fillColor, int edgeColor) {
    plot_.setChartKind(ChartKind::kScatter);
    LineLayer* layer = addLineLayer(kOverlay, 0);
    layer->setXData(xData);
    layer->addDataSet(yData, fillColor, name)->setDataSymbol(symbol, symbolSize, kAutoColor, edgeColor, 1);
    layer->setLineWidth(0);
    layer->setImageMapWidth(0);
    return layer;
}

InterLineLayer* XYChartImpl::addInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21) {
    InterLineLayer* layer = InterLineLayer::create(line1, line2, color12, color21);
    addLayer(layer);
    return layer;
}

TrendLayer* XYChartImpl::addTrendLayer(DoubleArray data, int color, const char* name, int depth) {
    return withDataSet(addArranged(TrendLayer::create(), kOverlay, depth), data, color, name);
}

// The y values make the data set; the x values belong to the layer and are set afterwards.
TrendLayer* XYChartImpl::addTrendLayer(DoubleArray xData, DoubleArray yData, int color, const char* name, int depth) {
    TrendLayer* layer = addTrendLayer(yData, color, name, depth);
    layer->setXData(xData);
    return layer;
}

// Prices and boxes

HLOCLayer* XYChartImpl::addHLOCLayer() {
    plot_.setChartKind(ChartKind::kFinance);
    return addIndented(HLOCLayer::create());
}

HLOCLayer* XYChartImpl::addHLOCLayer(int len, const double* highData, const double* lowData, const double* openData,
                                     const double* closeData, int color) {
    // A null pointer becomes an empty series whatever the length, so a caller can leave out the
    // open prices, say, and the other series still keep their places.
    const auto series = [len](const double* data) { return DoubleArray{data ? len : 0, data}; };
    return addHLOCLayer(series(highData), series(lowData), series(openData), series(closeData), color);
}

HLOCLayer* XYChartImpl::addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                     DoubleArray closeData, int color) {
    // With no down colour and an automatic mode, the full overload settles on kHLOCDefault, so it
    // never uses the lead value passed here.
    return addHLOCLayer(highData, lowData, openData, closeData, color, kAutoColor, kAutoColorMode, -NoValue);
}

HLOCLayer* XYChartImpl::addHLOCLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                     DoubleArray closeData, int upColor, int downColor, int colorMode,
                                     double leadValue) {
    const bool hasDownColor = downColor != kAutoColor;
    // An automatic mode depends on the down colour: if one is given the bars are coloured by
    // kHLOCUpDown, otherwise by kHLOCDefault. A mode that the caller chose is kept.
    if (colorMode == kAutoColorMode) colorMode = hasDownColor ? kHLOCUpDown : kHLOCDefault;
    HLOCLayer* layer = addHLOCLayer();
    addDataSets(*layer, {highData, lowData, openData, closeData}, upColor);
    // The default mode needs nothing more than the colour already on the data sets. For other
    // modes a missing down colour falls back to the up colour.
    if (colorMode != kHLOCDefault)
        layer->setColorMethod(colorMode, upColor, hasDownColor ? downColor : upColor, leadValue);
    return layer;
}

CandleStickLayer* XYChartImpl::addCandleStickLayer(DoubleArray highData, DoubleArray lowData, DoubleArray openData,
                                                   DoubleArray closeData, int riseColor, int fallColor, int edgeColor) {
    plot_.setChartKind(ChartKind::kFinance);
    CandleStickLayer* layer = addIndented(CandleStickLayer::create());
    addDataSets(*layer, {highData, lowData, openData, closeData});
    layer->setDataGap(kCandleStickGap);
    // Data sets 0 and 1 hold the high and low prices, but their colours stand for rising and
    // falling candles. Both exist by now, because the four series were added above.
    setColorsOf(*layer->getDataSet(0), riseColor, edgeColor);
    setColorsOf(*layer->getDataSet(1), fallColor, edgeColor);
    return layer;
}

BoxWhiskerLayer* XYChartImpl::addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                                 DoubleArray minData, DoubleArray midData, int fillColor,
                                                 int whiskerColor, int edgeColor) {
    auto* layer = withBoxes(addIndented(BoxWhiskerLayer::create()), {boxTop, boxBottom, maxData, minData, midData});
    // The colours of data set 0 paint the box, and those of data set 1 the whiskers.
    setColorsOf(*layer->getDataSet(0), fillColor, edgeColor);
    setColorsOf(*layer->getDataSet(1), whiskerColor, kAutoColor);
    return layer;
}

// Differs from addBoxWhiskerLayer in its colours: boxes get their own colours and names from
// arrays, and the whiskers are set by a brightness instead of a colour.
BoxWhiskerLayer* XYChartImpl::addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                                  DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                                  double whiskerBrightness, StringArray names) {
    auto* layer = withBoxes(addIndented(BoxWhiskerLayer::create()), {boxTop, boxBottom, maxData, minData, midData});
    layer->setBoxColors(fillColors, names);
    layer->setWhiskerBrightness(whiskerBrightness);
    return layer;
}

// A box without whiskers is a box-whisker layer whose maximum, minimum and middle series are
// empty.
BoxWhiskerLayer* XYChartImpl::addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color, const char* name) {
    BoxWhiskerLayer* layer = addBoxWhiskerLayer(boxTop, boxBottom, {}, {}, {}, color, color, kAutoColor);
    // The name has to be set here, since the shared helper adds its series unnamed.
    layer->getDataSet(0)->setDataName(name);
    return layer;
}

// Fields

VectorLayer* XYChartImpl::addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths,
                                         DoubleArray directions, int lengthScale, int color, const char* name) {
    // With kEndPoints the chart kind is left as it was; the other length scales mark the chart as
    // a vector chart.
    if (lengthScale != kEndPoints) plot_.setChartKind(ChartKind::kVector);
    VectorLayer* layer = VectorLayer::create();
    addLayer(layer);
    // All four colours of the data set get the same value, so no part of it is left to the
    // automatic choice.
    layer->addDataSet(yData, kAutoColor, name)->setDataColor(color, color, color, color);
    layer->setXData(xData);
    layer->setVector(lengths, directions, lengthScale);
    return layer;
}

ContourLayer* XYChartImpl::addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) {
    plot_.setChartKind(ChartKind::kContour);
    // The y values go in as the layer's only data set, while x and z are set on the layer itself.
    ContourLayer* layer = withDataSet(addArranged(ContourLayer::create()), yData, kAutoColor, nullptr);
    layer->setXData(xData);
    layer->setZData(zData);
    return layer;
}

}  // namespace zovella
