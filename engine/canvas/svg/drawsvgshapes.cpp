// The operations of DrawSVGImpl that record shapes, boxes and shaded faces.

#include "engine/canvas/svg/drawsvgimpl.h"
#include "engine/canvas/svg/svgsliver.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/brightness.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/gouraud.h"
#include "engine/canvas/svg/svgbrush.h"
#include "engine/canvas/svg/svgcrispellipse.h"
#include "engine/canvas/svg/svgcrispface.h"
#include "engine/canvas/svg/svgdashruns.h"
#include "engine/canvas/svg/svgdocument.h"
#include "engine/canvas/svg/svgpolyline.h"
#include "engine/canvas/svg/svgregion.h"
#include "engine/canvas/svg/svgseams.h"
#include "engine/canvas/svg/svgshades.h"
#include "engine/kel/clipping.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// Half the width of a shape's outline, which its edges centre on.
constexpr double kHalfStroke = 0.5;

/// How far from a line, in pixels, a corner may lie and still be taken as on it.
constexpr double kOffLine = 1e-6;

/// The recorder's own short-lived brushes take this word and the three below it.
constexpr Color kScratchColor = 0xFFFEFFF0;

/// Whether every corner lies where the picture follows a triangle's edges as given.
bool isNearCanvas(std::span<const PointF> corners) {
    return std::ranges::all_of(
        corners, [](PointF p) { return std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate; });
}

/// The height at the document's origin of the plane through `corners` at heights `heights` that rises by `slope`. A
/// corner far off would take the plane's precision with it, so the height is then found from the corner nearest the
/// canvas, as the picture shades it.
double planeAtOrigin(std::span<const PointF, 3> corners, std::array<double, 3> heights, PointF slope) {
    std::size_t anchor = 0;
    if (!isNearCanvas(corners)) {
        for (std::size_t i = 1; i < corners.size(); ++i)
            if (maxNorm(corners[i]) < maxNorm(corners[anchor])) anchor = i;
    }
    return heights[anchor] - slope.x * corners[anchor].x - slope.y * corners[anchor].y;
}

/// Whether `edges` run along 45 degree diagonals between pixel centres, as the side of a box seen edge on, a diamond
/// or the face of a ribbon receding at 45 degrees, and otherwise along rows or columns of centres: the picture paints
/// each such diagonal of an outline as whole pixels, whatever it encloses, and a row or column of centres is whole
/// pixels soft or not, so a crisp stroke covers the outline exactly.
bool runsAlongDiagonals(std::span<const SVGEdge> edges) {
    bool runs = false;
    for (const SVGEdge& edge : edges) {
        if (edge.from == edge.to) continue;
        if (edge.arc) return false;
        if (isDiagonalOnCentres(edge.from, edge.to))
            runs = true;
        else if (!isLevelOrUprightOnCentres(edge.from, edge.to))
            return false;
    }
    return runs;
}

/// Whether `edges` all lie along one line, so that what they enclose has no area and a fill paints no pixel.
bool enclosesNothing(std::span<const SVGEdge> edges) {
    if (edges.empty()) return true;
    const PointF start = edges.front().from;
    const auto far = std::ranges::find_if(edges, [&](const SVGEdge& edge) { return edge.to != start; });
    if (far == edges.end()) return true;
    const PointF along = far->to - start;
    const double reach = length(along);
    const auto onLine = [&](PointF p) { return std::abs(cross(along, p - start)) <= kOffLine * reach; };
    return std::ranges::all_of(edges,
                               [&](const SVGEdge& edge) { return !edge.arc && onLine(edge.from) && onLine(edge.to); });
}

}  // namespace

