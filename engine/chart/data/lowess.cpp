#include "engine/chart/data/lowess.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/chart/data/series.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

constexpr int kMaxIterations = 50;

// A distance within this share of its scale counts as none, and one beyond the other share as out of reach.
constexpr double kNear = 0.001;
constexpr double kFar = 0.999;

/// The share of the size of the values below which a residual counts as rounding: some thousand units in the last
/// place.
constexpr double kRoundingShare = 1e-12;

double square(double v) { return v * v; }
double cube(double v) { return v * v * v; }

/// The largest residual that rounding can leave in a fit of these values: fits add them up, and each local line spans
/// at most their range. Fits measure x from the point fitted, so where x lies does not count.
double roundingLevel(std::span<const double> y) {
    const auto [lowest, highest] = std::ranges::minmax(y);
    const double size = std::max(std::abs(lowest), std::abs(highest)) + (highest - lowest);
    return std::isfinite(size) ? kRoundingShare * size : 0;
}

class Smoother {
public:
    Smoother(std::span<const double> x, std::span<const double> y, std::size_t windowSize)
        : x_(x),
          y_(y),
          windowSize_(windowSize),
          roundingLevel_(roundingLevel(y)),
          weights_(x.size()),
          robustness_(x.size(), 1.0) {}

    std::vector<double> fit() {
        std::vector<double> fitted(x_.size());
        std::size_t left = 0;
        for (std::size_t i = 0; i < x_.size(); ++i) {
            if (i > 0 && x_[i] == x_[i - 1]) {
                fitted[i] = fitted[i - 1];
                continue;
            }
            while (left + windowSize_ < x_.size() && x_[i] - x_[left] > x_[left + windowSize_] - x_[i]) ++left;
            fitted[i] = fitAt(x_[i], left).value_or(y_[i]);
        }
        return fitted;
    }

    /// Makes later fits weigh each point less, the farther it lies from this one.
    void discountOutliers(std::span<const double> fitted) {
        std::vector<double> errors(y_.size());
        for (std::size_t i = 0; i < errors.size(); ++i) errors[i] = std::abs(y_[i] - fitted[i]);
        // A median at rounding level would make every other rounding error an outlier and bend a straight line.
        const double scale = std::max(6 * percentileOf(errors, 50), roundingLevel_);
        for (std::size_t i = 0; i < errors.size(); ++i) {
            const double error = errors[i];
            robustness_[i] = error <= kNear * scale ? 1 : error <= kFar * scale ? square(1 - square(error / scale)) : 0;
        }
    }

private:
    /// The value at `at` of the weighted line through the window that starts at `left`; nothing when no point counts.
    std::optional<double> fitAt(double at, std::size_t left) {
        const double reach = std::max(at - x_[left], x_[left + windowSize_ - 1] - at);
        const std::size_t end = weighByDistance(at, left, reach);

        double total = 0;
        for (std::size_t j = left; j < end; ++j) total += weights_[j];
        if (total <= 0) return std::nullopt;
        for (std::size_t j = left; j < end; ++j) weights_[j] /= total;
        if (reach > 0) includeSlope(at, left, end);

        double value = 0;
        for (std::size_t j = left; j < end; ++j) value += weights_[j] * y_[j];
        return value;
    }

    /// Returns the index after the last point weighed, which ties can carry beyond the window.
    std::size_t weighByDistance(double at, std::size_t left, double reach) {
        std::size_t j = left;
        for (; j < x_.size(); ++j) {
            const double distance = std::abs(x_[j] - at);
            if (distance <= kFar * reach)
                weights_[j] = (distance <= kNear * reach ? 1 : cube(1 - cube(distance / reach))) * robustness_[j];
            else if (x_[j] > at)
                break;
            else
                weights_[j] = 0;
        }
        return j;
    }

    /// Turns the weights of a mean into those of a line, unless the points are too close together to show a slope.
    void includeSlope(double at, std::size_t left, std::size_t end) {
        // Positions are taken from `at`: far from 0, as chart times are, a mean of the positions themselves would keep
        // too few digits of their differences, and even a straight line would come back bent.
        double mean = 0, variance = 0;
        for (std::size_t j = left; j < end; ++j) mean += weights_[j] * (x_[j] - at);
        for (std::size_t j = left; j < end; ++j) variance += weights_[j] * square(x_[j] - at - mean);
        if (!(std::sqrt(variance) > kNear * (x_.back() - x_.front()))) return;
        for (std::size_t j = left; j < end; ++j) weights_[j] *= 1 - (x_[j] - at - mean) * mean / variance;
    }

    std::span<const double> x_, y_;
    std::size_t windowSize_;
    double roundingLevel_;
    std::vector<double> weights_, robustness_;
};

}  // namespace

std::vector<double> lowessFit(std::span<const double> x, std::span<const double> y, double smoothness, int iterations) {
    const int count = static_cast<int>(y.size());
    if (count < 2) return {y.begin(), y.end()};

    // The nudge keeps a product such as 0.29 x 100 from falling short of its whole number.
    Smoother smoother(x, y, std::clamp(kel::floorToInt(smoothness * count + 1e-7), 2, count));
    std::vector<double> fitted = smoother.fit();
    for (int pass = 0; pass < std::min(iterations, kMaxIterations); ++pass) {
        smoother.discountOutliers(fitted);
        fitted = smoother.fit();
    }
    return fitted;
}

}  // namespace zovella
