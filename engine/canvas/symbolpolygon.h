#pragma once

#include <vector>

namespace zovella {

/// A symbol or bar-shape code has two parts of twelve bits: a shape's number and, above it, its parameter.
inline constexpr int kShapeNumberBits = 12, kMaxShapeParameter = 0xFFF;

constexpr int shapeCode(int number, int parameter) { return parameter << kShapeNumberBits | number; }
constexpr int shapeNumber(int shape) { return shape & ((1 << kShapeNumberBits) - 1); }
constexpr int shapeParameter(int shape) { return shape >> kShapeNumberBits & kMaxShapeParameter; }

/// What `Chart::makePolygon` gives, in a container that owns it.
std::vector<int> symbolPolygon(int shape);

}  // namespace zovella
