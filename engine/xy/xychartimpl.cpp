/*
 * Carries out the chart's settings, layout, painting and export by passing the work to the plot
 * area, its axes and its layers. Layout places the axes before the layers, and painting then goes
 * from back to front in a fixed order. The image map and the JSON output walk the same layers and
 * join what each one returns or writes.
 */
#include "engine/xy/xychartimpl.h"

#include <zovella/drawarea.h>

#include "engine/chart/jsonbuilder.h"
#include "engine/chart/legendboximpl.h"

XYChart* XYChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::XYChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

namespace zovella {

// Copies the whole placement, changes the one flag that the member pointer selects and stores it
// again, so the other flags keep their values.
void XYChartImpl::setPlacement(bool AxisSet::Placement::*flag, bool value) {
    AxisSet::Placement placement = plot_.axes().placement();
    placement.*flag = value;
    plot_.axes().setPlacement(placement);
}

PlotArea* XYChartImpl::setPlotArea(int x, int y, int width, int height, int bgColor, int altBgColor, int edgeColor,
                                   int hGridColor, int vGridColor) {
    plot_.setPosition({x, y}, {width, height});
    plot_.setBackground(bgColor, altBgColor, edgeColor);
    plot_.setGridColor(hGridColor, vGridColor, kAutoColor, kAutoColor);
    // The plot area is a member of the chart, so the pointer must not be deleted and ends with the
    // chart.
    return &plot_;
}

void XYChartImpl::packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) {
    plot_.pack({leftX, topY, rightX, bottomY}, {minWidth, minHeight});
}

void XYChartImpl::setTrimData(int startPos, int len) {
    // Negative arguments count as 0. A length of 0 makes `trimmed` return empty arrays, not whole
    // ones.
    trimStart_ = std::max(startPos, 0);
    trimLength_ = std::max(len, 0);
}

double XYChartImpl::getProperty(int code) const {
    switch (code) {
        // The code of an edge is the base constant plus the alignment constant of that side.
        case +kPlotAreaEdge + kLeft: return plot_.getLeftX();
        case +kPlotAreaEdge + kRight: return plot_.getRightX();
        case +kPlotAreaEdge + kTop: return plot_.getTopY();
        case +kPlotAreaEdge + kBottom: return plot_.getBottomY();
        default: return BaseChartImpl::getProperty(code);
    }
}

void XYChartImpl::onLayoutLegend() {
    for (Layer* layer : plot_.layers().all()) layer->layoutLegend();
}

void XYChartImpl::onLayoutChart() {
    // Values become pixels through the axes, so these are placed before the layers are laid out.
    plot_.layoutAxes();
    for (Layer* layer : plot_.layers().all()) layer->layoutChart();
}

void XYChartImpl::onPaint() {
    const PlotPainter painter = plot_.painter(*canvas());
    const LayerStack& layers = plot_.layers();
    const auto axes = plot_.axes().all();

    painter.paintBack();
    drawExtraObjs(kGridLinesZ - 1);
    paintLayers(layers.behindGrid());
    painter.paintGrid();
    painter.paintWalls();
    painter.paintMarks(false);
    // Objects of the middle band lie over the grid and the back marks but under the data in front, as in the polar
    // and meter charts; only those from kChartFrontZ lie over everything.
    drawExtraObjs(kChartFrontZ - 1);
    paintLayers(layers.beforeGrid());
    // A second pass after both groups of layers, so what a layer adds here lies over the data of
    // all of them. It also runs without the clipping of paintLayers.
    for (int z = 0; z < layers.count(); ++z) layers.byZ(z)->postPaint();
    painter.paintBorder();
    // Painted in reverse, so the first axis of the set ends up over the others.
    for (auto axis = axes.rbegin(); axis != axes.rend(); ++axis) (*axis)->paint();
    painter.paintMarks(true);
}

void XYChartImpl::paintLayers(LayerSpan layers) {
    int clip[4];
    // A null result means that no clipping is set, and `clip` is then not read.
    const bool clipped = plot_.getClipRect(clip) != nullptr;
    if (clipped) canvas()->setClipRect(clip[0], clip[1], clip[2], clip[3]);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) (*layer)->paint();
    // Without this the border, the axes and the front marks would be cut off at the clip rectangle
    // too.
    if (clipped) removeClip(*canvas());
}

// A browser takes the first area under the pointer, so the front layers come first.
const char* XYChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    const auto mapOf = [&](Layer* layer) {
        return layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    };
    const LayerSpan layers = plot_.layers().all();
    if (layers.empty()) return nullptr;
    if (layers.size() == 1) return mapOf(layers.front());

    // The joined text is built in the chart's own stream, which the next call clears, so use the
    // result before asking for another map. With a single layer the text comes straight from that
    // layer.
    kel::ostrstream& out = outputStream();
    out.clear();
    for (Layer* layer : layers) out << mapOf(layer);
    return out.ensureNullTerminated();
}

void XYChartImpl::onJSONize(JSONBuilder& json) {
    json.startObj().attr("axes").startArray();
    for (const auto& axis : plot_.axes().all()) axis->JSONize(json);
    // The start and end calls have to pair up by hand: this closes the axes before the layers
    // open, and the last two endObj calls close the plot area and then the chart.
    json.endArray().attr("layers").startArray();
    for (int z = 0; z < getLayerCount(); ++z) getLayerByZ(z)->JSONize(json);
    const PlotFrame& frame = plot_.frame();
    json.endArray().attr("plotarea").startObj();
    json.av("x", frame.left).av("y", frame.top).av("w", frame.width).av("h", frame.height);
    json.endObj().endObj();
}

}  // namespace zovella
