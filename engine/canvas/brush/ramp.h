#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "engine/kel/geometry.h"

// A ramp is the geometry of a gradient or a lighting: it gives each pixel a position, 0 to 255, in a table of shades.

namespace zovella {

/// Ramps keep their positions per pixel in fixed point.
inline constexpr int kRampFractionBits = 12;

/// The positions per pixel, in fixed point, along each axis of a linear ramp that runs from 0 to 255 along `length`;
/// both are 0 when `length` is.
std::pair<std::int64_t, std::int64_t> linearSteps(PointF length);
/// How far from the centre, along an axis of radius `radius`, a radial ramp reaches position 255: the radius rounded as
/// its positions per pixel are. Infinite where the positions don't change along that axis.
double radialReach(int radius);

/// Positions that grow evenly along a direction.
class LinearRamp {
public:
    /// Position 0 at `from` and 255 at `to`; 0 everywhere when the two coincide.
    static LinearRamp between(Point from, Point to, bool repeat);
    /// Position 0 at `origin` and one more every `scale` pixels. Angle 0 runs downwards and 90 degrees to the left.
    static LinearRamp along(double degrees, double scale, Point origin, bool repeat);

    int at(int x, int y) const {
        const std::int64_t position =
            (((x - originX_) * stepX_ + (y - originY_) * stepY_) >> kRampFractionBits) + offset_;
        return static_cast<int>(repeat_ ? position & 255 : std::clamp<std::int64_t>(position, 0, 255));
    }

private:
    friend class RelativeRamp;

    /// Positions per pixel, in fixed point.
    std::int64_t stepX_ = 0, stepY_ = 0;
    std::int64_t originX_ = 0, originY_ = 0;
    int offset_ = 0;
    bool repeat_ = false;
};

/// The canvas size that a relative ramp took when it painted its first pixel, empty until then. The recorder reads it,
/// so that its ramp spans the canvas as the picture's does also once the canvas has been resized.
using TakenSize = std::shared_ptr<std::optional<Size>>;

/// A repeating linear ramp that, at scale 1, spans the canvas once. It takes the size that the canvas has when the
/// first pixel is painted.
class RelativeRamp {
public:
    /// `offset` shifts the ramp by a share of its length. `taken`, if given, learns the size the ramp takes.
    RelativeRamp(double degrees, double scale, double offset, std::function<Size()> canvasSize,
                 TakenSize taken = nullptr);

    const LinearRamp& fitted() {
        if (canvasSize_) fit();
        return ramp_;
    }

private:
    void fit();

    LinearRamp ramp_;
    /// Empty once the ramp has been fitted.
    std::function<Size()> canvasSize_;
    TakenSize taken_;
};

/// Position 0 at the centre of an ellipse and 255 on its rim.
class RadialRamp {
public:
    /// Radii count as at least 1.
    RadialRamp(Point centre, int rx, int ry, bool repeat);

    int at(int x, int y) const {
        const std::int64_t u = distance(x - centreX_, scaleX_), v = distance(y - centreY_, scaleY_);
        const std::int64_t squared = u * u + v * v;
        if (squared >= kRimSquared && !repeat_) return 255;
        return static_cast<int>(std::sqrt(static_cast<double>(squared)) + 0.5) & 255;
    }

private:
    /// From here on the position is 255 or more.
    static constexpr std::int64_t kRimSquared = 64960;

    static std::int64_t distance(std::int64_t pixels, std::int64_t scale) {
        return std::clamp<std::int64_t>(pixels * scale >> kRampFractionBits, -(1 << 30), 1 << 30);
    }

    std::int64_t centreX_, centreY_;
    /// Positions per pixel, in fixed point.
    std::int64_t scaleX_, scaleY_;
    bool repeat_;
};

using Ramp = std::variant<LinearRamp, RelativeRamp, RadialRamp>;

}  // namespace zovella
