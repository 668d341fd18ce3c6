// A chart's life cycle: preparing the canvas, the one layout, the one painting, and the forms of output.

#include <zovella/drawarea.h>

#include <algorithm>
#include <utility>

#include "engine/canvas/anchor.h"
#include "engine/canvas/transform/dropshadow.h"
#include "engine/chart/alignment.h"
#include "engine/chart/basechartimpl.h"
#include "engine/chart/jsonbuilder.h"
#include "engine/chart/legendboximpl.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// A corner may take a whole edge only when its neighbour along that edge is square.
CornerRadii limitedToFit(CornerRadii r, Size size) {
    const auto limit = [size](int& radius, int rowNeighbour, int columnNeighbour) {
        radius = std::min({radius, rowNeighbour > 0 ? size.width / 2 : size.width,
                           columnNeighbour > 0 ? size.height / 2 : size.height});
        radius = std::max(radius, 0);
    };
    limit(r.topLeft, r.topRight, r.bottomLeft);
    limit(r.topRight, r.topLeft, r.bottomRight);
    limit(r.bottomRight, r.bottomLeft, r.topRight);
    limit(r.bottomLeft, r.bottomRight, r.topLeft);
    return r;
}

MemBlock encode(DrawArea& canvas, int format) {
    switch (format) {
        case kGIF: return canvas.outGIF();
        case kJPG: return canvas.outJPG();
        case kWMP: return canvas.outWMP();
        case kBMP: return canvas.outBMP();
        case kSVG: return canvas.outSVG2(nullptr);
        case kSVGZ: return canvas.outSVG2("compress");
        default: return canvas.outPNG();
    }
}

}  // namespace

void BaseChartImpl::enableVectorOutput() {
    if (canvas_->hasVectorOutput()) return;
    canvas_->enableVectorOutput();
    if (!canvasReady_) canvas_->delayedBgColor(canvas_->getARGBColor(kBackgroundColor), metalBgColor_);
}

DrawArea* BaseChartImpl::getDrawArea() {
    if (!canvasReady_) prepareCanvas();
    return canvas();
}

DrawArea* BaseChartImpl::initDynamicLayer() {
    getDrawArea()->initDynamicLayer();
    return canvas();
}

void BaseChartImpl::removeDynamicLayer() { canvas_->removeDynamicLayer(false); }

void BaseChartImpl::prepareCanvas(bool erase) {
    // A canvas keeps its old size when it cannot take a new one. A side beyond the limit is not even offered.
    if (!sizeBeyondLimit_) canvas_->setSize(size_.width, size_.height, kBackgroundColor);
    pictureFailed_ = sizeBeyondLimit_ || canvasSize() != Size{std::max(size_.width, 1), std::max(size_.height, 1)};
    // Erased once sized, a canvas in use starts its document afresh on the background, instead of growing in a colour
    // that the document could only hold as pixels.
    if (erase) canvas_->setBgColor(kBackgroundColor);
    if (!bgImagePath_.empty()) paintBgImage();
    canvasReady_ = true;
}

void BaseChartImpl::resetCanvas() {
    if (!canvasReady_) return;
    // Erasing before the resizing keeps what lies outside a clip of the caller's. Without one, erasing after it gives
    // the same pixels and lets the document start afresh.
    int clip[4];
    canvas_->getClipRect(clip);
    const bool clipped = Rect::ofEdges(clip) != Rect::at({0, 0}, canvasSize());
    if (clipped) canvas_->setBgColor(kBackgroundColor);
    prepareCanvas(!clipped);
}

void BaseChartImpl::paintBgImage() {
    const Owned<DrawArea> image(canvas_->subDrawArea(1, 1));
    if (!image->load(bgImagePath_.c_str())) return;
    if (const int alignment = bgImageAlignment_; isKeypadAlignment(alignment)) {
        const Point at = anchorOffset(size_, alignment);
        canvas_->merge(image.get(), at.x, at.y, alignment, 0);
    } else {
        canvas_->tile(image.get(), 0);
    }
}

LegendBox* BaseChartImpl::layoutLegend() {
    if (!std::exchange(legendLaidOut_, true)) {
        if (!canvasReady_) prepareCanvas();
        onLayoutLegend();
        if (legend_) legend_->layout(canvas());
    }
    return legend_.get();
}

