#pragma once

#include <zovella/arrays.h>

#include <optional>
#include <span>

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// A pixel that a brush which counts pixels was asked for, and its place in the count.
struct CountedPixel {
    Point pixel;
    int place;
};

/// Computes a colour for each pixel. A brush registered on a canvas stands behind a dynamic colour. It may answer with
/// any colour word; the canvas resolves palette and dynamic colours further.
class ColorBrush {
public:
    virtual ~ColorBrush() = default;

    virtual int getColor(int x, int y) = 0;

    /// The colours of the pixels from (x, y) rightwards: what `getColor` gives for each of them, in that order.
    virtual void getColors(int x, int y, std::span<Color> out) {
        for (Color& color : out) color = getColor(x++, y);
    }

    /// A brush that counts the pixels it is asked for, as a dashed line's does, forgets which it was first asked for
    /// since the last call and returns that pixel with its place in its count; other brushes return nothing.
    virtual std::optional<CountedPixel> takeFirstPlace() { return std::nullopt; }
};

/// A brush that follows the value scale of a colour axis along x or y. All but `getColor(x, y)` serves vector output.
class DynamicGradient : public ColorBrush {
public:
    using ColorBrush::getColor;

    /// The values at which the scale has its ticks, ascending.
    virtual DoubleArray getThresholds() = 0;
    /// The pixel coordinate of a value.
    virtual double getCoor(double value) = 0;
    /// The value at a pixel coordinate.
    virtual double getValue(double coor) = 0;
    virtual int getColor(double value) = 0;
    /// Whether the value changes along x.
    virtual bool isHorizontal() = 0;
    /// Whether the colour changes continuously, rather than in steps at the thresholds.
    virtual bool isSmooth() = 0;
    /// The axis's pixel coordinate across its direction.
    virtual int getPos() = 0;
};

/// A brush that shows the colour of the value a x + b y + c, whose coefficients its maker changes between shapes. All
/// but `getColor(x, y)` serves vector output.
class TransformableGradient : public ColorBrush {
public:
    using ColorBrush::getColor;

    /// The values at which the scale has its ticks, ascending.
    virtual DoubleArray getThresholds() = 0;
    virtual int getColor(double value) = 0;
    /// Whether the colour changes continuously, rather than in steps at the thresholds.
    virtual bool isSmooth() = 0;
    /// Gives the current parameters; true when they have changed since the last call.
    virtual bool getParam(double* a, double* b, double* c, double* brightness) = 0;
};

/// The line, at a value of an axis, that divides a zone colour. It is first asked when the colour is painted, by which
/// time the axis has been laid out.
class SplitLine {
public:
    virtual ~SplitLine() = default;
    virtual void destroy() { delete this; }

    /// Whether the axis is vertical, so that the line lies at a y coordinate.
    virtual bool isVertical() = 0;
    /// Whether pixel coordinates grow towards the axis's smaller values.
    virtual bool isReversed() = 0;
    /// The line's pixel coordinate.
    virtual double getCoor() = 0;
};

}  // namespace zovella