SVGId DrawSVGImpl::recordShape(const SVGShape& outline, Color fillColor, bool skipEdges, bool keepClearEdges) {
    std::span<const SVGEdge> edges = outline.edges();
    if (edges.empty()) return kNoSVGId;

    const bool filled = fillColor != kClear, oneColor = outline.hasOneColor();
    const bool closed = filled || sameInDocument(edges.back().to, edges.front().from);
    const Rect region = this->region();
    // What a clipped group draws may not reach far past the clip, which a wide arc does between its ends.
    const bool clipped = clip_.has_value();
    const bool placedAsItIs = isPlacedAsItIs(edges, region, clipped);
    std::vector<SVGEdge> cut;
    if (!placedAsItIs) {
        cut = edgesWithin(edges, region, closed, clipped);
        edges = cut;
    }

    for (const SVGEdge& edge : edges) {
        document_.noteExtent(edge.from, edge.to, kHalfStroke);
        if (edge.arc)
            document_.noteExtent(edge.arc->centre, edge.arc->centre,
                                 std::max(edge.arc->rx, edge.arc->ry) + kHalfStroke);
    }
    // Two halves go once round an ellipse; a ring's hole goes round again.
    if (outline.crisp() && placedAsItIs && oneColor && edges.size() == 2)
        if (const std::optional<SVGEdge::Arc> ellipse = wholeEllipseOf(edges))
            return recordCrispEllipse(*ellipse, skipEdges ? kClear : edges.front().color, fillColor);
    const Color edgeColor = oneColor && !skipEdges && !edges.empty() ? edges.front().color : kClear;
    // Crisp slanting sides would be stroked bolder than the picture's one pixel a row, so their pixels are written.
    const std::vector<CrispLine> traced =
        outline.crisp() && placedAsItIs ? tracedSides(edges, edgeColor, filled) : std::vector<CrispLine>{};
    const bool inPixels = !traced.empty();
    SVGId id = kNoSVGId;
    // A fill of no area paints no pixel, and would cost a paint of its own for every such face.
    const bool fillShows = filled && !enclosesNothing(edges);
    const bool strokeShows = oneColor && !inPixels && (!filled || edgeColor != kClear);
    if ((fillShows || strokeShows) && !edges.empty()) {
        id = getUniqueId();
        SVGBuilder path;
        if (filled)
            writePath(path, id, withRingHolesTurned(edges), closed);
        else
            writePath(path, id, edges, closed);
        // A row begins with the first pixel that lies wholly inside the shape, wherever the shape is cut.
        const auto leftmost = std::ranges::min(outline.edges(), {}, [](const SVGEdge& edge) { return edge.from.x; });
        const double rowStart = std::max(leftmost.from.x, static_cast<double>(recordedRegion(document_.size()).left));
        const bool outlined = oneColor && !skipEdges;
        // Unoutlined, a fill's slanting edges are soft in the picture.
        const bool crisp = outline.crisp() || (outlined && edgeColor != kClear && runsAlongDiagonals(edges));
        id = recordUnlessRepeated(path, id, inPixels ? kClear : edgeColor, fillShows ? fillColor : kClear, crisp,
                                  std::floor(rowStart + 0.5), edges);
        if (outlined && !crisp) recordPassesBack(edges, closed);
    }
    if (inPixels) {
        const SVGId sides = recordTracedOutline(traced, edgeColor);
        if (id == kNoSVGId) id = sides;
    }
    if (oneColor || skipEdges) return id;

    if (!placedAsItIs) {
        cut = edgesWithin(outline.edges(), region, false, clipped);
        edges = cut;
    }
    for (const SVGEdge& edge : edges) {
        if (!keepClearEdges && edge.color == kClear) continue;
        const SVGId edgeId = getUniqueId();
        SVGBuilder path;
        writePath(path, edgeId, {&edge, 1}, false);
        record(path, edgeId, edge.color, kClear, outline.crisp());
    }
    return id;
}

std::vector<CrispLine> DrawSVGImpl::tracedSides(std::span<const SVGEdge> edges, Color edgeColor, bool filled) {
    // The picture paints a translucent outline beside its fill, never over it. A gradient or pattern whose colours
    // are all opaque hides the fill as a plain colour does.
    const bool hidesFill = paints().isOpaque(edgeColor) || paints().sharedTransparency(edgeColor) == Color{0};
    if (edgeColor == kClear || paints().isDashed(edgeColor) || (filled && !hidesFill)) return {};
    if (std::ranges::any_of(edges, [](const SVGEdge& edge) { return edge.arc.has_value(); })) return {};
    std::vector<CrispLine> lines;
    // Each side leaves the pixel on which the next one starts to it, so that a translucent outline has no dark corners.
    for (const SVGEdge& edge : edges) lines.push_back({pixelAt(edge.from), pixelAt(edge.to), false});
    const bool slants =
        std::ranges::any_of(lines, [](CrispLine l) { return l.from.x != l.to.x && l.from.y != l.to.y; });
    if (!slants || !tracesCrispLines(lines)) return {};
    return lines;
}

