/*
 * Draws an arrow at each data point that has all its values. `setVector` copies the arrays; on
 * painting, `arrowFromPoint` turns an item into a whole arrow in pixels, `placement_` applies
 * alignment and margins, and `painter_` draws what comes back. The length scale decides whether
 * the arrays hold lengths and directions, or the radius and angle of the arrow's tip.
 */
#include "engine/polar/polarvectorlayer.h"

#include "engine/polar/polarchartimpl.h"

namespace zovella {

void PolarVectorLayerImpl::setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) {
    lengths_ = kel::copyData(lengths);
    directions_ = kel::copyData(directions);
    lengthScale_ = lengthScale;
}

double PolarVectorLayerImpl::lengthValue(int item) const {
    if (item < 0) return NoValue;
    // With end points but no lengths, the radius of the next point serves as the tip's, so item 0
    // ends at the radius of point 1.
    return hasEndPoints() && lengths_.empty() ? radiusAt(item + 1) : kel::valueAt(lengths_, item);
}

double PolarVectorLayerImpl::directionValue(int item) const {
    if (item < 0) return NoValue;
    return hasEndPoints() && directions_.empty() ? angleOrIndexAt(item + 1) : kel::valueAt(directions_, item);
}

std::optional<double> PolarVectorLayerImpl::numericField(const char* field, int item) const {
    const std::string_view name = field;
    if (name == "dir") return directionValue(item);
    if (name == "len") return lengthValue(item);
    return PolarLayerImpl::numericField(field, item);
}

std::optional<Arrow> PolarVectorLayerImpl::arrowFromPoint(int item) const {
    const double r = radiusAt(item), angle = angleAt(item);
    const double size = lengthValue(item), direction = directionValue(item);
    if (r == NoValue || angle == NoValue || size == NoValue || direction == NoValue) return std::nullopt;

    const Point tail = chart().pixelAt(r, angle);
    if (hasEndPoints()) return Arrow::between(tail, chart().pixelAt(size, direction));
    const double pixels =
        lengthScale_ == kPixelScale ? std::abs(size) : length(chart().positionAt(r + size, angle) - toPointF(tail));
    // `pixels` has lost the sign, so a negative length turns the arrow round: direction 270
    // becomes (180 + 270) mod 360 = 90.
    return Arrow{tail, size < 0 ? std::fmod(180 + direction, 360) : direction, pixels};
}

void PolarVectorLayerImpl::onPaint() {
    const ArrowStyle style = arrowStyle();
    for (int item = 0, count = itemCount(); item < count; ++item) {
        const std::optional<Arrow> whole = arrowFromPoint(item);
        if (const auto arrow = whole ? placement_.place(*whole) : std::nullopt)
            painter_.drawArrow(&canvas(), *arrow, style);
    }
}

}  // namespace zovella
