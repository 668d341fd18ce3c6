#include "engine/canvas/raster/boxpainter.h"

#include <zovella/drawarea.h>

#include <cmath>
#include <optional>

#include "engine/canvas/colortable.h"
#include "engine/canvas/effects.h"
#include "engine/canvas/raster/glare.h"
#include "engine/canvas/raster/shapepainter.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// The sides of a square ring, with those that lie wholly outside `clip` cleared, as they paint no pixel; none when the
/// ring misses the clip. A band far longer than the canvas has thousands of rings whose ends lie off it.
std::optional<SideColors> visibleSides(Rect ring, SideColors sides, Rect clip) {
    if (ring.left > clip.right || ring.right < clip.left || ring.top > clip.bottom || ring.bottom < clip.top) return {};
    const auto outside = [](int at, int low, int high) { return at < low || at > high; };
    if (outside(ring.left, clip.left, clip.right)) sides.left = kClear;
    if (outside(ring.right, clip.left, clip.right)) sides.right = kClear;
    if (outside(ring.top, clip.top, clip.bottom)) sides.top = kClear;
    if (outside(ring.bottom, clip.top, clip.bottom)) sides.bottom = kClear;
    if (sides.uniform() && sides.left == kClear) return {};
    return sides;
}

/// Two rounded corners on one side get half of it each; one alone may take it all.
CornerRadii fitRadii(CornerRadii r, Rect box) {
    const auto fit = [&](int& radius, int acrossNeighbour, int downNeighbour) {
        const int across = (box.right - box.left) / (acrossNeighbour > 0 ? 2 : 1);
        const int down = (box.bottom - box.top) / (downNeighbour > 0 ? 2 : 1);
        radius = std::clamp(radius, 0, std::min(across, down));
    };
    fit(r.topLeft, r.topRight, r.bottomLeft);
    fit(r.topRight, r.topLeft, r.bottomRight);
    fit(r.bottomRight, r.bottomLeft, r.topRight);
    fit(r.bottomLeft, r.bottomRight, r.topLeft);
    return r;
}

constexpr Rect shrunk(Rect box, int by) { return {box.left + by, box.top + by, box.right - by, box.bottom - by}; }

constexpr CornerRadii shrunk(CornerRadii r, int by) {
    return {std::max(r.topLeft - by, 0), std::max(r.topRight - by, 0), std::max(r.bottomRight - by, 0),
            std::max(r.bottomLeft - by, 0)};
}

/// The pixels that a smoothed outline may touch lie within this many of the box.
constexpr int kSmoothing = 2;

constexpr Rect grown(Rect box, int by) { return shrunk(box, -by); }

/// Whether `area` covers more than a quarter of `surface`.
bool coversMuchOf(const Surface& surface, Rect area) {
    constexpr double kParts = 4;
    const Rect shown = area.intersected(surface.bounds());
    const auto pixels = [](Rect r) { return static_cast<double>(r.width()) * r.height(); };
    return !shown.empty() && overfills(pixels(shown), kParts, pixels(surface.bounds()));
}

/// Whether a side or the fill of a box is drawn in dashes.
bool dashesAnywhere(DrawSVG& recorder, SideColors sides, Color fillColor) {
    const auto dashed = [&](Color color) { return recorder.paints().isDashed(color); };
    return dashed(fillColor) || dashed(sides.left) || dashed(sides.top) || dashed(sides.right) || dashed(sides.bottom);
}

/// How far inside the outline of a box a point lies.
double depthInside(Rect box, CornerRadii radii, PointF point) {
    double depth = std::min({point.x - box.left, point.y - box.top, box.right - point.x, box.bottom - point.y});
    for (const BoxSide& side : clockwiseSides(box, radii, {})) {
        const BoxCorner& corner = side.corner;
        const PointF offset = point - toPointF(corner.centre);
        const Point outwards = corner.start + corner.end;
        if (offset.x * outwards.x > 0 && offset.y * outwards.y < 0) {
            depth = std::min(depth, corner.radius - std::hypot(offset.x, offset.y));
        }
    }
    return depth;
}

Color ringTransparency(int ring, int count, bool fading) {
    static constexpr int kFade[] = {184, 216, 240, 250};
    constexpr int last = std::size(kFade) - 1;
    constexpr Color kEven = 96;
    if (!fading) return kEven;
    if (count == 1) return kFade[0];

    const double position = static_cast<double>(ring) * last / (count - 1);
    const int below = kel::toInt(position);
    if (below >= last) return kFade[last];
    return kel::roundToInt(kFade[below] * (below + 1 - position) + kFade[below + 1] * (position - below));
}

}  // namespace