SVGId DrawSVGImpl::recordTracedOutline(std::span<const CrispLine> lines, Color edgeColor) {
    const SVGId id = getUniqueId();
    SVGBuilder path;
    if (!writeCrispLines(path, id, lines)) return kNoSVGId;
    record(path, id, kClear, edgeColor, true);
    return id;
}

SVGId DrawSVGImpl::recordCrispEllipse(const SVGEdge::Arc& ellipse, Color edgeColor, Color fillColor) {
    // The picture paints the inside and the outline's own pixels apart, so a translucent edge shows no fill under it.
    // A fill that hides what lies under it may be laid over the whole outline instead, which is shorter to write.
    // Rows begin at the left side of the outline's pixels on the middle row, or of the first pixel inside them.
    const double outlineStart = ellipse.centre.x - 0.5 - ellipse.rx;
    const bool filled = fillColor != kClear, outlined = edgeColor != kClear;
    const bool underFill = filled && outlined && paints().isOpaque(fillColor);
    SVGId id = kNoSVGId;
    std::string shapes;
    const auto recordOutline = [&] {
        const SVGId ring = getUniqueId();
        SVGBuilder path;
        writeCrispEllipseOutline(path, ring, ellipse, underFill);
        shadeShape(path, ring, kClear, edgeColor, outlineStart);
        shapes += path.toString();
        if (id == kNoSVGId) id = ring;
    };
    if (underFill) recordOutline();
    if (filled) {
        const SVGId inside = getUniqueId();
        SVGBuilder path;
        if (writeCrispEllipseInside(path, inside, ellipse)) {
            shadeShape(path, inside, kClear, fillColor, outlineStart + 1);
            shapes += path.toString();
            if (id == kNoSVGId) id = inside;
        }
    }
    if (outlined && !underFill) recordOutline();
    // Both lie in one group, which a document of many small ellipses opens faster.
    if (!shapes.empty()) appendShape(shapes, true);
    return id;
}

void DrawSVGImpl::recordPassesBack(std::span<const SVGEdge> edges, bool closed) {
    const Color color = edges.front().color;
    if (isInvisible(color) || paints().getBrush(color)) return;
    // The picture draws each edge of an outline by itself, so an edge back along the one before paints over it.
    PassesBack passes;
    // Where the last edge that went anywhere began; a closed outline's last edge leads into its first.
    std::optional<PointF> lastFrom;
    const auto goesOn = [](const SVGEdge& edge) { return !edge.arc && edge.from != edge.to; };
    if (const auto last = std::ranges::find_if(edges.rbegin(), edges.rend(), goesOn);
        closed && last != edges.rend() && !last->arc && last->to == edges.front().from)
        lastFrom = last->from;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const SVGEdge& edge = edges[i];
        if (edge.arc || (i > 0 && edges[i - 1].to != edge.from)) {
            lastFrom.reset();
            continue;
        }
        if (edge.from == edge.to) continue;
        if (lastFrom) {
            if (const auto stroke = passes.note(*lastFrom, edge.from, edge.to, 1, true, isOpaqueColor(color)))
                passes.write(passBackStroke(*stroke, color));
        }
        lastFrom = edge.from;
    }
    if (!passes.elements().empty()) append(passes.elements());
}

