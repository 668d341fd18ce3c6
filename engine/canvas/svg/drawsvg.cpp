#include "engine/canvas/svg/drawsvgimpl.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/codec/imageinfo.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/compositing.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/linesurface.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/svgbands.h"
#include "engine/canvas/svg/svgbrush.h"
#include "engine/canvas/svg/svgdashruns.h"
#include "engine/canvas/svg/svgdocument.h"
#include "engine/canvas/svg/svgimage.h"
#include "engine/canvas/svg/svglineimage.h"
#include "engine/canvas/svg/svgpolyline.h"
#include "engine/canvas/svg/svgregion.h"
#include "engine/canvas/svg/svgseams.h"
#include "engine/canvas/svg/svgwideline.h"
#include "engine/canvas/transform/dropshadow.h"
#include "engine/kel/clipping.h"
#include "engine/kel/convert.h"

namespace zovella {

void DrawSVGImpl::append(std::string_view elements) {
    commitShades();
    if (recordingBody_)
        body_->text += elements;
    else
        document().append(elements);
}

void DrawSVGImpl::writeBodyBySides() {
    const std::vector<SVGSide>& sides = body_->opacity.sides;
    const auto shown = std::ranges::count_if(sides, [](const SVGSide& side) { return side.transparency < 255; });
    // The first side draws the body, and the others use it.
    const SVGId drawing = shown > 1 ? getUniqueId() : kNoSVGId;
    bool drawn = false;
    for (const SVGSide& side : sides) {
        if (side.transparency == 255) continue;
        SVGBuilder group;
        group.tag("g").url("clip-path", side.clip);
        if (side.transparency > 0) group.av("opacity", opacityOf(withTransparency(kBlack, side.transparency)), 4);
        group.content();
        if (drawn) {
            group.tag("use").href(idText(drawing)).close();
        } else if (drawing != kNoSVGId) {
            group.tag("g", drawing).content();
        }
        document_.append(group.text());
        if (!drawn) document_.append(body_->text);
        document_.append(!drawn && drawing != kNoSVGId ? "</g></g>" : "</g>");
        drawn = true;
    }
}

void DrawSVGImpl::commitShades() {
    if (!shades_ || keepShades_) return;
    const PendingShades shades = std::move(*shades_);
    shades_.reset();
    SVGBuilder out;
    if (shades.faces == 1) {
        out << shades.alone;
    } else if (!shades.text.empty()) {
        out.tag("g").av("shape-rendering", "crispEdges").content() << shades.text;
        out.close();
    }
    if (out.text().empty()) return;
    if (shades.inBody && body_) {
        body_->text += out.toString();
        return;
    }
    // The faces that come next still meet those lit here.
    const bool afterFace = document_.appendCount() == faceEnd_;
    document_.append(out.toString());
    if (afterFace) faceEnd_ = document_.appendCount();
}

void DrawSVGImpl::commitBody() {
    if (!body_) return;
    commitShades();
    if (!body_->opacity.transparency && !body_->opacity.sides.empty()) {
        writeBodyBySides();
        body_.reset();
        return;
    }
    SVGBuilder group;
    const std::optional<Color> transparency = body_->opacity.transparency;
    const SVGId mask = transparency ? kNoSVGId : getUniqueId();
    if (transparency)
        group.tag("g").av("opacity", opacityOf(withTransparency(kBlack, *transparency)), 4).content();
    else
        group.tag("g").url("mask", idText(mask)).content();
    document_.append(group.text());
    document_.append(body_->text);
    document_.append("</g>");
    if (mask != kNoSVGId) {
        SVGBuilder opacity;
        // The faces are anti-aliased in the group already, so the mask reaches a pixel beyond their edges by a stroke
        // in their opacity: otherwise the edges of the body would be anti-aliased twice, and show as lighter lines.
        // Kept among the definitions: one viewer draws the shapes of a mask that lies in the drawing after its use.
        opacity.tag("defs").content().tag("mask", mask).content().tag("g").integer("stroke-width", 2).content();
        document_.append(opacity.text());
        document_.append(body_->mask);
        document_.append("</g></mask></defs>");
    }
    body_.reset();
}

void DrawSVGImpl::joinBody(std::span<const PointF> corners, const BodyOpacity& opacity) {
    if (body_ && body_->opacity == opacity && bodyOverlaps_.add(corners)) return;
    document();
    // Faces of another body are seen through this one, so none may reach over their edges.
    seams_.clear();
    bodyOverlaps_.clear(document_.viewport());
    bodyOverlaps_.add(corners);
    body_ = TranslucentBody{opacity, {}, {}};
}

void DrawSVGImpl::record(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, bool crisp, double rowStart,
                         std::span<const SVGEdge> outline, SVGServerSpace space) {
    shadeShape(element, id, lineColor, fillColor, rowStart, outline, space);
    appendShape(element.toString(), crisp);
}

namespace {

/// Lends the shapes in it the crisp edges of the picture's unsmoothed pixels.
constexpr std::string_view kCrispGroup = "<g shape-rendering='crispEdges'>";

/// `elements` with `name` left out wherever it names or refers to one of them: as an attribute's whole value, or after
/// the '#' of a reference.
std::string withoutName(std::string_view elements, std::string_view name) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = elements.find(name); at != std::string_view::npos; at = elements.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const bool whole = at > 0 && (elements[at - 1] == '\'' || elements[at - 1] == '#') && end < elements.size() &&
                           elements[end] == '\'';
        if (!whole) continue;
        out.append(elements.substr(from, at - from));
        from = end;
    }
    out.append(elements.substr(from));
    return out;
}

}  // namespace

