#include "engine/canvas/svg/svgpaints.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/canvas/brightness.h"
#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/brush/ramp.h"
#include "engine/canvas/brush/shadetables.h"
#include "engine/canvas/codec/imagefile.h"
#include "engine/canvas/codec/imageinfo.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/codec/searchpath.h"
#include "engine/canvas/svg/svgbrush.h"
#include "engine/canvas/svg/svggradients.h"
#include "engine/canvas/svg/svgimage.h"
#include "engine/canvas/svg/svglivebrush.h"
#include "engine/canvas/svg/svgregion.h"
#include "engine/canvas/svg/svgshape.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// The longest side of a tile that a document holds, whole, as an image of its own in each pattern: room for any tile a
/// chart is given, while one past it (up to 16 GiB of pixels) gets no pattern, and paints nothing in the document,
/// rather than a document too large to write or to open.
constexpr int kMaxPatternSide = 65536;
/// The scale of `brightnessRamp` along x.
constexpr double kUnitsPerBrightness = 256;

/// Colour stops without their transparency. The picture's ramp takes the colour of a neighbour on each side of a
/// clear stop and fades only its opacity, so that stop keeps the colour of each, opaque: the mask alone fades it.
std::vector<int> opaqueStops(std::span<const int> stops) {
    std::vector<int> out;
    const auto colourAt = [&](std::size_t i) { return static_cast<Color>(stops[i]); };
    for (std::size_t i = 1; i < stops.size(); i += 2) {
        const int position = stops[i - 1];
        const auto add = [&](Color color) {
            out.insert(out.end(), {position, static_cast<int>(withTransparency(color, 0))});
        };
        if (colourAt(i) != kClear) {
            add(colourAt(i));
            continue;
        }
        const bool before = i > 1 && colourAt(i - 2) != kClear,
                   after = i + 2 < stops.size() && colourAt(i + 2) != kClear;
        if (before) add(colourAt(i - 2));
        if (after) add(colourAt(i + 2));
        if (!before && !after) add(kBlack);
    }
    return out;
}

/// The picture's own ramp for `stops`, each of its entries shown without transparency, as stops that step from one
/// entry to the next. `endsAtLastEntry` tells that the ramp reaches the last stop's colour itself, as one of two
/// colours does, whose stops the document places at 256. Each run of entries ends where the next begins, unless the
/// stops are `remadeAsTable`, as for rings: there a run ends on its own last entry, so that the table is the same.
std::vector<int> shownStops(std::vector<int> stops, bool endsAtLastEntry, bool remadeAsTable) {
    if (endsAtLastEntry && stops.size() >= 4) stops[stops.size() - 2] = 255;
    const GradientTable table = makeGradientTable(stops);
    std::vector<int> out;
    for (int start = 0; start < 256;) {
        const Color shown = inForm(table[start], SVGColorForm::kShown);
        int end = start + 1;
        while (end < 256 && inForm(table[end], SVGColorForm::kShown) == shown) ++end;
        out.insert(out.end(), {start, static_cast<int>(shown), remadeAsTable ? end - 1 : end, static_cast<int>(shown)});
        start = end;
    }
    return out;
}

/// Colour stops with their colours in `form`; `endsAtLastEntry` and `remadeAsTable` are as for `shownStops`.
std::vector<int> stopsInForm(std::vector<int> stops, SVGColorForm form, bool endsAtLastEntry, bool remadeAsTable) {
    if (form == SVGColorForm::kOpaque) return opaqueStops(stops);
    if (form == SVGColorForm::kShown) return shownStops(std::move(stops), endsAtLastEntry, remadeAsTable);
    for (std::size_t i = 1; i < stops.size(); i += 2)
        stops[i] = static_cast<int>(inForm(static_cast<Color>(stops[i]), form));
    return stops;
}

/// A pattern of the picture in an image file, a tile from `anchor` on; an empty tile for a file of no picture.
void writePattern(SVGBuilder& out, SVGId id, Point anchor, MemBlock imageFile) {
    const Size size = getImageSize(imageFile);
    out.tag(kPattern, id).av("patternUnits", "userSpaceOnUse");
    const auto scaled = [](int value) { return kTileScale * static_cast<double>(value); };
    out.xywh(0, 0, scaled(size.width), scaled(size.height));
    out.av("patternTransform", tileTransform(toPointF(anchor)));
    // Stretched without smoothing, each pixel stays a square of its own colour where the tile is drawn large.
    if (size.width > 0 && size.height > 0)
        makeImageTag(out, {0, 0}, {kTileScale * size.width, kTileScale * size.height}, imageFile);
    if (size.width > 0 && size.height > 0) out.av("image-rendering", "optimizeSpeed");
}

