/*
 * Builds and paints a chart that stacks data values as slabs of a pyramid, cone or funnel. The
 * setters record the shape and the series-wide style, and `setData` makes one layer for each
 * value. Painting turns the drawn layers into slabs, builds the solid from them and then places
 * labels on and beside it. The solid and the set of painted side labels are kept, because the
 * image map is made from them afterwards. New data drops the solid, so there is no map until the
 * next painting.
 */
#include <zovella/drawarea.h>
#include <zovella/pyramidchart.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/canvas/maincolor.h"
#include "engine/canvas/shape.h"
#include "engine/chart/basechartimpl.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/legendboximpl.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"
#include "engine/threed/pyramidlayer.h"
#include "engine/threed/pyramidsolid.h"

namespace zovella {
namespace {

constexpr std::string_view kDefaultQuery = "index={index}&label={label}&value={value}&percent={percent}";

// Makes its text from the layer on each request. The reference holds because the chart never moves
// or removes a layer during its life.
class PyramidLegend final : public LegendText {
public:
    explicit PyramidLegend(const PyramidLayerImpl& layer) : layer_(layer) {}

    std::string getText(const char* format, int escapeMode) override {
        return layer_.formatLabel(kel::textOf(format), escapeMode);
    }

private:
    const PyramidLayerImpl& layer_;
};

/// Stands the labels of one side in a column, and pushes each towards the solid's top until it clears those before.
class LabelColumn {
public:
    LabelColumn(const PyramidSolid& solid, PyramidSide side) : solid_(solid), side_(side) {}

    /// Paints a label with its join line, and gives whether there was one to paint.
    bool paint(DrawArea& canvas, TextBoxTemplate& label, const PyramidSlab& slab, const PyramidLayerStyle& style) {
        const std::optional<Point> anchor = label.isVisible() ? solid_.sideAnchor(slab, side_) : std::nullopt;
        if (!anchor) return false;
        const int outwards = static_cast<int>(side_);
        // Join lines end beyond the outermost point of the whole solid, so the labels of a side
        // line up whatever the width of their slabs.
        const int lineEnd = solid_.extremeX(side_) + outwards * style.pyramidMargin;
        const auto place = [&](int y) {
            label.setOrigin(lineEnd + outwards * style.textGap, y, side_ == PyramidSide::kRight ? kLeft : kRight);
        };

        // The label is first put at its anchor's height, because its rows are measured in place;
        // the second call then makes the shift.
        place(anchor->y);
        // If earlier labels reach up to row 100 and this one spans rows 95 to 110, min(100 - 110,
        // 0) moves it up by 10, to rows 85 to 100. On a solid that points down, the same is done
        // downwards from `bottom_`. A label that is clear already does not move.
        const int y = anchor->y + (solid_.pointsUp() ? std::min(top_ - bottomOf(label), 0)
                                                     : std::max(bottom_ - label.getTopY(), 0));
        place(y);
        top_ = std::min(top_, label.getTopY());
        bottom_ = std::max(bottom_, bottomOf(label));

        canvas.line(anchor->x + outwards * style.pyramidGap, anchor->y, lineEnd, y, style.joinLineColor,
                    style.joinLineWidth);
        label.paint(&canvas);
        return true;
    }

private:
    // Beyond any usual row, so the first label is not shifted, yet small enough that subtracting a
    // row does not overflow.
    static constexpr int kFarAway = 0x3FFFFFFF;

    static int bottomOf(const TextBoxTemplate& label) { return label.getTopY() + label.getHeight() - 1; }

    const PyramidSolid& solid_;
    PyramidSide side_;
    int top_ = kFarAway, bottom_ = -kFarAway;  // The rows that the labels so far take.
};

class PyramidChartImpl final : public PyramidChart, public BaseChartImpl {
public:
    void setPyramidSize(int cx, int cy, int radius, int height) override;
    void setConeSize(int cx, int cy, int radius, int height) override;
    void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius, double tubeHeight) override;
    void setPyramidSides(int noOfSides) override { shape_.sides = noOfSides; }
    void setViewAngle(double elevation, double rotation, double twist) override;
    void setGradientShading(double startBrightness, double endBrightness) override;
    void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                     double shininess) override;