SVGId DrawSVGImpl::recordUnlessRepeated(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, bool crisp,
                                        double rowStart, std::span<const SVGEdge> outline) {
    shadeShape(element, id, lineColor, fillColor, rowStart, outline);
    const std::string text = element.toString();
    const auto opaque = [&](Color color) { return color == kClear || paints().isOpaque(color); };
    // Painted again over itself, a translucent or smoothed shape darkens its pixels, as the picture's do.
    if (!crisp || recordingBody_ || !opaque(lineColor) || !opaque(fillColor)) {
        appendShape(text, crisp);
        return id;
    }
    const std::string shape = withoutName(text, idText(id));
    if (lastCrisp_ && lastCrisp_->shape == shape && lastCrisp_->appendCount == document().appendCount() &&
        document_.endsWith(lastCrisp_->written))
        return lastCrisp_->id;
    appendShape(text, true);
    lastCrisp_ = WrittenShape{shape, std::string(kCrispGroup) + text + "</g>", id, document_.appendCount()};
    return id;
}

void DrawSVGImpl::shadeShape(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, double rowStart,
                             std::span<const SVGEdge> outline, SVGServerSpace space) {
    paints().shade(element.close(), id, lineColor, fillColor, {},
                   recordingBody_ ? SVGColorForm::kOpaque : SVGColorForm::kAsIs, rowStart, outline, space);
    if (recordingBody_ && !body_->opacity.transparency && body_->opacity.sides.empty()) {
        SVGBuilder opacity;
        SVGShading shading(paints(), opacity, id, true, true, {}, rowStart, outline);
        shading.setSpace(space);
        shading.setForm(SVGColorForm::kOpacity);
        shading.shade(fillColor);
        body_->mask += opacity.toString();
    }
}

void DrawSVGImpl::appendShape(std::string_view elements, bool crisp) {
    // The property reaches the shape through the group and the "use" that paints it alike.
    if (crisp) append(kCrispGroup);
    append(elements);
    if (crisp) append("</g>");
}

void DrawSVGImpl::addDropShadow(Color color, int dx, int dy, int radius, Color outerColor,
                                std::optional<CornerRadii> rim, PixelView shadow) {
    // The picture blurs the shadow of a brush in the colour that the brush has at the grown canvas's corner.
    const Margins margins = shadowMargins(limitPoint(dx, dy), std::clamp(radius, 0, kel::kMaxPixels));
    const auto blurred = static_cast<Color>(canvas_.getARGBColor(static_cast<int>(color), -margins.left, -margins.top));
    document_.addDropShadow(blurred, {dx, dy}, radius, outerColor, rim, isDynamicColor(paints().resolve(color)), shadow,
                            paints().isDashed(outerColor));
}

bool DrawSVGImpl::showsShadowAsPixels(Color color, int radius, std::optional<CornerRadii> rim) {
    return document_.showsShadowAsPixels(isDynamicColor(paints().resolve(color)), radius, rim);
}