/// Whether any row of `pixels` differs from the first.
bool rowsDiffer(PixelView pixels) {
    for (int y = 1; y < pixels.height; ++y) {
        if (!std::ranges::equal(pixels.row(y), pixels.row(0))) return true;
    }
    return false;
}

/// The transparency that the colours of `stops` share, if they do.
std::optional<Color> sharedTransparencyOf(std::span<const int> stops) {
    std::optional<Color> shared;
    for (std::size_t i = 1; i < stops.size(); i += 2) {
        const auto transparency = static_cast<Color>(transparencyOf(static_cast<Color>(stops[i])));
        if (i > 1 && shared != transparency) return std::nullopt;
        shared = transparency;
    }
    return shared;
}

/// The most that a channel of the picture's colour changes from one pixel to the next along a ramp of `stops` that
/// runs through its table in `length` pixels, and, where it `repeats`, back to the table's start.
double steepnessOf(std::span<const int> stops, double length, bool repeats) {
    if (!(length > 0)) return 0;
    const GradientTable table = makeGradientTable(stops);
    const auto step = [](Color a, Color b) {
        return std::max({std::abs(transparencyOf(a) - transparencyOf(b)), std::abs(redOf(a) - redOf(b)),
                         std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
    };
    int steepest = repeats ? step(table.back(), table.front()) : 0;
    for (std::size_t i = 1; i < table.size(); ++i) steepest = std::max(steepest, step(table[i - 1], table[i]));
    // A pixel may pass several positions of the table.
    return steepest * std::ceil((table.size() - 1) / length);
}

/// The transparency that every pixel of `pixels` has, if they share one.
std::optional<Color> sharedTransparencyOf(PixelView pixels) {
    const std::span<const Color> all = pixels.all();
    if (all.empty()) return std::nullopt;
    const int first = transparencyOf(all.front());
    const bool shared = std::ranges::all_of(all, [=](Color pixel) { return transparencyOf(pixel) == first; });
    return shared ? std::optional(static_cast<Color>(first)) : std::nullopt;
}

std::vector<int> twoStops(Color first, Color last) { return {0, static_cast<int>(first), 256, static_cast<int>(last)}; }

/// The unit vector of a colour gradient's angle. Lighting turns the other way.
PointF gradientDirection(double degrees) {
    return {std::sin(-kel::toRadians(degrees)), std::cos(kel::toRadians(degrees))};
}

/// A repeating linear gradient stretched to the canvas as the raster's ramp is: across the width it goes
/// `direction.x` / `scale` spans, down the height `direction.y` / `scale`, and it is `offset` spans in at the origin.
SVGSizedDefinition relativeGradient(SVGId id, IntArray stops, PointF direction, double scale, double offset,
                                    bool lighting, const TakenSize& taken) {
    return [=, list = kel::toVector(stops)](SVGBuilder& out, Size document) {
        // The size the picture's ramp took at its first pixel, not the document's: a canvas resized since keeps it.
        const Size spanned = taken && *taken ? **taken : document;
        // Stretched along each axis, the lines of one colour of a slanted ramp are not square to its direction.
        const PointF perPixel = {direction.x / (scale * spanned.width), direction.y / (scale * spanned.height)};
        const PointF span = perPixel / dot(perPixel, perPixel);
        const auto spansAt = [&](double x, double y) { return dot(perPixel, {x, y}) + offset; };
        const double least = std::min({spansAt(0, 0), spansAt(document.width, 0), spansAt(0, document.height),
                                       spansAt(document.width, document.height)});
        // Whole spans make no difference to a repeating ramp. The sine of a right angle is not quite 0, which must not
        // take a span more.
        constexpr double kRoundingSlack = 1e-9;
        const double first = std::floor(least + kRoundingSlack);
        const PointF from = span * (first - offset);
        // It repeats even where the document lies within one span: a child drawn in the colour, as turned text is,
        // can reach far beyond the document.
        openLinearGradient(out, id, from, from + span, true);
        (lighting ? writeLightingStops : writeColorStops)(out, list);
    };
}

/// The position after `position` at which a ramp through the brightnesses has a stop: every whole brightness, and
/// closer where 1 - 1 / brightness bends most.
int nextRampStop(int position) {
    if (position < 32 || position >= 128) return position + 32;
    return position + (position < 64 ? 4 : 8);
}

/// A ramp through the brightnesses from 0 to 8, of the colour that `colorAt` gives at each stop's position.
template <class ColorAt>
SVGBuilder rampThroughBrightness(SVGId id, ColorAt colorAt) {
    std::vector<int> stops;
    for (int position = 0; position <= 256; position = nextRampStop(position))
        stops.insert(stops.end(), {position, static_cast<int>(colorAt(position))});
    SVGBuilder out;
    openLinearGradient(out, id, toDocument({0, 0}), toDocument({8 * kUnitsPerBrightness, 0}), false);
    writeColorStops(out, stops);
    return out;
}

/// Position 32 k stands for brightness k: black at 0, clear at 1, then ever more white.
SVGBuilder brightnessRamp(SVGId id) {
    static constexpr Color wholeStops[] = {0x00000000, kClear,     0x80FFFFFF, 0x55FFFFFF, 0x40FFFFFF,
                                           0x33FFFFFF, 0x2AFFFFFF, 0x24FFFFFF, 0x20FFFFFF};
    // The raster lightens by 1 - 1 / brightness, which bends most below 4: with stops at whole brightnesses only, lit
    // faces would come out up to 18 levels darker than in the picture.
    return rampThroughBrightness(id, [](int position) {
        if (position % 32 == 0) return wholeStops[position / 32];
        return withTransparency(kWhite, static_cast<Color>(kel::roundToInt(255.0 * 32 / position)));
    });
}

/// `color` through every brightness, laid out as `brightnessRamp` is.
SVGBuilder litRamp(SVGId id, Color color) {
    return rampThroughBrightness(
        id, [=](int position) { return adjustBrightness(color, position * kUnitBrightness / 32); });
}

/// Where the picture's ramp from `from` towards `to` reaches `position`, as its rounded positions per pixel place it;
/// `from` where the rounding stops the ramp.
PointF rampReach(PointF from, PointF to, double position) {
    const auto [stepX, stepY] = linearSteps(to - from);
    if (stepX == 0 && stepY == 0) return from;
    const PointF steps = {static_cast<double>(stepX), static_cast<double>(stepY)};
    return from + steps * (position * double{1 << kRampFractionBits} / dot(steps, steps));
}

/// The table positions, from a ramp's start, over which the shown form of one that runs along an axis at `step`
/// positions per pixel, in fixed point, lays its steps: a pixel past the table's end, as its last step may lie there.
double axisSpan(std::int64_t step) { return 256 + static_cast<double>(step) / (1 << kRampFractionBits); }

/// Where a ramp that runs along an axis at `step` positions per pixel, in fixed point, steps onto `entry`, in table
/// positions from its start: halfway between the last column or row before the entry and the first on it. A step placed
/// by positions alone would lie a hair from a whole column or row on short ramps, which a viewer's rounding moves.
double stepAlongAxis(std::int64_t step, int entry) {
    constexpr std::int64_t kOne = std::int64_t{1} << kRampFractionBits;
    const std::int64_t first = (entry * kOne + step - 1) / step;
    return std::max(0.0, (static_cast<double>(first) - 0.5) * static_cast<double>(step) / kOne);
}

/// Where the picture's ramp from `from` reaches its last position. The picture rounds its positions per pixel, which
/// moves the end of a long ramp; an end it moves by less than half a pixel stays as given. A ramp that the rounding
/// stops ends where it starts.
PointF rampEnd(PointF from, PointF to) {
    const PointF end = rampReach(from, to, 255);
    const PointF moved = end - to;
    return dot(moved, moved) < 0.25 ? to : end;
}

/// The radii at which the picture's radial ramp reaches its rim, as `rampEnd` gives a linear one's end; both infinite
/// where no pixel leaves the centre's colour. None where only one radius is too large to change the colour, which no
/// ellipse of a viewer's is. Rings that `repeat` start again where the picture's rounding puts their edges, and take
/// the radius reached even where it lies less than half a pixel from the one given.
std::optional<PointF> rampRadii(int rx, int ry, bool repeat) {
    const auto radius = [&](int given) {
        const double reached = radialReach(given);
        return std::abs(reached - given) < 0.5 && !repeat ? given : reached;
    };
    const PointF radii = {radius(rx), radius(ry)};
    if (std::isinf(radii.x) != std::isinf(radii.y)) return {};
    return radii;
}

/// A radial gradient about `centre` that reaches its rim at `radii`, as `rampRadii` gives them, with the stops that
/// `writeStops` writes.
void writeRadialRamp(SVGBuilder& element, SVGId id, Point centre, PointF radii, bool periodic, bool byEntries,
                     std::span<const int> stops, void (*writeStops)(SVGBuilder&, std::span<const int>)) {
    // Radii too large to change the picture's positions leave every pixel at the centre's colour.
    if (std::isinf(radii.x)) {
        openRadialGradient(element, id, {}, 1, 1, false, false);
        stops = stops.first(std::min<std::size_t>(stops.size(), 2));
    } else {
        openRadialGradient(element, id, centre, radii.x, radii.y, periodic, byEntries);
    }
    writeStops(element, stops);
}

/// The transform that `writeRadialRamp` writes for `radii`, which a copy of the gradient under a transform of its own
/// must keep.
std::string rampSqueeze(PointF radii) { return std::isinf(radii.x) ? std::string() : radialSqueeze(radii.x, radii.y); }

}  // namespace

void SVGPaints::adjustBrightness(Color word, Color color, double factor) {
    // The picture changes the colour of a dash colour's dashes and leaves its gaps clear, which a veil would shade.
    const SVGBrush* brush = getBrush(color);
    if (const std::optional<SVGBrush::Dashes> dashes = brush ? brush->dashes() : std::nullopt;
        dashes && !getBrush(dashes->color)) {
        const Color lit = zovella::adjustBrightness(resolve(dashes->color), kel::roundToInt(factor * kUnitBrightness));
        return dashLineColor(word, lit, dashes->pattern);
    }
    addBrush(word, std::make_shared<SVGBrightnessAdjustmentBrush>(color, factor));
}

void SVGPaints::dashLineColor(Color word, Color color, int dash) {
    addBrush(word, std::make_shared<SVGDashLineBrush>(color, dash));
}

void SVGPaints::brushedTextureColor(Color word, Color color) { adjustBrightness(word, color, 1); }

void SVGPaints::transformedColor(Color word, Color brush, const AffineMap& map) {
    if (transformsAsPixels(brush, map)) return paintAsPixels(word);
    addBrush(word, std::make_shared<SVGTransformedBrush>(brush, map));
}

bool SVGPaints::transformsAsPixels(Color brush, const AffineMap& map) const {
    // A pattern of pixels holds its brush only over the canvas, which the map may look beyond.
    if (pixelWords_.contains(resolve(brush))) return true;
    // Viewers fail to paint a server whose transform takes the canvas far beyond its region, as a shear about a far
    // edge does.
    const int width = canvas_.getWidth(), height = canvas_.getHeight();
    const Rect region = recordedRegion({width, height});
    return std::ranges::any_of(std::initializer_list<Point>{{0, 0}, {width, 0}, {0, height}, {width, height}},
                               [&](Point corner) { return !isWithin(map(corner.x, corner.y), region); });
}

std::string tileTransform(PointF anchor) {
    SVGBuilder transform;
    if (anchor != PointF{}) {
        (transform << "translate(").add(anchor.x) << ",";
        transform.add(anchor.y) << ") ";
    }
    (transform << "scale(").add(1.0 / kTileScale) << ")";
    return transform.text();
}

void SVGPaints::patternColor(Color word, const char* file, Point anchor) {
    const std::string bytes = readAlongPath(kel::textOf(canvas_.getSearchPath()), file).value_or("");
    const MemBlock block = {static_cast<int>(bytes.size()), bytes.data()};
    // Viewers read no wireless bitmap, whose pixels the document holds instead.
    if (const Size size = getImageSize(block); size.width == 0 || size.height == 0) {
        if (std::optional<DecodedImage> decoded = readImage(bytes, formatOfPath(file).value_or(ImageFormat::kPng)))
            return patternColor(word, decoded->image.view(), anchor);
    }
    addPattern(word, block, anchor);
}

void SVGPaints::patternColor(Color word, PixelView pixels, Point anchor) {
    kel::ostrstream png;
    const auto fits = [](int side) { return side >= 1 && side <= kMaxPatternSide; };
    if (!fits(pixels.width) || !fits(pixels.height) || !encodePNG(png, pixels)) return addPattern(word, {}, anchor);
    // Its pixels in the other forms let a translucent tile lie under a veil as the picture has it. The file is kept
    // rather than the pixels, which may be as many as the canvas's.
    const MemBlock file = png.block();
    // A tile may change fully from one pixel to the next.
    addPlainServer(
        word, kPattern, sharedTransparencyOf(pixels), tileTransform(toPointF(anchor)), 255,
        [=, bytes = std::string(file.data, static_cast<std::size_t>(file.len))](SVGBuilder& out, SVGId id,
                                                                                SVGColorForm form) {
            if (form == SVGColorForm::kAsIs)
                return writePattern(out, id, anchor, {static_cast<int>(bytes.size()), bytes.data()});
            std::optional<Image> formed = readPng(bytes);
            kel::ostrstream twin;
            if (formed) {
                for (int y = 0; y < formed->height(); ++y) {
                    for (Color& pixel : formed->row(y)) pixel = inForm(pixel, form);
                }
            }
            writePattern(out, id, anchor, formed && encodePNG(twin, formed->view()) ? twin.block() : MemBlock{});
        },
        rowsDiffer(pixels));
}

void SVGPaints::addPattern(Color word, MemBlock imageFile, Point anchor) {
    const SVGId id = addServer(word, kPattern, std::nullopt, tileTransform(toPointF(anchor)));
    SVGBuilder element;
    writePattern(element, id, anchor, imageFile);
    definitions_.add(id, element);
}

void SVGPaints::gradientColor(Color word, IntArray stops, double angle, double scale, PointF origin, bool periodic) {
    linearGradientColor(word, origin, origin + gradientDirection(angle) * (255 * scale), stops, periodic);
}

void SVGPaints::gradientColor(Color word, PointF from, PointF to, Color fromColor, Color toColor) {
    linearGradientColor(word, from, to, fromColor, toColor, false);
}

void SVGPaints::gradientColorR(Color word, IntArray stops, double angle, double scale, double offset, TakenSize taken) {
    // Written in every form, so that a lighting over a translucent one, as a metal colour is, can be lent its opacity.
    const SVGSizedServerWriter write = [=, list = kel::toVector(stops)](SVGBuilder& out, SVGId id, SVGColorForm form,
                                                                        Size document) {
        const std::vector<int> inForm = stopsInForm(list, form, false, false);
        relativeGradient(id, kel::view(inForm), gradientDirection(angle), scale, offset, false, taken)(out, document);
    };
    const SVGId id = getUniqueId();
    definitions_.add(id, SVGSizedDefinition([write, id](SVGBuilder& out, Size document) {
                         write(out, id, SVGColorForm::kAsIs, document);
                     }));
    addBrush(word, std::make_shared<SVGPlainServerBrush>(kLinearGradient, id,
                                                         sharedTransparencyOf(kel::elements(stops)), write));
}

void SVGPaints::linearGradientColor(Color word, PointF from, PointF to, Color fromColor, Color toColor, bool periodic) {
    linearGradientColor(word, from, to, kel::view(twoStops(fromColor, toColor)), periodic, true);
}

// Judged apart from the canvas's size: a colour may be made before the canvas is sized.
bool SVGPaints::isPlaceable(PointF p) const {
    return isFinite(p) && std::abs(p.x) <= kFarthestCoordinate && std::abs(p.y) <= kFarthestCoordinate;
}

void SVGPaints::writeOnlyIfReferred(bool only) {
    if (!only) {
        // Those that outlived the pause are made while their definitions are still written only where used.
        for (const Color word : std::exchange(pendingPixels_, {})) makePixelPattern(word);
    }
    onlyIfReferred_ = only;
    definitions_.writeOnlyIfReferred(only);
}

void SVGPaints::paintAsPixels(Color word) {
    if (!onlyIfReferred_) return makePixelPattern(word);
    release(word);
    pixelWords_.insert(word);
    pendingPixels_.push_back(word);
}

void SVGPaints::makePixelPattern(Color word) {
    Image pixels(std::max(canvas_.getWidth(), 1), std::max(canvas_.getHeight(), 1), kClear);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) pixels.at(x, y) = canvas_.getARGBColor(static_cast<int>(word), x, y);
    }
    patternColor(word, pixels.view(), {0, 0});
    pixelWords_.insert(word);
}

