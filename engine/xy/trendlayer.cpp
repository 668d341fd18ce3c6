/*
 * Fits one regression through the points of all data sets of a layer and draws it with its bands.
 * Two fits are kept apart: one of pixel positions, made anew by each layout and used for painting
 * and hot spots, and one of data values, made when a statistic is first asked for. Painting
 * therefore needs a layout before it, while the statistics need just the chart and its data.
 * Straight regressions are drawn and mapped as a segment, others as a curve sampled by column.
 */
#include <zovella/axis.h>
#include <zovella/trendlayer.h>
#include <zovella/xychart.h>

#include <algorithm>
#include <cmath>

#include "engine/chart/imagemap.h"
#include "engine/kel/regression.h"
#include "engine/kel/statistics.h"
#include "engine/xy/hotspot.h"
#include "engine/xy/layerimpl.h"
#include "engine/xy/layerpainter.h"
#include "engine/xy/trendcurve.h"

namespace zovella {
namespace {

constexpr double kMinConfidence = 1e-5;
/// Below 1, where the Student quantile ends: from there a band would turn one standard error wide and inside out.
constexpr double kMaxConfidence = 0.9999999;
/// How far beyond the canvas a curve's hot spot is followed. It bounds the work for an enormous plot area.
constexpr int kHotSpotOverhang = 10000;

/// The look of the part of a band on one side of the curve.
struct HalfBand {
    int fillColor, edgeColor, lineWidth;
};

struct Band {
    bool ofNewPoints;
    double confidence;
    HalfBand upper, lower;
};

// Settles the defaults of a band. A lower half without its own colours or line width takes those
// of the upper half, so this must see the upper values as they were given.
Band makeBand(bool ofNewPoints, double confidence, HalfBand upper, HalfBand lower) {
    if (lower.fillColor == kAutoColor) lower.fillColor = upper.fillColor;
    if (lower.edgeColor == kAutoColor) lower.edgeColor = upper.edgeColor;
    if (lower.lineWidth == -1) lower.lineWidth = upper.lineWidth;
    // The comparison is false for NaN, which thus ends at the minimum too. A confidence of 2
    // becomes `kMaxConfidence`.
    return {ofNewPoints, confidence > kMinConfidence ? std::min(confidence, kMaxConfidence) : kMinConfidence, upper,
            lower};
}

/// The value that plays the part of 0 on an axis: on a logarithmic one, the value whose logarithm is 0.
double originOf(const Axis& axis) { return axis.isLogScale() ? kel::signOf(axis.getMaxValue()) : 0; }

class TrendLayerImpl final : public TrendLayer, public LayerImpl {
public:
    TrendLayerImpl() { data().setCombineMethod(kOverlay); }

    void setRegressionType(int regressionType) override { type_ = regressionType; }
    void addConfidenceBand(double confidence, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                           int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) override {
        bands_.push_back(makeBand(false, confidence, {upperFillColor, upperEdgeColor, upperLineWidth},
                                  {lowerFillColor, lowerEdgeColor, lowerLineWidth}));
    }
    void addPredictionBand(double confidence, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                           int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) override {
        bands_.push_back(makeBand(true, confidence, {upperFillColor, upperEdgeColor, upperLineWidth},
                                  {lowerFillColor, lowerEdgeColor, lowerLineWidth}));
    }

    // The statistics come from the fit of the data values, not from the one that is drawn, so they
    // are in axis terms rather than pixels.
    double getCoefficient(int index) override { return statistics().getParam(index); }
    double getSlope() override { return getCoefficient(1); }
    double getIntercept() override { return getCoefficient(0); }
    double getCorrelation() override { return statistics().getCorr(); }
    double getStdError() override { return statistics().getStdErr(); }
    // Counts to either side of the curve, so 5 gives a strip 10 pixels wide. With 0 there is no
    // hot spot.
    void setImageMapWidth(int width) override { imageMapWidth_ = std::clamp(width, 0, kel::kMaxPixels); }
    // The line belongs to the layer. Until the first layout it has no fit and returns `NoValue`
    // everywhere.
    LineObj* getLine() override { return &line_; }

    void layoutChart() override;
    void paint() override;