    void setLayerGap(double layerGap) override {
        series_.style.layerGap = layerGap > 0 && layerGap != NoValue ? layerGap : 0;
    }
    void setLayerBorder(int color, int width) override;
    void setJoinLine(int color, int width) override;
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override;
    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return setLabel(series_.centerLabel, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return setLabel(series_.rightLabel, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return setLabel(series_.leftLabel, labelTemplate, font, fontSize, fontColor);
    }

    void setData(DoubleArray data, StringArray labels) override;
    // Out of range gives null. A pointer from before the last `setData` still refers to its own,
    // retired layer, not to the new one.
    PyramidLayer* getLayer(int layerNo) override {
        return layerNo >= 0 && layerNo < std::ssize(layers_) ? layers_[layerNo] : nullptr;
    }

private:
    void onLayoutLegend() override;
    void onLayoutChart() override {}
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    void paintLabels();

    PyramidShape shape_;
    PyramidSeries series_{*this};
    // A deque does not move its elements when one is added at the end, so the pointers in
    // `layers_` and in callers' hands stay good. Each `setData` adds to it, and nothing is taken
    // out.
    std::deque<PyramidLayerImpl> allLayers_;  // Replaced layers stay, because callers may still hold them.
    // Holds the layers that are not drawn too, so that a layer's index is its place here;
    // `paintLabels` and the image map rely on that.
    std::vector<PyramidLayerImpl*> layers_;

    // What was painted.
    std::optional<PyramidSolid> solid_;
    std::unordered_set<const TextBoxTemplate*> paintedSideLabels_;
};

void PyramidChartImpl::setPyramidSize(int cx, int cy, int radius, int height) {
    shape_.center = limitPoint(cx, cy);
    shape_.radius = kel::limitPixels(radius);
    shape_.height = kel::limitPixels(height);
}

// A cone is a pyramid with 0 sides. `setPyramidSize` leaves the number of sides alone, so only a
// later call of `setPyramidSides` makes it a pyramid again.
void PyramidChartImpl::setConeSize(int cx, int cy, int radius, int height) {
    setPyramidSize(cx, cy, radius, height);
    setPyramidSides(0);
}

void PyramidChartImpl::setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius, double tubeHeight) {
    setConeSize(cx, cy, radius, height);
    shape_.tubeRadius = tubeRadius;
    shape_.tubeHeight = tubeHeight;
}

void PyramidChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    if (elevation != NoValue) shape_.elevation = elevation;
    if (rotation != NoValue) shape_.rotation = rotation;
    if (twist != NoValue) shape_.twist = twist;
}

// Selects gradient shading even if both values are refused. The lighting settings are kept, and
// the later of this call and `setLighting` decides.
void PyramidChartImpl::setGradientShading(double startBrightness, double endBrightness) {
    shape_.shading = PyramidShape::Shading::kGradient;
    if (startBrightness >= 0 && startBrightness != NoValue) shape_.startBrightness = startBrightness;
    if (endBrightness >= 0 && endBrightness != NoValue) shape_.endBrightness = endBrightness;
}

void PyramidChartImpl::setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                                   double shininess) {
    shape_.shading = PyramidShape::Shading::kLighting;
    shape_.lighting.update({ambientIntensity, diffuseIntensity, specularIntensity, shininess});
}

// `kAutoColor` and a negative width each keep what was set before.
void PyramidChartImpl::setLayerBorder(int color, int width) {
    if (color != kAutoColor) series_.style.borderColor = color;
    if (width >= 0) series_.style.borderWidth = kel::limitPixels(width);
}

void PyramidChartImpl::setJoinLine(int color, int width) {
    if (color != kAutoColor) series_.style.joinLineColor = color;
    if (width >= 0) series_.style.joinLineWidth = kel::limitPixels(width);
}

void PyramidChartImpl::setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) {
    const auto set = [](int& distance, int given) {
        if (given > PyramidLayerStyle::kNoDistance) distance = kel::limitPixels(given);
    };
    set(series_.style.pyramidGap, pyramidGap);
    set(series_.style.pyramidMargin, pyramidMargin);
    set(series_.style.textGap, textGap);
}

// Replaces the layers. The old ones are retired while `layers_` still lists them, and the solid
// goes because its slabs name layers by index.
void PyramidChartImpl::setData(DoubleArray data, StringArray labels) {
    for (PyramidLayerImpl* layer : layers_) layer->retire();
    for (TextBoxPrototype* prototype : {&series_.centerLabel, &series_.leftLabel, &series_.rightLabel}) {
        prototype->invalidate();
        prototype->detachAll();
    }
    layers_.clear();
    solid_.reset();

    series_.total = 0;
    const auto texts = kel::elements(labels);
    for (const double value : kel::elements(data)) {
        const std::size_t i = layers_.size();
        // Values without a label get the text of a null pointer, and surplus labels are ignored.
        const std::string_view label = kel::textOf(i < texts.size() ? texts[i] : nullptr);
        layers_.push_back(&allLayers_.emplace_back(series_, static_cast<int>(i), value, label));
        // Values count without their sign: 30, -20 and 50, if all are drawn, make 100. The total
        // is complete only after the last value, so nothing may rely on it earlier.
        if (layers_.back()->isDrawn()) series_.total += std::abs(value);
    }
}