void SVGPaints::linearGradientColor(Color word, PointF from, PointF to, IntArray stops, bool periodic,
                                    bool endsAtLastEntry) {
    // Ends that viewers can't place would have to be moved, which turns the gradient.
    if (!isPlaceable(toDocument(from)) || !isPlaceable(toDocument(to))) return paintAsPixels(word);
    // The shown form steps from one entry of the picture's table to the next, each where the picture's rounded
    // positions reach it, and the last one from the end on. Pixels' positions are whole in fixed point, so a step half
    // a unit before its entry lies between two of them; along an axis `stepAlongAxis` gives it more room.
    constexpr double kBetweenPixels = 0.5 / (1 << kRampFractionBits);
    const auto [stepX, stepY] = linearSteps(to - from);
    const std::int64_t axisStep = stepX == 0 || stepY == 0 ? std::abs(stepX + stepY) : 0;
    const PointF entriesStart = axisStep > 0 ? from : rampReach(from, to, -kBetweenPixels),
                 reach = rampReach(from, to, axisStep > 0 ? axisSpan(axisStep) : 256 - kBetweenPixels);
    const std::optional<std::pair<PointF, PointF>> entries =
        isPlaceable(toDocument(reach)) ? std::optional(std::pair(entriesStart, reach)) : std::nullopt;
    to = rampEnd(from, to);
    if (!isPlaceable(toDocument(to))) return paintAsPixels(word);
    // The picture repeats every 256 table positions, one more than lie from one end to the other.
    if (periodic) to = from + (to - from) * (256.0 / 255);
    std::span<const int> list = kel::elements(stops);
    // A gradient without a length puts every pixel at its start, where viewers would paint its last colour.
    if (from == to) list = list.first(std::min<std::size_t>(list.size(), 2));
    addPlainServer(word, kLinearGradient, sharedTransparencyOf(list), {},
                   steepnessOf(list, length(to - from), periodic),
                   [=, stops = std::vector(list.begin(), list.end())](SVGBuilder& out, SVGId id, SVGColorForm form) {
                       const bool stepped = form == SVGColorForm::kShown && !periodic && entries;
                       const auto [start, end] = stepped ? *entries : std::pair(from, to);
                       // Thousandths would move a pixel that lies a hair before a step onto the other side.
                       constexpr int kStepDigits = 9;
                       openLinearGradient(out, id, toDocument(start), toDocument(end), periodic,
                                          stepped && start != end ? kStepDigits : 0);
                       const std::vector<int> inForm = stopsInForm(stops, form, endsAtLastEntry, false);
                       if (!stepped || axisStep == 0) return writeColorStops(out, inForm);
                       for (std::size_t i = 0; i + 1 < inForm.size(); i += 2) {
                           const double position = stepAlongAxis(axisStep, inForm[i]) * 256 / axisSpan(axisStep);
                           writeColorStop(out, position, static_cast<Color>(inForm[i + 1]));
                       }
                   });
}

