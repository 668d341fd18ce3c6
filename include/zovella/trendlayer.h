#pragma once

#include <zovella/layer.h>

class LineObj;

/// A layer that fits one line or curve through the points of all its data sets and draws it across the plot area, in
/// the colour and line width of the first data set.
///
/// What is drawn is fitted in pixels, so a straight line stays straight on logarithmic axes. The statistics come from a
/// second fit in data units, which takes the logarithm of the values on a logarithmic axis. That fit is made when a
/// statistic is first asked for, and later changes do not reach it. A statistic that does not exist is `NoValue`.
///
/// The layer's templates know the fields {slope}, {intercept}, {corr}, {stderr} and {coeff0}, {coeff1} and so on.
class TrendLayer : public virtual Layer {
public:
    /// Makes a linear trend layer, to be handed to `XYChart::addLayer`.
    static TrendLayer* create();

    /// Chooses the model: a `RegressionType`, or 2 to 255 for a polynomial of that degree. Any other value is linear.
    virtual void setRegressionType(int regressionType) = 0;
    /// Adds the band in which the true curve lies with the probability `confidence`, such as 0.95. The half above the
    /// curve is filled and edged as the upper settings say, and a lower setting of -1 takes the upper one. Bands added
    /// earlier lie in front, and an edge needs a width of at least 1. No band is drawn when there are too few points to
    /// estimate the error.
    virtual void addConfidenceBand(double confidence, int upperFillColor, int upperEdgeColor = kTransparent,
                                   int upperLineWidth = -1, int lowerFillColor = -1, int lowerEdgeColor = -1,
                                   int lowerLineWidth = -1) = 0;
    /// The same for the band in which a single new point lies.
    virtual void addPredictionBand(double confidence, int upperFillColor, int upperEdgeColor = kTransparent,
                                   int upperLineWidth = -1, int lowerFillColor = -1, int lowerEdgeColor = -1,
                                   int lowerLineWidth = -1) = 0;

    /// The coefficient of x to the power `index`. The exponential model gives a and b of ln |y| = a + b x, and the
    /// logarithmic one those of y = a + b ln |x|.
    virtual double getCoefficient(int index) = 0;
    /// Coefficient 1.
    virtual double getSlope() = 0;
    /// Coefficient 0. When all points of a straight fit share one x, there is no slope and this is that x.
    virtual double getIntercept() = 0;
    /// The correlation coefficient; 1 for data without spread. It is never negative for a polynomial or a constrained
    /// line.
    virtual double getCorrelation() = 0;
    /// The standard error of the estimate.
    virtual double getStdError() = 0;

    /// Sets how far in pixels the hot spot reaches to either side of the curve; 5 at first. Below 1 there is none.
    virtual void setImageMapWidth(int width) = 0;
    /// The fitted curve, for `XYChart::addInterLineLayer`. It belongs to the layer and has its shape from the chart's
    /// layout on.
    virtual LineObj* getLine() = 0;
};
