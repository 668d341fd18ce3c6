#pragma once

#include <optional>

#include "engine/canvas/image.h"
#include "engine/canvas/transform/colorfield.h"

namespace zovella {

struct DropShadow {
    /// Both colours are asked at positions relative to the picture's top-left pixel.
    ColorField color, outerColor;
    Point offset;
    /// Below 1 the shadow has hard edges.
    int blurRadius = 0;
    /// The corners of a picture that is known to be an opaque rounded rectangle.
    std::optional<CornerRadii> outline;
    /// Whether the shadow that `withDropShadow` gives alone lies over the outer colour.
    bool alongWithPage = false;
};

/// How far a shadow reaches beyond each side of its picture. A blur below 0 counts as none.
Margins shadowMargins(Point offset, int blurRadius);

/// `picture` over its shadow over the outer colour, with margins for the shadow; nothing when that would be too large.
/// `shadowAlone`, where given, receives the shadow alone at the result's size (over the outer colour, as the shadow
/// asks): as it lies under the picture's pixels that are not opaque, and near it under those that hide it. It stays
/// empty when there is no room for it.
std::optional<Image> withDropShadow(PixelView picture, const DropShadow& shadow, Image* shadowAlone = nullptr);

}  // namespace zovella
