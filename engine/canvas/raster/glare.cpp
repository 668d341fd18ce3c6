#include "engine/canvas/raster/glare.h"

#include "engine/kel/numeric.h"

namespace zovella {
namespace {

/// Corners look round from this radius on.
constexpr int kRoundRadius = 3;

/// One end of the band, at a corner of the box.
struct BandEnd {
    int inset;  ///< From the side of the box that the end faces.
    int outerRadius, innerRadius;
};

/// What both ends share.
struct BandMeasures {
    int gap;  ///< From the side of the box along which the band runs.
    int thickness;
    int span;  ///< The length of that side.
};

BandMeasures measureBand(int span, int depth, int smallerRadius, bool hasEdge, int sizePercent) {
    const int shorter = std::min(span, depth);
    const int gap =
        kel::median(smallerRadius / 5 + 2, shorter < 41 ? (shorter + 5) / 10 : shorter / 20 + 2, hasEdge ? 1 : 2);
    return {gap, std::max(sizePercent * depth / 100 - gap, 2), span};
}

BandEnd shapeEnd(int boxRadius, BandMeasures band) {
    BandEnd end{};
    end.inset = band.gap + (boxRadius > kRoundRadius ? 1 : 0);
    const int room = std::clamp((band.span - 2 * end.inset) / 2, 0, band.thickness);
    const int least = std::min(boxRadius, kRoundRadius);
    end.outerRadius = std::min(std::max(least, boxRadius - band.gap), room);
    end.innerRadius = std::min(std::max(least, end.outerRadius / 2), band.thickness - end.outerRadius);

    // Round the inner corner at the outer one's expense. A sharper outer corner sticks out further, so the end draws
    // back once its slack is used up.
    int slack = end.inset - band.gap + 1;
    while (end.innerRadius < kRoundRadius && end.outerRadius > kRoundRadius) {
        ++end.innerRadius;
        --end.outerRadius;
        if (end.outerRadius < 5 || --slack < 0) ++end.inset;
    }
    return end;
}

/// The radii at the ends of a side, clockwise.
std::pair<int, int> radiiAlong(GlareSide side, CornerRadii radii) {
    switch (side) {
        case GlareSide::Left: return {radii.bottomLeft, radii.topLeft};
        case GlareSide::Bottom: return {radii.bottomRight, radii.bottomLeft};
        case GlareSide::Right: return {radii.topRight, radii.bottomRight};
        case GlareSide::Top: break;
    }
    return {radii.topLeft, radii.topRight};
}

}  // namespace

GlareBand layOutGlare(Rect box, CornerRadii radii, bool hasEdge, int sizePercent, GlareSide side) {
    const auto [left, top, right, bottom] = box;
    const bool horizontal = side == GlareSide::Top || side == GlareSide::Bottom;
    const int width = right - left, height = bottom - top;
    const auto [radiusA, radiusB] = radiiAlong(side, radii);
    const BandMeasures band = measureBand(horizontal ? width : height, horizontal ? height : width,
                                          std::min(radiusA, radiusB), hasEdge, sizePercent);
    const BandEnd a = shapeEnd(radiusA, band), b = shapeEnd(radiusB, band);
    const int outer = band.gap, inner = band.gap + band.thickness;

    switch (side) {
        case GlareSide::Left:
            return {{left + outer, top + b.inset, left + inner, bottom - a.inset},
                    {b.outerRadius, b.innerRadius, a.innerRadius, a.outerRadius},
                    band.thickness,
                    270,
                    {left + outer, 0}};
        case GlareSide::Bottom:
            return {{left + b.inset, bottom - inner, right - a.inset, bottom - outer},
                    {b.innerRadius, a.innerRadius, a.outerRadius, b.outerRadius},
                    band.thickness,
                    180,
                    {0, bottom - outer}};
        case GlareSide::Right:
            return {{right - inner, top + a.inset, right - outer, bottom - b.inset},
                    {a.innerRadius, a.outerRadius, b.outerRadius, b.innerRadius},
                    band.thickness,
                    90,
                    {right - outer, 0}};
        case GlareSide::Top: break;
    }
    // On this side alone, each inner radius lies at the other end from its outer one.
    return {{left + a.inset, top + outer, right - b.inset, top + inner},
            {a.outerRadius, b.outerRadius, a.innerRadius, b.innerRadius},
            band.thickness,
            0,
            {0, top + outer}};
}

Color glareTransparency(Color fillColor) {
    if (isDynamicColor(fillColor)) return 96;
    const int luminance = (5 * redOf(fillColor) + 9 * greenOf(fillColor) + 2 * blueOf(fillColor)) >> 4;
    return luminance >= 204 ? 32 : luminance >= 187 ? 64 : 96;
}

}  // namespace zovella