    void formatAttr(ZVParser& parser, const char* field, const DataItem& item) override;
    const char* getDefaultQueryString() const override { return "dataSetName={dataSetName}"; }
    std::optional<LegendKey> getCustomKey(const DataSetImpl& dataSet) const override {
        return LegendKey{dataSet.style().lineWidth, nullptr};
    }
    bool isDependOnDataSet(std::string_view) const override { return false; }
    IntArray getImageMap(int dataSet, int item) override;

private:
    bool isStraight() const { return type_ == kLinearRegression || type_ == kConstrainedLinearRegression; }
    const Axis* mainYAxis() const { return data().count() > 0 ? data()[0].getUseYAxis() : resolveYAxis(nullptr); }
    Point corner() const { return {frame().xOrigin, frame().yOrigin}; }

    template <class Visit>
    void forEachPoint(const DataSetImpl& dataSet, Visit visit) const;
    const kel::Regression& statistics();
    std::optional<double> statisticNamed(const char* field);
    void paintBand(const LayerPainter& painter, const Band& band, Rect area);
    void paintSegment(const LayerPainter& painter, const DataSetStyle& style, Rect area) const;
    IntArray segmentHotSpot();
    IntArray curveHotSpot();

    int type_ = kLinearRegression;
    std::vector<Band> bands_;
    int imageMapWidth_ = 5;

