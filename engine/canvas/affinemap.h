#pragma once

#include <optional>

#include "engine/kel/geometry.h"

namespace zovella {

/// Takes (x, y) to (a x + b y + c, d x + e y + f).
struct AffineMap {
    double a, b, c, d, e, f;

    PointF operator()(int x, int y) const { return {a * x + b * y + c, d * x + e * y + f}; }

    /// Nothing for a map that flattens the plane.
    std::optional<AffineMap> inverse() const {
        const double det = a * e - b * d;
        if (det == 0) return std::nullopt;
        return AffineMap{e / det, -b / det, (b * f - c * e) / det, -d / det, a / det, (d * c - a * f) / det};
    }
};

/// An affine map between whole pixels, with coefficients in fixed point. It starts as the identity.
struct PixelMap {
    static constexpr int kFractionBits = 12, kOne = 1 << kFractionBits;

    int a = kOne, b = 0, c = 0, d = 0, e = kOne, f = 0;

    AffineMap exact() const {
        constexpr double one = kOne;
        return {a / one, b / one, c / one, d / one, e / one, f / one};
    }
};

}  // namespace zovella
