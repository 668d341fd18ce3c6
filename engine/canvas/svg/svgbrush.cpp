#include "engine/canvas/svg/svgbrush.h"

#include <zovella/constants.h>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/svg/svggradients.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Whether the dash pattern `dash`, where there is one, has gaps alone. Its picture paints nothing, where a stroke
/// written without the pattern would show solid.
bool dashesNothing(int dash) {
    const auto [on1, off1, on2, off2] = dashLengthsOf(dash);
    return dash != 0 && on1 + on2 == 0;
}

/// A pattern of one dash may use either pair of lengths.
void writeDashes(SVGBuilder& out, int dash, DashLayout layout) {
    const auto [on1, off1, on2, off2] = dashLengthsOf(dash);
    if (on1 + on2 == 0 || off1 + off2 == 0) return;
    const double scale = layout.scale;
    const auto length = [&](double steps) -> SVGBuilder& { return out.add(steps * scale); };
    // Written as one dash and one gap, a pattern that begins with its gap, or whose last gap is empty, starts where
    // its dash does.
    const bool twoParts = !(on1 && off1 && on2 && off2);
    const int start = !twoParts ? 0 : on1 == 0 ? off1 : off2 == 0 ? on1 + off1 : 0;
    const int period = on1 + off1 + on2 + off2;
    if (double into = std::fmod(layout.offset - start, period); into != 0) {
        if (into < 0) into += period;
        out << " stroke-dashoffset='";
        length(into) << "'";
    }
    out.av("stroke-linecap", "butt") << " stroke-dasharray='";
    if (!twoParts) {
        length(on1) << ",";
        length(off1) << ",";
        length(on2) << ",";
        length(off2) << "'";
    } else {
        length(on1 + on2) << ",";
        length(off1 + off2) << "'";
    }
}

/// Whether a veil or a lighting over `base` has to lie over it painted opaque, in a group that takes the base's
/// opacity: the picture changes the brightness of what the colour paints, not of what shows through it.
bool layersNeedGroup(SVGShading& shading, Color base) {
    const SVGPaints& paints = shading.paints();
    return shading.form() == SVGColorForm::kAsIs && !paints.isOpaque(base) && paints.hasEveryForm(base);
}

/// Paints `base` opaque with `layer` over it as written.
void shadeOpaqueUnder(SVGShading& shading, Color base, std::string_view transform, const std::function<void()>& layer) {
    shading.setForm(SVGColorForm::kOpaque);
    shading.shade(base, transform);
    shading.setForm(SVGColorForm::kAsIs);
    layer();
}

void openOpacityGroup(SVGBuilder& out, Color transparency) {
    out.tag("g");
    if (transparency > 0) out.av("opacity", (255 - static_cast<int>(transparency)) / 255.0, 4);
    out.content();
}

/// Paints `base` opaque with `layer` over it as written, in a group that lends them the base's opacity.
void shadeLayersInGroup(SVGShading& shading, Color base, std::string_view transform,
                        const std::function<void()>& layer) {
    SVGPaints& paints = shading.paints();
    SVGBuilder& out = shading.out();
    if (const std::optional<Color> shared = paints.sharedTransparency(base)) {
        openOpacityGroup(out, *shared);
    } else if (const std::vector<SVGSide> sides = paints.sidesOf(base); !sides.empty()) {
        // A group for each part of the document that the opacity changes between, as viewers differ in how they read
        // a mask.
        for (const SVGSide& side : sides) {
            if (side.transparency == 255) continue;
            out.tag("g").url("clip-path", side.clip).content();
            openOpacityGroup(out, side.transparency);
            shadeOpaqueUnder(shading, base, transform, layer);
            out.close().close();
        }
        return;
    } else {
        // The mask lies beside the shape that it uses, so that a drawing set aside takes both with it.
        const SVGId mask = getUniqueId();
        out.tag("defs").content().tag("mask", mask).content();
        SVGShading masking = shading.writingTo(out);
        masking.setForm(SVGColorForm::kOpacity);
        masking.shade(base, transform);
        out.close().close();
        out.tag("g").url("mask", idText(mask)).content();
    }
    shadeOpaqueUnder(shading, base, transform, layer);
    out.close();
}

}  // namespace