void SVGPaints::radialGradientColor(Color word, Point centre, int rx, int ry, Color inner, Color outer, bool periodic) {
    radialGradientColor(word, centre, rx, ry, kel::view(twoStops(inner, outer)), periodic, true);
}

void SVGPaints::radialGradientColor(Color word, Point centre, int rx, int ry, IntArray stops, bool periodic,
                                    bool endsAtLastEntry) {
    const std::optional<PointF> radii = rampRadii(rx, ry, periodic);
    if (!radii || !isPlaceable(toPointF(centre))) return paintAsPixels(word);
    if (rx < 1 || ry < 1) {
        addServer(word, kRadialGradient);
        return;
    }
    // The shown form steps from one entry of the picture's table to the next, which shows where the picture's rounding
    // places them: about the radii it reaches, though they lie within half a pixel of those given.
    const PointF reached = rampRadii(rx, ry, true).value_or(*radii);
    const std::span<const int> list = kel::elements(stops);
    addPlainServer(word, kRadialGradient, sharedTransparencyOf(list), rampSqueeze(*radii),
                   steepnessOf(list, std::min(radii->x, radii->y), periodic),
                   [=, stops = std::vector(list.begin(), list.end())](SVGBuilder& out, SVGId id, SVGColorForm form) {
                       const bool rings = periodic && !std::isinf(radii->x);
                       const bool entries = form == SVGColorForm::kShown && !periodic;
                       writeRadialRamp(out, id, centre, entries ? reached : *radii, periodic, rings || entries,
                                       stopsInForm(stops, form, endsAtLastEntry, rings),
                                       rings     ? writeRingStops
                                       : entries ? writeEntryStops
                                                 : writeColorStops);
                   });
}

