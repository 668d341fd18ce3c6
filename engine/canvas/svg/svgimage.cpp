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
    out << " xlink:href='data:" << getMediaType(file) << ";base64,"
        << kel::b64Encode({file.data, static_cast<std::size_t>(file.len)}) << "'";
}

namespace {

/// The source pixels [first, end) along one side whose middles lie nearest to [0, canvas) on either side of it, which
/// a viewer smooths between there.
struct Span {
    int first, end;
};

Span spanWithin(int pixels, double scale, int corner, int canvas) {
    const auto at = [&](double position) { return (position - corner) / scale; };
    const double first = std::clamp(std::floor(at(0) - 0.5), 0.0, static_cast<double>(pixels));
    const double end = std::clamp(std::ceil(at(canvas) + 0.5), 0.0, static_cast<double>(pixels));
    return {static_cast<int>(first), static_cast<int>(end)};
}

bool isWithinReach(std::int64_t value) { return std::abs(value) <= kFarthestCoordinate; }

}  // namespace

std::optional<PicturePart> partWithinReach(PixelView pixels, Point topLeft, Size size, Size canvas) {
    if (pixels.width < 1 || pixels.height < 1 || size.width < 1 || size.height < 1) return std::nullopt;
    if (isWithinReach(topLeft.x) && isWithinReach(topLeft.y) && isWithinReach(std::int64_t{topLeft.x} + size.width) &&
        isWithinReach(std::int64_t{topLeft.y} + size.height))
        return std::nullopt;
    const PointF scale = {static_cast<double>(size.width) / pixels.width,
                          static_cast<double>(size.height) / pixels.height};
    const Span across = spanWithin(pixels.width, scale.x, topLeft.x, canvas.width);
    const Span down = spanWithin(pixels.height, scale.y, topLeft.y, canvas.height);
    // The picture would cover the canvas once its corner is held back, where the canvas shows none of it.
    if (across.first >= across.end || down.first >= down.end) return PicturePart{};
    PicturePart part{Image(across.end - across.first, down.end - down.first, kClear),
                     {topLeft.x + across.first * scale.x, topLeft.y + down.first * scale.y},
                     {(across.end - across.first) * scale.x, (down.end - down.first) * scale.y}};
    for (int y = down.first; y < down.end; ++y)
        std::ranges::copy(pixels.row(y).subspan(across.first, across.end - across.first),
                          part.pixels.row(y - down.first).begin());
    return part;
}

}  // namespace zovella
