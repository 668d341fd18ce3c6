#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/kel/geometry.h"

// Shaded triangles whose brightness changes faster than a gradient can be placed.

namespace zovella {

/// Beyond these brightness factors the picture is black, or white to within a level.
inline constexpr double kBlackBrightness = 0, kWhiteBrightness = 256;

/// The corners of a shaded triangle with their brightness.
using ShadedCorners = std::array<std::pair<PointF, double>, 3>;

/// The brightness at which a triangle's shades go from the darkest to the brightest that the picture tells apart, where
/// they do so within a small part of a pixel; none where they change more slowly than that. `slope` is the change of
/// brightness per pixel.
std::optional<double> brightnessStep(std::array<double, 3> brightness, PointF slope, double darkest, double brightest);

/// The part of a triangle whose brightness is at least `step` (`above`), or below it.
std::vector<PointF> partOfFace(const ShadedCorners& corners, double step, bool above);

}  // namespace zovella
