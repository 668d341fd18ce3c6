#include "engine/xy/layerframe.h"

#include <algorithm>

namespace zovella {

namespace {

/// Small plot areas give a larger share of their size, so that the depth can still be seen.
int automaticDepth(int shorterSide) {
    constexpr int kVisibleDepth = 4;
    for (const int divisor : {40, 30})
        if (shorterSide / divisor >= kVisibleDepth) return shorterSide / divisor;
    return std::max(shorterSide / 20, 1);
}

}  // namespace

void LayerFrame::place(Point topLeft, Size size, bool swapXY) {
    swapped = swapXY;
    const Point origin = toCanvas(limitPoint(topLeft.x, topLeft.y));
    const Point length = toCanvas(limitPoint(size.width, size.height));
    xOrigin = origin.x;
    yOrigin = origin.y;
    xLength = length.x;
    yLength = length.y;
    if (xDepth == kAutoDepth) xDepth = automaticDepth(std::min(xLength, yLength));
    if (yDepth == kAutoDepth) yDepth = xDepth;
}

void LayerFrame::setDepth(Point depth, Point gap) {
    depth = toCanvas(limitPoint(depth.x, depth.y));
    gap = toCanvas(limitPoint(gap.x, gap.y));
    xDepth = depth.x;
    yDepth = depth.y;
    xGap = gap.x;
    yGap = gap.y;
}

}  // namespace zovella
