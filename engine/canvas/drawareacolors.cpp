// The canvas's colour operations: each builds a brush, registers it and describes it to the recorder.

#include <zovella/owned.h>

#include "engine/canvas/brightness.h"
#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/metal.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {

namespace {

// Pairs of position and brightness, symmetric about the brightest point at 128.
constexpr int kMetalLighting[] = {0, 1024, 48, 2048, 128, 4096, 208, 2048, 256, 1024};

/// Palette entries 4 to 7 change while a chart is painted, so colours made from them look them up at each pixel.
bool isLateBound(Color color) { return color >= kPaletteBase + 4 && color <= kPaletteBase + 7; }

// A stop is two numbers, so two stops need four.
bool hasTwoStops(IntArray stops) { return kel::elements(stops).size() >= 4; }

// Zero, negative and NaN scales all fail the comparison and become 1.
double usableScale(double scale) { return scale > 0 ? scale : 1; }

// Colours sit at the odd indices, and the positions between them are left alone. Palette and metal
// words are fixed here, so a later palette change does not reach a gradient already made; dynamic
// colours stay dynamic.
std::vector<int> resolveStops(ColorTable& colors, IntArray stops) {
    std::vector<int> resolved = kel::toVector(stops);
    for (std::size_t i = 1; i < resolved.size(); i += 2) resolved[i] = colors.resolve(resolved[i]);
    return resolved;
}

/// The colour stops that show a plain colour under a lighting.
std::vector<int> litStops(Color base, IntArray bright, IntArray white) {
    const auto whiteMixes = kel::elements(white);
    std::vector<int> stops = kel::toVector(bright);
    for (std::size_t i = 1; i < stops.size(); i += 2) {
        // The white mix is read at the same index as the brightness. Stops beyond the end of
        // `white`, or all of them if it is empty, get the brightness alone.
        stops[i] =
            i < whiteMixes.size() ? adjustBrightness(base, stops[i], whiteMixes[i]) : adjustBrightness(base, stops[i]);
    }
    return stops;
}

// The words are resolved in a copy, which leaves the caller's pixels untouched.
Image resolveTile(ColorTable& colors, PixelView pixels) {
    Image tile(pixels);
    for (Color& color : tile.all()) color = colors.resolve(color);
    return tile;
}

}  // namespace

// Registers a brush and sees that it is described once: at once if a recorder is present, or else
// later from the description stored in the table.
Color DrawAreaImpl::addBrush(std::unique_ptr<ColorBrush> brush, ColorTable::Description describe) {
    // Without a recorder the brush keeps its description, for one that may come.
    if (!recorder_) return colors_.add(std::move(brush), std::move(describe));
    const Color color = colors_.add(std::move(brush));
    // With the stack full the brush is already deleted, and a description may hold a pointer into
    // it, so it must not run.
    if (color != kClear) describe(recorder_->paints(), color);
    return color;
}

void DrawAreaImpl::setColorTable(const int* colors, int count, int offset) {
    setColorTable(IntArray{count, colors}, offset);
}

void DrawAreaImpl::setColorTable(IntArray colors, int offset) {
    // A child reads its parent's palette, but has no say in it.
    if (ownColors_) colors_.setEntries(kel::elements(colors), offset);
}

int DrawAreaImpl::getARGBColor(int color) { return colors_.resolve(color); }

int DrawAreaImpl::getARGBColor(int color, int x, int y) { return colors_.resolveAt(color, x, y); }

bool DrawAreaImpl::isOpaque(int color) { return isOpaqueColor(colors_.resolve(color)); }

// The cast makes negative words compare as large unsigned ones. Only the word is looked at, not
// whether its brush is still on the stack.
bool DrawAreaImpl::isDynamic(int color) { return static_cast<Color>(color) > kClear; }

// Takes ownership of the brush, which is deleted at once if the stack is full.
int DrawAreaImpl::dynamicColor(ColorBrush* brush) { return colors_.add(std::unique_ptr<ColorBrush>(brush)); }

