#include "engine/kel/polynomialfit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace kel {
namespace {

using Column = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// The number of different values, counted no further than `limit`.
int countDistinct(std::span<const double> values, int limit) {
    std::vector<double> seen;
    for (const double v : values) {
        if (std::ssize(seen) == limit) break;
        if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
    }
    return static_cast<int>(seen.size());
}

double largestMagnitude(std::span<const double> values) {
    double largest = 0;
    for (const double v : values) largest = std::max(largest, std::fabs(v));
    return largest;
}

/// The Euclidean norm, scaled so that the squares cannot overflow.
double norm(std::span<const double> values) {
    const double scale = largestMagnitude(values);
    if (scale == 0) return 0;
    double squares = 0;
    for (const double v : values) squares += (v / scale) * (v / scale);
    return scale * std::sqrt(squares);
}

/// Column k holds the k-th powers of `xs`.
std::vector<Column> designMatrix(std::span<const double> xs, int degree) {
    std::vector<Column> columns(degree + 1, Column(xs.size(), 1));
    for (int k = 1; k <= degree; ++k)
        std::transform(xs.begin(), xs.end(), columns[k - 1].begin(), columns[k].begin(), std::multiplies());
    return columns;
}

/// Applies the reflection that `mirror` holds from row `k` down.
void reflect(const Column& mirror, std::size_t k, Column& column) {
    double dot = 0;
    for (std::size_t i = k; i < column.size(); ++i) dot += mirror[i] * column[i];
    const double factor = -dot / mirror[k];
    for (std::size_t i = k; i < column.size(); ++i) column[i] += factor * mirror[i];
}

}  // namespace

PolynomialFit::PolynomialFit(std::span<const double> xs, std::span<const double> ys, int maxDegree) {
    if (xs.empty()) return;
    origin_ = xs[xs.size() / 2];
    Column offsets(xs.begin(), xs.end());
    for (double& x : offsets) x -= origin_;
    const int degree = countDistinct(offsets, maxDegree + 1) - 1;
    if (degree < 1) return;

    // Looking first saves building a large matrix of infinities.
    failed_ = !std::isfinite(std::pow(largestMagnitude(offsets), degree));
    if (failed_) {
        coefficients_ = {kNaN};
    } else {
        solve(factorize(designMatrix(offsets, degree), Column(ys.begin(), ys.end())));
        failed_ = !std::all_of(coefficients_.begin(), coefficients_.end(), [](double c) { return std::isfinite(c); });
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double residual = valueAt(xs[i]) - ys[i];
        residualSquares_ += residual * residual;
    }
}

/// Reduces the design matrix to the triangular factor, and returns `ys` under the same reflections.
Column PolynomialFit::factorize(std::vector<Column> design, Column ys) {
    for (std::size_t k = 0; k < design.size(); ++k) {
        Column& column = design[k];
        const auto lowerPart = std::span(column).subspan(k);
        const double length = column[k] < 0 ? -norm(lowerPart) : norm(lowerPart);
        if (length != 0) {
            for (double& v : lowerPart) v /= length;
            column[k] += 1;
            for (std::size_t j = k + 1; j < design.size(); ++j) reflect(column, k, design[j]);
            reflect(column, k, ys);
        }
        r_.emplace_back(column.data(), column.data() + k).push_back(-length);
    }
    return ys;
}

void PolynomialFit::solve(Column rightSide) {
    for (std::size_t k = r_.size(); k-- > 0;) {
        rightSide[k] /= r_[k][k];
        for (std::size_t i = 0; i < k; ++i) rightSide[i] -= rightSide[k] * r_[k][i];
    }
    coefficients_.assign(rightSide.data(), rightSide.data() + r_.size());
}

double PolynomialFit::coefficient(int power) const {
    if (failed_) return kNaN;
    if (power >= std::ssize(coefficients_)) return 0;
    // Each synthetic division by x gives one more coefficient about 0, from the lowest up.
    Column shifted = coefficients_;
    for (int lowest = 0; lowest <= power; ++lowest)
        for (auto k = std::ssize(shifted) - 1; k > lowest; --k) shifted[k - 1] -= origin_ * shifted[k];
    return shifted[power];
}

double PolynomialFit::valueAt(double x) const {
    if (failed_) return kNaN;
    double value = 0;
    for (auto c = coefficients_.rbegin(); c != coefficients_.rend(); ++c) value = value * (x - origin_) + *c;
    return value;
}

// The squared length of the z that solves transpose(R) z = (1, d, d^2, ...), for the offset d of x.
double PolynomialFit::leverage(double x) const {
    if (failed_) return kNaN;
    Column z;
    double power = 1, squares = 0;
    for (const Column& column : r_) {
        double rest = power;
        for (std::size_t i = 0; i < z.size(); ++i) rest -= column[i] * z[i];
        z.push_back(rest / column.back());
        squares += z.back() * z.back();
        power *= x - origin_;
    }
    return squares;
}

}  // namespace kel
