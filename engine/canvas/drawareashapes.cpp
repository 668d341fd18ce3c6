// The operations of DrawAreaImpl that paint pixels, lines, shapes and fills.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/raster/bandfill.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/coverage.h"
#include "engine/canvas/raster/floodfill.h"
#include "engine/canvas/raster/gouraud.h"
#include "engine/canvas/raster/superpixels.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

std::vector<double> toDoubles(IntArray values) {
    const auto source = kel::elements(values);
    return {source.begin(), source.end()};
}

/// Maps each pixel of a depth face to the point of the front edge whose colour it takes.
PixelMap shearAlongDepth(PointF from, PointF to, Point depth, bool followDepth) {
    constexpr int kOne = PixelMap::kOne;
    const auto shear = [&](int sideways, int away) {
        return followDepth && away != 0 ? kel::saturate(std::int64_t{sideways} * kOne / away) : kOne;
    };
    if (std::abs(from.y - to.y) <= std::abs(from.x - to.x)) {
        const int perRow = shear(depth.x, depth.y);
        return {kOne, perRow, kel::toInt(-from.y * perRow), 0, kOne, 0};
    }
    const int perColumn = shear(depth.y, depth.x);
    return {kOne, 0, 0, perColumn, kOne, kel::toInt(-from.x * perColumn)};
}

/// The pixels that a shape with these corners may change, of those in `bounds`.
Rect reachOf(std::span<const double> xs, std::span<const double> ys, Rect bounds) {
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    // Smoothing reaches a pixel past the corners; with a corner that isn't a number, any pixel may change.
    constexpr std::int64_t kSmoothing = 2;
    const auto outward = [](double v, std::int64_t by) { return kel::saturate(kel::floorToInt(v) + by); };
    const auto isNan = [](double v) { return std::isnan(v); };
    if (std::ranges::any_of(xs, isNan) || std::ranges::any_of(ys, isNan) ||
        std::isunordered(left + right, top + bottom))
        return bounds;
    return {outward(left, -kSmoothing), outward(top, -kSmoothing), outward(right, kSmoothing),
            outward(bottom, kSmoothing)};
}

/// A colour whose brush, if it has one, is looked at through a map. The mapped brush lives as long as this object.
class MappedColor {
public:
    MappedColor(DrawAreaImpl& canvas, Color color, const PixelMap& map) : canvas_(canvas), word_(color) {
        if (!isDynamicColor(color)) return;
        ColorTable& colors = canvas.colors();
        word_ = colors.holds(color) ? colors.add(createTransformedBrush(colors, color, map)) : kClear;
        // While the recorder is paused nothing painted in the word reaches it, and the word is freed before it resumes.
        if (canvas.recorder() && !canvas.recorder()->isPaused() && word_ != kClear)
            canvas.recorder()->paints().transformedColor(word_, color, map.exact());
    }
    MappedColor(const MappedColor&) = delete;
    MappedColor& operator=(const MappedColor&) = delete;
    ~MappedColor() {
        if (isDynamicColor(word_)) canvas_.freeColor(static_cast<int>(word_));
    }

    Color word() const { return word_; }

private:
    DrawAreaImpl& canvas_;
    Color word_;
};

}  // namespace

void DrawAreaImpl::pixel(int x, int y, int color) {
    surface_.pixel(x, y, color);
    if (recorder_ && surface_.clip().contains(x, y)) recorder_->fillPixels({x, y, x, y}, colors_.resolve(color));
}

void DrawAreaImpl::pixel(int x, int y, int color, double coverage) {
    if (!surface_.antiAlias()) {
        if (coverage >= 0.5) pixel(x, y, color);
        return;
    }
    if (!recorder_ || !surface_.clip().contains(x, y)) return surface_.pixel(x, y, color, coverage);
    // The colour is asked for once, because a dash brush moves on each time.
    const Color plain = colors_.resolveAt(colors_.resolve(color), x, y);
    surface_.pixel(x, y, plain, coverage);
    const Color shown = withTransparency(plain, coveredTransparency(plain, toSixteenths(coverage)));
    if (!isInvisible(shown)) recorder_->fillPixels({x, y, x, y}, shown);
}

