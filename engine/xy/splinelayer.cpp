#include <zovella/xychart.h>

#include "engine/xy/linelayerimpl.h"
#include "engine/xy/spline.h"

namespace zovella {

namespace {

class SplineLayerImpl final : public SplineLayer, public LineLayerImpl {
public:
    SplineLayerImpl() : LineLayerImpl({.gapColor = kSameAsMainColor, .smooth = true}) {}

    void setTension(double tension) override { tension_ = tension; }
    void setMonotonicity(int monotonicity) override { monotonicity_ = monotonicity; }

private:
    /// For each drawing position, the corner of the curve at which its item lies.
    using Knots = std::vector<int>;
    static constexpr int kNoKnot = -1;

    void shapeLine(int dataSet, MultiLine& line, std::span<const int> positions) override;
    void settleCurve(const MonotonicityTracker& points) override {
        // The first curve decides for all that follow.
        if (monotonicity_ == kMonotonicAuto && points.count() >= kMinSplinePoints) monotonicity_ = points.result();
        shape_ = shape();
    }
    std::optional<SplineShape> splineShape() const override { return shape_; }
    SplineShape shape() const {
        const Point extent = frame().toCanvas(Point{chart()->getWidth(), chart()->getHeight()});
        return {tension_, monotonicity_, {extent.x, extent.y}};
    }
    IntArray itemHotSpot(const DataSetImpl& dataSet, int item) override;
    /// The knot that the curve reaches next from `position`, or without one its own.
    int neighbourKnot(const Knots& knots, int position, int step) const;

    double tension_ = 0;
    int monotonicity_ = kMonotonicAuto;
    SplineShape shape_;         ///< As laid out.
    std::vector<Knots> knots_;  ///< Empty for a data set that is too short to be curved.
};

void SplineLayerImpl::shapeLine(int dataSet, MultiLine& line, std::span<const int> positions) {
    knots_.resize(data().count());
    Knots& knots = knots_[dataSet];
    knots.clear();
    if (line.points().size() < kMinSplinePoints) return;

    // A line made after the layout bends as it was laid out.
    const FlatSpline curve = flattenSpline(line.corners(), shape_);

    knots.resize(data()[dataSet].size(), kNoKnot);
    for (std::size_t i = 0; i < positions.size(); ++i) knots[positions[i]] = curve.knots[i];
    line.setPoints(curve.points);
}

int SplineLayerImpl::neighbourKnot(const Knots& knots, int position, int step) const {
    for (int i = position + step; i >= 0 && i < std::ssize(knots); i += step) {
        if (knots[i] != kNoKnot) return knots[i];
        if (!bridgesGaps()) break;
    }
    return knots[position];
}

IntArray SplineLayerImpl::itemHotSpot(const DataSetImpl& dataSet, int item) {
    const int index = dataSet.index();
    const MultiLine& line = *getLine(index);
    if (index >= std::ssize(knots_) || knots_[index].empty()) return LineLayerImpl::itemHotSpot(dataSet, item);

    const Knots& knots = knots_[index];
    const int count = static_cast<int>(knots.size()), position = drawingPosition(item, count, isXReversed());
    if (item >= count || knots[position] == kNoKnot) return {};
    return hotSpots_.alongCurve(stretchAround(line.points(), neighbourKnot(knots, position, -1), knots[position],
                                              neighbourKnot(knots, position, 1)));
}

}  // namespace
}  // namespace zovella

SplineLayer* SplineLayer::create() { return new zovella::SplineLayerImpl; }
