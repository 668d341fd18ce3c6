/*
 * Fits curves to points that are added one at a time. The straight-line kinds keep only running
 * sums of offsets and derive each result from them on request; the polynomial also stores the
 * points, for a fit made when first needed. Exponential and logarithmic curves are straight lines
 * in transformed coordinates and reuse the linear code. Where an origin applies, it must be set
 * before the first point, because offsets and logarithms are taken as points arrive. Results that
 * are not finite are given as `NoValue`.
 */
#include "engine/kel/regression.h"

#include <zovella/constants.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/kel/polynomialfit.h"

namespace kel {
namespace {

constexpr int kMaxPolynomialOrder = 255;

double finiteOrNoValue(double v) { return std::isfinite(v) ? v : NoValue; }

/// The root of a quantity that only rounding can make negative.
double root(double square) { return square <= 0 ? 0 : finiteOrNoValue(std::sqrt(square)); }

// `NoValue` compares equal to itself and would multiply like any number, so it has to be caught
// first.
double product(double a, double b) { return a == NoValue || b == NoValue ? NoValue : finiteOrNoValue(a * b); }

/// The sums over the points' offsets from an origin.
struct Sums {
    double originX = 0, originY = 0;
    int n = 0;
    double x = 0, y = 0, xx = 0, yy = 0, xy = 0;

    void add(double pointX, double pointY) {
        const double dx = pointX - originX, dy = pointY - originY;
        x += dx;
        y += dy;
        xx += dx * dx;
        yy += dy * dy;
        xy += dx * dy;
        ++n;
    }
    /// Takes the first point as the origin. Sums about 0 would cancel for values that are large beside their spread,
    /// such as dates.
    void addAboutFirst(double pointX, double pointY) {
        if (n == 0) {
            originX = pointX;
            originY = pointY;
        }
        add(pointX, pointY);
    }

    // Each is n times a sum about the mean.
    double spreadX() const { return n * xx - x * x; }
    // Sums about the mean do not depend on the origin, so the choice of origin cancels out here.
    double spreadY() const { return n * yy - y * y; }
    double spreadXY() const { return n * xy - x * y; }
};

/// The logarithm of the distance from an offset, for values that lie on one side of it.
struct LogDistance {
    double offset = 0;
    int side = 0;  ///< The sign of the first distance that was not 0.

    // A value equal to the offset gives minus infinity. The sums are then no longer finite, and
    // what is computed from them ends as `NoValue`.
    double add(double v) {
        if (side == 0) side = (v > offset) - (v < offset);
        return of(v);
    }
    double of(double v) const { return std::log(std::fabs(v - offset)); }
    // With no side chosen yet the product is 0, so nothing is covered before the first distinct
    // value.
    bool covers(double v) const { return side * (v - offset) > 0; }
};

class LinearRegression : public Regression {
public:
    void setData(double x, double y) override { sums_.addAboutFirst(x, y); }

    double getY(double x) const override {
        if (isVertical()) return x == meanX() ? x : NoValue;
        return valueAt(x);
    }
    int getDOF() const override { return sums_.n - 2; }

    double getParam(int i) const override {
        // A vertical line has no intercept; its x position is given in place of one, and parameter
        // 1 is then `NoValue`.
        if (i == 0) return isVertical() ? meanX() : valueAt(0);
        return i == 1 && !isVertical() ? finiteOrNoValue(slope()) : NoValue;
    }

    double getCorr() const override {
        const double spread = sums_.spreadX() * sums_.spreadY();
        // Must come before the division, which would turn an infinite spread into a correlation of
        // 0.
        if (!std::isfinite(spread)) return NoValue;
        // Unlike in the other fits, the sign is kept: a falling line gives a negative value.
        // Points that all share one x or one y count as perfectly correlated.
        return spread <= 0 ? 1 : finiteOrNoValue(sums_.spreadXY() / std::sqrt(spread));
    }

    double getStdErr() const override {
        const double spread = sums_.spreadX() * sums_.spreadY();
        if (spread == 0) return 0;
        // The total sum of squares of y, times the share that the line leaves unexplained, over
        // the degrees of freedom. For (0,0), (1,1), (2,1) the total is 2/3 and the share is 3/12,
        // so with one degree of freedom the result is the root of 1/6, about 0.41. Two points or
        // fewer divide by `n` instead, as `n - 2` would not be positive.
        const double total = sums_.yy - sums_.y * sums_.y / sums_.n;
        const double unexplained = spread - sums_.spreadXY() * sums_.spreadXY();
        return root(total / (sums_.n > 2 ? sums_.n - 2 : sums_.n) * unexplained / spread);
    }

