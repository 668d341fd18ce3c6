#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/shape.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// Where an arrow lies on the canvas.
struct Arrow {
    Point tail;
    double angle = 0;   ///< Degrees clockwise from the top.
    double length = 0;  ///< Pixels from the tail to the tip.

    static Arrow between(Point tail, Point tip);
    /// The pixel at a distance from the tail, in the arrow's direction.
    Point pointAt(double distance) const;
};

/// How an arrow sits on its data point.
struct ArrowPlacement {
    int alignment = kBottom;  ///< The tail is on the point; with `kCenter` the middle, with `kTop` the tip.
    double startMargin = 0, endMargin = 0;

    /// An `end` of `NoValue` repeats `start`.
    void setMargins(double start, double end) {
        startMargin = start;
        endMargin = end == NoValue ? start : end;
    }
    /// Moves and shortens an arrow that starts on its point; nothing when none of it is left.
    std::optional<Arrow> place(Arrow arrow) const;
};

/// The stem width in pixels and the colours of an arrow's parts.
struct ArrowStyle {
    int stemWidth = 1;
    int headFillColor = kLineColor, headEdgeColor = kLineColor;
    int stemFillColor = kLineColor, stemEdgeColor = kLineColor;
};

/// Draws the arrows of the XY and polar vector layers. Its polygons are x, y pairs with x across the arrow and y along
/// it; one of fewer than three points stands for the built-in shape.
class VectorPainter {
public:
    /// Sets the size of the head in pixels, across and along the arrow. A height below 1 is the width.
    void setArrowHead(int width, int height);
    /// Sets a head in tenths of a pixel, with the end of the stem at its origin.
    void setArrowHead(IntArray polygon);
    IntArray getArrowHead() const;
    /// Sets a stem that runs from y = 0 to y = 100.
    void setArrowStem(IntArray polygon);
    /// Sets the width of the head and the length of the arrow in the legend; below 1 they follow the head.
    void setIconSize(int headWidth, int length);

    void drawArrow(DrawArea* canvas, Arrow arrow, const ArrowStyle& style) const {
        drawScaledArrow(canvas, arrow, headSize_, style);
    }
    void drawScaledArrow(DrawArea* canvas, Arrow arrow, Size headSize, const ArrowStyle& style) const;
    /// The four corners of the box around an arrow, as x, y pairs.
    std::array<int, 8> getImageMap(Arrow arrow) const;
    /// An arrow pointing right, for the legend. It may be painted as long as this painter lives.
    std::unique_ptr<Shape> getVectorIcon(const ArrowStyle& style) const;

private:
    struct Extent {
        double minX, maxX, minY, maxY;
    };
    static constexpr int kDefaultHeadSize = 8;
    static constexpr Extent kBuiltInHeadExtent{-5, 5, -5, 5};
    static constexpr Extent kBuiltInStemExtent{0, 0, 0, 100};

    static Extent extentOf(const std::vector<int>& polygon, Extent builtIn);
    /// What the head leaves of an arrow's length; negative when the head is longer.
    double stemLength(double length, int headHeight) const { return length - headHeight * headExtent_.maxY / 10; }
    /// How far an arrow reaches to either side, in tenths of a pixel.
    Interval sideways(int headWidth) const;

    std::vector<int> head_, stem_;  // Empty for the built-in shapes.
    Extent headExtent_ = kBuiltInHeadExtent, stemExtent_ = kBuiltInStemExtent;
    Size headSize_{kDefaultHeadSize, kDefaultHeadSize};
    int iconHeadWidth_ = 0, iconLength_ = 0;
};

}  // namespace zovella