void DrawSVGImpl::fillPixels(Rect area, Color color) {
    if (paused_ || area.empty() || color == kClear) return;
    document_.noteExtent(toPointF({area.left, area.top}), toPointF({area.right + 1, area.bottom + 1}), 0);
    if (run_ && run_->color == color) {
        Rect& grown = run_->area;
        if (grown.top == area.top && grown.bottom == area.bottom && grown.right + 1 == area.left) {
            grown.right = area.right;
            return;
        }
    }
    document();
    run_ = PixelRun{getUniqueId(), area, color, {}};
    paints().shade(run_->paint, run_->id, kClear, color);
}

void DrawSVGImpl::commitPixels() {
    // The pixels that a reworking of the whole canvas left come first, under whatever is drawn after it.
    if (raster_) {
        kel::ostrstream png;
        if (encodePNG(png, raster_->view())) {
            SVGBuilder element;
            makeImageTag(element, {0, 0}, {raster_->width(), raster_->height()}, png.block());
            document_.append(element.toString());
            pixelsOnlyAt_ = document_.appendCount();
        }
        raster_.reset();
        if (clip_) document_.setClipRect(*clip_);
    }
    commitOverlay();
    if (!run_) return;
    const Rect area = run_->area;
    SVGBuilder element;
    element.tag("rect", run_->id).xywh(area.left, area.top, area.width(), area.height());
    document_.append(element.toString());
    document_.append(run_->paint.toString());
    run_.reset();
}

void DrawSVGImpl::replaceByPixels(PixelView pixels) {
    dropUnwritten();
    document_.restart({pixels.width, pixels.height});
    raster_.emplace(pixels);
}

bool DrawSVGImpl::extend(Size size, Color bgColor) {
    const Size old = document().size();
    const bool grows = size.width > old.width || size.height > old.height;
    if (document_.isFramed() || (grows && !isOpaqueColor(paints().resolve(bgColor)))) return false;
    document_.setSize(size);
    clip_.reset();
    // What was drawn beyond the old size is hidden, as the raster never drew it, under the new pixels.
    fillPixels({old.width, 0, size.width - 1, std::min(old.height, size.height) - 1}, bgColor);
    fillPixels({0, old.height, size.width - 1, size.height - 1}, bgColor);
    return true;
}

void DrawSVGImpl::keepDrawing() {
    document();
    kept_ = Kept{document_, raster_, seams_, faceEnd_, pixelsOnlyAt_};
}

void DrawSVGImpl::returnToKeptDrawing(PixelView pixels, bool forget) {
    if (!kept_) return replaceByPixels(pixels);
    dropUnwritten();
    document_ = kept_->document;
    raster_ = kept_->raster;
    seams_ = kept_->seams;
    faceEnd_ = kept_->faceEnd;
    pixelsOnlyAt_ = kept_->pixelsOnlyAt;
    if (forget) kept_.reset();
}

void DrawSVGImpl::vFill(bool transpose, LineObj* line1, LineObj* line2, Color color1, Color color2, Color flaggedColor1,
                        Color flaggedColor2, int positionOffset, int valueOffset, int count, int limit) {
    if (paused_ || !line1 || !line2) return;
    // The picture places the band within the limit of a pixel measure.
    positionOffset = kel::limitPixels(positionOffset);
    // The first sample serves only as a neighbour, and those beyond the canvas cannot be seen.
    const std::int64_t firstVisible = -std::int64_t{positionOffset};
    const int extent = transpose ? canvas_.getHeight() : canvas_.getWidth();
    const BandRequest request = {
        .line1 = line1,
        .line2 = line2,
        .colors = {color1, color2},
        .flaggedColors = {flaggedColor1, flaggedColor2},
        .firstStep = std::max(1, kel::saturate(firstVisible)),
        .endStep = std::min(count, kel::saturate(firstVisible + extent)),
        .count = count,
        .positionOffset = positionOffset,
        .valueOffset = valueOffset,
        .limit = limit,
        .valueExtent = transpose ? canvas_.getWidth() : canvas_.getHeight(),
    };
    for (Band& band : traceBands(request)) {
        if (transpose) band.positions.swap(band.values);
        recordPolygon(band.positions, band.values, kClear, band.color);
    }
}

