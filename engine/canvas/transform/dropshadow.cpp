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
    // A dynamic colour varies only in the full shadow. It is asked only where the shadow shows, in rows, as a brush
    // that counts its steps expects.
    const Color rimColor = shadow.color(-margins.left, -margins.top);
    const auto shadowAt = [&](int x, int y) {
        const int transparency = mask.at(x - dx, y - dy);
        if (transparency == 255) return kClear;
        return transparency == 0 ? shadow.color(x, y) : faded(rimColor, transparency);
    };
    // Under an opaque pixel the shadow is hidden; the full shadow there repeats its neighbour's colour, which keeps
    // the image small and is near what an edge that a viewer smooths lets through.
    const auto hiddenShadowAt = [&](int x, int y, const Color* left) {
        const int transparency = mask.at(x - dx, y - dy);
        if (transparency == 255) return kClear;
        return transparency == 0 ? (left ? *left : kClear) : faded(rimColor, transparency);
    };

    for (int y = -margins.top; y < picture.height + margins.bottom; ++y) {
        for (int x = -margins.left; x < picture.width + margins.right; ++x) {
            const Color pixel = picture.bounds().contains(x, y) ? storable(picture.at(x, y)) : kClear;
            const int column = x + margins.left, row = y + margins.top;
            Color& out = result->at(column, row);
            if (isOpaqueColor(pixel)) {
                out = pixel;
                if (keepsShadow)
                    shadowAlone->at(column, row) =
                        hiddenShadowAt(x, y, column > 0 ? &shadowAlone->at(column - 1, row) : nullptr);
                continue;
            }
            const Color outer = shadow.outerColor(x, y), shade = shadowAt(x, y);
            const Color under = shade == kClear ? outer : paintOver(outer, shade);
            out = paintOver(under, pixel);
            if (keepsShadow) shadowAlone->at(column, row) = shadow.alongWithPage ? under : shade;
        }
    }
    return result;
}

}  // namespace zovella
