#pragma once

#include <memory>

namespace kel {

/// A least-squares fit of a curve to points that are fed one at a time. More points may follow a query.
/// Every result that does not exist, or would not be finite, is `NoValue`.
class Regression {
public:
    /// An empty fit for a `RegressionType`, or a polynomial for 2 to 255. Any other type is linear.
    static std::unique_ptr<Regression> create(int type);
    virtual ~Regression() = default;

    /// The point that a constrained line passes through, and the offsets of exponential (y) and logarithmic (x) curves.
    /// It must be set before the first point.
    virtual void setOrigin(double /*x*/, double /*y*/) {}
    virtual void setData(double x, double y) = 0;

    virtual double getY(double x) const = 0;
    /// The degrees of freedom that the points leave; below 1 the errors mean nothing.
    virtual int getDOF() const = 0;
    /// The coefficient of x to the power `i`. A vertical line has no coefficient 1, and its x as coefficient 0.
    virtual double getParam(int i) const = 0;
    /// The correlation coefficient; 1 for points without spread.
    virtual double getCorr() const = 0;
    /// The standard error of the estimate.
    virtual double getStdErr() const = 0;
    /// The standard error of the curve at `x`.
    virtual double getLineErr(double x) const = 0;
    /// The standard error of a single new point at `x`.
    virtual double getPointErr(double x) const = 0;
};

}  // namespace kel
