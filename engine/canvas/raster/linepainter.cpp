#include "engine/canvas/raster/linepainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/canvas/colortable.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/linecoats.h"
#include "engine/canvas/raster/lines.h"
#include "engine/canvas/raster/linesurface.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/canvas/svg/svgpaints.h"
#include "engine/kel/clipping.h"
#include "engine/kel/convert.h"
#include "engine/kel/numeric.h"

namespace zovella {
namespace {

/// The numbers of steps of `sign` from `origin` that end between `low` and `high`.
struct Steps {
    Steps(int origin, int sign, int low, int high)
        : first(std::max(0, sign > 0 ? low - origin : origin - high)), last(sign > 0 ? high - origin : origin - low) {}

    int first, last;
};

/// Fills the right triangle that bevels the outside of a turn. It grows from `apex` by `size` in the directions `sign`.
void fillBevel(Surface& surface, PointF apex, Point sign, int size, Color color) {
    const Rect clip = surface.clip();
    if (clip.empty()) return;
    const Point origin = nearestPixel(apex);
    const Steps rows(origin.y, sign.y, clip.top, clip.bottom), columns(origin.x, sign.x, clip.left, clip.right);
    const double overhang = bevelOverhang(apex, toPointF(origin), toPointF(sign));
    // The first row and column have been painted by one of the segments already.
    const Color secondCoat = withTransparency(color, lightenedTransparency(transparencyOf(color)));

    for (int row = rows.first; row <= std::min(rows.last, size); ++row) {
        const double length = overhang + size - row;
        if (!(length >= 0)) continue;
        const int whole = floorCoordinate(length), y = origin.y + row * sign.y;
        const Color rowColor = row == 0 ? secondCoat : color;
        for (int column = columns.first; column <= std::min(columns.last, whole); ++column)
            surface.pixel(origin.x + column * sign.x, y, column == 0 ? secondCoat : rowColor);
        surface.pixel(origin.x + (whole + 1) * sign.x, y, rowColor, length - whole);
    }
}

/// The pixels of `surface` that a line of `width` from `from` to `to` may paint.
Rect imageAreaOf(const Surface& surface, PointF from, PointF to, int width) {
    if (std::isunordered(from.x + from.y, to.x + to.y)) return surface.bounds();
    from = farOff(from);
    to = farOff(to);
    const std::int64_t spread = width / 2 + 2;
    const auto low = [&](double a, double b) { return kel::saturate(kel::floorToInt(std::min(a, b)) - spread); };
    const auto high = [&](double a, double b) { return kel::saturate(kel::floorToInt(std::max(a, b)) + spread); };
    return Rect{low(from.x, to.x), low(from.y, to.y), high(from.x, to.x), high(from.y, to.y)}.intersected(
        surface.bounds());
}

}  // namespace

void LinePainter::line(PointF from, PointF to, Color color, int width) {
    color = surface_.colors().resolve(color);
    // What a run knows holds only under the thin lines of its colour that it paints itself.
    unchanged_.forget();
    std::optional<RecordAsImage> image;
    if (isRecordedAsImage(from, to, color, width))
        image.emplace(surface_, recorder_.get(), imageAreaOf(surface_, from, to, width));
    ColorBrush* const brush = recorder_ ? surface_.colors().brushOf(color) : nullptr;
    if (brush) brush->takeFirstPlace();
    if (!isKnownToKeep(from, to, color, width)) drawLine(surface_, from, to, color, width, coveredFor(color));
    if (recorder_ && color != kClear && width >= 1 && isPainted(from, to, width))
        recorder_->line(from, to, color, limitLineWidth(surface_, width),
                        brush ? brush->takeFirstPlace() : std::nullopt);
    if (image) image->finish();
}

void LinePainter::assumeSegment(PointF from, PointF to, int width) { previous_ = asPainted(from, to, width); }

void LinePainter::paintSegment(PointF from, PointF to, Color color, int width) {
    if (color == kClear || width < 1) return;
    // A thin segment unrecorded is only painted, with nothing left to do after. `lineTo` has asked its ends already.
    if (width < 2 && !recorder_) {
        forgetSegment();
        if (run_ && !batch_) return drawInRun(from, to, color);
        return drawLine(surface_, from, to, color, width, coveredFor(color));
    }
    paintInFull(from, to, color, width);
}

void LinePainter::paintInFull(PointF from, PointF to, Color color, int width) {
    // What a run knows holds only under thin lines of its colour.
    if (run_) unchanged_.forget();
    std::optional<RecordAsImage> image;
    if (isRecordedAsImage(from, to, color, width))
        image.emplace(surface_, recorder_.get(), imageAreaOf(surface_, from, to, width));
    // A dashed line's pattern goes on from pixel to pixel only while they touch, so the corners of a thick line and
    // ends that its walk leaves a pixel apart start it afresh or move it on; the recorder follows where it stood.
    ColorBrush* const brush = recorder_ ? surface_.colors().brushOf(color) : nullptr;
    if (brush) brush->takeFirstPlace();
    if (!isKnownToKeep(from, to, color, width)) drawLine(surface_, from, to, color, width, coveredFor(color));
    // Nearly every segment of a long series lies on the surface, and is asked no more.
    const double right = surface_.width() - 1, bottom = surface_.height() - 1;
    const auto isOnSurface = [&](PointF p) { return p.x >= 0 && p.x <= right && p.y >= 0 && p.y <= bottom; };
    if (recorder_ && ((isOnSurface(from) && isOnSurface(to)) || !showsOnlyInDocument(from, to, width)))
        recorder_->lineTo(from, to, color, width, brush ? brush->takeFirstPlace() : std::nullopt);

    // A thin segment has no corners at either end.
    if (width < 2) {
        forgetSegment();
    } else {
        const Segment segment = asPainted(from, to, width);
        if (previous_ && previous_->width == width && previous_->to == segment.from)
            fillCorner(*previous_, segment, color);
        previous_ = segment;
    }
    if (image) image->finish();
}

bool LinePainter::isRecordedAsImage(PointF from, PointF to, Color color, int width) const {
    if (!recorder_ || !isDynamicColor(color)) return false;
    const SVGPaints& paints = recorder_->paints();
    // A thick line takes its brush's colour once across its width, at its middle, where a stroke in a document takes
    // one at each pixel, which shows where a gradient or a tile changes quickly across half the width, or where a
    // zone's split crosses the line. Viewers read otherwise the mask that would lend a lit line opacities that vary
    // along it.
    const double half = width / 2.0;
    const bool changesAcrossWidth =
        width >= 2 && (paints.changesWithin(color, half) || paints.changesAcross(color, from, to, half));
    return changesAcrossWidth || paints.layersNeedMask(color);
}

void LinePainter::resolve(LinePen& pen) const {
    pen.color = surface_.colors().resolve(pen.color);
    pen.resolved = true;
}

void LinePainter::endBatch() {
    batch_ = false;
    covered_.reset({}, kClear, false);
}

CoveredPixels* LinePainter::coveredFor(Color color) {
    if (!batch_ || !surface_.antiAlias()) return nullptr;
    // The first plain colour of a batch is followed, and what the others paint is forgotten.
    if (covered_.color() == kClear && color < kMetalBase && transparencyOf(color) < 255) {
        // Following faint coats costs each coat that moves a pixel more than it saves until there is about one line
        // to every two pixels: at one to every sixteen a rough line draws a fifth slower with them, at two to every
        // pixel a third sooner, and the bound lies between the two.
        constexpr std::size_t kPixelsToALine = 2;
        const std::size_t pixels = std::size_t(surface_.width()) * std::size_t(surface_.height());
        covered_.reset({surface_.width(), surface_.height()}, color & 0xFFFFFF, lines_ * kPixelsToALine >= pixels);
    }
    return covered_.color() == kClear ? nullptr : &covered_;
}

void LinePainter::beginRun(std::size_t lines) {
    // Asking costs each segment that does not lie close beside the line found more than it saves until there are
    // about four lines to every pixel: at two a polar line of 1,000,000 points drew 3 % slower with it, at six one of
    // 3,000,000 points 10 % sooner.
    constexpr std::size_t kLinesToAPixel = 4;
    run_ = lines >= kLinesToAPixel * std::size_t(surface_.width()) * std::size_t(surface_.height());
}

inline bool LinePainter::isBesideUnchanged(PointF from, PointF to, Color color) {
    // A line of another colour may change the pixels that were found to hold the last one's.
    if (color >= kMetalBase || rgbOf(color) != unchanged_.color()) unchanged_.forget();
    const double right = surface_.width() - 1, bottom = surface_.height() - 1;
    const auto isOnSurface = [&](PointF p) { return p.x >= 0 && p.x <= right && p.y >= 0 && p.y <= bottom; };
    return surface_.antiAlias() && isOnSurface(from) && isOnSurface(to) &&
           unchanged_.isWithin(surface_, from, to, rgbOf(color));
}

void LinePainter::drawInRun(PointF from, PointF to, Color color) {
    if (!isBesideUnchanged(from, to, color)) drawLine(surface_, from, to, color, 1, nullptr, &unchanged_);
}

bool LinePainter::isPainted(PointF from, PointF to, int width) const {
    const Segment painted = asPainted(from, to, width);
    return crossesSurface(surface_, painted.from, painted.to, painted.width);
}

bool LinePainter::showsOnlyInDocument(PointF from, PointF to, int width) const {
    // A stroke whose middle stays off the surface still reaches onto it in the document, where the picture paints
    // nothing of it. Segments farther off stay, as they join the polyline that they belong to.
    if (isPainted(from, to, width)) return false;
    const int spread = limitLineWidth(surface_, width) / 2 + 1;
    const Rect bounds = surface_.bounds();
    return clipSegment(farOff(from), farOff(to), {-spread, -spread, bounds.right + spread, bounds.bottom + spread})
        .has_value();
}

LinePainter::Segment LinePainter::asPainted(PointF from, PointF to, int width) const {
    if (surface_.antiAlias()) return {from, to, width};
    const auto round = [](PointF p) { return PointF{kel::roundToWhole(p.x), kel::roundToWhole(p.y)}; };
    return {round(from), round(to), width};
}

void LinePainter::fillCorner(const Segment& before, const Segment& after, Color color) {
    const std::optional<CornerBevel> bevel =
        bevelOf(mainDirection(before.to - before.from), mainDirection(after.to - after.from), after.width);
    if (!bevel) return;
    fillBevel(surface_, before.to, bevel->sign, bevel->size, color);
    // The segment may have painted nothing of its own, and so forgotten nothing of what the corner paints over.
    if (covered_.color() != kClear && (color >= kMetalBase || rgbOf(color) != covered_.color())) {
        const Point apex = nearestPixel(before.to);
        const int margin = bevel->size + 2;
        covered_.forget(
            Rect{apex.x - margin, apex.y - margin, apex.x + margin, apex.y + margin}.intersected(surface_.bounds()));
    }
}

}  // namespace zovella
