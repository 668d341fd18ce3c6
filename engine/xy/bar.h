#pragma once

#include <vector>

#include "engine/xy/barlook.h"
#include "engine/xy/barshape.h"

namespace zovella {

/// The pixels that one segment covers along its bar, and its number within the bar, counted from 1.
struct BarStretch {
    int low = 0, high = 0, segment = 0;
};

/// The anchor of a label.
struct TextPos {
    Point point;
    int alignment = kCenter;
    /// Beyond the top end, where nearer bars of a 3D layer may hide it.
    bool onTop = false;
};

/// One bar or sub-bar: a row of segments that grow both ways from a base. Pixel coordinates run "across" the bar or
/// "along" it, and its "top" is the end whose cover shows in 3D: the upper end, or the right one of a horizontal bar.
class Bar {
public:
    /// The bar covers the pixels from `first` to `last` across. `growsToLarger` tells which way along it values of no
    /// length count as going. `look` must outlive it.
    Bar(BarLook& look, BarShape shape, int first, int last, double base, bool growsToLarger);

    double base() const { return base_; }

    /// Adds a segment that reaches to `coor` from the nearer end.
    BarStretch drawTo(double coor, BarColors colors);
    /// Draws the segments.
    void close(bool touching);

    /// Where a label goes beyond the end that lies on the side of `coor`.
    TextPos getOuterTextPos(double coor) const;
    /// Where a label goes inside a segment. The alignment is meant for positive values; below 0 it is the outer end.
    TextPos getInnerTextPos(int alignment, double from, double to) const;

    /// The outline of a segment's hot spot; two points are the corners of a rectangle.
    std::vector<Point> getImageCoor(BarStretch stretch, int minSize) const;

private:
    struct Segment {
        int from, to;
        BarColors colors;
    };
    /// A point of the cross-section in pixels, and how far the depth moves it towards the top.
    struct Corner {
        int across, lift;
    };
    /// A side of a prism that faces the viewer.
    struct Side {
        Corner start, end;
        double brightness;
        bool facesFront;
    };
    /// The ends of a cylinder.
    struct Ellipse {
        int centre, halfWidth, halfDepth;
    };

    /// The sign of the direction towards the top.
    int up() const { return look_.horizontal ? 1 : -1; }
    Point at(int across, int along) const { return look_.horizontal ? Point{along, across} : Point{across, along}; }
    PointF exactAt(double across, double along) const {
        return look_.horizontal ? PointF{along, across} : PointF{across, along};
    }
    int topOf(int a, int b) const { return look_.horizontal ? std::max(a, b) : std::min(a, b); }
    int bottomOf(int a, int b) const { return look_.horizontal ? std::min(a, b) : std::max(a, b); }
    int depthAlong() const { return look_.horizontal ? look_.depth.x : look_.depth.y; }
    int toPixel(double coor) const;

    void fillRect(Point a, Point b, int edgeColor, int fillColor, int effect) const;
    BarLook::Face faceLitAlong(BarColors colors, double scale, int from, int to) const;
    void drawFlat(const Segment& segment, bool touching) const;
    void drawCover(int along, BarColors colors) const;

    Corner project(Point point) const;
    double sideBrightness(Point start, Point end, bool clockwise) const;
    std::vector<Side> visibleSides() const;
    void drawSide(const Side& side, const Segment& segment) const;
    void drawPrismCover(int along, BarColors colors) const;
    std::vector<Point> prismOutline(BarStretch stretch) const;

    Ellipse ellipse() const;
    double nearAngle(const Ellipse& end, int step, int steps) const;
    PointF ellipsePoint(const Ellipse& end, int along, double angle) const;
    void drawCylinder(const Segment& segment) const;
    void drawCylinderCover(int along, BarColors colors) const;
    std::vector<Point> cylinderOutline(BarStretch stretch) const;

    BarLook& look_;
    BarShape shape_;
    int first_, last_;
    double base_, top_, bottom_;
    bool growsToLarger_;
    int segmentCount_ = 0, topSegment_ = 0;
    BarColors topColors_;
    std::vector<Segment> segments_;
};

}  // namespace zovella