Color veilFor(double brightness) {
    const int transparency = std::max(0, kel::roundToInt(brightness > 1 ? 255 / brightness : brightness * 255));
    return transparency > 254 ? kClear : withTransparency(brightness > 1 ? kWhite : kBlack, transparency);
}

void SVGShading::shade(Color color, std::string_view transform) {
    if (SVGBrush* brush = paints_.getBrush(color)) {
        if (depth_ == kMaxBrushDepth || brushesUsed_ == kMaxBrushes) return;
        ++brushesUsed_;
        ++depth_;
        brush->shade(*this, transform);
        --depth_;
        return;
    }
    const Color plain = inForm(paints_.resolve(color), form_);
    out_.tag("use").href(idText(shape_));
    if (fill_) out_.paint("fill", plain);
    if (stroke_ && !isInvisible(plain) && !dashesNothing(dash_))
        writeDashes(out_.paint("stroke", plain), dash_, dashes_);
    out_.close();
}

void SVGShading::shadeRef(const char* element, SVGId server, std::string_view transform, std::string_view own,
                          bool rowsDiffer) {
    const bool isPattern = std::string_view(element) == kPattern;
    // librsvg drops a tile that the undoing leaves a hair under a pixel high, as tiles one row high become; a tile
    // stretched with the letters shows in every viewer, exact where its rows are alike, and the picture lays one whose
    // rows differ unstretched, as it lays any brush.
    const std::string_view space = isPattern && !rowsDiffer ? std::string_view() : space_;
    if (!transform.empty() || !space.empty()) {
        std::string moved = SVGTransformedBrush::compose(transform, own);
        if (!space.empty()) moved = SVGTransformedBrush::compose(space, transform.empty() ? own : moved);
        // The copy's transform replaces the one that it refers to, rather than adding to it. Every viewer draws text
        // through a tile that takes another's content, so only a gradient is whole there.
        server = paints_.definitions().copyOf(element, server, isPattern ? "patternTransform" : "gradientTransform",
                                              std::move(moved), text_ && !isPattern);
    }
    out_.tag("use").href(idText(shape_));
    if (fill_) out_.url("fill", idText(server));
    if (stroke_ && !dashesNothing(dash_)) writeDashes(out_.url("stroke", idText(server)), dash_, dashes_);
    out_.close();
}

void SVGShading::shadeDashed(Color color, int dash, std::string_view transform) {
    if (dash_ == 0) dash_ = dash;
    if (!fill_ || paints_.getBrush(color)) return shade(color, transform);
    // In the other forms the stripes serve a group that lends the dashes their opacity; the gaps stay clear.
    const Color striped = form_ == SVGColorForm::kAsIs ? color : inForm(paints_.resolve(color), form_);
    const SVGId stripes = paints_.stripes(striped, dash_, rowStart_);
    SVGShading(paints_, out_, shape_, true, false)
        .shadeRef(kPattern, stripes, transform, tileTransform({rowStart_, 0}));
    if (stroke_ && form_ == SVGColorForm::kOpacity) {
        // A mask's outline widens the fill's opacity over its edges, so it follows the stripes too.
        SVGShading(paints_, out_, shape_, false, true)
            .shadeRef(kPattern, stripes, transform, tileTransform({rowStart_, 0}));
    } else if (stroke_) {
        SVGShading outline(paints_, out_, shape_, false, true, dashes_);
        outline.setForm(form_);
        outline.shadeDashed(color, dash_, transform);
    }
}

void SVGServerBrush::shade(SVGShading& shading, std::string_view transform) {
    if (!base_) return shading.shadeRef(element_, id_, transform, own_);
    const auto light = [&] { shading.shadeRef(element_, id_, transform, own_); };
    if (layersNeedGroup(shading, *base_)) return shadeLayersInGroup(shading, *base_, transform, light);
    shading.shade(*base_, transform);
    // The lighting changes the base's colours and leaves its opacity as it is.
    if (shading.form() == SVGColorForm::kOpacity) return;
    const SVGColorForm form = shading.setForm(SVGColorForm::kAsIs);
    light();
    shading.setForm(form);
}