void DrawAreaImpl::commitAllSuperPixels() {
    std::vector<Point> pending = std::exchange(pendingSuperPixels_, {});
    // Those that later drawing made whole, or a new size dropped, are recorded with what did it.
    const PixelView pixels = surface_.view();
    std::erase_if(pending,
                  [&](Point p) { return !pixels.bounds().contains(p.x, p.y) || !isSuperPixel(pixels.at(p.x, p.y)); });
    surface_.commitSuperPixels();
    if (recorder_ && !recorder_->isPaused()) recordCommitted(surface_, *recorder_, pending);
}

void DrawAreaImpl::hline(int x1, int x2, int y, int color) {
    surface_.hline(x1, x2, y, color);
    if (recorder_)
        recorder_->fillPixels(Rect::between({x1, y}, {x2, y}).intersected(surface_.clip()), colors_.resolve(color));
}

void DrawAreaImpl::vline(int y1, int y2, int x, int color) {
    surface_.vline(y1, y2, x, color);
    if (recorder_)
        recorder_->fillPixels(Rect::between({x, y1}, {x, y2}).intersected(surface_.clip()), colors_.resolve(color));
}

void DrawAreaImpl::line(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    lines_.line({x1, y1}, {x2, y2}, color, lineWidth);
}

void DrawAreaImpl::initLineTo() { lines_.forgetSegment(); }

void DrawAreaImpl::initLineTo(double x1, double y1, double x2, double y2, int lineWidth) {
    lines_.assumeSegment({x1, y1}, {x2, y2}, lineWidth);
}

void DrawAreaImpl::lineTo(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    lines_.lineTo({x1, y1}, {x2, y2}, color, lineWidth);
}

void DrawAreaImpl::arc(int cx, int cy, int rx, int ry, double a1, double a2, int color) {
    shapes_.arc(makeArc(makeEllipse(cx, cy, rx, ry), a1, a2), color);
}

void DrawAreaImpl::polygon(const int* x, const int* y, int count, int edgeColor, int fillColor) {
    polygon(IntArray{count, x}, IntArray{count, y}, edgeColor, fillColor);
}

void DrawAreaImpl::polygon(IntArray x, IntArray y, int edgeColor, int fillColor) {
    shapes_.polygon(toDoubles(x), toDoubles(y), edgeColor, fillColor);
}

void DrawAreaImpl::polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) {
    shapes_.polygon(kel::elements(x), kel::elements(y), edgeColor, fillColor);
}

void DrawAreaImpl::polygonEx(IntArray coor, double x, double y, double angle, double xScale, double yScale,
                             int edgeColor, int fillColor) {
    // Corners near whole pixels are moved onto them, which keeps small symbols crisp.
    constexpr double kSnapDistance = 0.1;
    const auto pairs = kel::elements(coor);
    const double cosine = std::cos(kel::toRadians(angle)), sine = std::sin(kel::toRadians(angle));
    std::vector<double> xs(pairs.size() / 2), ys(pairs.size() / 2);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double u = pairs[2 * i] * xScale, v = pairs[2 * i + 1] * yScale;
        xs[i] = snapToWhole(x + cosine * u + sine * v, kSnapDistance);
        ys[i] = snapToWhole(y + sine * u - cosine * v, kSnapDistance);
    }
    shapes_.polygon(xs, ys, edgeColor, fillColor);
}