SVGId DrawSVGImpl::recordPolygon(std::span<const double> x, std::span<const double> y, Color lineColor, Color fillColor,
                                 bool crisp) {
    const std::size_t count = std::min(x.size(), y.size());
    SVGShape outline;
    outline.reset(crisp);
    // Without anti-aliasing, the picture fills the pixels the middles of whose right sides lie within the polygon.
    const double shift = crisp ? -0.5 : 0;
    for (std::size_t i = 0, previous = count - 1; i < count; previous = i++) {
        outline.lineEdge({x[previous] + shift, y[previous]}, {x[i] + shift, y[i]}, lineColor);
    }
    return recordShape(outline, fillColor, false);
}

SVGId DrawSVGImpl::recordFace(std::span<const PointF> corners, Color fillColor) {
    if (crisp_) {
        const SVGId id = recordCrispFace(corners, fillColor);
        faceEnd_ = document_.appendCount();
        return id;
    }
    if (!recordingBody_ && document().appendCount() != faceEnd_) seams_.clear();
    // A brush of opaque colours hides what it overhangs as a plain one does.
    const bool opaque =
        recordingBody_ || paints().isOpaque(fillColor) || paints().sharedTransparency(fillColor) == Color{0};
    const std::vector<PointF> face = seams_.overhangingCorners(corners, opaque);
    std::vector<double> x, y;
    for (const PointF corner : face) {
        x.push_back(corner.x);
        y.push_back(corner.y);
    }
    const SVGId id = recordPolygon(x, y, kClear, fillColor, false);
    faceEnd_ = document_.appendCount();
    return id;
}

SVGId DrawSVGImpl::recordCrispFace(std::span<const PointF> corners, Color fillColor) {
    const Size size = document_.size();
    const SVGId id = getUniqueId();
    SVGBuilder path;
    if (!writeCrispFace(path, id, corners, {0, 0, size.width - 1, size.height - 1})) return kNoSVGId;
    SVGShape outline;
    outline.reset(true);
    // The picture fills the pixels the middles of whose right sides lie within the face.
    for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++)
        outline.lineEdge(corners[previous] - PointF{0.5, 0}, corners[i] - PointF{0.5, 0}, kClear);
    const auto leftmost = std::ranges::min(corners, {}, &PointF::x);
    record(path, id, kClear, fillColor, true, std::max(std::floor(leftmost.x), 0.0), outline.edges());
    return id;
}

void DrawSVGImpl::drawRoundedRect(Rect box, CornerRadii radii, SideColors sides, Color fillColor) {
    if (paused_) return;
    if (!sides.uniform()) {
        if (fillColor != kClear) recordBox(box, radii, 0, kClear, fillColor);
        // The rings of a raised band far past the canvas have thousands of sides cleared there.
        recordShape(outlineOfSides(box, radii, sides), fillColor, false, false);
    } else if (sides.left == fillColor && !(paints().isDashed(fillColor) && box.bottom - box.top >= 2)) {
        // Without a stroke, the fill must cover the pixels of the border itself, or stay clear of them.
        recordBox(box, radii, 0.5, kClear, fillColor);
    } else if (paints().isDashed(sides.left) && box.bottom - box.top >= 2) {
        // The picture walks a dashed border along its sides, even in its fill's colour, and starts each fill row anew.
        // A single stroke would run its dashes on round the corners and show the fill in its gaps.
        if (fillColor != kClear) recordBox(box, radii, -0.5, kClear, fillColor);
        if (hasInvisibleDashes(sides.left)) return;
        document_.noteExtent(toDocument(toPointF({box.left, box.top})), toDocument(toPointF({box.right, box.bottom})),
                             kHalfStroke);
        appendShape(dashedBorder(paints(), box, visibleArea(), sides.left), crisp_);
    } else {
        recordBox(box, radii, sides.left == kClear ? -0.5 : 0, sides.left, fillColor);
    }
}

Rect DrawSVGImpl::visibleArea() const {
    const Rect canvas = {0, 0, document_.size().width - 1, document_.size().height - 1};
    return clip_ ? canvas.intersected(*clip_) : canvas;
}

