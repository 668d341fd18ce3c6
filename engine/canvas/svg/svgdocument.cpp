#include "engine/canvas/svg/svgdocument.h"

#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/svg/svgimage.h"
#include "engine/canvas/svg/svginplace.h"
#include "engine/canvas/svg/svgshape.h"
#include "engine/canvas/transform/dropshadow.h"
#include "engine/kel/convert.h"
#include "engine/kel/ostream.h"

namespace zovella {
namespace {

constexpr const char* kProlog =
    "<?xml version='1.0' encoding='UTF-8' standalone='no'?>"
    "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 20010904//EN' 'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>";

constexpr const char* kRootAttributes =
    " xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' xml:space='preserve'";

/// With these defaults a shape is invisible by itself. The "use" elements after it paint it, as often as needed, unless
/// it is painted once and so carries its paint itself. A viewer without the family falls back on one of the same kind
/// rather than on its own default.
constexpr const char* kDrawingAttributes =
    " font-family='Arial, sans-serif' font-size='11px' fill='none' fill-rule='evenodd' stroke-linecap='square'";

constexpr const char *kShadowPrefix = "s", *kCornersPrefix = "p", *kSymbolPrefix = "g", *kOpaquePrefix = "o",
                     *kEdgePrefix = "e";

/// Makes every pixel that anything covers opaque, keeping its colour. A table, as some viewers draw nothing of a
/// filter whose linear slope is steep.
SVGBuilder& writeCoverage(SVGBuilder& out) {
    std::string table = "0";
    for (int i = 0; i < 255; ++i) table += " 1";
    return out.tag("feFuncA").av("type", "table").av("tableValues", table).close();
}

/// As `writeCoverage`, but pixels all but clear keep their opacity, to blend over what lies under the filtered
/// drawing: a viewer keeps too few levels of their colour to show it opaque.
SVGBuilder& writeCoverageOverUnderlay(SVGBuilder& out) {
    // Of the cut-offs tried on charts whose backgrounds fade out, from 1 / 255 to 48 / 255, this one showed them
    // closest to their pictures.
    constexpr int kFaintest = 4;
    std::string table = "0";
    for (int i = 1; i < 256; ++i) {
        table += ' ';
        table += i < kFaintest ? std::to_string(i / 255.0) : "1";
    }
    return out.tag("feFuncA").av("type", "table").av("tableValues", table).close();
}

SVGBuilder& writeViewBox(SVGBuilder& out, Size size) {
    return out << " viewBox='0 0 " << size.width << " " << size.height << "'";
}

}  // namespace

Size SVGDocument::viewport() const {
    const Margins margins = shadowMargins(shadow_.offset, shadow_.radius);
    return {kel::saturate(std::int64_t{size_.width} + margins.left + margins.right),
            kel::saturate(std::int64_t{size_.height} + margins.top + margins.bottom)};
}

SVGDocument::Backdrop SVGDocument::backdropOf(Color color) const {
    Backdrop backdrop = isDynamicColor(color) ? painted({color}) : Backdrop{color};
    // Only a paint that fades out in places leaves pixels whose colour the drawing's own would lose.
    if (!paints_->getBrush(color) || paints_->sharedTransparency(color) == Color{0} || !paints_->hasEveryForm(color))
        return backdrop;
    backdrop.opaqueId = getUniqueId();
    SVGBuilder paint;
    paints_->shade(paint, backdrop.opaqueId, kClear, color, {}, SVGColorForm::kShown);
    backdrop.opaquePaint = paint.toString();
    return backdrop;
}

void SVGDocument::setBgColor(Color color) { background_ = backdropOf(color); }

SVGDocument::Backdrop SVGDocument::painted(const Backdrop& backdrop) const {
    if (backdrop.id != kNoSVGId) return backdrop;
    const SVGId id = getUniqueId();
    SVGBuilder paint;
    paints_->shade(paint, id, kClear, backdrop.color);
    return {backdrop.color, id, paint.toString()};
}

bool SVGDocument::pageOnlyOutsideCorners() const {
    // Under an opaque picture the page may lie everywhere, which keeps the corners' edges free of seams.
    return !hasShadow() && hasRoundedCorners() &&
           !(background_.color != kClear && paints_->isOpaque(background_.color));
}

bool SVGDocument::clipsToEdge() const { return hasShadow() && mayOverflow(); }

bool SVGDocument::showsPageOpaque(bool opaque) const { return opaque && shadow_.withPage; }

bool SVGDocument::showsOpaque(bool opaque) const {
    // A canvas laid over a shadow has been composited over it, translucent pixels and all.
    return opaque && !hasShadow() && background_.color != kClear &&
           paints_->sharedTransparency(background_.color) != Color{0};
}

void SVGDocument::append(Fragments& list, std::string_view text, SVGId symbol) {
    if (list.empty() || list.back().symbol != symbol) list.push_back({{}, symbol});
    list.back().text += text;
}

void SVGDocument::noteExtent(PointF a, PointF b, double margin) {
    // A coordinate that isn't a number may lie anywhere.
    const auto low = [&](double u, double v) {
        return std::isunordered(u, v) ? -kNothingYet : std::min(u, v) - margin;
    };
    const auto high = [&](double u, double v) {
        return std::isunordered(u, v) ? kNothingYet : std::max(u, v) + margin;
    };
    PointF least = {low(a.x, b.x), low(a.y, b.y)}, most = {high(a.x, b.x), high(a.y, b.y)};
    // Nothing shows beyond the clip rectangle whose group is open.
    if (clip_ != kNoSVGId) {
        least = {std::max(least.x, clipLeast_.x), std::max(least.y, clipLeast_.y)};
        most = {std::min(most.x, clipMost_.x), std::min(most.y, clipMost_.y)};
        if (!(least.x < most.x && least.y < most.y)) return;
    }
    least_ = {std::min(least_.x, least.x), std::min(least_.y, least.y)};
    most_ = {std::max(most_.x, most.x), std::max(most_.y, most.y)};
}

bool SVGDocument::reaches(PointF a, PointF b, double margin) const {
    if (std::isunordered(a.x, b.x) || std::isunordered(a.y, b.y)) return true;
    PointF least = {std::max(std::min(a.x, b.x) - margin, 0.0), std::max(std::min(a.y, b.y) - margin, 0.0)};
    PointF most = {std::min(std::max(a.x, b.x) + margin, static_cast<double>(size_.width)),
                   std::min(std::max(a.y, b.y) + margin, static_cast<double>(size_.height))};
    if (clip_ != kNoSVGId) {
        least = {std::max(least.x, clipLeast_.x), std::max(least.y, clipLeast_.y)};
        most = {std::min(most.x, clipMost_.x), std::min(most.y, clipMost_.y)};
    }
    return least.x < most.x && least.y < most.y;
}

bool SVGDocument::mayOverflow() const {
    return least_.x < 0 || least_.y < 0 || most_.x > size_.width || most_.y > size_.height;
}

void SVGDocument::openClipGroup() {
    if (clip_ != kNoSVGId) append(SVGBuilder().tag("g").url("clip-path", idText(clip_)).content().text());
}

void SVGDocument::closeClipGroup() {
    if (clip_ != kNoSVGId) append("</g>");
}

void SVGDocument::liftClip() {
    closeClipGroup();
    clip_ = kNoSVGId;
}

void SVGDocument::setSize(Size size) {
    liftClip();
    size_ = size;
}

void SVGDocument::setClipRect(Rect clip) {
    liftClip();
    if (clip.left <= 0 && clip.top <= 0 && clip.right >= size_.width - 1 && clip.bottom >= size_.height - 1) return;

    clip_ = getUniqueId();
    clipLeast_ = toPointF({clip.left, clip.top});
    clipMost_ = toPointF({clip.right, clip.bottom}) + PointF{1, 1};
    const auto extent = [](double first, double last) { return std::max(last + 1 - first, 0.0); };
    SVGBuilder path;
    path.tag("clipPath", clip_).tag("rect");
    path.xywh(clip.left, clip.top, extent(clip.left, clip.right), extent(clip.top, clip.bottom));
    paints_->definitions().add(clip_, path);
    openClipGroup();
}

void SVGDocument::resize(Size size) {
    if (size_.width == 0 || size_.height == 0) return;
    // Groups must nest: the scaling group around the drawing so far holds the clip group whole.
    liftClip();

    SVGBuilder group;
    (group << "<g transform='scale(").add(static_cast<double>(size.width) / size_.width) << ",";
    group.add(static_cast<double>(size.height) / size_.height) << ")'>";
    for (Fragments* list : {&insideCorners_, &body_}) {
        if (list->empty()) continue;
        list->insert(list->begin(), {group.text(), kNoSVGId});
        append(*list, "</g>", kNoSVGId);
    }
    const PointF scale = {static_cast<double>(size.width) / size_.width,
                          static_cast<double>(size.height) / size_.height};
    if (least_.x <= most_.x) {
        least_ = {least_.x * scale.x, least_.y * scale.y};
        most_ = {most_.x * scale.x, most_.y * scale.y};
    }
    size_ = size;
}

void SVGDocument::clipRoundedCorners(CornerRadii radii, Color outerColor) {
    corners_ = {std::max(radii.topLeft, 0), std::max(radii.topRight, 0), std::max(radii.bottomRight, 0),
                std::max(radii.bottomLeft, 0)};
    outside_ = backdropOf(outerColor);
    if (!hasRoundedCorners()) return;

    // The clip group ends with the drawing that moves inside the corners, and opens again for what follows.
    closeClipGroup();
    std::ranges::move(body_, std::back_inserter(insideCorners_));
    body_.clear();
    openClipGroup();
}

bool SVGDocument::hasRoundedCorners() const { return corners_ != CornerRadii{}; }

Point SVGDocument::pageCorner() const {
    if (!hasShadow() || (outside_.id == kNoSVGId && !paints_->getBrush(outside_.color))) return {};
    const Margins margins = shadowMargins(shadow_.offset, shadow_.radius);
    return {-margins.left, -margins.top};
}

void SVGDocument::addDropShadow(Color color, Point offset, int radius, Color outerColor, std::optional<CornerRadii> rim,
                                bool brush, PixelView pixels, bool withPage) {
    shadow_ = {true, color, limitPoint(offset.x, offset.y), std::clamp(radius, 0, kel::kMaxPixels), rim};
    outside_ = backdropOf(outerColor);
    if (!withPage && !showsShadowAsPixels(brush, shadow_.radius, rim)) return;
    kel::ostrstream png;
    if (!encodePNG(png, pixels, PngEffort::kQuick)) return;
    SVGBuilder image;
    makeImageTag(image, {0, 0}, {pixels.width, pixels.height}, png.block());
    shadow_.pixels = image.close().toString();
    shadow_.withPage = withPage;
}

std::optional<SVGDocument> SVGDocument::withShadowFrom(PixelView picture) const {
    const Size grown = viewport();
    if (!hasShadow() || !shadow_.pixels.empty() || background_.color == kClear || isTranslucentWithin() ||
        picture.width != grown.width || picture.height != grown.height)
        return std::nullopt;
    // The opaque drawing hides the pixels within its corners, which stay clear to keep the image small.
    Image pixels(picture);
    const Margins margins = shadowMargins(shadow_.offset, shadow_.radius);
    const int corner = std::max({corners_.topLeft, corners_.topRight, corners_.bottomRight, corners_.bottomLeft, 0});
    const auto inner = [&](int from, int extent, int limit) {
        return std::pair{std::clamp(from + corner, 0, limit), std::clamp(from + extent - corner, 0, limit)};
    };
    const auto [left, right] = inner(margins.left, size_.width, grown.width);
    const auto [top, bottom] = inner(margins.top, size_.height, grown.height);
    for (int y = top; y < bottom; ++y) std::ranges::fill(pixels.row(y).subspan(left, right - left), kClear);
    kel::ostrstream png;
    if (!encodePNG(png, pixels.view(), PngEffort::kQuick)) return std::nullopt;
    SVGDocument copy = *this;
    SVGBuilder image;
    makeImageTag(image, {0, 0}, grown, png.block());
    copy.shadow_.pixels = image.close().toString();
    // The pixels show the page under the shadow too.
    copy.outside_ = {};
    return copy;
}

bool SVGDocument::hasRegions() const {
    // Where the picture is opaque, its coverage blurred everywhere is what the rim's blur and the inside make.
    return shadow_.rim && shadow_.radius >= 1 && isTranslucentWithin();
}

bool SVGDocument::isTranslucentWithin() const { return paints_->sharedTransparency(background_.color) != Color{0}; }

bool SVGDocument::showsShadowAsPixels(bool brush, int radius, std::optional<CornerRadii> rim) const {
    if (brush) return true;
    if (!rim || radius < 1 || !isTranslucentWithin()) return false;
    // The mask copies into a corner's square the first corner of the same radius, mirrored.
    const std::array radii = {rim->topLeft, rim->topRight, rim->bottomRight, rim->bottomLeft};
    for (std::size_t i = 1; i < radii.size(); ++i)
        if (std::ranges::find(radii, radii[i]) != radii.begin() + static_cast<std::ptrdiff_t>(i)) return true;
    return false;
}

std::array<Rect, 4> SVGDocument::shadowCorners() const {
    const CornerRadii r = *shadow_.rim;
    const std::int64_t b = shadow_.radius, w = kel::limitPixels(size_.width), h = kel::limitPixels(size_.height);
    // Each square reaches twice the radius and its corner's own radius in from the blurred mask's edge.
    const auto side = [&](int radius) { return 2 * b + std::clamp(radius, 0, kel::kMaxPixels); };
    const std::int64_t s1 = side(r.topLeft), s2 = side(r.topRight), s3 = side(r.bottomRight), s4 = side(r.bottomLeft);
    const auto square = [](std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
        return Rect{kel::saturatePixels(left), kel::saturatePixels(top), kel::saturatePixels(right),
                    kel::saturatePixels(bottom)};
    };
    return {square(-b, -b, s1 - b - 1, s1 - b - 1), square(w + b - s2, -b, w + b - 1, s2 - b - 1),
            square(w + b - s3, h + b - s3, w + b - 1, h + b - 1), square(-b, h + b - s4, s4 - b - 1, h + b - 1)};
}

Rect SVGDocument::unblurredShadow() const {
    const int b = shadow_.radius;
    return {b, b, kel::limitPixels(size_.width) - b - 1, kel::limitPixels(size_.height) - b - 1};
}

namespace {

SVGBuilder& flood(SVGBuilder& out, const char* result, Rect area) {
    out.tag("feFlood").av("result", result);
    return out.xywh(area.left, area.top, std::max(area.width(), 0), std::max(area.height(), 0)).close();
}

SVGBuilder& merge(SVGBuilder& out, const char* result, std::initializer_list<const char*> inputs) {
    out.tag("feMerge").av("result", result);
    for (const char* input : inputs) out.tag("feMergeNode").av("in", input).close();
    return out.close();
}

SVGBuilder& composite(SVGBuilder& out, const char* result, const char* in, const char* in2, const char* op) {
    return out.tag("feComposite").av("result", result).av("in", in).av("in2", in2).av("operator", op).close();
}

}  // namespace

const char* SVGDocument::outShadowRegions(SVGBuilder& out) const {
    const Margins margins = shadowMargins(shadow_.offset, shadow_.radius);
    const Point silhouette = Point{margins.left, margins.top} + shadow_.offset;
    const double deviation = shadow_.radius * 0.5;
    // Along the straight edges the rim is blurred as if the picture were opaque there, however clear its pixels
    // are; its corners' squares blur the picture's own transparency. The merge keeps the coverage's region, the
    // whole filter's, so that the blur spreads past the picture's rectangle.
    writeCoverage(out.tag("feComponentTransfer").av("result", "cvA").av("in", "ofA")).close();
    const Rect picture = {0, 0, kel::limitPixels(size_.width) - 1, kel::limitPixels(size_.height) - 1};
    flood(out, "pcF", picture.moved(silhouette));
    merge(out, "opA", {"cvA", "pcF"});
    out.tag("feGaussianBlur").av("result", "brR").av("in", "opA").av("stdDeviation", deviation, 6).close();
    out.tag("feGaussianBlur").av("result", "brA").av("in", "ofA").av("stdDeviation", deviation, 6).close();
    const std::array<Rect, 4> corners = shadowCorners();
    const char* const names[] = {"c1R", "c2R", "c3R", "c4R"};
    for (std::size_t i = 0; i < corners.size(); ++i) flood(out, names[i], corners[i].moved(silhouette));
    merge(out, "cnR", {"c1R", "c2R", "c3R", "c4R"});
    flood(out, "inF", unblurredShadow().moved(silhouette));
    composite(out, "inR", "inF", "cnR", "out");
    merge(out, "arR", {"cnR", "inR"});
    composite(out, "stA", "brR", "arR", "out");
    composite(out, "crA", "brA", "cnR", "in");
    composite(out, "hdA", "ofA", "inR", "in");
    merge(out, "shA", {"stA", "crA", "hdA"});
    return "shA";
}

void SVGDocument::clear(Size size) {
    insideCorners_.clear();
    body_.clear();
    symbols_.clear();
    clip_ = kNoSVGId;
    size_ = size;
    background_ = outside_ = {};
    least_ = {kNothingYet, kNothingYet};
    most_ = {-kNothingYet, -kNothingYet};
}

void SVGDocument::outOpaquePage(SVGBuilder& out) const {
    // The picture is laid over the page and the shadow before it drops its transparency, so they are made opaque
    // together, over the black of the pixels that all of them leave clear.
    const Size viewport = this->viewport();
    out.tag("rect").xywh(0, 0, viewport.width, viewport.height).paint("fill", kBlack).close();
    out.tag("filter", idText(id_, kOpaquePrefix)).av("filterUnits", "userSpaceOnUse");
    out.xywh(0, 0, viewport.width, viewport.height).av("color-interpolation-filters", "sRGB");
    writeCoverage(out.tag("feComponentTransfer")).close();
    out.close().tag("g").url("filter", idText(id_, kOpaquePrefix)).content();
}

void SVGDocument::outOpaqueBackground(SVGBuilder& out) const {
    // A pixel that nothing covers shows the black of a clear pixel, or the colour that a background fading out
    // leaves there; within rounded corners only, as the page shows outside them.
    if (hasRoundedCorners()) out.tag("g").url("clip-path", idText(id_, kCornersPrefix));
    out.tag("rect").xywh(0, 0, size_.width, size_.height).paint("fill", kBlack).close();
    if (background_.opaqueId != kNoSVGId) {
        out.tag("defs").tag("rect", background_.opaqueId).xywh(0, 0, size_.width, size_.height).close().close();
        out << background_.opaquePaint;
    }
    if (hasRoundedCorners()) out.close();
}

void SVGDocument::outDropShadow(SVGBuilder& out) const {
    const auto& [on, color, offset, radius, rim, pixels, withPage] = shadow_;
    const Margins margins = shadowMargins(offset, radius);
    const Point picture = {margins.left, margins.top};
    const Point silhouette = picture + offset;

    // The picture blends over its shadow as the canvas blends colours, which a translucent picture shows.
    // The shadow reaches past the region a viewer gives a filter by default, a tenth of the picture's size.
    const Size grown = viewport();
    out.tag("filter", idText(id_, kShadowPrefix)).av("filterUnits", "userSpaceOnUse");
    out.xywh(0, 0, grown.width, grown.height).av("color-interpolation-filters", "sRGB");
    out.tag("feOffset").av("result", "ofG").integer("dx", picture.x).integer("dy", picture.y).close();
    out.tag("feOffset").av("result", "ofA").av("in", "SourceAlpha");
    out.integer("dx", silhouette.x).integer("dy", silhouette.y).close();
    const char* result = "ofA";
    if (hasRegions()) {
        result = outShadowRegions(out);
    } else if (radius != 0) {
        out.tag("feGaussianBlur").av("result", "brR").av("in", result).av("stdDeviation", radius * 0.5, 6).close();
        result = "brR";
    }
    if (color != kBlack) {
        out.tag("feColorMatrix").av("type", "matrix").av("result", "cmR").av("in", result) << " values='";
        // The filter works in sRGB, so the channels are given as they are, not squared to approach linear light.
        for (int channel : {redOf(color), greenOf(color), blueOf(color)})
            (out << "0 0 0 0 ").add(channel / 255.0) << " ";
        ((out << "0 0 0 ").add(opacityOf(color)) << " 0'").close();
        result = "cmR";
    }
    out.tag("feBlend").av("in", "ofG").av("in2", result).close().close();
}

std::string SVGDocument::openingOfBody(bool opaque) const {
    SVGBuilder out;
    // A page that the shadow's pixels hold is drawn with them.
    if ((hasShadow() || hasRoundedCorners()) && outside_.color != kClear && !shadow_.withPage) {
        Backdrop page = painted(outside_);
        // A picture that shows each pixel without its transparency shows the page so too, and black where the page
        // leaves gaps, as between dashes.
        const bool shown = opaque && page.opaqueId != kNoSVGId;
        if (shown) page = {page.color, page.opaqueId, page.opaquePaint};
        // A brush colours the page where the picture lay before the shadow grew it.
        const Point corner = pageCorner();
        // Defined, not drawn: a fill of its own would be one that the paint's "use" could not override.
        out.tag("defs");
        if (pageOnlyOutsideCorners()) {
            // Without a shadow the picture shows the page only outside its corners, and through nothing else. The
            // square goes round the other way from the corners' outline, as a viewer may fill a paint's shape by the
            // "nonzero" rule.
            out.tag("path", page.id).av("fill-rule", "evenodd")
                << " d='M0,0 V" << size_.height << " H" << size_.width << " V0 Z ";
            roundedRectOutline(out, {0, 0}, toPointF({size_.width, size_.height}), corners_);
            out << "'";
        } else if (corner != Point{}) {
            const Size viewport = this->viewport();
            out.tag("rect", page.id).xywh(corner.x, corner.y, viewport.width, viewport.height);
        } else {
            out.tag("rect", page.id) << " x='0%' y='0%' width='100%' height='100%'";
        }
        out.close().close();
        if (corner != Point{})
            (out.tag("g") << " transform='translate(" << -corner.x << "," << -corner.y << ")'").content();
        if (shown) out.tag("use").href(idText(page.id)).paint("fill", kBlack).close();
        out << page.paint;
        if (corner != Point{}) out.close();
    }
    if (hasShadow()) {
        if (shadow_.pixels.empty()) {
            outDropShadow(out);
            out.tag("g").url("filter", idText(id_, kShadowPrefix));
        } else {
            const Margins margins = shadowMargins(shadow_.offset, shadow_.radius);
            if (showsPageOpaque(opaque)) outOpaquePage(out);
            out << shadow_.pixels;
            out.tag("g") << " transform='translate(" << margins.left << "," << margins.top << ")'";
        }
        if (clipsToEdge()) {
            // The picture ends at the canvas's edge: nothing drawn past it casts a shadow or shows in the margins.
            out.tag("clipPath", idText(id_, kEdgePrefix)).tag("rect").xywh(0, 0, size_.width, size_.height);
            out.close().close().tag("g").url("clip-path", idText(id_, kEdgePrefix));
        }
    }
    if (hasRoundedCorners()) {
        out.tag("clipPath", idText(id_, kCornersPrefix));
        roundedRectPath(out, kNoSVGId, {0, 0}, toPointF({size_.width, size_.height}), corners_);
        out.close();
    }
    if (showsOpaque(opaque)) {
        // The picture shows each pixel's colour without its transparency; blending within the drawing stays as it
        // is, over translucent pixels too.
        outOpaqueBackground(out);
        out.tag("filter", idText(id_, kOpaquePrefix)).av("filterUnits", "userSpaceOnUse");
        out.xywh(0, 0, size_.width, size_.height).av("color-interpolation-filters", "sRGB");
        SVGBuilder& transfer = out.tag("feComponentTransfer");
        (background_.opaqueId != kNoSVGId ? writeCoverageOverUnderlay(transfer) : writeCoverage(transfer)).close();
        out.close();
        out.tag("g").url("filter", idText(id_, kOpaquePrefix));
    }
    out.content() << "<g" << kDrawingAttributes << ">";
    if (hasRoundedCorners()) out.tag("g").url("clip-path", idText(id_, kCornersPrefix));
    if (background_.color != kClear) {
        const Backdrop background = painted(background_);
        out.tag("rect", background.id).xywh(0, 0, size_.width, size_.height).close();
        out << background.paint;
    }
    return out.content().text();
}

template <class Write>
void SVGDocument::outContent(Write write, bool opaque) const {
    for (const Fragment& fragment : insideCorners_) write(fragment.text, fragment.symbol);
    if (hasRoundedCorners()) write("</g>", kNoSVGId);
    for (const Fragment& fragment : body_) write(fragment.text, fragment.symbol);
    if (clip_ != kNoSVGId) write("</g>", kNoSVGId);
    write(hasShadow() || showsOpaque(opaque) ? "</g></g>" : "</g>", kNoSVGId);
    if (clipsToEdge()) write("</g>", kNoSVGId);
    if (showsPageOpaque(opaque)) write("</g>", kNoSVGId);
}

std::string SVGDocument::defineSymbol(const SVGDocument& source) {
    // A drawing that is merged into itself must not take the id under which it may be merged elsewhere.
    const SVGId symbol = &source == this ? getUniqueId() : source.id_;
    std::string name = idText(symbol, kSymbolPrefix);
    if (!symbols_.insert(symbol).second) return name;

    SVGBuilder opening;
    writeViewBox(opening.tag("defs").tag("symbol", name), source.viewport()).av("preserveAspectRatio", "none");
    // Some viewers show all of a symbol's drawing, even beyond the box of the "use" that places it; an inner
    // viewport hides what lies past the canvas in every viewer.
    const bool overflows = source.mayOverflow();
    if (overflows)
        opening.tag("svg").integer("width", source.viewport().width).integer("height", source.viewport().height);
    Fragments copy = {{opening.content().text() + source.openingOfBody(), symbol}};
    source.outContent(
        [&](std::string_view text, SVGId nested) {
            if (!symbols_.contains(nested)) append(copy, text, nested == kNoSVGId ? symbol : nested);
        },
        false);
    append(copy, overflows ? "</svg></symbol></defs>" : "</symbol></defs>", symbol);

    for (Fragment& fragment : copy) {
        symbols_.insert(fragment.symbol);
        body_.push_back(std::move(fragment));
    }
    paints_->definitions().adopt(source.paints_->definitions(), source.size());
    return name;
}

void SVGDocument::write(kel::ostream& out, bool opaque) const {
    // Painting the background can add definitions, so it is prepared before they are written.
    const std::string opening = openingOfBody(opaque);
    // A page shows a picture without a size of its own as wide as the space it has, unlike the PNG.
    const Size size = viewport();
    SVGBuilder root;
    writeViewBox(root.tag("svg"), size).integer("width", size.width).integer("height", size.height) << kRootAttributes;

    kel::ostrstream document;
    document << kProlog << root.content().text();
    std::unordered_set<SVGId> referenced;
    if (paints_->definitions().writesSomeOnlyIfReferred()) {
        collectReferences(opening, referenced);
        outContent([&](std::string_view text, SVGId /*symbol*/) { collectReferences(text, referenced); }, opaque);
    }
    paints_->definitions().write(document, size_, referenced);
    document << opening;
    outContent([&](std::string_view text, SVGId /*symbol*/) { document << text; }, opaque);
    document << "</svg>";
    // Only the whole document shows which shapes a single "use" paints.
    out << placeUses(document.text());
}

}  // namespace zovella
