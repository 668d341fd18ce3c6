#include "engine/polar/polarchartimpl.h"

#include "engine/axis/axislook.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/polar/polarcurvelayers.h"
#include "engine/polar/polarvectorlayer.h"

namespace zovella {

PolarChartImpl::PolarChartImpl()
    : radialAxis_(createRadialAxis(this, canvas(), getFormatter())),
      angularAxis_(createAngularAxis(this, canvas(), getFormatter(), plot_, *radialAxis_)) {}

PolarChartImpl::~PolarChartImpl() = default;

void PolarChartImpl::setPlotArea(int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) {
    plot_ = {limitPoint(x, y), std::max(kel::limitPixels(r), 1)};
    background_.color1 = bgColor;
    grid_.edge = {edgeColor, kel::limitPixels(edgeWidth)};
}

void PolarChartImpl::setGridColor(int rGridColor, int rGridWidth, int aGridColor, int aGridWidth) {
    grid_.spokes = {rGridColor, kel::limitPixels(rGridWidth)};
    grid_.rings = {aGridColor, kel::limitPixels(aGridWidth)};
}

void PolarChartImpl::setGridStyle(bool polygonGrid, bool gridOnTop) {
    polygonGrid_ = polygonGrid;
    gridOnTop_ = gridOnTop;
}

void PolarChartImpl::setStartAngle(double startAngle, bool clockwise) {
    radialAxis_->setAngle(startAngle);
    angularAxis_->setAngle(startAngle);
    angularAxis_->setReverse(!clockwise);
}

PointF PolarChartImpl::positionAt(double r, double a) const {
    return polarPoint(plot_.center, radialAxis_->getExactCoor(r), angularAxis_->getExactCoor(a));
}

Point PolarChartImpl::pixelAt(double r, double a) const { return nearestPixel(positionAt(r, a)); }

PolarPlacement PolarChartImpl::placement() const {
    return {plot_.center, radialAxis_->getMapping(), angularScaleOf(*angularAxis_)};
}

template <class Kind>
Kind* PolarChartImpl::addLayer(DoubleArray data, int color, const char* name) {
    auto layer = std::make_unique<Kind>(*this, static_cast<int>(layers_.size()));
    layer->setData(data, color == kAutoColor ? autoColor() : color, name);
    Kind* added = layer.get();
    layers_.push_back(std::move(layer));
    return added;
}

PolarAreaLayer* PolarChartImpl::addAreaLayer(DoubleArray data, int color, const char* name) {
    return addLayer<PolarAreaLayerImpl>(data, color, name);
}

PolarLineLayer* PolarChartImpl::addLineLayer(DoubleArray data, int color, const char* name) {
    return addLayer<PolarLineLayerImpl>(data, color, name);
}

PolarSplineLineLayer* PolarChartImpl::addSplineLineLayer(DoubleArray data, int color, const char* name) {
    return addLayer<PolarSplineLineLayerImpl>(data, color, name);
}

PolarSplineAreaLayer* PolarChartImpl::addSplineAreaLayer(DoubleArray data, int color, const char* name) {
    return addLayer<PolarSplineAreaLayerImpl>(data, color, name);
}

PolarVectorLayer* PolarChartImpl::addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths,
                                                 DoubleArray directions, int lengthScale, int color, const char* name) {
    PolarVectorLayer* layer = addLayer<PolarVectorLayerImpl>(rData, color, name);
    layer->setAngles(aData);
    layer->setVector(lengths, directions, lengthScale);
    return layer;
}

void PolarChartImpl::onLayoutLegend() {
    for (const auto& layer : layers_) layer->layoutLegend();
}

void PolarChartImpl::onLayoutChart() {
    radialAxis_->setRefPos(plot_.center.x, plot_.center.y, 0);
    radialAxis_->setOrientation(kRadial);
    radialAxis_->setLength(plot_.radius);

    double minR = PolarLayerImpl::kNoMinR, maxR = 0;
    for (const auto& layer : layers_) {
        minR = std::min(minR, layer->getMinR());
        maxR = std::max(maxR, layer->getMaxR());
    }
    radialAxis_->layout(minR, maxR);
    for (const auto& layer : layers_) layer->layoutChart();
}

void PolarChartImpl::onPaint() {
    const auto [cx, cy] = plot_.center;
    const PolarBackdrop backdrop(*canvas(), plot_, *angularAxis_, *radialAxis_, polygonGrid_);

    backdrop.fill(background_);
    radialAxis_->drawZonesR(cx, cy, backdrop.corners());
    angularAxis_->drawZones(cx, cy, plot_.radius, polygonGrid_);
    drawExtraObjs(kGridLinesZ - 1);
    if (!gridOnTop_) backdrop.draw(grid_);
    radialAxis_->drawMarkLinesR(cx, cy, backdrop.corners(), false);
    drawExtraObjs(kChartFrontZ - 1);

    for (const auto& layer : layers_) layer->paint();

    if (gridOnTop_) backdrop.draw(grid_);
    radialAxis_->drawMarkLinesR(cx, cy, backdrop.corners(), true);
    angularAxis_->paint(cx, cy, plot_.radius);
    radialAxis_->paint();
}

const char* PolarChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                              int offsetX, int offsetY) {
    if (layers_.empty()) return nullptr;
    if (layers_.size() == 1) return layers_[0]->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);

    kel::ostrstream& areas = outputStream();
    areas.clear();
    for (const auto& layer : layers_)
        areas << kel::textOf(layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
    return areas.ensureNullTerminated();
}

}  // namespace zovella

PolarChart* PolarChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::PolarChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}