void DrawSVGImpl::recordBox(Rect box, CornerRadii radii, double outset, Color lineColor, Color fillColor) {
    const bool square = radii == CornerRadii{};
    if (lineColor != kClear && fillColor != kClear &&
        (veiledBody(kClear, fillColor) || (square && !paints().isOpaque(lineColor)))) {
        // A veiled fill is painted in a body of its own, which the border does not join. The picture fills a square
        // box inside its border, which it paints over the page alone, so a translucent one shows what lies under it.
        recordBox(box, radii, square ? outset - 0.5 : outset, kClear, fillColor);
        recordBox(box, radii, outset, lineColor, kClear);
        return;
    }
    const Rect region = this->region();
    const PointF topLeft = clampedTo(toDocument({box.left - outset, box.top - outset}), region);
    const PointF bottomRight = clampedTo(toDocument({box.right + outset, box.bottom + outset}), region);
    const PointF extent = bottomRight - topLeft;
    // A fill without an inside draws nothing, and some viewers warn of a rectangle without one.
    if (lineColor == kClear && (extent.x <= 0 || extent.y <= 0)) return;
    document_.noteExtent(topLeft, bottomRight, lineColor == kClear ? 0 : kHalfStroke);
    const int radius = radii.topLeft;
    const SVGId id = getUniqueId();
    SVGBuilder element;
    if (lineColor != kClear && (extent.x <= 0 || extent.y <= 0)) {
        // Viewers draw no rectangle without an inside, outline and all, where the picture draws its border as a line.
        (element.tag("path", id) << " d='M").coor(topLeft) << " L";
        (element.coor(bottomRight) << "'").close();
    } else if (radii == CornerRadii{radius, radius, radius, radius}) {
        element.tag("rect", id).xywh(topLeft.x, topLeft.y, std::max(extent.x, 0.0), std::max(extent.y, 0.0));
        if (radius > 0) element.integer("rx", radius);
    } else {
        roundedRectPath(element, id, topLeft, bottomRight, radii);
    }
    // A dashed fill is a square box's, inside its border, and the picture's rows begin at the clip.
    const int rowStart = std::max(box.left + 1, visibleArea().left);
    // A veil over a translucent fill is lent its opacity by a group, as on a polygon.
    const std::optional<BodyOpacity> veiled = veiledBody(lineColor, fillColor);
    if (veiled) {
        // The body's faces are placed on the canvas, half a pixel off the document.
        const PointF from = topLeft - PointF{0.5, 0.5}, to = bottomRight - PointF{0.5, 0.5};
        const PointF face[] = {from, {to.x, from.y}, to, {from.x, to.y}};
        joinBody(face, *veiled);
        recordingBody_ = true;
    }
    record(element, id, lineColor, fillColor, crisp_, rowStart);
    if (veiled) {
        faceEnd_ = document_.appendCount();
        recordingBody_ = false;
    }
}

SVGShape DrawSVGImpl::outlineOfSides(Rect box, CornerRadii radii, SideColors sides) {
    SVGShape outline;
    outline.reset(crisp_);
    Color blendColor = kScratchColor;
    for (const BoxSide& side : clockwiseSides(box, radii, sides)) {
        outline.lineEdge(toPointF(side.from), toPointF(side.to), side.color);
        const BoxCorner& corner = side.corner;
        if (corner.radius <= 0) continue;

        Color color = side.color;
        if (corner.blends()) {
            color = blendColor--;
            paints().gradientColor(color, toPointF({0, corner.outerY}), toPointF({0, corner.centre.y}),
                                   paints().resolve(corner.outerColor), paints().resolve(corner.innerColor));
        }
        outline.arcEdge(toPointF(corner.centre), corner.radius, corner.radius, toPointF(corner.start),
                        toPointF(corner.end), color);
    }
    return outline;
}

BodyOpacity DrawSVGImpl::bodyOpacity(Color color, std::optional<Color> transparency) {
    if (transparency) return {transparency, {}};
    // Opacities that vary across the shape are lent by a mask, unless they change only between parts of the document,
    // where a group for each can lend them: viewers differ in how they read a mask.
    return {std::nullopt, paints().sidesOf(color)};
}

