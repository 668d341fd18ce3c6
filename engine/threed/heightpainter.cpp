#include "engine/threed/heightpainter.h"

#include <zovella/coloraxis.h>
#include <zovella/drawarea.h>

#include <cmath>
#include <utility>

#include "engine/canvas/brightness.h"
#include "engine/canvas/brush/colorbrush.h"
#include "engine/canvas/svg/svgsliver.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// A triangle with less than this for twice its area is seen edge-on.
constexpr double kEdgeOnArea = 1e-9;
/// A line that is shorter both ways gets a single colour.
constexpr double kShortestRamp = 0.01;

/// Opens two sides of a triangle that lie along one line by a fraction of a pixel.
void spreadApart(PointF& side1, PointF& side2) {
    const bool upright = std::abs(side1.x) + std::abs(side2.x) <= std::abs(side1.y) + std::abs(side2.y);
    const auto along = upright ? &PointF::y : &PointF::x, across = upright ? &PointF::x : &PointF::y;
    const auto nudge = [](double v) { return v > 0 ? 0.2 : v < 0 ? -0.2 : 0; };
    side1.*across += nudge(side2.*along);
    side2.*across -= nudge(side1.*along);
}

}  // namespace

/// z as a linear function of the pixel position.
struct HeightPainter::Plane {
    double perColumn = 0, perRow = 0, atOrigin = 0;
    Interval range;  ///< Pixels on the rim of a shape reach beyond it, and must not get colours from there.
    int brightness = kUnitBrightness;
    bool changed = true;
};

class HeightPainter::SurfaceColor final : public TransformableGradient {
public:
    SurfaceColor(const ColorAxis& colors, std::shared_ptr<Plane> plane) : colors_(colors), plane_(std::move(plane)) {}

    int getColor(int x, int y) override {
        const Plane& plane = *plane_;
        const int color = colors_.getColor(heightAt(plane, x, y));
        return plane.brightness == kUnitBrightness ? color
                                                   : static_cast<int>(adjustBrightness(color, plane.brightness));
    }

    int getColor(double value) override { return colors_.getColor(value); }
    DoubleArray getThresholds() override { return colors_.getThresholds(); }
    bool isSmooth() override { return colors_.isSmooth(); }

    bool getParam(double* a, double* b, double* c, double* brightness) override {
        const Plane& plane = *plane_;
        const Interval& range = plane.range;
        const bool sliver = isSliver(range.high - range.low, {plane.perColumn, plane.perRow});
        // Through an infinite height, the sums of infinities come to one height at every pixel off the canvas's top row
        // and left column, mostly not a number; the picture shows that height's colour.
        const bool infinite =
            !std::isfinite(plane.perColumn) || !std::isfinite(plane.perRow) || !std::isfinite(plane.atOrigin);
        *a = sliver || infinite ? 0 : plane.perColumn;
        *b = sliver || infinite ? 0 : plane.perRow;
        *c = infinite ? heightAt(plane, 1, 1) : sliver ? (range.low + range.high) / 2 : plane.atOrigin;
        *brightness = plane_->brightness;
        return std::exchange(plane_->changed, false);
    }

private:
    /// The height that the picture colours the pixel (x, y) by, within the shape's own heights.
    static double heightAt(const Plane& plane, int x, int y) {
        const double z = plane.perColumn * x + plane.perRow * y + plane.atOrigin;
        return std::max(std::min(z, plane.range.high), plane.range.low);
    }

    const ColorAxis& colors_;
    std::shared_ptr<Plane> plane_;
};

int HeightPainter::colorOf(const Plane& plane) {
    if (!plane_) {
        plane_ = std::make_shared<Plane>();
        planeColor_ = canvas_.zColor(std::make_unique<SurfaceColor>(colors_, plane_).release());
    }
    *plane_ = plane;
    return planeColor_;
}

HeightPainter::Plane HeightPainter::planeThrough(const std::array<HeightPoint, 3>& corners) {
    const auto& [a, b, c] = corners;
    PointF side1 = b.at - a.at, side2 = c.at - a.at;
    if (std::abs(cross(side1, side2)) < kEdgeOnArea) spreadApart(side1, side2);
    const double area = cross(side1, side2);
    if (std::abs(area) < kEdgeOnArea) return {0, 0, (a.z + b.z + c.z) / 3, {}};

    const double rise1 = b.z - a.z, rise2 = c.z - a.z;
    const double perColumn = (side2.y * rise1 - side1.y * rise2) / area;
    const double perRow = (side1.x * rise2 - side2.x * rise1) / area;
    const auto [low, high] = std::minmax({a.z, b.z, c.z});
    return {perColumn, perRow, a.z - a.at.x * perColumn - a.at.y * perRow, {low, high}};
}

void HeightPainter::shade(const std::array<HeightPoint, 3>& corners, const std::array<double, 3>& brightness,
                          int color) {
    const auto& [a, b, c] = corners;
    canvas_.gouraudShading(a.at.x, a.at.y, brightness[0], b.at.x, b.at.y, brightness[1], c.at.x, c.at.y, brightness[2],
                           color);
}

void HeightPainter::triangle(const std::array<HeightPoint, 3>& corners, const std::array<double, 3>& brightness) {
    const Plane plane = planeThrough(corners);
    const bool level = plane.perColumn == 0 && plane.perRow == 0;
    shade(corners, brightness, level ? colors_.getColor(plane.atOrigin) : colorOf(plane));
}

void HeightPainter::triangle(const std::array<HeightPoint, 3>& corners, int color) { shade(corners, {1, 1, 1}, color); }

void HeightPainter::line(HeightPoint from, HeightPoint to, double brightness, int width) {
    const Interval range{std::min(from.z, to.z), std::max(from.z, to.z)};
    const int factor = kel::roundToInt(brightness * kUnitBrightness);
    const PointF run = to.at - from.at;
    int color = colors_.getColor(range.low);
    if (color == colors_.getColor(range.high) || maxNorm(run) < kShortestRamp) {
        color = static_cast<int>(adjustBrightness(color, factor));
    } else if (std::abs(run.x) >= std::abs(run.y)) {
        const double slope = (to.z - from.z) / run.x;
        color = colorOf({slope, 0, from.z - from.at.x * slope, range, factor});
    } else {
        const double slope = (to.z - from.z) / run.y;
        color = colorOf({0, slope, from.z - from.at.y * slope, range, factor});
    }
    canvas_.line(from.at.x, from.at.y, to.at.x, to.at.y, color, width);
}

}  // namespace zovella