void SVGPlainServerBrush::shade(SVGShading& shading, std::string_view transform) {
    const SVGColorForm form = shading.form();
    if (form == SVGColorForm::kAsIs) return shading.shadeRef(element_, id_, transform, own_, rowsDiffer_);
    SVGId& twin = form == SVGColorForm::kOpaque  ? opaqueTwin_
                  : form == SVGColorForm::kShown ? shownTwin_
                                                 : opacityTwin_;
    if (twin == kNoSVGId) {
        twin = getUniqueId();
        if (sizedWrite_) {
            shading.paints().definitions().add(
                twin, SVGSizedDefinition([write = sizedWrite_, id = twin, form](SVGBuilder& out, Size document) {
                    write(out, id, form, document);
                }));
        } else {
            SVGBuilder element;
            write_(element, twin, form);
            shading.paints().definitions().add(twin, element);
        }
    }
    shading.shadeRef(element_, twin, transform, own_, rowsDiffer_);
}

SVGBrightnessAdjustmentBrush::SVGBrightnessAdjustmentBrush(Color base, double factor)
    : base_(base), overlay_(veilFor(factor)) {}

void SVGBrightnessAdjustmentBrush::shade(SVGShading& shading, std::string_view transform) {
    const auto veil = [&] { shading.shade(overlay_, transform); };
    if (overlay_ != kClear && layersNeedGroup(shading, base_))
        return shadeLayersInGroup(shading, base_, transform, veil);
    shading.shade(base_, transform);
    // The veil keeps its own transparency, which is what it shades by, and leaves the opacity as it is.
    if (overlay_ == kClear || shading.form() == SVGColorForm::kOpacity) return;
    const SVGColorForm form = shading.setForm(SVGColorForm::kAsIs);
    veil();
    shading.setForm(form);
}

void SVGLitBrush::shade(SVGShading& shading, std::string_view transform) {
    shading.shadeRef(kLinearGradient, ramp_, transform.empty() ? own_ : SVGTransformedBrush::compose(transform, own_));
}

void SVGDashLineBrush::shade(SVGShading& shading, std::string_view transform) {
    shading.shadeDashed(color_, dashes()->pattern, transform);
}

namespace {

/// A map between the canvas's pixels as one between points of the document.
AffineMap inDocument(const AffineMap& map) {
    // The picture takes a pixel's colour from the whole pixel in which the map puts it, and the document has a
    // pixel's middle half a unit in from its corner.
    constexpr double kHalfPixel = 0.5;
    const auto whole = [](double v) { return v == std::floor(v); };
    const bool byWholePixels = whole(map.a) && whole(map.b) && whole(map.d) && whole(map.e);
    const auto pixelOf = [&](double offset) { return byWholePixels ? std::floor(offset) : offset - kHalfPixel; };
    AffineMap moved = map;
    moved.c = pixelOf(map.c) + kHalfPixel * (1 - map.a - map.b);
    moved.f = pixelOf(map.f) + kHalfPixel * (1 - map.d - map.e);
    return moved;
}

}  // namespace

SVGTransformedBrush::SVGTransformedBrush(Color brush, const AffineMap& map)
    : brush_(brush), transform_(getTransform(inDocument(map))) {}

void SVGTransformedBrush::shade(SVGShading& shading, std::string_view transform) {
    shading.shade(brush_, compose(transform_, transform));
}

std::string SVGTransformedBrush::getTransform(const AffineMap& map) {
    const std::optional<AffineMap> inverse = map.inverse();
    if (!inverse) return {};
    const auto [a, b, c, d, e, f] = *inverse;

    SVGBuilder out;
    const char* separator = "matrix(";
    for (double term : {a, d, b, e, c, f}) {
        (out << separator).add(term, 4);
        separator = ",";
    }
    return (out << ")").text();
}

std::string SVGTransformedBrush::compose(std::string_view inner, std::string_view outer) {
    std::string both(inner);
    if (!outer.empty()) both.append(" ").append(outer);
    return both;
}

}  // namespace zovella
