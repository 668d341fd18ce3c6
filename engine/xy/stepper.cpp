/*
 * Runs a whole line through a `Stepper` at once and returns the corners it passes on.
 */
#include "engine/xy/stepper.h"

namespace zovella {

namespace {

/// Collects corners with their gaps.
struct CornerSink {
    void addPoint(PointF point, int) { corners.push_back({point}); }
    void addGap() { corners.back().gap = true; }

    std::vector<XYPoint> corners;
};

}  // namespace

std::vector<XYPoint> makeSteps(std::span<const XYPoint> points, StepPlace place) {
    CornerSink sink;
    sink.corners.reserve(stepCornersOf(points.size(), place));
    Stepper stepper(sink, place);
    for (const XYPoint& p : points) {
        stepper.addPoint(p, 0);
        // The gap must follow its own point, since it marks the corner held at that moment.
        if (p.gap) stepper.addGap();
    }
    // Without this the last corner would stay held back and be missing.
    stepper.finish();
    return std::move(sink.corners);
}

}  // namespace zovella