void SVGPaints::lightingColor(Color word, IntArray stops, Color base, double angle, double scale, PointF origin) {
    linearLightingColor(word, stops, base, origin, origin + gradientDirection(-angle) * (256 * scale));
}

void SVGPaints::lightingColorR(Color word, IntArray stops, Color base, double angle, double scale, double offset,
                               TakenSize taken) {
    const SVGId id = addServer(word, kLinearGradient, base);
    definitions_.add(id, relativeGradient(id, stops, gradientDirection(-angle), scale, offset, true, taken));
}

void SVGPaints::linearLightingColor(Color word, IntArray stops, Color base, PointF from, PointF to) {
    if (isPlaceable(from)) to = rampEnd(from, to);
    if (!isPlaceable(from) || !isPlaceable(to)) return paintAsPixels(word);
    const SVGId id = addServer(word, kLinearGradient, base);
    SVGBuilder element;
    openLinearGradient(element, id, from, to, false);
    writeLightingStops(element, kel::elements(stops));
    definitions_.add(id, element);
}

void SVGPaints::radialLightingColor(Color word, IntArray stops, Color base, Point centre, int rx, int ry) {
    const std::optional<PointF> radii = rampRadii(rx, ry, false);
    if (!radii || !isPlaceable(toPointF(centre))) return paintAsPixels(word);
    const SVGId id = addServer(word, kRadialGradient, base, rampSqueeze(*radii));
    if (rx < 1 || ry < 1) return;
    SVGBuilder element;
    writeRadialRamp(element, id, centre, *radii, false, false, kel::elements(stops), writeLightingStops);
    definitions_.add(id, element);
}

