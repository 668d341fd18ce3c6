#include "engine/canvas/transform/resample.h"

#include <cmath>

#include "engine/canvas/transform/channels.h"

namespace zovella {
namespace {

/// The consecutive source rows or columns that make one of the result.
struct Contributions {
    int first = 0;
    std::vector<double> weights;
    double sum = 0;
};

/// The scaling of one direction.
class AxisScale {
public:
    AxisScale(int sourceLength, int length, Filter filter, double blur)
        : last_(sourceLength - 1),
          scale_(static_cast<double>(length) / sourceLength),
          filter_(filter),
          filterWidth_(scale_ < 1 ? blur / scale_ : blur) {}

    Contributions contributionsTo(int position) const {
        const double centre = position / scale_, radius = filterWidth_ * filter_.support;
        Contributions result;
        result.first = std::max(0, kel::ceilToInt(centre - radius));
        const int last = std::min(last_, kel::floorToInt(centre + radius));
        for (int i = result.first; i <= last; ++i)
            result.sum += result.weights.emplace_back(filter_.weight((centre - i) / filterWidth_));

        if (result.sum != 0 && std::isfinite(result.sum) && radius > 0) return result;
        return {std::min(last_, kel::roundToInt(centre)), {1}, 1};
    }

private:
    int last_;
    double scale_;
    Filter filter_;
    double filterWidth_;
};

/// The weighted mean of the contributing elements of a line whose elements lie `stride` apart.
template <class Element>
Channels average(const Element* line, std::size_t stride, const Contributions& contributions) {
    const Element* elements = line + contributions.first * stride;
    const std::size_t count = contributions.weights.size();

    // Flat areas keep their exact colour.
    std::size_t equal = 1;
    while (equal < count && elements[equal * stride] == elements[0]) ++equal;
    if (equal == count) return Channels::of(elements[0]);

    Channels sum;
    for (std::size_t i = 0; i < count; ++i)
        sum.addWeighted(Channels::of(elements[i * stride]), contributions.weights[i]);
    return sum / contributions.sum;
}

Image copyOf(PixelView source, Rect region) {
    Image result(region.width(), region.height(), kClear);
    for (int y = 0; y < result.height(); ++y)
        std::ranges::transform(source.row(region.top + y).subspan(region.left, region.width()), result.row(y).begin(),
                               storable);
    return result;
}

}  // namespace

Image resample(PixelView source, Size size, Rect region, Filter filter, double blur) {
    if (size == Size{source.width, source.height}) return copyOf(source, region);

    const AxisScale horizontal(source.width, size.width, filter, blur);
    const AxisScale vertical(source.height, size.height, filter, blur);
    std::vector<Contributions> columns;
    int firstUsed = source.width, endOfUsed = 0;
    for (int x = region.left; x <= region.right; ++x) {
        const Contributions& column = columns.emplace_back(horizontal.contributionsTo(x));
        firstUsed = std::min(firstUsed, column.first);
        endOfUsed = std::max(endOfUsed, column.first + static_cast<int>(column.weights.size()));
    }

    Image result(region.width(), region.height(), kClear);
    std::vector<Channels> line(source.width);
    for (int y = 0; y < result.height(); ++y) {
        const Contributions rows = vertical.contributionsTo(region.top + y);
        for (int x = firstUsed; x < endOfUsed; ++x) line[x] = average(source.pixels + x, source.width, rows);
        std::ranges::transform(columns, result.row(y).begin(),
                               [&](const Contributions& column) { return average(line.data(), 1, column).toPixel(); });
    }
    return result;
}

}  // namespace zovella