void BaseChartImpl::layout() {
    if (std::exchange(laidOut_, true)) return;
    layoutLegend();
    onLayoutChart();
}

void BaseChartImpl::paint() {
    if (painted_) return drawExtraObjs(INT_MAX);

    // Objects that the layout adds are not sorted in: they follow all others.
    std::ranges::stable_sort(drawObjs_, {}, &DrawObj::getZOrder);
    layout();
    painted_ = true;
    drawExtraObjs(kPlotAreaZ - 1);
    onPaint();
    if (legend_) legend_->paint(canvas());
    drawExtraObjs(INT_MAX);
    paintFrame();
}

void BaseChartImpl::drawExtraObjs(int maxZ) {
    while (paintCursor_ < drawObjs_.size() && drawObjs_[paintCursor_]->getZOrder() <= maxZ)
        drawObjs_[paintCursor_++]->paint(canvas());
}

void BaseChartImpl::paintFrame() {
    const Size size = canvasSize();
    const CornerRadii r = limitedToFit(frame_.radii, size);
    canvas_->roundedRect(0, 0, size.width - 1, size.height - 1, r.topLeft, r.topRight, r.bottomRight, r.bottomLeft,
                         frame_.edgeColor == kAutoColor ? kTransparent : frame_.edgeColor, kTransparent,
                         frame_.raisedEffect);
    // Clear corners let the shadow follow the rounded shape.
    canvas_->clipRoundedCorners(r.topLeft, r.topRight, r.bottomRight, r.bottomLeft,
                                hasShadow() ? kTransparent : frame_.extColor);
    if (!hasShadow()) return;
    canvas_->addDropShadow(shadow_.color, shadow_.offset.x, shadow_.offset.y, shadow_.blur, frame_.extColor);
    // The canvas leaves out a shadow that would make its picture too large; the chart then fails.
    const Margins margins = shadowMargins(shadow_.offset, shadow_.blur);
    if (canvasSize() != Size{size.width + margins.left + margins.right, size.height + margins.top + margins.bottom})
        pictureFailed_ = true;
}

Size BaseChartImpl::canvasSize() const { return {canvas_->getWidth(), canvas_->getHeight()}; }

DrawArea* BaseChartImpl::makeChart() {
    paint();
    return pictureFailed_ ? nullptr : canvas();
}

bool BaseChartImpl::makeChart(const char* path) {
    paint();
    return !pictureFailed_ && (kel::textOf(path).empty() || canvas_->out(path));
}

MemBlock BaseChartImpl::makeChart(int format) {
    paint();
    return pictureFailed_ ? MemBlock{} : encode(*canvas_, format);
}

bool BaseChartImpl::makeChart(int format, const char** data, int* len) {
    const MemBlock bytes = makeChart(format);
    if (data) *data = bytes.data;
    if (len) *len = bytes.len;
    return bytes.len > 0;
}

const char* BaseChartImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    const auto pastShadow = [this](int offset, int shadowOffset) {
        return hasShadow() ? kel::saturate(std::int64_t{offset} + std::max(shadow_.blur - shadowOffset, 0)) : offset;
    };
    return onGetHTMLImageMap(url, queryFormat, extraAttr, pastShadow(offsetX, shadow_.offset.x),
                             pastShadow(offsetY, shadow_.offset.y));
}

const char* BaseChartImpl::getChartMetrics() {
    const auto edge = [this](int side) -> std::int64_t { return kel::toInt(getProperty(kPlotAreaEdge + side)); };
    const std::pair<const char*, std::int64_t> metrics[] = {
        {"w=", canvas_->getWidth()}, {"&h=", canvas_->getHeight()},        {"&vl=", edge(kLeft)},
        {"&vt=", edge(kTop)},        {"&vw=", edge(kRight) - edge(kLeft)}, {"&vh=", edge(kBottom) - edge(kTop)},
    };
    resultText_.clear();
    for (const auto& [key, value] : metrics) resultText_ += key + std::to_string(value);
    return resultText_.c_str();
}

const char* BaseChartImpl::getJsChartModel(const char* /*options*/) {
    jsonModel_ = std::make_unique<JSONBuilder>();
    onJSONize(*jsonModel_);
    return jsonModel_->toString();
}

}  // namespace zovella
