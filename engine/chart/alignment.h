#pragma once

#include <zovella/constants.h>

// Questions about keypad alignment codes. A code outside 1 to 9 lies in no row or column, and reflects to itself.

namespace zovella {

constexpr bool isKeypadAlignment(int code) { return code >= kBottomLeft && code <= kTopRight; }

constexpr bool isLeft(int code) { return code == kBottomLeft || code == kLeft || code == kTopLeft; }
constexpr bool isHCenter(int code) { return code == kBottomCenter || code == kCenter || code == kTopCenter; }
constexpr bool isRight(int code) { return code == kBottomRight || code == kRight || code == kTopRight; }
constexpr bool isTop(int code) { return code >= kTopLeft && code <= kTopRight; }
constexpr bool isVCenter(int code) { return code >= kLeft && code <= kRight; }
constexpr bool isBottom(int code) { return code >= kBottomLeft && code <= kBottomRight; }

constexpr bool isVerticalSide(int code) { return code == kLeft || code == kRight; }
constexpr bool isHorizontalSide(int code) { return code == kTop || code == kBottom; }
constexpr bool isSide(int code) { return isVerticalSide(code) || isHorizontalSide(code); }

/// Exchanges left and right.
constexpr int hReflectAlignment(int code) { return isLeft(code) ? code + 2 : isRight(code) ? code - 2 : code; }
/// Exchanges top and bottom.
constexpr int vReflectAlignment(int code) { return isTop(code) ? code - 6 : isBottom(code) ? code + 6 : code; }
constexpr int reflectAlignment(int code) { return hReflectAlignment(vReflectAlignment(code)); }

}  // namespace zovella