void SVGPaints::zoneColor(Color word, SplitLine* line, Color belowColor, Color aboveColor) {
    addLiveBrush(word, makeSVGZoneBrush(*line, belowColor, aboveColor));
}

void SVGPaints::zColor(Color word, DynamicGradient* gradient) {
    addLiveBrush(word, makeSVGScaleBrush(*this, *gradient));
}

void SVGPaints::zColor(Color word, TransformableGradient* gradient) {
    addLiveBrush(word, makeSVGScaleBrush(*this, *gradient));
}

void SVGPaints::release(Color word) {
    pixelWords_.erase(word);
    std::erase(pendingPixels_, word);
    if (const auto entry = brushes_.extract(word)) entry.mapped()->detach();
}

// Only a paint server is written under an id of its own; the other brushes paint through colours, and take none.
void SVGPaints::addBrush(Color word, std::shared_ptr<SVGBrush> brush) {
    release(word);
    brushes_.emplace(word, std::move(brush));
    definitions_.require();
}

void SVGPaints::addPlainServer(Color word, const char* element, std::optional<Color> transparency, std::string own,
                               double steepness, SVGServerWriter write, bool rowsDiffer) {
    const SVGId id = getUniqueId();
    SVGBuilder definition;
    write(definition, id, SVGColorForm::kAsIs);
    addBrush(word, std::make_shared<SVGPlainServerBrush>(element, id, transparency, std::move(own), steepness,
                                                         std::move(write), rowsDiffer));
    definitions_.add(id, definition);
}