void DrawSVGImpl::text(std::span<const SVGTextSpan> spans, Color color) {
    if (paused_) return;
    // A transform scales a whole element, so spans stretched unlike those before them begin another one.
    for (std::size_t count; !spans.empty(); spans = spans.subspan(count)) {
        count = 1;
        while (count < spans.size() && spans[count].stretch == spans.front().stretch) ++count;
        const std::span group = spans.first(count);
        // Viewers draw the glyphs of their own fonts, which cover about the pixels that the picture's cover.
        for (const SVGTextSpan& span : group) {
            const Rect ink = span.ink;
            if (!ink.empty())
                document_.noteExtent(toPointF({ink.left, ink.top}), toPointF({ink.right + 1, ink.bottom + 1}), 0);
        }
        const SVGId id = getUniqueId();
        SVGBuilder element;
        // A span with a fill of its own shows by itself as well as through the "use", and so would look too heavy.
        const bool hidden = std::ranges::any_of(group, [&](const SVGTextSpan& span) {
            return span.color != kAutoColor && !isInvisible(paints().resolve(span.color));
        });
        if (hidden) element.tag("defs");
        textElement(element, id, group, paints(), color);
        // The picture lays a brush over the letters as over any shape, unstretched.
        const std::string undo = undoStretch(group.front().stretch);
        record(element, id, kClear, color, false, 0, {}, {undo, true});
    }
}

void DrawSVGImpl::merge(DrawSVG* source, PixelView picture, Point topLeft, Size size, int transparency) {
    if (paused_ || !source || size.width < 0 || size.height < 0) return;
    // A child wholly off the canvas paints nothing, and a long series may place thousands of labels there.
    if (!document_.reaches(toPointF(topLeft), toPointF(topLeft) + toPointF({size.width, size.height}), 0)) return;
    const SVGDocument& drawing = static_cast<DrawSVGImpl*>(source)->document();
    // Some viewers give a filter only what lies within the canvas, so a shadow there would lose what lies past it.
    const Size canvas = document_.size();
    const bool within = topLeft.x >= 0 && topLeft.y >= 0 && std::int64_t{topLeft.x} + size.width <= canvas.width &&
                        std::int64_t{topLeft.y} + size.height <= canvas.height;
    const std::optional<SVGDocument> shown =
        within || document().definesSymbolOf(drawing) ? std::nullopt : drawing.withShadowFrom(picture);
    const std::string symbol = document().defineSymbol(shown ? *shown : drawing);
    document_.noteExtent(toPointF(topLeft), toPointF(topLeft) + toPointF({size.width, size.height}), 0);
    SVGBuilder use;
    use.tag("use").xywh(topLeft.x, topLeft.y, size.width, size.height).href(symbol);
    if (transparency != 0) {
        const SVGId id = getUniqueId();
        SVGBuilder filter;
        filter.tag("filter", id).tag("feColorMatrix").av("type", "matrix");
        (filter << " values='1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 ").add(1 - transparency / 255.0, 4) << " 0'";
        paints().definitions().add(id, filter);
        use.url("filter", idText(id));
    }
    document().append(use.toString());
}

void DrawSVGImpl::merge(DrawSVG* source, PointF origin, double angle) {
    if (paused_ || !source) return;
    const SVGDocument& drawing = static_cast<DrawSVGImpl*>(source)->document();
    const Size size = drawing.viewport();
    // Turned, the child reaches at most its diagonal from its corner.
    const PointF extent = toPointF({size.width, size.height});
    const double reach = angle == 0 ? 0 : length(extent) + 1;
    // A child wholly off the canvas paints nothing, and a long series may place thousands of labels there.
    if (!document_.reaches(origin, origin + extent, reach)) return;
    SVGBuilder use;
    use.tag("use").xywh(origin.x, origin.y, size.width, size.height).href(document().defineSymbol(drawing));
    document_.noteExtent(origin, origin + extent, reach);
    if (angle != 0) {
        // The canvas turns a child about the middle of the pixel at its corner, where pixels are centred.
        const PointF pivot = toDocument(origin);
        (use << " transform='rotate(").add(-angle) << ",";
        (use.add(pivot.x) << ",").add(pivot.y) << ")'";
        // Turned upside down or a quarter clockwise, Firefox snaps glyphs a pixel off the others unless told to place
        // them exactly; at other turns it places them as they do.
        if (std::abs(angle - 180) < 0.1 || std::abs(angle - 270) < 0.1) use.av("text-rendering", "geometricPrecision");
    }
    document().append(use.toString());
}

