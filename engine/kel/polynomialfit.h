#pragma once

#include <span>
#include <vector>

namespace kel {

/// The least-squares polynomial through a set of points, found by Householder QR factorisation.
/// Where the points are not finite, or their powers overflow, every result is NaN.
class PolynomialFit {
public:
    /// The degree is lowered to what the number of distinct x values determines.
    PolynomialFit(std::span<const double> xs, std::span<const double> ys, int maxDegree);

    /// False without two distinct x values. The residual and the leverage are then 0.
    bool exists() const { return !coefficients_.empty(); }
    /// The coefficient of x to a power of 0 or more.
    double coefficient(int power) const;
    double valueAt(double x) const;
    /// The sum of the squared distances of the points from the curve.
    double residualSquares() const { return residualSquares_; }
    /// The variance of the curve at `x`, as a multiple of the variance of a point.
    double leverage(double x) const;

private:
    using Column = std::vector<double>;

    Column factorize(std::vector<Column> design, Column ys);
    void solve(Column rightSide);

    /// The fit is made in the offsets from this x of one of the points. The powers of x itself are too much alike to
    /// tell apart for values that are large beside their spread, such as dates.
    double origin_ = 0;
    std::vector<double> coefficients_;  ///< Of the powers of the offset.
    std::vector<Column> r_;             ///< The triangular factor; column j ends on the diagonal.
    double residualSquares_ = 0;
    bool failed_ = false;
};

}  // namespace kel