SVGId SVGPaints::addServer(Color word, const char* element, std::optional<Color> base, std::string own) {
    const SVGId id = getUniqueId();
    addBrush(word, std::make_shared<SVGServerBrush>(element, id, base, std::move(own)));
    return id;
}

void SVGPaints::addLiveBrush(Color word, const std::shared_ptr<SVGLiveBrush>& brush) {
    // A canvas that has run out of dynamic colours has already deleted what the brush would borrow.
    if (!isDynamicColor(word)) return;
    addBrush(word, brush);
    definitions_.add(brush->getId(), brush);
}

bool SVGPaints::isOpaque(Color color, int depth) const {
    if (const SVGBrush* brush = getBrush(color)) return depth < kMaxBrushDepth && brush->isOpaque(*this, depth + 1);
    return isOpaqueColor(resolve(color));
}

std::optional<Color> SVGPaints::sharedTransparency(Color color, int depth) const {
    if (const SVGBrush* brush = getBrush(color))
        return depth < kMaxBrushDepth ? brush->sharedTransparency(*this, depth + 1) : std::nullopt;
    return static_cast<Color>(transparencyOf(resolve(color)));
}

bool SVGPaints::hasEveryForm(Color color, int depth) const {
    if (const SVGBrush* brush = getBrush(color)) return depth < kMaxBrushDepth && brush->hasEveryForm(*this, depth + 1);
    return true;
}

std::vector<SVGSide> SVGPaints::sidesOf(Color color, int depth) const {
    const SVGBrush* brush = getBrush(color);
    return brush && depth < kMaxBrushDepth ? brush->sides(*this, depth + 1) : std::vector<SVGSide>{};
}

bool SVGPaints::lendsOpacityByMask(Color color) const {
    return !sharedTransparency(color) && hasEveryForm(color) && sidesOf(color).empty();
}

bool SVGPaints::layersNeedMask(Color color) const {
    const SVGBrush* brush = getBrush(color);
    return brush && brush->paintsInLayers() && lendsOpacityByMask(color);
}

Color SVGPaints::resolve(Color color) const { return canvas_.getARGBColor(static_cast<int>(color)); }

SVGBrush* SVGPaints::getBrush(Color color) const {
    const Color word = resolve(color);
    if (!isDynamicColor(word)) return nullptr;
    const auto found = brushes_.find(word);
    return found == brushes_.end() ? nullptr : found->second.get();
}

bool SVGPaints::changesWithin(Color color, double pixels) const {
    // A change of this many levels at the edge of a stroke does not show.
    constexpr double kFewLevels = 8;
    const SVGBrush* brush = getBrush(color);
    // Dashes change as the colour that they are drawn in does.
    if (const std::optional<SVGBrush::Dashes> dashes = brush ? brush->dashes() : std::nullopt)
        brush = getBrush(dashes->color);
    if (const auto* server = dynamic_cast<const SVGPlainServerBrush*>(brush))
        return server->steepness() * pixels > kFewLevels;
    // A tile read from a file, whose pixels the document does not hold, may change fully from one pixel to the next.
    const auto* tile = dynamic_cast<const SVGServerBrush*>(brush);
    return tile && tile->isTile() && 255 * pixels > kFewLevels;
}

