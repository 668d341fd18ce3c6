/*
 * Writes picture files into the document as base64 data inside "image" elements, and cuts a
 * picture down to the pixels that matter over the canvas. Both tag writers end in the same code,
 * the integer one by converting its box first. The cutting works out a span of pixels for each
 * side on its own and then copies the rows where the two spans cross.
 */
#include "engine/canvas/svg/svgimage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/canvas/codec/imageinfo.h"
#include "engine/kel/base64.h"

namespace zovella {

void makeImageTag(SVGBuilder& out, Point topLeft, Size size, MemBlock file, bool stretched) {
    makePlacedImageTag(out, toPointF(topLeft), toPointF({size.width, size.height}), file, stretched);
}

void makePlacedImageTag(SVGBuilder& out, PointF topLeft, PointF extent, MemBlock file, bool stretched) {
    out.tag("image").xywh(topLeft.x, topLeft.y, extent.x, extent.y);
    if (stretched) out.av("preserveAspectRatio", "none");
    // The base64 alphabet has no quote, so the data can't end the single-quoted value early.
    out << " xlink:href='data:" << getMediaType(file) << ";base64,"
        << kel::b64Encode({file.data, static_cast<std::size_t>(file.len)}) << "'";
}

bool reachesPastCoordinates(Point topLeft, Size size) {
    const auto within = [](std::int64_t value) { return std::abs(value) <= kFarthestCoordinate; };
    // Summed in 64 bits, since a corner plus a size may overflow an int.
    return !within(topLeft.x) || !within(topLeft.y) || !within(std::int64_t{topLeft.x} + size.width) ||
           !within(std::int64_t{topLeft.y} + size.height);
}

namespace {

/// The source pixels [first, end) along a side that a viewer samples over [0, canvas): those whose middles lie over
/// it, the nearest beyond each end, which it smooths them with, and one more before it.
struct Span {
    int first, end;
};

// With 100 pixels at scale 10 from origin -200 and a canvas of 300, `at` gives 19.5 and 49.5, so
// the span is [18, 51). The clamps keep at least one pixel even for a picture wholly off the
// canvas; they need `pixels` to be at least 1.
Span spanSampled(int pixels, double scale, double origin, int canvas) {
    const auto at = [&](double position) { return (position - origin) / scale - 0.5; };
    const double first = std::clamp(std::floor(at(0)) - 1, 0.0, pixels - 1.0);
    const double end = std::clamp(std::floor(at(canvas)) + 2, first + 1, static_cast<double>(pixels));
    return {static_cast<int>(first), static_cast<int>(end)};
}

}  // namespace

PicturePart partSampled(PixelView pixels, PointF origin, PointF scale, Size canvas) {
    const Span across = spanSampled(pixels.width, scale.x, origin.x, canvas.width);
    const Span down = spanSampled(pixels.height, scale.y, origin.y, canvas.height);
    PicturePart part{Image(across.end - across.first, down.end - down.first, kClear),
                     origin + PointF{across.first * scale.x, down.first * scale.y}};
    for (int y = down.first; y < down.end; ++y)
        std::ranges::copy(pixels.row(y).subspan(across.first, across.end - across.first),
                          part.pixels.row(y - down.first).begin());
    return part;
}

}  // namespace zovella
