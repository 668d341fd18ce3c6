#pragma once

#include <vector>

namespace zovella {

/// The two parts of a symbol or bar-shape code.
constexpr int shapeNumber(int shape) { return shape & 0xFFF; }
constexpr int shapeParameter(int shape) { return shape >> 12 & 0xFFF; }

/// What `Chart::makePolygon` gives, in a container that owns it.
std::vector<int> symbolPolygon(int shape);

}  // namespace zovella