void PyramidChartImpl::onLayoutLegend() {
    LegendBoxImpl* legend = findLegend();
    if (!legend) return;
    for (const PyramidLayerImpl* layer : layers_)
        if (layer->hasLegendEntry())
            legend->addEntry(LegendBoxImpl::positionOfSeries(layer->index()), std::make_unique<PyramidLegend>(*layer),
                             layer->color(), 0, nullptr);
}

void PyramidChartImpl::onPaint() {
    std::vector<PyramidSlab> slabs;
    bool translucent = false;
    for (const PyramidLayerImpl* layer : layers_) {
        translucent = translucent || !canvas()->isOpaque(layer->color());
        if (!layer->isDrawn()) continue;
        const PyramidLayerStyle style = layer->style();
        slabs.push_back({layer->index(), std::abs(layer->value()), style.layerGap, layer->color(), style.borderColor,
                         style.borderWidth});
    }
    if (slabs.empty()) return;
    solid_.emplace(shape_, std::move(slabs), *canvas());
    solid_->paint(*canvas(), translucent);
    paintLabels();
}

void PyramidChartImpl::paintLabels() {
    // Both columns live through the whole loop, because each label's place depends on those
    // painted before it on its side.
    LabelColumn right(*solid_, PyramidSide::kRight), left(*solid_, PyramidSide::kLeft);
    for (const PyramidSlab& slab : solid_->slabs()) {
        // The index names the layer, not the slab's place: if layer 1 of three is not drawn, the
        // second slab has index 2.
        PyramidLayerImpl& layer = *layers_[slab.index];
        setMainColor(*canvas(), slab.color);
        if (const auto center = solid_->centerAnchor(slab); center && layer.centerLabel().isVisible()) {
            layer.centerLabel().setOrigin(center->x, center->y, kCenter);
            layer.centerLabel().paint(canvas());
        }
        for (const auto& [column, label] : {std::pair{&right, &layer.rightLabel()}, {&left, &layer.leftLabel()}})
            if (column->paint(*canvas(), *label, slab, layer.style())) paintedSideLabels_.insert(label);
    }
}

const char* PyramidChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                                int offsetX, int offsetY) {
    // A solid whose gaps leave its layers no room is never drawn, so like a chart without data it has no map at all.
    if (!solid_ || solid_->slabs().empty() || isMapDisabled(kel::textOf(url))) return nullptr;
    // Joined once for the chart with its placeholders intact; `formatLabel` then fills them in for
    // each layer, escaped for the place where they go.
    const std::string link = urlJoin(kel::textOf(url), combineQuery(kel::textOf(queryFormat), kDefaultQuery));
    kel::ostrstream& out = outputStream();
    out.clear();

    // The first area that a browser finds wins, so the nearest slab leads.
    std::vector<const PyramidSlab*> order = solid_->paintingOrder();
    std::ranges::reverse(order);
    for (const PyramidSlab* slab : order) {
        PyramidLayerImpl& layer = *layers_[slab->index];
        const std::string href = layer.formatLabel(link, kEscapeUrl);
        const std::string attributes = layer.formatLabel(kel::textOf(extraAttr), kEscapeHtml);
        const auto addArea = [&](IntArray coords) {
            makeHTMLImageMap(out, coords, offsetX, offsetY, href, attributes);
        };
        for (const std::vector<int>& polygon : solid_->hotSpots(*slab)) addArea(kel::view(polygon));
        for (const TextBoxTemplate* label : {&layer.leftLabel(), &layer.rightLabel()}) {
            int corners[8];
            // A side label gets its own area if it was painted and has not been hidden since.
            if (paintedSideLabels_.contains(label) && label->isVisible()) addArea(label->getPreciseCoor(corners));
        }
    }
    // The text belongs to the stream, which the next map clears and fills again, so callers must
    // use or copy it before then.
    return out.ensureNullTerminated();
}

}  // namespace
}  // namespace zovella

// Callers see only the `PyramidChart` interface, as the implementing class stays in the unnamed
// namespace above.
PyramidChart* PyramidChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return zovella::createChart<zovella::PyramidChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}