    double getLineErr(double x) const override { return errorAt(x, 0); }
    double getPointErr(double x) const override { return errorAt(x, 1); }

protected:
    bool isVertical() const { return sums_.spreadX() == 0; }

private:
    double slope() const { return sums_.spreadXY() / sums_.spreadX(); }
    double meanX() const { return sums_.n > 0 ? finiteOrNoValue(sums_.originX + sums_.x / sums_.n) : NoValue; }

    double valueAt(double x) const {
        // The line's height at the sums' origin, not at x = 0; the return line shifts it back. For
        // the offsets (0,0), (1,1), (2,1) it is (5 * 2 - 3 * 3) / 6 = 1/6.
        const double atOrigin = (sums_.xx * sums_.y - sums_.x * sums_.xy) / sums_.spreadX();
        return finiteOrNoValue(sums_.originY + atOrigin + slope() * (x - sums_.originX));
    }

    /// `ownVariance` is the share of the residual variance that the estimated thing has by itself.
    double errorAt(double x, double ownVariance) const {
        if (isVertical()) return NoValue;
        const double n = sums_.n;
        // The error is smallest at the mean x and grows with the distance from it. With three
        // points and x at their mean, the factor on the standard error is the root of 1/3 for the
        // line and of 4/3 for a point.
        const double fromMean = x - sums_.originX - sums_.x / n;
        return product(getStdErr(), root(ownVariance + 1 / n + fromMean * fromMean / (sums_.spreadX() / n)));
    }

    Sums sums_;
};

/// A straight line through the origin.
class ConstrainedLinearRegression final : public Regression {
public:
    // Moves the origin without converting sums already gathered, so it has to come before the
    // first point.
    void setOrigin(double x, double y) override {
        sums_.originX = x;
        sums_.originY = y;
    }
    void setData(double x, double y) override { sums_.add(x, y); }

    double getY(double x) const override {
        if (isVertical()) return sums_.n > 0 && x == sums_.originX ? finiteOrNoValue(sums_.originY) : NoValue;
        return finiteOrNoValue((x - sums_.originX) * sums_.xy / sums_.xx + sums_.originY);
    }
    // Only the slope is estimated, so one degree of freedom is lost instead of two.
    int getDOF() const override { return sums_.n - 1; }

    double getParam(int i) const override {
        if (isVertical()) return i == 0 && sums_.n > 0 ? finiteOrNoValue(sums_.originX) : NoValue;
        const double slope = sums_.xy / sums_.xx;
        if (i == 0) return finiteOrNoValue(sums_.originY - slope * sums_.originX);
        return i == 1 ? finiteOrNoValue(slope) : NoValue;
    }

    double getCorr() const override {
        const double spread = sums_.spreadY() * sums_.xx;
        if (spread == 0) return 1;
        // The share of the spread of y about its mean that the line explains, as a root. A line
        // forced through the origin can fit worse than the mean does; the quotient is then
        // negative and the result 0.
        return root((sums_.n * sums_.xy * sums_.xy - sums_.xx * sums_.y * sums_.y) / spread);
    }

    double getStdErr() const override { return hasVariance() ? root(variance()) : NoValue; }

    double getLineErr(double x) const override {
        // The origin is fixed, so the error is 0 there and grows in proportion to the distance, by
        // the standard error of the slope.
        return hasVariance() ? product(std::fabs(x - sums_.originX), root(variance() / sums_.xx)) : NoValue;
    }

    double getPointErr(double x) const override {
        const double dx = x - sums_.originX;
        return hasVariance() ? root((dx * dx / sums_.xx + 1) * variance()) : NoValue;
    }

private:
    bool isVertical() const { return sums_.xx == 0; }
    // Keeps both divisors in `variance` from being 0.
    bool hasVariance() const { return sums_.n > 1 && !isVertical(); }
    // For the offsets (1,1) and (2,3) this is (5 * 10 - 7 * 7) / (1 * 5) = 0.2, the sum of the
    // squared residuals over one degree of freedom.
    double variance() const { return (sums_.xx * sums_.yy - sums_.xy * sums_.xy) / (getDOF() * sums_.xx); }