    // The fit of the pixel positions, null before the first layout. `line_` points into it, so the
    // two must be replaced together.
    std::unique_ptr<kel::Regression> pixelFit_;
    // The pixel row of the y axis origin, which is also the asymptote for the bands of an
    // exponential fit.
    double originRow_ = 0;
    TrendLine line_;
    // The fit of the data values, null until a statistic is asked for.
    std::unique_ptr<kel::Regression> statistics_;
    HotSpot hotSpot_;
};

template <class Visit>
void TrendLayerImpl::forEachPoint(const DataSetImpl& dataSet, Visit visit) const {
    for (int i = 0; i < dataSet.size(); ++i) {
        const double x = data().x(i), y = dataSet.getValue(i);
        if (x != NoValue && y != NoValue) visit(x, y);
    }
}

// Fits on the first call and keeps the result, so a type or data set after that doesn't change
// what it returns.
const kel::Regression& TrendLayerImpl::statistics() {
    if (statistics_) return *statistics_;
    statistics_ = kel::Regression::create(type_);
    // On a logarithmic axis the fit works on natural logarithms: 10 and 100 enter as about 2.303
    // and 4.605. The absolute value lets an axis of negative values work as well.
    const auto scaled = [](double v, bool logarithmic) { return logarithmic ? std::log(std::fabs(v)) : v; };
    for (const auto& dataSet : data()) {
        const bool logX = chart()->xAxis()->isLogScale(), logY = mainYAxis()->isLogScale();
        forEachPoint(*dataSet, [&](double x, double y) { statistics_->setData(scaled(x, logX), scaled(y, logY)); });
    }
    return *statistics_;
}

void TrendLayerImpl::layoutChart() {
    LayerImpl::layoutChart();
    pixelFit_ = kel::Regression::create(type_);
    // The assignment above destroys the previous fit, so the line must be pointed at the new one.
    line_ = TrendLine(*pixelFit_, corner());

    const CoorMapping xMap = xMapping();
    originRow_ = getExactYCoor(originOf(*mainYAxis()), mainYAxis());
    // Pixel positions don't count from the zero of the axes, so the fit has to be told where that
    // zero lies.
    pixelFit_->setOrigin(xMap.exactCoor(originOf(*chart()->xAxis())), originRow_);
    for (const auto& dataSet : data()) {
        // Points of data sets on different y axes become comparable as pixels, which lets them
        // share one fit.
        const CoorMapping yMap = yMapping(dataSet->getUseYAxis());
        forEachPoint(*dataSet, [&](double x, double y) { pixelFit_->setData(xMap.exactCoor(x), yMap.exactCoor(y)); });
    }
}

void TrendLayerImpl::paint() {
    if (!pixelFit_ || data().pointCount() < 1) return;
    // There is one curve for all data sets, and it takes the look of the first.
    const DataSetStyle& style = data()[0].style();
    setMainColor(style.dataColor);
    const LayerPainter painter(canvas(), frame().swapped, frame().depth());
    const Rect area = frame().area().moved(frame().recede(frame().depth()));

    // Without a degree of freedom there is no error to estimate, as when a straight line goes
    // through just two points. Bands are painted in reverse, so the one added first lies on top;
    // the curve follows and covers them all.
    if (pixelFit_->getDOF() >= 1)
        for (auto band = bands_.rbegin(); band != bands_.rend(); ++band) paintBand(painter, *band, area);
    if (isStraight())
        paintSegment(painter, style, area);
    else
        drawLineObj(painter, &line_, style.dataColor, style.lineWidth, area);
}

void TrendLayerImpl::paintBand(const LayerPainter& painter, const Band& band, Rect area) {
    // The band is two-sided, so half of the remainder lies beyond each edge: a confidence of 0.95
    // asks for the quantile at 0.975.
    const BandSpread spread{band.ofNewPoints, kel::invT((band.confidence + 1) * 0.5, pixelFit_->getDOF()),
                            type_ == kExponentialRegression ? std::optional(originRow_) : std::nullopt};
    for (const ErrBand::Side side : {ErrBand::kUpper, ErrBand::kLower}) {
        const HalfBand& half = side == ErrBand::kUpper ? band.upper : band.lower;
        ErrBand edge(*pixelFit_, corner(), spread, side);
        // Fills just between this edge and the curve, which is what lets the two halves differ in
        // colour. The edge is drawn afterwards so that its own fill doesn't cover it.
        painter.vFill(&edge, &line_, {half.fillColor, half.fillColor}, area);
        drawLineObj(painter, &edge, half.edgeColor, kel::limitPixels(half.lineWidth), area);
    }
}

void TrendLayerImpl::paintSegment(const LayerPainter& painter, const DataSetStyle& style, Rect area) const {
    const auto segment = straightSegment(*pixelFit_, frame());
    if (!segment) return;
    if (frame().is3D()) {
        painter.surface(segment->from, segment->to, style.edgeColor, style.dataColor);
        return;
    }
    // The segment's ends are cut to the frame, but a wide line still reaches past them, so it is
    // clipped as well. The former clip is kept to be put back afterwards.
    const Rect previousClip = painter.pushClipRect(area);
    painter.line(segment->from, segment->to, style.dataColor, style.lineWidth);
    painter.popClipRect(previousClip);
}

// Returns nothing for a field that is no statistic, which sends `formatAttr` on to the base class.
// The values are fetched after a name has matched, so other fields don't set off the fit.
std::optional<double> TrendLayerImpl::statisticNamed(const char* field) {
    const std::string_view name = field;
    if (name == "slope") return getSlope();
    if (name == "intercept") return getIntercept();
    if (name == "corr") return getCorrelation();
    if (name == "stderr") return getStdError();
    if (const int index = getAttrIndex(field, "coeff"); index >= 0) return getCoefficient(index);
    return std::nullopt;
}

void TrendLayerImpl::formatAttr(ZVParser& parser, const char* field, const DataItem& item) {
    if (const auto value = statisticNamed(field))
        parser.replaceNumber(*formatter(), *value);
    else
        LayerImpl::formatAttr(parser, field, item);
}

// The whole curve has one hot spot, which goes by the first item.
IntArray TrendLayerImpl::getImageMap(int dataSet, int item) {
    // Answers just the request for the layer as a whole, which has a negative data set; requests
    // for a single data set get nothing.
    if (dataSet >= 0 || item != 0 || imageMapWidth_ == 0 || !pixelFit_) return {};
    return isStraight() ? segmentHotSpot() : curveHotSpot();
}

IntArray TrendLayerImpl::segmentHotSpot() {
    const auto segment = straightSegment(*pixelFit_, frame());
    if (!segment) return {};
    int buffer[kMaxQuadCoors];
    // `getLineCoor` takes the full width here, while `curveOutline` takes the half, hence the
    // factor of 2.
    const IntArray coords =
        getLineCoor(buffer, segment->from.x, segment->from.y, segment->to.x, segment->to.y, 2 * imageMapWidth_);
    std::vector<Point> corners;
    // The corners are copied out while the local buffer still exists.
    for (int i = 0; i < coords.len; i += 2) corners.push_back({coords.data[i], coords.data[i + 1]});
    return hotSpot_.set(corners, frame().swapped);
}

IntArray TrendLayerImpl::curveHotSpot() {
    Rect area = frame().area();
    area.left = std::max(area.left, -kHotSpotOverhang);
    // The outline is sampled once per column, so a wide area costs time and memory. A canvas of
    // 800 by 600 stops it at column 10800. The larger side counts because with swapped axes the
    // layer's x runs along the canvas height.
    area.right = std::min(area.right, std::max(canvas()->getWidth(), canvas()->getHeight()) + kHotSpotOverhang);
    return hotSpot_.set(curveOutline(*pixelFit_, area, imageMapWidth_), frame().swapped);
}

}  // namespace
}  // namespace zovella

TrendLayer* TrendLayer::create() { return new zovella::TrendLayerImpl; }
