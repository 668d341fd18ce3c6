#include "engine/canvas/raster/cornerclip.h"

#include "engine/canvas/colortable.h"
#include "engine/canvas/raster/shapepainter.h"
#include "engine/canvas/raster/surface.h"

namespace zovella {
namespace {

/// The weight of the outer colour beyond the arc. Masks hold weights as pixels, so the rasteriser can blend them.
constexpr Color kOutside = 128;

/// The weights of a top-left corner, at least as far as it lies on `target`.
Image cornerMask(const Surface& target, int radius) {
    // A line fades where the edge of the mask cuts it, and that must not show on the target.
    constexpr int kMargin = 2;
    Surface mask(target.colors());
    mask.setImage(
        Image(std::min(radius, target.width() + kMargin), std::min(radius, target.height() + kMargin), kOutside));
    mask.setAntiAlias(target.antiAlias());

    ShapePainter painter(mask);
    EdgeShape& disc = painter.beginUnrecordedShape();
    const double r = radius;
    disc.arcEdge({{radius, radius}, radius, radius}, {-r, 0}, {0, r}, 0);
    disc.lineEdge({r, 0}, {r, r}, 0, true);
    disc.lineEdge({r, r}, {0, r}, 0, true);
    disc.fill(0, {});
    return std::move(mask.image());
}

Color blendOutwards(Color pixel, Color outer, Color weight) {
    if (weight >= kOutside) return outer;
    const auto mix = [&](Color a, Color b) { return (a * (kOutside - weight) + b * weight) / kOutside; };
    // An invisible colour has no hue to give.
    const Color hue = isInvisible(outer) ? pixel : outer;
    return storable(makeColor(mix(transparencyOf(pixel), transparencyOf(outer)), mix(redOf(pixel), redOf(hue)),
                              mix(greenOf(pixel), greenOf(hue)), mix(blueOf(pixel), blueOf(hue))));
}

void applyMask(Surface& surface, const Image& mask, bool atRight, bool atBottom, Color outerColor) {
    for (int row = 0; row < std::min(mask.height(), surface.height()); ++row) {
        const int y = atBottom ? surface.height() - 1 - row : row;
        for (int column = 0; column < std::min(mask.width(), surface.width()); ++column) {
            const Color weight = mask.at(column, row);
            if (weight == 0) continue;
            const int x = atRight ? surface.width() - 1 - column : column;
            Color& pixel = surface.image().at(x, y);
            if (isSuperPixel(pixel)) surface.commitSuperPixels();
            pixel = blendOutwards(pixel, surface.colors().resolveAt(outerColor, x, y), weight);
        }
    }
}

}  // namespace

void clipCorners(Surface& surface, CornerRadii radii, Color outerColor) {
    const struct {
        int radius;
        bool atRight, atBottom;
    } corners[] = {
        {radii.topLeft, false, false},
        {radii.topRight, true, false},
        {radii.bottomRight, true, true},
        {radii.bottomLeft, false, true},
    };
    Image mask;
    int maskRadius = 0;
    for (const auto& corner : corners) {
        if (corner.radius <= 0) continue;
        if (corner.radius != maskRadius) mask = cornerMask(surface, corner.radius);
        maskRadius = corner.radius;
        applyMask(surface, mask, corner.atRight, corner.atBottom, outerColor);
    }
}

}  // namespace zovella