// Only the topmost colour can be freed, so colours must be freed in the reverse order of their
// making. The recorder is told first, because `isTop` no longer holds once the table has popped
// the brush.
void DrawAreaImpl::freeColor(int color) {
    if (recorder_ && colors_.isTop(color)) recorder_->paints().release(color);
    colors_.release(color);
}

int DrawAreaImpl::halfColor(int color) { return adjustBrightness(color, 0.5); }

int DrawAreaImpl::adjustBrightness(int color, double factor) {
    // Factors that round to the same fixed-point value share one remembered result.
    const int fixedFactor = kel::roundToInt(factor * kUnitBrightness);
    if (fixedFactor == kUnitBrightness) return color;
    // A late-bound palette entry goes on to the brush below although it is not a dynamic colour,
    // since its value must be looked up while painting.
    if (!isLateBound(color)) {
        if (!isDynamicColor(color)) return zovella::adjustBrightness(colors_.resolve(color), fixedFactor);
        if (!colors_.holds(color)) return kTransparent;
    }

    // Asking again for the same colour and factor reuses the brush instead of filling the stack.
    if (const auto known = colors_.findAdjusted(color, fixedFactor)) return *known;
    const Color adjusted = addBrush(createBrightnessAdjustmentBrush(colors_, color, fixedFactor),
                                    [=](SVGPaints& paints, Color id) { paints.adjustBrightness(id, color, factor); });
    // A failure for want of room is not remembered, so a later call can succeed once brushes have
    // been freed.
    if (adjusted != kClear) colors_.rememberAdjusted(color, fixedFactor, adjusted);
    return adjusted;
}

// The lighting is pushed before the texture that reads it, so the texture is freed first. Without
// texture the lighting alone is the result.
Color DrawAreaImpl::makeMetalColor(Color metal) {
    const MetalLook look = decodeMetal(metal);
    const Color lit = lightingColor(kel::view(kMetalLighting), {}, look.base, look.lightAngle, 1, kRelativePosition, 0);
    if (look.textureStrength == 0) return lit;
    return addBrush(createMetalTextureBrush(colors_, lit, look.textureStrength),
                    [=](SVGPaints& paints, Color id) { paints.brushedTextureColor(id, lit); });
}

void DrawAreaImpl::delayedBgColor(int dynamicColor, int metalColor) {
    if (!recorder_ || dynamicColor == metalColor || !isMetalColor(metalColor)) return;
    // A colour made before the recorder came is described to it already.
    if (recorder_->paints().getBrush(dynamicColor)) return;
    // Calling `makeMetalColor` directly bypasses the table's cache, so the twin gets brushes of
    // its own that are described to this recorder as they are pushed.
    const Color recordedTwin = makeMetalColor(metalColor);
    recorder_->paints().brushedTextureColor(dynamicColor, recordedTwin);
}

int DrawAreaImpl::dashLineColor(int color, int pattern) {
    // `kSameAsMainColor` is a marker and not a colour to resolve, so it is handed to the brush as
    // it is.
    const Color ink = color == kSameAsMainColor ? color : getARGBColor(color);
    return addBrush(createDashLineBrush(ink, pattern),
                    [=](SVGPaints& paints, Color id) { paints.dashLineColor(id, ink, pattern); });
}

int DrawAreaImpl::patternColor(const int* pixels, int width, int height, int x, int y) {
    // The product is taken in 64 bits because 70000 by 70000 would overflow an int. Two negative
    // sides give a positive count, but the overload below turns away the negative height.
    const std::int64_t count = std::int64_t{width} * height;
    if (count < 1 || count > kMaxImagePixels) return kTransparent;
    return patternColor(IntArray{static_cast<int>(count), pixels}, height, x, y);
}

