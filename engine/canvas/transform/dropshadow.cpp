#include "engine/canvas/transform/dropshadow.h"

#include <algorithm>

#include "engine/canvas/compositing.h"
#include "engine/canvas/transform/shadowmask.h"
#include "engine/kel/convert.h"

namespace zovella {

Margins shadowMargins(Point offset, int blurRadius) {
    const auto reach = [radius = std::max(blurRadius, 0)](int shift) { return std::max(0, radius + shift); };
    return {.left = reach(-offset.x), .right = reach(offset.x), .top = reach(-offset.y), .bottom = reach(offset.y)};
}

std::optional<Image> withDropShadow(PixelView picture, const DropShadow& shadow, Image* shadowAlone) {
    const int radius = std::max(0, kel::limitPixels(shadow.blurRadius));
    const int dx = kel::limitPixels(shadow.offset.x), dy = kel::limitPixels(shadow.offset.y);
    const Margins margins = shadowMargins({dx, dy}, radius);
    std::optional<Image> result = tryMakeImage(margins.left + picture.width + margins.right,
                                               margins.top + picture.height + margins.bottom, kClear);
    if (!result) return std::nullopt;
    if (shadowAlone) *shadowAlone = tryMakeImage(result->width(), result->height(), kClear).value_or(Image());
    const bool keepsShadow = shadowAlone && shadowAlone->width() > 0;

    const ShadowMask mask(picture, radius, shadow.outline);
    // A dynamic colour varies only in the full shadow. It is asked once for each pixel, in rows, as a brush that
    // counts its steps expects.
    const Color rimColor = shadow.color(-margins.left, -margins.top);
    const auto shadowAt = [&](int x, int y) {
        const int transparency = mask.at(x - dx, y - dy);
        if (transparency == 255) return kClear;
        return transparency == 0 ? shadow.color(x, y) : faded(rimColor, transparency);
    };

    for (int y = -margins.top; y < picture.height + margins.bottom; ++y) {
        for (int x = -margins.left; x < picture.width + margins.right; ++x) {
            const Color pixel = picture.bounds().contains(x, y) ? storable(picture.at(x, y)) : kClear;
            Color& out = result->at(x + margins.left, y + margins.top);
            if (isOpaqueColor(pixel)) {
                out = pixel;
                continue;
            }
            const Color outer = shadow.outerColor(x, y), shade = shadowAt(x, y);
            out = paintOver(shade == kClear ? outer : paintOver(outer, shade), pixel);
            if (keepsShadow) shadowAlone->at(x + margins.left, y + margins.top) = shade;
        }
    }
    return result;
}

}  // namespace zovella
