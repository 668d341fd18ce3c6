#include "engine/canvas/transform/resample.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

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
    // Weights that add up to 1, as those of an enlarging filter mostly do, leave the sum as it is.
    return contributions.sum == 1 ? sum : sum / contributions.sum;
}

/// The columns of an enlargement, each of which mixes two neighbouring elements of a line, laid out so that a row is
/// filled a run of columns at a time.
class PairedColumns {
public:
    /// Empty unless every column mixes exactly two elements.
    static std::optional<PairedColumns> of(const std::vector<Contributions>& columns) {
        if (!std::ranges::all_of(columns, [](const Contributions& c) { return c.weights.size() == 2; })) return {};
        PairedColumns paired;
        for (const Contributions& column : columns) {
            paired.first_.push_back(column.first);
            paired.before_.push_back(column.weights[0]);
            paired.after_.push_back(column.weights[1]);
            paired.sum_.push_back(column.sum);
        }
        return paired;
    }

    /// As `average` gives each pixel: the sum starts from the first element's share, which can differ from a sum
    /// that starts at 0 only in the sign of a zero, which the rounding drops.
    void fill(std::span<Color> row, const std::vector<Channels>& line) const {
        for (std::size_t x = 0; x < row.size();) {
            const int first = first_[x];
            const std::size_t end =
                std::ranges::find_if(first_.begin() + x, first_.end(), [first](int f) { return f != first; }) -
                first_.begin();
            const Channels& a = line[first];
            const Channels& b = line[first + 1];
            if (a == b) {
                std::fill(row.begin() + x, row.begin() + end, a.toPixel());
            } else {
                for (; x < end; ++x) {
                    const double p = before_[x], q = after_[x];
                    const Channels mixed{a.transparency * p + b.transparency * q, a.red * p + b.red * q,
                                         a.green * p + b.green * q, a.blue * p + b.blue * q};
                    row[x] = (mixed / sum_[x]).toPixel();
                }
            }
            x = end;
        }
    }

private:
    std::vector<int> first_;
    std::vector<double> before_, after_, sum_;
};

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

    const std::optional<PairedColumns> paired = PairedColumns::of(columns);
    Image result(region.width(), region.height(), kClear);
    std::vector<Channels> line(source.width), lineAbove(source.width);
    for (int y = 0; y < result.height(); ++y) {
        const Contributions rows = vertical.contributionsTo(region.top + y);
        for (int x = firstUsed; x < endOfUsed; ++x) line[x] = average(source.pixels + x, source.width, rows);
        // A picture enlarged many times gives rows alike by the thousand, and a row is a function of its line alone.
        const auto used = std::span(line).subspan(firstUsed, endOfUsed - firstUsed);
        if (y > 0 && std::ranges::equal(used, std::span(lineAbove).subspan(firstUsed, used.size())))
            std::ranges::copy(result.row(y - 1), result.row(y).begin());
        else if (std::ranges::all_of(used, [&](const Channels& c) { return c == used.front(); }))
            std::ranges::fill(result.row(y), used.front().toPixel());
        else if (paired)
            paired->fill(result.row(y), line);
        else
            std::ranges::transform(columns, result.row(y).begin(), [&](const Contributions& column) {
                return average(line.data(), 1, column).toPixel();
            });
        std::swap(line, lineAbove);
    }
    return result;
}

}  // namespace zovella