int DrawAreaImpl::patternColor(IntArray pixels, int height, int x, int y) {
    if (kel::elements(pixels).empty() || height < 1) return kTransparent;
    // The width follows from the length: 10 pixels in 3 rows make a width of 3 and leave the last
    // pixel out. Capping the rows at the length keeps the width at least 1.
    const int rows = std::min(height, pixels.len);
    Image tile = resolveTile(colors_, {reinterpret_cast<const Color*>(pixels.data), pixels.len / rows, rows});
    // The brush is made in a statement of its own because the order in which arguments are
    // evaluated is unspecified: within one call, the lambda could move the tile away first.
    std::unique_ptr<ColorBrush> brush = createPatternBrush(tile, {x, y});
    return addBrush(std::move(brush), [=, tile = std::move(tile)](SVGPaints& paints, Color id) {
        paints.patternColor(id, tile.view(), {x, y});
    });
}

int DrawAreaImpl::patternColor(const char* path, int x, int y) {
    DrawAreaImpl file;
    // The temporary canvas needs this one's search path to look for the file in the same places.
    file.searchPath_ = searchPath_;
    if (!file.load(path)) return kTransparent;
    return addBrush(createPatternBrush(std::move(file.surface_.image()), {x, y}),
                    [=, path = std::string(path)](SVGPaints& paints, Color id) {
                        // The description owns a copy of the path, since it may run long after the
                        // caller's string is gone.
                        paints.patternColor(id, path.c_str(), {x, y});
                    });
}

// Finds the length of an unsized list, which must end with a position above 255 unless it has 256
// stops. For positions 0, 128, 256 the count goes from 1 to 2 to 3 and stops there, with the final
// stop included.
int DrawAreaImpl::gradientColor(const int* stops, double angle, double scale, int x, int y) {
    if (!stops) return kTransparent;
    constexpr int kMaxStops = 256;
    int count = 1;
    while (count < kMaxStops && stops[2 * (count - 1)] <= 255) ++count;
    return gradientColor(IntArray{2 * count, stops}, angle, scale, x, y);
}

int DrawAreaImpl::gradientColor(IntArray stops, double angle, double scale, int x, int y) {
    if (!hasTwoStops(stops)) return kTransparent;
    scale = usableScale(scale);
    const std::vector<int> resolved = resolveStops(colors_, stops);
    return addBrush(createGradientBrush(LinearRamp::along(angle, scale, {x, y}, true), resolved),
                    [=](SVGPaints& paints, Color id) {
                        // `resolved` is the lambda's own copy, so the view stays valid whenever
                        // the description runs.
                        paints.gradientColor(id, kel::view(resolved), angle, scale, toPointF({x, y}), true);
                    });
}

int DrawAreaImpl::gradientColor(int x0, int y0, int x1, int y1, int color0, int color1) {
    const Point from{x0, y0}, to{x1, y1};
    // The two colours become stops at 0 and 255. The lambda captures just the resolved colours, so
    // the brush and its description start from the same values.
    const int stops[] = {0, getARGBColor(color0), 255, getARGBColor(color1)};
    return addBrush(createGradientBrush(LinearRamp::between(from, to, true), stops),
                    [=, first = stops[1], last = stops[3]](SVGPaints& paints, Color id) {
                        // The brush repeats, so its document repeats too.
                        paints.linearGradientColor(id, toPointF(from), toPointF(to), first, last, true);
                    });
}

int DrawAreaImpl::linearGradientColor(int x0, int y0, int x1, int y1, int color0, int color1, bool repeat) {
    const Point from{x0, y0}, to{x1, y1};
    const int stops[] = {0, getARGBColor(color0), 255, getARGBColor(color1)};
    return addBrush(createGradientBrush(LinearRamp::between(from, to, repeat), stops),
                    [=, first = stops[1], last = stops[3]](SVGPaints& paints, Color id) {
                        paints.linearGradientColor(id, toPointF(from), toPointF(to), first, last, repeat);
                    });
}

