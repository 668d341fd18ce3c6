#pragma once

#include <span>
#include <vector>

#include "engine/xy/hotspot.h"
#include "engine/xy/layerframe.h"
#include "engine/xy/linebands.h"

namespace zovella {

/// Shapes the hot spots of a line layer: bands along flat lines, the faces of 3D ribbons, and boxes. It takes layer
/// coordinates and gives canvas coordinates, cut to the visible area. Each result is valid until the next.
class LineHotSpots {
public:
    /// Sets the width of bands.
    void setWidth(int width) { halfWidth_ = std::max((kel::limitPixels(width) + 1) / 2, 0); }
    int halfWidth() const { return halfWidth_; }
    void prepare(const LayerFrame& frame, int dataSetCount, Rect visible);

    /// Around a data point of a straight line.
    IntArray alongJoint(const LineJoint& joint);
    /// Along a stretch of a curve.
    IntArray alongCurve(std::span<const PointF> curve);
    /// Along the tread of a step.
    IntArray alongTread(double fromX, double toX, double y);
    /// Around a symbol, whose size is that on the canvas. A dimension of 0 takes the width of a band.
    IntArray aroundSymbol(Point centre, Size size);
    /// A rectangle of the canvas, as it is.
    IntArray box(Rect rect) { return rect.empty() ? IntArray{} : result_.setRect(rect); }

    /// Whether rectangle `a` lies within rectangle `b`, give or take half a band.
    bool nearlyWithin(IntArray a, IntArray b) const;

private:
    IntArray square(PointF centre);
    IntArray clampedRect(Rect onCanvas);
    IntArray clippedOutline();

    int halfWidth_ = 5;
    LayerFrame frame_;
    PointF depth_;  ///< From the front edge of a ribbon to its back edge.
    Rect visible_;

    std::vector<PointF> outline_, scratch_;
    std::vector<Point> corners_;
    HotSpot result_;
};

}  // namespace zovella
