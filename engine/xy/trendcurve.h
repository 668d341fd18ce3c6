#pragma once

#include <zovella/lineobj.h>

#include <optional>
#include <vector>

#include "engine/kel/geometry.h"
#include "engine/kel/regression.h"
#include "engine/xy/layerframe.h"

// The geometry of a regression that was fitted to pixel positions in layer terms.

namespace zovella {

/// The fitted curve, measured from the corner of the layer. Without a fit it is nowhere.
class TrendLine final : public LineObj {
public:
    TrendLine() = default;
    TrendLine(const kel::Regression& fit, Point corner) : fit_(&fit), corner_(corner) {}

    double getY(double x) override;

private:
    const kel::Regression* fit_ = nullptr;
    Point corner_;
};

/// How far a band reaches from the curve.
struct BandSpread {
    bool ofNewPoints = false;  ///< A prediction band; otherwise a confidence band.
    double quantile = 0;       ///< In standard errors.
    /// The asymptote of an exponential fit, whose errors are logarithms of factors on the distance from it.
    std::optional<double> asymptote;
};

/// One edge of a band, measured like the `TrendLine`.
class ErrBand final : public LineObj {
public:
    enum Side { kUpper, kLower };

    ErrBand(const kel::Regression& fit, Point corner, const BandSpread& spread, Side side)
        : fit_(fit), corner_(corner), spread_(spread), side_(side) {}

    double getY(double x) override;

private:
    const kel::Regression& fit_;
    Point corner_;
    BandSpread spread_;
    Side side_;
};

/// The ends of a straight trend line, in layer terms.
struct TrendSegment {
    Point from, to;
};

/// The part of a straight fit that lies in the frame, if any does.
std::optional<TrendSegment> straightSegment(const kel::Regression& fit, const LayerFrame& frame);

/// A polygon that reaches `halfWidth` pixels to either side of a curve, over the pixels of `area`.
/// Where the curve leaves the area, the polygon runs along the edge.
std::vector<Point> curveOutline(const kel::Regression& fit, Rect area, int halfWidth);

}  // namespace zovella