void DrawSVGImpl::merge(PixelView pixels, Point topLeft, Size size, PngEffort effort) {
    if (paused_) return;
    // A negative side is the picture's own, as the raster copy takes it, and would be an error in the document.
    if (size.width < 0) size.width = pixels.width;
    if (size.height < 0) size.height = pixels.height;
    // The canvas scales a picture to the size given, which need not keep its shape.
    const bool stretched = std::int64_t{size.width} * pixels.height != std::int64_t{size.height} * pixels.width;
    // A picture that reaches past the farthest coordinate is written as the part that the canvas samples, filling a
    // box whose rounding in the document need not keep its shape.
    std::optional<PicturePart> part;
    PointF extent = toPointF({size.width, size.height});
    if (reachesPastCoordinates(topLeft, size)) {
        const Rect shown = Rect::at(topLeft, size).intersected(Rect::at({}, document_.size()));
        if (shown.empty() || pixels.width < 1 || pixels.height < 1) return;
        const PointF scale = {extent.x / pixels.width, extent.y / pixels.height};
        part = partSampled(pixels, toPointF(topLeft), scale, document_.size());
        extent = {part->pixels.width() * scale.x, part->pixels.height() * scale.y};
    }
    kel::ostrstream png;
    if (!encodePNG(png, part ? part->pixels.view() : pixels, effort)) return;
    document_.noteExtent(toPointF(topLeft), toPointF(topLeft) + toPointF({size.width, size.height}), 0);
    SVGBuilder element;
    if (part)
        makePlacedImageTag(element, part->topLeft, extent, png.block(), true);
    else
        makeImageTag(element, topLeft, size, png.block(), stretched);
    document().append(element.toString());
}

SVGId DrawSVGImpl::definePaddedPicture(PixelView pixels) {
    const std::size_t hash =
        std::hash<std::string_view>{}({reinterpret_cast<const char*>(pixels.pixels), pixels.all().size_bytes()});
    const auto [first, end] = enlarged_.equal_range(hash);
    for (auto known = first; known != end; ++known) {
        const PixelView seen = known->second.first.view();
        if (seen.width == pixels.width && std::ranges::equal(seen.all(), pixels.all())) return known->second.second;
    }
    Image padded(pixels.width + 1, pixels.height + 1, kClear);
    for (int y = 0; y < padded.height(); ++y) {
        for (int x = 0; x < padded.width(); ++x)
            padded.at(x, y) = pixels.at(std::min(x, pixels.width - 1), std::min(y, pixels.height - 1));
    }
    kel::ostrstream png;
    if (!encodePNG(png, padded.view(), PngEffort::kQuick)) return kNoSVGId;
    const SVGId id = getUniqueId();
    SVGBuilder element;
    makeImageTag(element.tag("g", id).content(), {0, 0}, {padded.width(), padded.height()}, png.block());
    paints().definitions().add(id, element);
    enlarged_.emplace(hash, std::pair{Image(pixels), id});
    return id;
}