void DrawAreaImpl::exactPolygon(DoubleArray x, DoubleArray y, int color) {
    const Color fillColor = colors_.resolve(color);
    if (fillColor == kClear) return;
    const auto xs = kel::elements(x), ys = kel::elements(y);
    const auto corner = [&](std::size_t i) { return ShadedVertex{{xs[i], ys[i]}}; };
    const auto paint = [&] {
        // A point needs both of its coordinates; the longer array's surplus would be read past the shorter one's end.
        for (std::size_t i = 2; i < std::min(xs.size(), ys.size()); ++i)
            shadeTriangle(surface_, corner(0), corner(i - 1), corner(i), fillColor);
    };
    const SVGPaints* paints = recorder_ ? &recorder_->paints() : nullptr;
    if (!paints || !(paints->isDashed(fillColor) || paints->layersNeedMask(fillColor))) {
        if (recorder_) recorder_->polygon(x, y, kClear, fillColor);
        return paint();
    }
    // The dash starts afresh at each row's first pixel of each triangle, which no pattern of a document follows; and
    // viewers read otherwise the mask that would lend a lit face opacities that vary over it: the document holds the
    // pixels, whose smoothed edges show only once they are committed.
    RecordAsImage pixels(surface_, recorder_.get(), reachOf(xs, ys, surface_.bounds()));
    paint();
    pixels.finish(&pendingSuperPixels_);
}

void DrawAreaImpl::surface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                           int fillColor) {
    surfaceEx(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor, false);
}

void DrawAreaImpl::surfaceEx(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                             int fillColor, bool shadeAlongDepth) {
    const double xs[] = {x1, x1 + depthX, x2 + depthX, x2}, ys[] = {y1, y1 - depthY, y2 - depthY, y2};
    const Color edgeWord = colors_.resolve(edgeColor), fillWord = colors_.resolve(fillColor);
    const PixelMap shear = shearAlongDepth({x1, y1}, {x2, y2}, {depthX, depthY}, shadeAlongDepth);
    // A dash seen through the shear still starts afresh at each row's first pixel, which no pattern of a document
    // follows: the document holds the pixels. So it does where the sheared paint could only be a pattern of the
    // whole canvas, which would be made afresh for every face; and viewers read otherwise the mask that would lend a
    // lit face opacities that vary over it.
    std::optional<RecordAsImage> pixels;
    if (recorder_ && !recorder_->isPaused()) {
        const SVGPaints& paints = recorder_->paints();
        const auto asPixels = [&](Color word) {
            return paints.isDashed(word) || paints.layersNeedMask(word) ||
                   (isDynamicColor(word) && paints.transformsAsPixels(word, shear.exact()));
        };
        if (asPixels(edgeWord) || asPixels(fillWord))
            pixels.emplace(surface_, recorder_.get(), reachOf(xs, ys, surface_.bounds()));
    }

    const MappedColor edge(*this, edgeWord, shear);
    if (fillWord == edgeWord) {
        shapes_.polygon(xs, ys, edge.word(), edge.word());
    } else {
        const MappedColor face(*this, fillWord, shear);
        shapes_.polygon(xs, ys, edge.word(), face.word());
    }
    if (pixels) pixels->finish();
}

void DrawAreaImpl::sector(int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor, int fillColor) {
    ringSector(cx, cy, rx, ry, 0, 0, a1, a2, edgeColor, fillColor);
}

void DrawAreaImpl::cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, int edgeColor,
                            int fillColor) {
    shapes_.cylinder(makeArc(makeEllipse(cx, cy, rx, ry), a1, a2), {depthX, depthY}, edgeColor, fillColor);
}

void DrawAreaImpl::circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) {
    ring(cx, cy, rx, ry, 0, 0, edgeColor, fillColor);
}

void DrawAreaImpl::ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int edgeColor,
                              int fillColor) {
    shapes_.ringSector(makeRing(cx, cy, rx, ry, rx2, ry2), a1, a2, RingOutline::thin(edgeColor), fillColor);
}

void DrawAreaImpl::ringSectorEx(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int startColor,
                                int endColor, int outerColor, int innerColor, int lineWidth, int fillColor) {
    const RingOutline outline{Color(startColor), Color(endColor), Color(outerColor), Color(innerColor), lineWidth};
    shapes_.ringSector(makeRing(cx, cy, rx, ry, rx2, ry2), a1, a2, outline, fillColor);
}