void BoxPainter::roundedRect(Rect box, CornerRadii radii, Color edgeColor, Color fillColor, int raisedEffect) {
    const Rect clip = surface_.clip();
    if (box.left > clip.right || box.right < clip.left || box.top > clip.bottom || box.bottom < clip.top) return;

    radii = fitRadii(radii, box);
    const Color edge = surface_.colors().resolve(edgeColor), fill = surface_.colors().resolve(fillColor);
    const bool cylinder = isCylinderEffect(raisedEffect);
    const RaisedEffect effect(cylinder ? 0 : raisedEffect);

    if (edge != kClear || fill != kClear) {
        const Color lit = fill == kClear ? fill
                          : cylinder     ? cylinderLighting(box, fill, raisedEffect)
                                         : softLighting(box, fill, effect);
        drawRoundedRect(box, radii, SideColors::all(edge), lit);
        // A chart draws many boxes, and a canvas holds only so many brushes.
        if (lit != fill) canvas_.freeColor(lit);
    }
    if (effect.glareSize() >= kReducedGlare) drawGlare(box, radii, edge != kClear, fill, effect);
    drawRings(box, radii, effect);
}

Color BoxPainter::cylinderLighting(Rect box, Color fillColor, int effectCode) {
    const int width = box.right - box.left, height = box.bottom - box.top;
    const int orientation = getCylinderOrientation(effectCode);
    const bool lying = orientation == kLeft || (orientation != kTop && height <= width);
    const std::vector<int> light = getShearedCylinderLighting(effectCode, (lying ? height : width) / 2 + 1, 0);
    return lying ? canvas_.linearLightingColor(kel::view(light), {}, fillColor, 0, box.top, 0, box.bottom)
                 : canvas_.linearLightingColor(kel::view(light), {}, fillColor, box.left, 0, box.right, 0);
}

Color BoxPainter::softLighting(Rect box, Color fillColor, RaisedEffect effect) {
    if (effect.glareSize() == 0) return fillColor;

    // The light passes through the glass, so the side opposite the glare is the bright one.
    static constexpr int kLight[] = {0, 2048, 128, 1024, 256, 768};
    const auto litFrom = [&](Point origin, double angle, int length) {
        return canvas_.lightingColor(kel::view(kLight), {}, fillColor, angle, length / 256.0, origin.x, origin.y);
    };
    switch (effect.glareSide()) {
        case GlareSide::Left: return litFrom({box.right, 0}, 270, box.width());
        case GlareSide::Bottom: return litFrom({0, box.top}, 0, box.height());
        case GlareSide::Right: return litFrom({box.left, 0}, 90, box.width());
        case GlareSide::Top: break;
    }
    return litFrom({0, box.bottom}, 180, box.height());
}

void BoxPainter::drawGlare(Rect box, CornerRadii radii, bool hasEdge, Color fillColor, RaisedEffect effect) {
    constexpr int kReducedPercent = 35, kNormalPercent = 48;
    const int sizePercent = effect.glareSize() == kReducedGlare ? kReducedPercent : kNormalPercent;
    const GlareBand band = layOutGlare(box, radii, hasEdge, sizePercent, effect.glareSide());
    const Color outer = glareTransparency(fillColor), inner = std::max<Color>(128, outer + 64);
    const int stops[] = {0, static_cast<int>(withTransparency(kWhite, outer)), 256,
                         static_cast<int>(withTransparency(kWhite, inner))};

    const Color glare =
        canvas_.gradientColor(kel::view(stops), band.angle, band.thickness / 255.0, band.origin.x, band.origin.y);
    drawRoundedRect(band.box, band.radii, SideColors::all(glare), glare);
    canvas_.freeColor(glare);
}