void DrawSVGImpl::enlarge(PixelView pixels, Point topLeft, Size size) {
    if (paused_ || pixels.width < 1 || pixels.height < 1 || size.width < 1 || size.height < 1) return;
    Rect box = Rect::at(topLeft, size);
    if (!document_.reaches(toPointF(topLeft), toPointF(topLeft) + toPointF({size.width, size.height}), 0)) return;
    const PointF scale = {static_cast<double>(size.width) / pixels.width,
                          static_cast<double>(size.height) / pixels.height};
    // The canvas gives the pixel at x of the enlargement the source's colour at x / scale, where a viewer would give
    // it the colour at (x + 0.5) / scale - 0.5: moved by half a pixel less half a scaled one, the picture is sampled
    // alike, and its copied last column and row fill the box where it falls short. The inner viewport clips it to
    // the box.
    PointF shift = PointF{0.5, 0.5} - scale / 2;
    // Placed by a corner that the document holds back, a picture reaching past its farthest coordinate would move: it
    // is cut to the pixels that a viewer smooths over the canvas, and placed in the canvas's part of the box.
    std::optional<PicturePart> part;
    if (reachesPastCoordinates(topLeft, size)) {
        box = box.intersected(Rect::at({}, document_.size()));
        if (box.empty()) return;
        part = partSampled(pixels, toPointF(topLeft) + shift, scale, document_.size());
        shift = part->topLeft - toPointF({box.left, box.top});
        pixels = part->pixels.view();
    }
    const SVGId picture = definePaddedPicture(pixels);
    if (picture == kNoSVGId) return;
    document_.noteExtent(toPointF({box.left, box.top}), toPointF({box.right + 1, box.bottom + 1}), 0);
    SVGBuilder element;
    element.tag("svg").xywh(box.left, box.top, box.width(), box.height()).tag("use").href(idText(picture));
    // A box of millions of pixels needs more digits than a shape does to place its pixels.
    constexpr int kDigits = 10;
    (element << " transform='translate(").add(shift.x, kDigits) << ",";
    (element.add(shift.y, kDigits) << ") scale(").add(scale.x, kDigits) << ",";
    element.add(scale.y, kDigits) << ")'";
    document().append(element.toString());
}

void DrawSVGImpl::overlay(PixelView pixels, Point topLeft) {
    if (paused_ || pixels.width < 1 || pixels.height < 1) return;
    const Rect area = {topLeft.x, topLeft.y, topLeft.x + pixels.width - 1, topLeft.y + pixels.height - 1};
    document_.noteExtent(toPointF(topLeft), toPointF({area.right + 1, area.bottom + 1}), 0);
    if (!overlay_) {
        document();
        overlay_ = Overlay{area, area, Image(pixels)};
        return;
    }
    Overlay& laid = *overlay_;
    if (laid.area.united(area) != laid.area) {
        // Grown by half again at once, so that a run of shapes across the canvas copies the pixels seldom.
        const Rect united = laid.area.united(area);
        const Size size = document_.size();
        const Rect canvas = {0, 0, size.width - 1, size.height - 1};
        Rect grown = {united.left - united.width() / 2, united.top - united.height() / 2,
                      united.right + united.width() / 2, united.bottom + united.height() / 2};
        grown = grown.intersected(canvas).united(united);
        Image larger(grown.width(), grown.height(), kClear);
        for (int y = laid.painted.top; y <= laid.painted.bottom; ++y) {
            for (int x = laid.painted.left; x <= laid.painted.right; ++x)
                larger.at(x - grown.left, y - grown.top) = laid.pixels.at(x - laid.area.left, y - laid.area.top);
        }
        laid.area = grown;
        laid.pixels = std::move(larger);
    }
    laid.painted = laid.painted.united(area);
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            Color& under = laid.pixels.at(area.left + x - laid.area.left, area.top + y - laid.area.top);
            under = paintOver(under, pixels.at(x, y));
        }
    }
}

void DrawSVGImpl::commitOverlay() {
    if (!overlay_) return;
    const Overlay laid = *std::move(overlay_);
    overlay_.reset();
    const Rect painted = laid.painted;
    Image pixels(painted.width(), painted.height(), kClear);
    for (int y = painted.top; y <= painted.bottom; ++y) {
        for (int x = painted.left; x <= painted.right; ++x)
            pixels.at(x - painted.left, y - painted.top) = laid.pixels.at(x - laid.area.left, y - laid.area.top);
    }
    kel::ostrstream png;
    if (!encodePNG(png, pixels.view(), PngEffort::kQuick)) return;
    SVGBuilder element;
    makeImageTag(element, {painted.left, painted.top}, {painted.width(), painted.height()}, png.block());
    document_.append(element.toString());
}

void DrawSVGImpl::load(MemBlock image) {
    if (paused_) return;
    const Size size = getImageSize(image);
    dropUnwritten();
    document_.clear(size);
    clip_.reset();
    if (size.width == 0 || size.height == 0) return;
    SVGBuilder element;
    makeImageTag(element, {0, 0}, size, image);
    document().append(element.toString());
    pixelsOnlyAt_ = document_.appendCount();
}

std::unique_ptr<DrawSVG> DrawSVG::create(DrawArea* canvas) {
    return std::make_unique<DrawSVGImpl>(*canvas, std::make_shared<SVGPaints>(*canvas));
}

}  // namespace zovella
