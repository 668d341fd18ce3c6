#include "engine/canvas/transform/dropshadow.h"

#include <algorithm>

#include "engine/canvas/compositing.h"
#include "engine/canvas/transform/shadowmask.h"
#include "engine/kel/convert.h"

namespace zovella {

std::optional<Image> withDropShadow(PixelView picture, const DropShadow& shadow) {
    const int radius = std::max(0, kel::limitPixels(shadow.blurRadius));
    const int dx = kel::limitPixels(shadow.offset.x), dy = kel::limitPixels(shadow.offset.y);
    const Margins margins{.left = std::max(0, radius - dx),
                          .right = std::max(0, radius + dx),
                          .top = std::max(0, radius - dy),
                          .bottom = std::max(0, radius + dy)};
    std::optional<Image> result = tryMakeImage(margins.left + picture.width + margins.right,
                                               margins.top + picture.height + margins.bottom, kClear);
    if (!result) return std::nullopt;

    const ShadowMask mask(picture, radius, shadow.outline);
    // A dynamic colour varies only in the full shadow.
    const Color rimColor = shadow.color(-margins.left, -margins.top);
    const auto backdropAt = [&](int x, int y) {
        const Color outer = shadow.outerColor(x, y);
        const int transparency = mask.at(x - dx, y - dy);
        if (transparency == 255) return outer;
        return paintOver(outer, transparency == 0 ? shadow.color(x, y) : faded(rimColor, transparency));
    };

    for (int y = -margins.top; y < picture.height + margins.bottom; ++y) {
        for (int x = -margins.left; x < picture.width + margins.right; ++x) {
            const Color pixel = picture.bounds().contains(x, y) ? storable(picture.at(x, y)) : kClear;
            result->at(x + margins.left, y + margins.top) =
                isOpaqueColor(pixel) ? pixel : paintOver(backdropAt(x, y), pixel);
        }
    }
    return result;
}

}  // namespace zovella