    Sums sums_;
};

/// A straight line through (x, ln |y - offset|). Its parameters and errors are those of that line.
class ExpRegression final : public LinearRegression {
public:
    void setOrigin(double, double y) override { logY_.offset = y; }
    void setData(double x, double y) override { LinearRegression::setData(x, logY_.add(y)); }

    double getY(double x) const override {
        const double exponent = LinearRegression::getY(x);
        // `NoValue` has to be passed on as it is, not through `exp`.
        if (isVertical() || exponent == NoValue) return exponent;
        // Undoes the logarithm and restores the side. With offset 10, a y of 8 is stored as ln 2
        // and comes back as -1 * 2 + 10 = 8.
        return finiteOrNoValue(logY_.side * std::exp(exponent) + logY_.offset);
    }

private:
    LogDistance logY_;
};

/// A straight line through (ln |x - offset|, y). The curve exists only on the side of the offset where the points are.
class LogRegression final : public LinearRegression {
public:
    void setOrigin(double x, double) override { logX_.offset = x; }
    void setData(double x, double y) override { LinearRegression::setData(logX_.add(x), y); }

    // The logarithm drops the sign of the distance, so without this test an x on the far side
    // would get the mirrored curve's value.
    double getY(double x) const override { return logX_.covers(x) ? LinearRegression::getY(logX_.of(x)) : NoValue; }
    double getLineErr(double x) const override {
        return logX_.covers(x) ? LinearRegression::getLineErr(logX_.of(x)) : NoValue;
    }
    double getPointErr(double x) const override {
        return logX_.covers(x) ? LinearRegression::getPointErr(logX_.of(x)) : NoValue;
    }

private:
    LogDistance logX_;
};

/// A polynomial of the given order, or of the highest order that the points determine.
class PolynomialRegression final : public Regression {
public:
    explicit PolynomialRegression(int order) : order_(order) {}

    void setData(double x, double y) override {
        xs_.push_back(x);
        ys_.push_back(y);
        sums_.addAboutFirst(x, y);
        // Any new point outdates the cached fit; the next getter that needs one builds it again.
        fit_.reset();
    }

    double getY(double x) const override { return fit().exists() ? finiteOrNoValue(fit().valueAt(x)) : NoValue; }
    // Counts the requested order, even where too few distinct x values made the fit settle for a
    // lower degree.
    int getDOF() const override { return sums_.n - order_ - 1; }

    double getParam(int i) const override {
        return i >= 0 && i <= order_ && fit().exists() ? finiteOrNoValue(fit().coefficient(i)) : NoValue;
    }

    double getCorr() const override {
        if (sums_.n == 0) return 1;
        const double total = sums_.yy - sums_.y * sums_.y / sums_.n;
        // When all y are equal there is nothing to explain, and the division by 0 is avoided.
        return total == 0 ? 1 : root((total - fit().residualSquares()) / total);
    }

    // With no degrees of freedom left, as for order 2 through three points, there is no scatter to
    // estimate from.
    double getStdErr() const override { return getDOF() < 1 ? 0 : root(fit().residualSquares() / getDOF()); }
    double getLineErr(double x) const override { return product(root(fit().leverage(x)), getStdErr()); }
    // The added 1 is the point's own variance, on top of that of the curve.
    double getPointErr(double x) const override { return product(root(fit().leverage(x) + 1), getStdErr()); }

private:
    const PolynomialFit& fit() const {
        if (!fit_) fit_.emplace(xs_, ys_, order_);
        return *fit_;
    }

    int order_;
    std::vector<double> xs_, ys_;
    Sums sums_;
    mutable std::optional<PolynomialFit> fit_;
};

}  // namespace

std::unique_ptr<Regression> Regression::create(int type) {
    if (type == kExponentialRegression) return std::make_unique<ExpRegression>();
    if (type == kLogarithmicRegression) return std::make_unique<LogRegression>();
    if (type == kConstrainedLinearRegression) return std::make_unique<ConstrainedLinearRegression>();
    // The type itself is the order here. The named kinds are tested first, so their numbers are
    // never taken for an order; numbers that match nothing give a straight line.
    if (type > kLinearRegression && type <= kMaxPolynomialOrder) return std::make_unique<PolynomialRegression>(type);
    return std::make_unique<LinearRegression>();
}

}  // namespace kel