int DrawAreaImpl::linearGradientColor(int x0, int y0, int x1, int y1, IntArray stops, bool repeat) {
    if (!hasTwoStops(stops)) return kTransparent;
    const Point from{x0, y0}, to{x1, y1};
    const std::vector<int> resolved = resolveStops(colors_, stops);
    return addBrush(createGradientBrush(LinearRamp::between(from, to, repeat), resolved),
                    [=](SVGPaints& paints, Color id) {
                        paints.linearGradientColor(id, toPointF(from), toPointF(to), kel::view(resolved), repeat);
                    });
}

int DrawAreaImpl::radialGradientColor(int cx, int cy, int rx, int ry, int color0, int color1, bool repeat) {
    // A missing horizontal radius gives no gradient, while a missing vertical one makes a circle:
    // rx 30 with ry 0 is drawn as 30 by 30.
    if (rx < 1) return kTransparent;
    if (ry < 1) ry = rx;
    const int stops[] = {0, getARGBColor(color0), 255, getARGBColor(color1)};
    return addBrush(createGradientBrush(RadialRamp({cx, cy}, rx, ry, repeat), stops),
                    [=, inner = stops[1], outer = stops[3]](SVGPaints& paints, Color id) {
                        paints.radialGradientColor(id, {cx, cy}, rx, ry, inner, outer, repeat);
                    });
}

int DrawAreaImpl::radialGradientColor(int cx, int cy, int rx, int ry, IntArray stops, bool repeat) {
    if (!hasTwoStops(stops) || rx < 1) return kTransparent;
    if (ry < 1) ry = rx;
    // As with linear stops, the colours are resolved now and the description keeps its own copy.
    const std::vector<int> resolved = resolveStops(colors_, stops);
    return addBrush(createGradientBrush(RadialRamp({cx, cy}, rx, ry, repeat), resolved),
                    [=](SVGPaints& paints, Color id) {
                        paints.radialGradientColor(id, {cx, cy}, rx, ry, kel::view(resolved), repeat);
                    });
}

std::function<Size()> DrawAreaImpl::sizeSource() const {
    // A child's brushes outlive it.
    if (!ownColors_) return [size = Size{getWidth(), getHeight()}] { return size; };
    // This reads the size when asked, so a later change of size is seen. The lambda holds `this`
    // and must not be called after the canvas is gone.
    return [this] { return Size{getWidth(), getHeight()}; };
}

// Only a base that varies needs a lighting brush; a plain one under a lighting is a gradient.

int DrawAreaImpl::lightingColor(IntArray bright, IntArray white, int color, double angle, double scale, int x, int y) {
    // A plain base has the lighting worked into the stops of a gradient, while a dynamic base
    // keeps a brush that lights its colour at each pixel.
    const Color base = colors_.resolve(color);
    // With fewer than two stops there is nothing to blend between, so the base comes back unlit.
    if (base == kClear || !hasTwoStops(bright)) return base;
    scale = usableScale(scale);
    const bool relative = x == kRelativePosition;
    // In relative mode `y` is an offset in units of 1/1024, so 512 means 0.5; otherwise it is a
    // pixel coordinate and `offset` goes unused.
    const double offset = y / 1024.0;
    // The ramp and the description share this one slot, so a size stored by either is seen by
    // both. It is null for a fixed position.
    const TakenSize taken = relative ? std::make_shared<std::optional<Size>>() : nullptr;
    // Lighting angles turn the other way than those of gradients.
    const auto ramp = [&](double relativeTurn) -> Ramp {
        // The turn is 0 for a dynamic base and 180 for a plain one. At an angle of 30 the ramp
        // gets -30 or 150.
        if (relative) return RelativeRamp(relativeTurn - angle, scale, offset, sizeSource(), taken);
        return LinearRamp::along(-angle, scale, {x, y}, false);
    };

    if (isDynamicColor(base)) {
        return addBrush(createLightingBrush(colors_, base, ramp(0), kel::elements(bright), kel::elements(white)),
                        [=, stops = kel::toVector(bright)](SVGPaints& paints, Color id) {
                            const IntArray lighting = kel::view(stops);
                            if (relative) return paints.lightingColorR(id, lighting, base, angle, scale, offset, taken);
                            paints.lightingColor(id, lighting, base, angle, scale, toPointF({x, y}));
                        });
    }
    const std::vector<int> stops = litStops(base, bright, white);
    return addBrush(createGradientBrush(ramp(180), stops), [=](SVGPaints& paints, Color id) {
        // The ramp of a plain colour runs the other way across the canvas, as `ramp(180)` has it.
        if (relative) return paints.gradientColorR(id, kel::view(stops), 180 - angle, scale, offset, taken);
        paints.gradientColor(id, kel::view(stops), -angle, scale, toPointF({x, y}), false);
    });
}