std::optional<BodyOpacity> DrawSVGImpl::veiledBody(Color lineColor, Color fillColor) {
    const SVGBrush* brush = paints().getBrush(fillColor);
    if (lineColor != kClear || !brush || !brush->paintsInLayers()) return std::nullopt;
    if (const std::optional<Color> transparency = paints().sharedTransparency(fillColor)) {
        if (*transparency == 0 || *transparency == 255) return std::nullopt;
        return bodyOpacity(fillColor, transparency);
    }
    if (paints().hasEveryForm(fillColor)) return bodyOpacity(fillColor, std::nullopt);
    return std::nullopt;
}

void DrawSVGImpl::polygon(DoubleArray x, DoubleArray y, Color lineColor, Color fillColor) {
    if (paused_) return;
    const std::span xs = kel::elements(x), ys = kel::elements(y);
    const std::optional<BodyOpacity> veiled = veiledBody(lineColor, fillColor);
    if (!veiled) {
        recordPolygon(xs, ys, lineColor, fillColor, crisp_);
        return;
    }
    // A veil over a translucent colour would shade what lies under the face as well, unless the group lends the
    // face its opacity, as with the faces of a shaded solid.
    std::vector<PointF> face, scratch;
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) face.push_back({xs[i], ys[i]});
    clipPolygon(face, region(), scratch);
    joinBody(face, *veiled);
    recordingBody_ = true;
    recordPolygon(xs, ys, kClear, fillColor, crisp_);
    faceEnd_ = document_.appendCount();
    recordingBody_ = false;
}

void DrawSVGImpl::gouraudShading(PointF p1, double g1, PointF p2, double g2, PointF p3, double g3, Color color) {
    if (paused_) return;
    // A triangle of less than this determinant, a two-thousandth of a pixel, changes no pixel by a level, and its
    // shades would rise by the division below past any number a viewer holds. A plane that rises less than the slope
    // across the farthest coordinates of a document changes by less than a hundredth of a level, and is level.
    constexpr double kLeastArea = 0.001, kLeastSlope = 1e-9;
    const PointF d2 = p2 - p1, d3 = p3 - p1;
    const double determinant = cross(d2, d3);
    // The picture draws no triangle whose area isn't a number, as when a corner lies at infinity.
    if (!std::isfinite(determinant) || !(std::abs(determinant) >= kLeastArea)) return;

    const PointF slope = {(d3.y * (g2 - g1) - d2.y * (g3 - g1)) / determinant,
                          (d2.x * (g3 - g1) - d3.x * (g2 - g1)) / determinant};
    const PointF corners[] = {p1, p2, p3};
    const double atOrigin = planeAtOrigin(corners, {g1, g2, g3}, slope);
    auto [darkest, brightest] = std::minmax({g1, g2, g3});
    const bool level = std::abs(slope.x) < kLeastSlope && std::abs(slope.y) < kLeastSlope;
    if (!std::isfinite(slope.x) || !std::isfinite(slope.y) || !std::isfinite(atOrigin)) {
        darkest = brightest = leastBrightness(g1, g2, g3) / double{kUnitBrightness};
    } else if (level && darkest != brightest && !isNearCanvas(corners)) {
        // A plane that barely rises may still reach a bright corner far off; what shows is its height here.
        const PointF middle = toPointF({document_.size().width, document_.size().height}) * 0.5;
        darkest = brightest = std::clamp(atOrigin + dot(slope, middle), darkest, brightest);
    }
    // Shades beyond black or beyond white look alike.
    const bool even = darkest == brightest || brightest <= kBlackBrightness || darkest >= kWhiteBrightness || level ||
                      isSliver(brightest - darkest, slope);
    const std::optional<Color> transparency = paints().sharedTransparency(color);
    // The picture lights a clear colour as clear: neither the face nor its veil shows.
    if (transparency == Color{255}) return;
    if (transparency ? *transparency > 0 : paints().hasEveryForm(color)) {
        // Faces are compared where they are written, which also keeps the sums of far-off corners finite.
        std::vector<PointF> face(std::begin(corners), std::end(corners)), scratch;
        clipPolygon(face, region(), scratch);
        joinBody(face, bodyOpacity(color, transparency));
    } else {
        commitBody();
    }
    recordingBody_ = body_.has_value();
    if (even) {
        recordEvenFace(corners, color, (darkest + brightest) / 2);
    } else if (const std::optional<double> step = brightnessStep({g1, g2, g3}, slope, darkest, brightest)) {
        // Shades that change within a fraction of a pixel can't be placed as a gradient, and look as a step.
        const ShadedCorners shaded = {{{p1, g1}, {p2, g2}, {p3, g3}}};
        recordEvenFace(partOfFace(shaded, *step, false), color, darkest);
        recordEvenFace(partOfFace(shaded, *step, true), color, brightest);
    } else if (!paints().getBrush(color) && paints().isOpaque(color)) {
        // One paint, not the colour under a veil: viewers would smooth their edges twice, as lines between faces.
        paints().litColor(kScratchColor, paints().resolve(color), slope, atOrigin);
        recordFace(corners, kScratchColor);
    } else if (!crisp_) {
        shadeFaceOver(corners, color,
                      [&](SVGBuilder& out, SVGId face) { paints().shadeBrightness(out, face, slope, atOrigin); });
    } else if (const SVGId triangle = recordFace(corners, color); triangle != kNoSVGId) {
        // A face wholly beyond the region is not recorded, and leaves nothing to shade.
        SVGBuilder overlay;
        paints().shadeBrightness(overlay, triangle, slope, atOrigin);
        appendShape(overlay.toString(), crisp_);
        faceEnd_ = document_.appendCount();
    }
    recordingBody_ = false;
}

