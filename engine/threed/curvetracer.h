#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/kel/geometry.h"

class DrawArea;

namespace zovella {

/// How `CurveTracer::render` lays its curves on the canvas.
struct CurvePlacement {
    PointF offset = {};
    double tolerance = 0;  ///< Above 0: the pixels by which a simplified curve may stray.
    bool swapXY = false;   ///< Exchanges x and y, after the offset is added.
    bool reverse = false;  ///< Draws each curve from its last point to its first.
};

/// Joins loose segments into curves, so that they can be drawn with proper corners. Ends meet when they round to the
/// same sixteenth of a pixel.
class CurveTracer {
public:
    void reset();
    void addSegment(double x1, double y1, double x2, double y2);
    void addSegment(PointF from, PointF to) { addSegment(from.x, from.y, to.x, to.y); }

    /// The curves of two or more points, in drawing order. A closed one ends with its first point.
    std::vector<std::vector<PointF>> curves() const;

    void render(DrawArea& canvas, int color, int width, const CurvePlacement& placement = {}) const;
    /// Draws the curves that start at an x of `threshold` or more in `color2` and `shift` pixels farther left, and the
    /// others in `color1`. Adding a shift to some segments is how a caller keeps two families of curves apart.
    void renderContour(DrawArea& canvas, int color1, int color2, int width, int threshold, int shift) const;

private:
    /// A point in sixteenths of a pixel: x * 2^32 + y.
    using Key = std::int64_t;

    /// A row of points that grows at both ends.
    class Curve {
    public:
        std::size_t size() const { return head_.size() + tail_.size(); }
        Key operator[](std::size_t i) const {
            return i < head_.size() ? head_[head_.size() - 1 - i] : tail_[i - head_.size()];
        }
        void append(Key point) { tail_.push_back(point); }
        /// What to push points onto, so that they continue the curve from its end at `end`.
        std::vector<Key>& beyond(Key end) { return (*this)[0] == end ? head_ : tail_; }

    private:
        std::vector<Key> head_, tail_;  // The head is stored backwards.
    };

    /// Removes the open end at `point`, and gives the index of its curve or -1.
    int takeEnd(Key point);
    int startCurve(Key point);
    void extend(int curve, Key end, Key point);
    void join(int curve, Key end, int other, Key otherEnd);

    std::vector<Curve> curves_;  // One that was joined to another stays behind empty.
    std::unordered_map<Key, int> openEnds_;
};

}  // namespace zovella