int DrawAreaImpl::linearLightingColor(IntArray bright, IntArray white, int color, int x0, int y0, int x1, int y1) {
    const Color base = colors_.resolve(color);
    if (base == kClear || !hasTwoStops(bright)) return base;
    // The gradient call registers and describes its own brush, so nothing more is needed for a
    // plain base.
    if (!isDynamicColor(base))
        return linearGradientColor(x0, y0, x1, y1, kel::view(litStops(base, bright, white)), false);

    const Point from{x0, y0}, to{x1, y1};
    const LinearRamp ramp = LinearRamp::between(from, to, false);
    return addBrush(createLightingBrush(colors_, base, ramp, kel::elements(bright), kel::elements(white)),
                    [=, stops = kel::toVector(bright)](SVGPaints& paints, Color id) {
                        paints.linearLightingColor(id, kel::view(stops), base, toPointF(from), toPointF(to));
                    });
}

int DrawAreaImpl::radialLightingColor(IntArray bright, IntArray white, int color, int cx, int cy, int rx, int ry) {
    const Color base = colors_.resolve(color);
    if (base == kClear || !hasTwoStops(bright)) return base;
    if (!isDynamicColor(base))
        return radialGradientColor(cx, cy, rx, ry, kel::view(litStops(base, bright, white)), false);

    // A sphere symbol one pixel wide has a radius of 1 / 2 = 0, which is raised to 1 here so that
    // the ramp has an extent.
    rx = std::max(rx, 1);
    ry = std::max(ry, 1);
    const RadialRamp ramp({cx, cy}, rx, ry, false);
    return addBrush(createLightingBrush(colors_, base, ramp, kel::elements(bright), kel::elements(white)),
                    [=, stops = kel::toVector(bright)](SVGPaints& paints, Color id) {
                        paints.radialLightingColor(id, kel::view(stops), base, {cx, cy}, rx, ry);
                    });
}

// Takes ownership of `line`. The description may still use the raw pointer, because it runs only
// while the brush that owns the line is on the stack. The two colours are passed on unresolved.
int DrawAreaImpl::zoneColor(SplitLine* line, int below, int above) {
    if (!line) return kTransparent;
    return addBrush(createZoneBrush(Owned<SplitLine>(line), below, above),
                    [=](SVGPaints& paints, Color id) { paints.zoneColor(id, line, below, above); });
}

// Takes ownership of the gradient, which is itself the brush. A null one makes the table answer
// `kClear`, and the description is then never called.
int DrawAreaImpl::zColor(DynamicGradient* gradient) {
    return addBrush(std::unique_ptr<ColorBrush>(gradient),
                    [=](SVGPaints& paints, Color id) { paints.zColor(id, gradient); });
}

int DrawAreaImpl::zColor(TransformableGradient* gradient) {
    return addBrush(std::unique_ptr<ColorBrush>(gradient),
                    [=](SVGPaints& paints, Color id) { paints.zColor(id, gradient); });
}

}  // namespace zovella