void BoxPainter::drawRings(Rect box, CornerRadii radii, RaisedEffect effect) {
    const int shorterSide = std::min(box.right - box.left, box.bottom - box.top);
    const int count = effect.ringCount(shorterSide);
    if (count < 1) return;

    // A huge box has millions of rings, of which only those about as deep as the canvas's middle can be seen.
    const PointF middle = {surface_.width() / 2.0, surface_.height() / 2.0};
    const int middleDepth = kel::toInt(depthInside(box, radii, middle));
    const int reach = kel::toInt(std::hypot(middle.x, middle.y)) + 4;
    const int deepest = std::min({count, (shorterSide - 1) / 2, middleDepth + reach});

    for (int depth = std::max(1, middleDepth - reach); depth <= deepest; ++depth) {
        const SideColors colors = effect.ringColors(ringTransparency(depth - 1, count, effect.ringsFade()));
        const Rect ring = shrunk(box, depth);
        const CornerRadii ringRadii = shrunk(radii, depth);
        if (ringRadii != CornerRadii{}) {
            drawRoundedRect(ring, ringRadii, colors, kClear);
        } else if (const std::optional<SideColors> visible = visibleSides(ring, colors, surface_.clip())) {
            drawRoundedRect(ring, ringRadii, *visible, kClear);
        }
    }
}

void BoxPainter::drawRoundedRect(Rect box, CornerRadii radii, SideColors sides, Color fillColor) {
    const bool dashed = radii != CornerRadii{} && recorder_ && dashesAnywhere(*recorder_, sides, fillColor);
    const auto layered = [&](Color color) { return recorder_->paints().layersNeedMask(color); };
    const bool lit = recorder_ && (layered(fillColor) || layered(sides.left) || layered(sides.top) ||
                                   layered(sides.right) || layered(sides.bottom));
    // A box of one pixel, or one turned inside out, paints pixels where its outline has no length, which no viewer
    // shows.
    const bool collapsed = (box.left == box.right && box.top == box.bottom) || box.empty();
    if (dashed || lit || (collapsed && recorder_)) {
        // A dash starts afresh at each run of the outline's pixels and at each row of the fill, which bend with the
        // corners where no dash or pattern of a document follows them; and viewers read otherwise the mask that would
        // lend a lit fill or side opacities that vary over it: the pixels hold it.
        const Rect area = grown(Rect::between({box.left, box.top}, {box.right, box.bottom}), kSmoothing);
        RecordAsImage pixels(surface_, recorder_, area);
        paintBox(box, radii, sides, fillColor);
        // Many small boxes, such as the labels of a long series, share one image. One that covers much of the canvas
        // is written alone, where its wide flat runs pack many times smaller.
        if (coversMuchOf(surface_, area))
            pixels.finishAlone();
        else
            pixels.finish();
        return;
    }
    if (recorder_) recorder_->drawRoundedRect(box, radii, sides, fillColor);
    paintBox(box, radii, sides, fillColor);
}

void BoxPainter::paintBox(Rect box, CornerRadii radii, SideColors sides, Color fillColor) {
    if (radii == CornerRadii{})
        paintSquare(box, sides, fillColor);
    else
        paintRounded(box, radii, sides, fillColor);
}

void BoxPainter::paintSquare(Rect box, SideColors sides, Color fillColor) {
    const Rect inside = shrunk(box, 1);
    const bool hasSides = inside.top <= inside.bottom;
    if (hasSides) surface_.vline(inside.top, inside.bottom, box.left, sides.left);
    surface_.hline(box.left, box.right, box.top, sides.top);
    if (hasSides) surface_.vline(inside.top, inside.bottom, box.right, sides.right);
    surface_.hline(box.left, box.right, box.bottom, sides.bottom);

    const Rect visible = inside.intersected(surface_.clip());
    if (fillColor == kClear || visible.empty()) return;
    for (int y = visible.top; y <= visible.bottom; ++y) surface_.hline(visible.left, visible.right, y, fillColor);
}

void BoxPainter::paintRounded(Rect box, CornerRadii radii, SideColors sides, Color fillColor) {
    EdgeShape& shape = shapes_.beginUnrecordedShape();
    std::vector<Color> blends;
    for (const BoxSide& side : clockwiseSides(box, radii, sides)) {
        shape.lineEdge(toPointF(side.from), toPointF(side.to), side.color, true);
        const BoxCorner& corner = side.corner;
        if (corner.radius == 0) continue;

        Color color = side.color;
        if (corner.blends()) {
            color = canvas_.gradientColor(0, corner.outerY, 0, corner.centre.y, corner.outerColor, corner.innerColor);
            blends.push_back(color);
        }
        shape.arcEdge({corner.centre, corner.radius, corner.radius}, toPointF(corner.start), toPointF(corner.end),
                      color);
    }
    shape.fill(fillColor, {.inset = true});
    for (; !blends.empty(); blends.pop_back()) canvas_.freeColor(blends.back());
}

}  // namespace zovella