void DrawAreaImpl::ring(int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor) {
    shapes_.ring(makeRing(cx, cy, rx, ry, rx2, ry2), RingOutline::thin(edgeColor), fillColor, false);
}

void DrawAreaImpl::ringEx(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerColor, int innerColor,
                          int lineWidth, int fillColor, bool inset) {
    const RingOutline outline{.outer = Color(outerColor), .inner = Color(innerColor), .width = lineWidth};
    shapes_.ring(makeRing(cx, cy, rx, ry, rx2, ry2), outline, fillColor, inset);
}

void DrawAreaImpl::gouraudShading(double x1, double y1, double b1, double x2, double y2, double b2, double x3,
                                  double y3, double b3, int color) {
    const Color base = colors_.resolve(color);
    if (base == kClear) return;
    const SVGPaints* paints = recorder_ ? &recorder_->paints() : nullptr;
    if (!paints || !(paints->isDashed(base) || paints->lendsOpacityByMask(base))) {
        if (recorder_) recorder_->gouraudShading({x1, y1}, b1, {x2, y2}, b2, {x3, y3}, b3, base);
        return shadeTriangle(surface_, {{x1, y1}, b1}, {{x2, y2}, b2}, {{x3, y3}, b3}, base);
    }
    // The dash starts afresh at each row's first pixel, so its stripes follow the triangle's left edges, which no
    // pattern of a document does; and viewers read otherwise the mask that would lend a lit face opacities that vary
    // over it: the document holds the pixels.
    const double xs[] = {x1, x2, x3}, ys[] = {y1, y2, y3};
    RecordAsImage pixels(surface_, recorder_.get(), reachOf(xs, ys, surface_.bounds()));
    shadeTriangle(surface_, {{x1, y1}, b1}, {{x2, y2}, b2}, {{x3, y3}, b3}, base);
    // Its smoothed edges show only once they are committed.
    pixels.finish(&pendingSuperPixels_);
}

void DrawAreaImpl::fill(int x, int y, int color, int borderColor) {
    borderFill(surface_, {x, y}, color, borderColor);
    reworkedAsAWhole();
}

void DrawAreaImpl::fill(int x, int y, int color) {
    replaceFill(surface_, {x, y}, color);
    reworkedAsAWhole();
}

void DrawAreaImpl::vFill(bool swapXY, LineObj* line1, LineObj* line2, int colorDown, int colorUp, int altColorDown,
                         int altColorUp, int offset, int valueOffset, int count, int extent) {
    if (count < 1 || !line1 || !line2) return;
    const auto isDashed = [&](int color) { return recorder_->paints().isDashed(static_cast<Color>(color)); };
    // Each column (or row) of the band starts its dash afresh where its pixels begin, which no pattern of a document
    // follows: the document holds the pixels of the positions that the band may paint.
    std::optional<RecordAsImage> pixels;
    if (recorder_ && (isDashed(colorDown) || isDashed(colorUp) || isDashed(altColorDown) || isDashed(altColorUp))) {
        // From the offset as the band takes it, within the limit of a pixel measure.
        const std::int64_t start = kel::limitPixels(offset);
        const int first = kel::saturate(start + 1), last = kel::saturate(start + count - 1);
        const Rect all = surface_.bounds();
        pixels.emplace(surface_, recorder_.get(),
                       swapXY ? Rect{all.left, first, all.right, last} : Rect{first, all.top, last, all.bottom});
    } else if (recorder_) {
        recorder_->vFill(swapXY, line1, line2, colorDown, colorUp, altColorDown, altColorUp, offset, valueOffset, count,
                         extent);
    }
    fillBand(surface_, *line1, *line2, {Color(colorDown), Color(colorUp)}, {Color(altColorDown), Color(altColorUp)},
             {swapXY, offset, valueOffset, count, extent});
    if (pixels) pixels->finish();
}

}  // namespace zovella
