#pragma once

#include <string>

#include "engine/kel/geometry.h"

class Axis;

// What the viewport manager and the web viewer share: how a view port and a full range determine an axis scale.

namespace zovella {

/// The visible part of one direction, as fractions of the full range.
struct Window {
    double start = 0, size = 1;

    friend constexpr bool operator==(Window, Window) = default;
};

/// The vertical window is measured from the top, against the direction of its axis.
struct ViewPort {
    Window horizontal, vertical;

    friend constexpr bool operator==(ViewPort, ViewPort) = default;
};

/// An axis whose full range has yet to be derived from its automatic scale.
struct PendingSyncAxis {
    Axis* axis;
    std::string id;
};

/// A full range with equal ends is one that has not been recorded.
constexpr bool isKnown(Interval fullRange) { return fullRange.low != fullRange.high; }

/// The value that lies the share `fraction` of the way from `fullRange.low` to `fullRange.high`, evenly or by ratios on
/// a logarithmic scale. An unknown range gives its low end.
double valueAtFraction(Interval fullRange, double fraction, bool isLogScale);
/// The reverse of `valueAtFraction`, for a known range.
double fractionAtValue(Interval fullRange, double value, bool isLogScale);

/// Scales `axis` to exactly the visible part of `fullRange`.
void showViewPort(Axis& axis, int scaleKind, Interval fullRange, ViewPort viewPort);

/// The full range of which the present scale of `axis` is the visible part. Every kind of scale is taken as linear.
Interval impliedFullRange(const Axis& axis, ViewPort viewPort);

}  // namespace zovella