bool SVGPaints::changesAcross(Color color, PointF from, PointF to, double halfWidth, int depth) const {
    const SVGBrush* brush = getBrush(color);
    return brush && depth < kMaxBrushDepth && brush->changesAcross(*this, from, to, halfWidth, depth + 1);
}

bool SVGPaints::isDashed(Color color) const {
    const SVGBrush* brush = getBrush(color);
    return brush && brush->dashes();
}

bool SVGPaints::followsDrawingOrder(Color color, int depth) const {
    const SVGBrush* brush = getBrush(color);
    return brush && depth < kMaxBrushDepth && brush->followsDrawingOrder(*this, depth + 1);
}

bool SVGPaints::shade(SVGBuilder& out, SVGId shape, Color lineColor, Color fillColor, DashLayout dashes,
                      SVGColorForm fillForm, double rowStart, std::span<const SVGEdge> outline, SVGServerSpace space) {
    if (!getBrush(fillColor) && !getBrush(lineColor)) {
        out.tag("use").href(idText(shape));
        out.paint("fill", inForm(resolve(fillColor), fillForm)).paint("stroke", resolve(lineColor)).close();
        return false;
    }
    const bool alike = lineColor == fillColor && fillForm == SVGColorForm::kAsIs;
    bool dashed = false;
    if (fillColor != kClear) {
        SVGShading fill(*this, out, shape, true, alike, dashes, rowStart, outline);
        fill.setForm(fillForm);
        fill.setSpace(space);
        fill.shade(fillColor);
        dashed = alike && fill.dash() != 0;
    }
    if (lineColor != kClear && !alike) {
        SVGShading stroke(*this, out, shape, false, true, dashes, 0, outline);
        stroke.setSpace(space);
        stroke.shade(lineColor);
        dashed = stroke.dash() != 0;
    }
    return dashed;
}

SVGId SVGPaints::stripes(Color color, int dash, double rowStart) {
    const StripesKey key = {color, dash, rowStart};
    if (const auto found = stripes_.find(key); found != stripes_.end()) return found->second;

    const SVGId id = getUniqueId();
    stripes_.emplace(key, id);
    const auto [on1, off1, on2, off2] = dashLengthsOf(dash);
    SVGBuilder element;
    element.tag(kPattern, id).av("patternUnits", "userSpaceOnUse");
    element.xywh(0, 0, kTileScale * std::max(on1 + off1 + on2 + off2, 1), kTileScale);
    element.av("patternTransform", tileTransform({rowStart, 0}));
    // The dashes of a clear colour paint nothing; a rectangle without a fill of its own would paint black.
    const bool paints = !isInvisible(resolve(color));
    for (const auto& [start, width] : {std::pair{0, on1}, std::pair{on1 + off1, on2}}) {
        if (width > 0 && paints)
            element.tag("rect")
                .xywh(kTileScale * start, 0, kTileScale * width, kTileScale)
                .paint("fill", resolve(color))
                .close();
    }
    definitions_.add(id, element);
    return id;
}

void SVGPaints::shadeBrightness(SVGBuilder& out, SVGId shape, PointF slope, double atOrigin) {
    if (brightnessRamp_ == kNoSVGId) {
        brightnessRamp_ = getUniqueId();
        SVGBuilder ramp = brightnessRamp(brightnessRamp_);
        definitions_.add(brightnessRamp_, ramp);
    }

    const auto [a, b] = slope * kUnitsPerBrightness;
    SVGShading(*this, out, shape, true, false)
        .shadeRef(kLinearGradient, brightnessRamp_,
                  SVGTransformedBrush::getTransform({a, b, atOrigin * kUnitsPerBrightness, -b, a, 0}));
}

void SVGPaints::litColor(Color word, Color color, PointF slope, double atOrigin) {
    const auto [ramp, added] = litRamps_.try_emplace(color, kNoSVGId);
    if (added) {
        ramp->second = getUniqueId();
        SVGBuilder element = litRamp(ramp->second, color);
        definitions_.add(ramp->second, element);
    }
    const auto [a, b] = slope * kUnitsPerBrightness;
    // Across a steep ramp the map keeps the canvas's own scale: one viewer paints nothing where the canvas's far points
    // would lie there past the range of its fixed-point numbers. A gentle ramp is scaled alike both ways, as the few
    // digits of a far-off origin would otherwise take the canvas as far across it, and that viewer refuses it.
    const double across = std::max(std::hypot(a, b), 1.0);
    const AffineMap map = {a, b, atOrigin * kUnitsPerBrightness, -b / across, a / across, 0};
    addBrush(word, std::make_shared<SVGLitBrush>(ramp->second, SVGTransformedBrush::getTransform(map)));
}

}  // namespace zovella
