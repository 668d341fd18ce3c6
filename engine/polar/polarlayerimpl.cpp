#include "engine/polar/polarlayerimpl.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "engine/canvas/maincolor.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/shape.h"
#include "engine/chart/alignment.h"
#include "engine/chart/imagemap.h"
#include "engine/chart/legendboximpl.h"
#include "engine/chart/zvparser.h"
#include "engine/kel/numeric.h"
#include "engine/polar/polarchartimpl.h"

namespace zovella {

namespace {

constexpr int kWholeLayer = -1;

class PolarLegend final : public LegendText {
public:
    explicit PolarLegend(const PolarLayerImpl& layer) : layer_(layer) {}

    std::string getText(const char* format, int escapeMode) override {
        ZVParser parser(format, escapeMode);
        return layer_.formatLabel(parser, kWholeLayer);
    }

private:
    const PolarLayerImpl& layer_;
};

/// The way from the centre of a symbol to the edge that a label with this alignment touches.
Point towardsLabel(int alignment, Size symbol) {
    if (isBottom(alignment)) return {0, -symbol.height / 2};
    if (isTop(alignment)) return {0, symbol.height / 2};
    if (alignment == kLeft) return {symbol.width / 2, 0};
    if (alignment == kRight) return {-symbol.width / 2, 0};
    return {};
}

}  // namespace

PolarLayerImpl::PolarLayerImpl(PolarChartImpl& chart, int index) : chart_(chart), index_(index) {
    labelStyle_.setAlignment(kBottom);
}

DrawArea& PolarLayerImpl::canvas() const { return *chart_.getRawDrawArea(); }

void PolarLayerImpl::setData(DoubleArray data, int color, const char* name) {
    radii_ = kel::copyData(data);
    color_ = color;
    name_ = kel::textOf(name);
}

void PolarLayerImpl::setSymbolScale(DoubleArray sizes, ScaleType scaleType) {
    symbolScale_ = kel::copyData(sizes);
    symbolScaleType_ = scaleType;
}

TextBox* PolarLayerImpl::addCustomDataLabel(int i, const char* label, const char* font, double fontSize, int fontColor,
                                            double fontAngle) {
    LabelStyle& box = customLabels_[i];
    box.setText(label);
    box.setAlignment(kBottom);
    return setLabelFont(box, font, fontSize, fontColor, fontAngle);
}

double PolarLayerImpl::getMaxR() const {
    double largest = 0;
    for (const double r : radii_)
        if (r != NoValue) largest = std::max(largest, std::abs(r));
    return largest;
}

double PolarLayerImpl::getMinR() const {
    double smallest = kNoMinR;
    for (const double r : radii_)
        if (r != NoValue) smallest = std::min(smallest, std::abs(r));
    return smallest;
}

int PolarLayerImpl::itemCount() const {
    return static_cast<int>(angles_.empty() ? radii_.size() : std::min(radii_.size(), angles_.size()));
}

// Layout

PolarLayerImpl::Key PolarLayerImpl::getLegendKey() const { return {lineWidth_, makeSymbolShape(symbol_)}; }

void PolarLayerImpl::layoutLegend() {
    if (borderColor_ == kAutoColor) borderColor_ = getDefaultBorderColor();
    symbol_.layoutLegend(&canvas());

    LegendBoxImpl* legend = chart_.findLegend();
    if (!legend || name_.empty()) return;
    Key key = getLegendKey();
    legend->addEntry(LegendBoxImpl::positionOfSeries(index_), std::make_unique<PolarLegend>(*this), color_,
                     key.lineWidth, std::move(key.icon));
}

void PolarLayerImpl::layoutChart() {
    // The symbol may be rendered now, so `kSameAsMainColor` must already mean this layer.
    setMainColor(canvas(), color_);
    symbol_.layoutChart(&canvas(), color_, borderColor_);

    placement_ = chart_.placement();
}

std::vector<PolarPoint> PolarLayerImpl::placedPoints() const {
    std::vector<PolarPoint> points;
    int first = -1, last = -1;
    forEachPoint([&](int item, PointF at) {
        if (points.empty())
            first = item;
        else
            points.back().gap = item != last + 1;
        points.push_back({at});
        last = item;
    });
    if (!points.empty()) points.back().gap = !closesThroughData(first, last);
    return points;
}

std::optional<int> PolarLayerImpl::scaledSymbolSize(int item) const {
    const double scale = kel::valueAt(symbolScale_, item);
    if (scale == NoValue || std::isinf(scale)) return std::nullopt;

    double pixels = std::abs(scale);
    const double half = pixels / 2;
    if (symbolScaleType_ == kAngularAxisScale) {
        const AngularAxis& axis = *chart_.angularAxis();
        const double angle = angleOrIndexAt(item);
        const double clockwise = axis.getExactCoor(angle + half) - axis.getExactCoor(angle - half);
        pixels = kel::normalizeDegrees(axis.isReversed() ? -clockwise : clockwise);
    } else if (symbolScaleType_ == kRadialAxisScale) {
        const Axis& axis = *chart_.radialAxis();
        pixels = std::abs(axis.getExactCoor(radiusAt(item) + half) - axis.getExactCoor(radiusAt(item) - half));
    }
    const bool fitsInt = kel::roundToWhole(pixels) <= INT_MAX;
    return fitsInt ? std::optional(kel::roundPixels(pixels)) : std::nullopt;
}

Size PolarLayerImpl::symbolSize(int item) const {
    if (const std::optional<int> side = scaledSymbolSize(item)) return {*side, *side};
    return symbol_.naturalSize();
}

// Painting

void PolarLayerImpl::paint() {
    if (itemCount() == 0) return;
    std::optional<RecordAsImage> image;
    if (canvas().hasVectorOutput() && outnumbersRimPixels()) image.emplace(canvas());
    setMainColor(canvas(), color_);
    onPaint();
    if (marksPoints()) {
        forEachPoint([&](int item, PointF at) {
            if (std::isnan(at.x) || std::isnan(at.y)) return;
            const Point center{kel::roundPixels(at.x), kel::roundPixels(at.y)};
            const Size size = symbolSize(item);
            symbol_.paint(&canvas(), center.x, center.y, size.width, size.height);
            paintLabel(item, center, size);
        });
    }
    if (image) image->finish();
}

bool PolarLayerImpl::outnumbersRimPixels() const {
    // Points go round the plot as an XY layer's go along its x axis: those at one angle share a pixel of the rim, and
    // a line through many of them crosses itself more often than viewers can stroke it in good time.
    if (!placement_) return false;
    const double radius = chart_.plotRadius();
    std::int64_t count = 0;
    int low = INT_MAX, high = INT_MIN;
    for (int item = 0, items = itemCount(); item < items; ++item) {
        if (!isPlotted(item)) continue;
        const int along = kel::floorToInt(placement_->alongCircle(angleAt(item), radius));
        ++count;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return outnumbersPixels(count, static_cast<double>(std::int64_t{high} - low + 1));
}

bool PolarLayerImpl::marksPoints() const {
    // Without a symbol no size shows, so a long line need not work out one for each point.
    if (symbol_.getSymbol() || symbol_.type() != kNoSymbol || labelStyle_.isOn()) return true;
    return std::ranges::any_of(customLabels_, [](const auto& entry) { return entry.second.isOn(); });
}

void PolarLayerImpl::paintLabel(int item, Point center, Size symbol) {
    const auto custom = customLabels_.find(item);
    const LabelStyle& style = custom == customLabels_.end() ? labelStyle_ : custom->second;
    if (!style.isOn()) return;

    ZVParser parser(*style.getText() ? style.getText() : getDefaultDataLabel(), kAmpersandFields);
    const Point at = center + towardsLabel(style.alignment(), symbol) + Point{style.getLeftX(), style.getTopY()};
    TextBoxImpl label(style);
    label.setText(formatLabel(parser, item).c_str());
    label.setPos(at.x, at.y);
    label.paint(&canvas());
}

// Templates

const std::string& PolarLayerImpl::formatLabel(ZVParser& parser, int item) const {
    return parser.fill(chart_.getFormatter(), [&](const char* field) { formatAttr(parser, item, field); });
}

std::optional<double> PolarLayerImpl::numericField(const char* field, int item) const {
    const std::string_view name = field;
    if (const int index = getAttrIndex(field, "value"); index >= -1) return radiusAt(index >= 0 ? index : item);
    if (item < 0) return std::nullopt;
    if (name == "radius") return radiusAt(item);
    if (name == "x" || name == "angle") return angleAt(item);
    if (name == "dataItem" || name == "i") return item;
    if (name == "z") return item < std::ssize(symbolScale_) ? symbolScale_[item] : 0;
    return std::nullopt;
}

void PolarLayerImpl::formatAttr(ZVParser& parser, int item, const char* field) const {
    const std::string_view name = field;
    if (const std::optional<double> number = numericField(field, item))
        parser.replaceNumber(*chart_.getFormatter(), *number);
    else if (name == "dataSetName" || name == "name")
        parser.replaceAttr(name_);
    else if (item >= 0 && (name == "xLabel" || name == "label"))
        parser.replaceAttr(chart_.angularAxis()->getFormattedLabel(angleAt(item)));
    else
        chart_.formatCustomAttr(&parser, chart_.getFormatter(), index_, item, field);
}

// Image map

IntArray PolarLayerImpl::hotSpot(int item) {
    if (!isPlotted(item)) return {};
    const Point center = chart_.pixelAt(radiusAt(item), angleAt(item));
    const Size symbol = symbolSize(item);
    const int width = symbol.width == 0 ? imageMapWidth_ : symbol.width;
    const int height = symbol.height == 0 ? imageMapWidth_ : symbol.height;
    return hotSpot_.setRect(
        {center.x - width / 2, center.y - height / 2, center.x + (width + 1) / 2, center.y + (height + 1) / 2});
}

const char* PolarLayerImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    mapText_.clear();
    return makeImageCoor(mapText_, hotSpot(dataItem), offsetX, offsetY) ? mapText_.ensureNullTerminated() : nullptr;
}

const char* PolarLayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    const std::optional<AreaTemplates> templates =
        combineTemplates(mapTemplates_, MapTemplates::of(url, queryFormat, extraAttr), getDefaultQueryString());
    if (!templates) return nullptr;

    ZVParser link(templates->link, kEscapeUrl), attributes(templates->attributes, kEscapeHtml);
    mapText_.clear();
    for (int item = 0, count = itemCount(); item < count; ++item) {
        const IntArray outline = hotSpot(item);
        if (!areCoorsValid(outline)) continue;
        makeHTMLImageMap(mapText_, outline, offsetX, offsetY, formatLabel(link, item), formatLabel(attributes, item));
    }
    return mapText_.ensureNullTerminated();
}

}  // namespace zovella