void DrawSVGImpl::shadeFaceOver(std::span<const PointF> corners, Color color, const FaceLighting& lighting) {
    if (!shades_) shadeOverlaps_.clear(document_.viewport());
    // A face over one whose lighting waits hides what it lies over, lighting and all.
    if (!shadeOverlaps_.add(corners)) {
        commitShades();
        // Its brush would hide their lightings where it overhangs them.
        seams_.clear();
        shadeOverlaps_.clear();
        shadeOverlaps_.add(corners);
    }
    keepShades_ = true;
    const SVGId face = recordFace(corners, color);
    keepShades_ = false;
    // A face wholly beyond the region is not recorded, and leaves nothing to shade.
    if (face == kNoSVGId || !lighting) return;

    if (!shades_) shades_ = PendingShades{{}, {}, 0, recordingBody_};
    if (shades_->faces++ == 0) {
        SVGBuilder alone;
        lighting(alone, face);
        shades_->alone = alone.toString();
    }
    // Not the face's own polygon lit just after it: brushes reaching over from later faces would hide that lighting.
    // The pixels whose centres lie in the face: the face is smoothed, and they are those that it mostly covers.
    std::vector<PointF> centred(corners.begin(), corners.end());
    for (PointF& corner : centred) corner.x += 0.5;
    const Size size = document_.size();
    const SVGId lit = getUniqueId();
    SVGBuilder element;
    if (!writeCrispFace(element, lit, centred, {0, 0, size.width - 1, size.height - 1})) return;
    lighting(element.close(), lit);
    shades_->text += element.toString();
}

void DrawSVGImpl::recordEvenFace(std::span<const PointF> corners, Color color, double brightness) {
    if (corners.size() < 3) return;
    if (!paints().getBrush(color) &&
        (paints().isOpaque(color) || brightness <= kBlackBrightness || brightness >= kWhiteBrightness)) {
        // A veil would be smoothed along the edges over the colour under it, and show there as a lighter or darker
        // line between faces.
        color = adjustBrightness(paints().resolve(color), kel::toInt(brightness * kUnitBrightness));
    } else if (!crisp_) {
        const Color veil = veilFor(brightness);
        if (veil == kClear) return shadeFaceOver(corners, color, {});
        return shadeFaceOver(corners, color, [&](SVGBuilder& out, SVGId face) {
            out.tag("use").href(idText(face)).paint("fill", veil).close();
        });
    } else if (brightness != 1) {
        paints().adjustBrightness(kScratchColor, color, brightness);
        color = kScratchColor;
    }
    recordFace(corners, color);
}

}  // namespace zovella
