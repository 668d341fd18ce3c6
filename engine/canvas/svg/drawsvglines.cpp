#include "engine/canvas/svg/drawsvgimpl.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/codec/imageinfo.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/compositing.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/coordinates.h"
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
namespace {

/// How far past its ends, across and along, a square-capped stroke of `width` reaches.
double capMargin(PointF from, PointF to, double width) {
    const PointF along = to - from;
    const double extent = length(along);
    return extent > 0 ? width / 2.0 * (std::abs(along.x) + std::abs(along.y)) / extent : width / 2.0;
}

void writeStrokeWidth(SVGBuilder& out, int width) {
    if (width != 1) out.integer("stroke-width", width);
}

/// Where the picture puts a point that it rounds to whole pixels.
PointF onPixel(PointF p) { return {std::floor(p.x) + 0.5, std::floor(p.y) + 0.5}; }

/// How far across its walk the middle of a line of `width` lies from the pixels that the walk passes: the picture puts
/// an even width's larger half on one side.
PointF offCentre(PointF from, PointF to, int width) {
    const bool steep = walksAlongY(from, to), reversed = steep ? to.y < from.y : to.x < from.x;
    const auto [before, after] = splitOfWidth(width, steep, reversed);
    const double across = (after - before) / 2.0;
    return steep ? PointF{across, 0} : PointF{0, across};
}

/// Whether `a` and `b` lie on one edge of `region`, so that a line between them runs along it.
bool alongOneEdge(PointF a, PointF b, Rect region) {
    const auto on = [](double v, int edge) { return v == static_cast<double>(edge); };
    return (on(a.x, region.left) && on(b.x, region.left)) || (on(a.x, region.right) && on(b.x, region.right)) ||
           (on(a.y, region.top) && on(b.y, region.top)) || (on(a.y, region.bottom) && on(b.y, region.bottom));
}

/// How many times over the areas of one wide line may cover the canvas before it goes on as its image.
constexpr double kHeapedCovers = 4;

/// The canvas paints a segment between the pixels' corners, where the document has their middles.
constexpr PointF kToCanvas = {-0.5, -0.5};

}  // namespace

void DrawSVGImpl::line(PointF from, PointF to, Color color, int width, const std::optional<CountedPixel>& dashStart) {
    if (paused_) return;
    // The picture draws a line towards an infinite end as towards one very far off.
    const auto part = clipSegment(farOff(toDocument(from)), farOff(toDocument(to)), region(width));
    if (!part) return;
    auto [start, end] = *part;
    if (writesAsArea(color, width)) {
        // Cut short, a line along a diagonal may seem to lean the other way.
        const bool steep = walksAlongY(from, to);
        if (crisp_) std::tie(start, end) = std::pair{onPixel(start), onPixel(end)};
        document_.noteExtent(start, end, width / 2.0 + 1);
        const std::optional<double> place = dashPlaceAt(start, end, color, dashStart);
        const bool dashed = paints().isDashed(color);
        const SVGEdge line[] = {{start, end, kClear, std::nullopt}};
        addWideArea(wideSegmentOutline(start, end, width, steep), color,
                    dashed ? std::optional(dashStripesAcross(start, end, steep, place.value_or(0))) : std::nullopt,
                    false, line);
        return;
    }
    // A crisp slanting stroke would look bolder than the picture's one pixel a row, so its pixels are written instead.
    if (crisp_ && width == 1 && recordCrispLine(from, to, color)) return;
    if (width > 1 && recordWholeDiagonal(from, to, color, width)) return;
    if (const PointF across = offCentre(from, to, width); across != PointF{}) {
        start = start + across;
        end = end + across;
    }
    // The picture ends a line with the cross-section through its last pixel, half a pixel beyond its end, where the
    // square cap of a wider stroke reaches farther.
    if (const double inset = (width - 1) / 2.0, along = length(end - start); inset > 0 && along > 2 * inset + 1) {
        const PointF step = (end - start) * (inset / along);
        start = start + step;
        end = end - step;
    }
    document_.noteExtent(start, end, capMargin(start, end, width));
    const SVGId id = getUniqueId();
    SVGBuilder element;
    if (start == end && !paints().isDashed(color)) {
        // Some viewers draw no cap on a line of no length, which the picture paints as the cross-section through its
        // pixel.
        element.tag("rect", id).coor("x", start.x - 0.5).coor("y", start.y - width / 2.0);
        element.integer("width", 1).integer("height", width);
        paints().shade(element.close(), id, kClear, color);
        return appendShape(element.toString(), crisp_);
    }
    element.tag("line", id).coor("x1", start.x).coor("y1", start.y).coor("x2", end.x).coor("y2", end.y);
    writeStrokeWidth(element, width);
    const std::optional<double> place = dashPlaceAt(start, end, color, dashStart);
    const SVGEdge line[] = {{start, end, kClear, std::nullopt}};
    const bool dashed =
        paints().shade(element.close(), id, color, kClear,
                       {dashScaleOf(start, end), static_cast<double>(place.value_or(0))}, SVGColorForm::kAsIs, 0, line);
    // The picture paints a thin diagonal through the pixel centres as whole pixels, which a crisp stroke covers
    // exactly, where some viewers spread a soft one over the pixels beside them.
    appendShape(element.toString(), crisp_ || (width == 1 && !dashed && isDiagonalOnCentres(start, end)));
}

bool DrawSVGImpl::recordCrispLine(PointF from, PointF to, Color color) {
    // A level or upright line covers the same pixels as a stroke, which is shorter to write; dashes need the stroke.
    const Point a = nearestPixel(from), b = nearestPixel(to);
    if (a.x == b.x || a.y == b.y || paints().isDashed(color)) return false;
    if (const Rect region = this->region(); !isWithin(toDocument(from), region) || !isWithin(toDocument(to), region))
        return false;
    const CrispLine line[] = {{a, b}};
    if (!tracesCrispLines(line)) return false;
    const SVGId id = getUniqueId();
    SVGBuilder element;
    writeCrispLines(element, id, line);
    document_.noteExtent(toDocument(from), toDocument(to), 1);
    record(element, id, kClear, color, true);
    return true;
}

bool DrawSVGImpl::recordWholeDiagonal(PointF from, PointF to, Color color, int width) {
    PointF a = toDocument(from), b = toDocument(to);
    if (!isDiagonalOnCentres(a, b) || paints().isDashed(color)) return false;
    // Smoothed, the picture paints whole pixels only for a walk exactly along the diagonal, and a near one softly.
    if (const auto walked = walkedPart(from, to);
        !crisp_ && !(walked && isWholeDiagonal(walked->first, walked->second)))
        return false;
    if (b.x < a.x) std::swap(a, b);
    const double slope = b.y > a.y ? 1 : -1;
    // The picture walks such a line along x, each column of it `width` pixels tall, an even width's larger half
    // above when it goes the way it was drawn from left to right.
    const auto [above, below] = splitOfWidth(width, false, toDocument(to).x < toDocument(from).x);
    // Far beyond the region, only the columns within it are written.
    if (const Rect region = this->region(width); !isWithin(a, region) || !isWithin(b, region)) {
        const auto part = clipSegment(a, b, region);
        if (!part) return true;
        const auto onColumn = [&](double x) { return PointF{x, a.y + (x - a.x) * slope}; };
        std::tie(a, b) =
            std::pair{onColumn(std::ceil(part->first.x - 0.5) + 0.5), onColumn(std::floor(part->second.x - 0.5) + 0.5)};
        if (a.x > b.x) return true;
    }
    const double left = a.x - 0.5, right = b.x + 0.5, top = -above - 0.5, bottom = below + 0.5;
    const double yLeft = a.y - 0.5 * slope, yRight = b.y + 0.5 * slope;
    document_.noteExtent({left, std::min(yLeft, yRight) + top}, {right, std::max(yLeft, yRight) + bottom}, 0);
    const SVGId id = getUniqueId();
    SVGBuilder element;
    // Its edges pass between pixel centres, which only a crisp shape covers wholly or not at all, as the picture does.
    element.tag("path", id) << " d='M";
    ((((element.coor(left) << ",").coor(yLeft + top) << " L").coor(right) << ",").coor(yRight + top) << " L");
    ((((element.coor(right) << ",").coor(yRight + bottom) << " L").coor(left) << ",").coor(yLeft + bottom) << " Z'");
    paints().shade(element.close(), id, kClear, color);
    appendShape(element.toString(), true);
    return true;
}

bool DrawSVGImpl::tracesCrispLines(std::span<const CrispLine> lines) {
    // A block takes about as many bytes as a side of a path; a document's share is about 6 MB of them.
    constexpr std::int64_t kBlocksASide = 16, kBlocksAShape = 2048, kBlocksADocument = 500'000;
    const std::int64_t blocks = pixelBlocksOf(lines);
    if (blocks > kBlocksAShape + kBlocksASide * static_cast<std::int64_t>(lines.size())) return false;
    if (crispBlocks_ + blocks > kBlocksADocument) return false;
    crispBlocks_ += blocks;
    return true;
}

void DrawSVGImpl::lineTo(PointF from, PointF to, Color color, int width, const std::optional<CountedPixel>& dashStart) {
    if (paused_) return;
    // The painter hands on a segment's width as it was asked for, and paints no wider than the canvas. No line a pixel
    // wide is any narrower, and the long series of them are spared asking the canvas its size at each point.
    if (width > 1) width = limitLineWidth(width);
    // A long series comes this way point by point, and nearly always within the recorded region.
    PointF start = toDocument(from), end = toDocument(to);
    const PointF wholeStart = start, wholeEnd = end;
    const Rect region = this->region(width);
    if (!isWithin(start, region) || !isWithin(end, region)) {
        start = farOff(start);
        end = farOff(end);
        const auto part = clipSegment(start, end, region);
        if (!part) return;
        std::tie(start, end) = *part;
    }
    const auto noteCut = [&] {
        if (pending_) pending_->leftRegion = end != wholeEnd;
    };
    // Most segments of a long line lie within what it has reached so far, which a square cap's widest reach tells.
    constexpr double kWidestCap = 0.70711;
    if (!document_.isWithinExtent(start, end, width * kWidestCap))
        document_.noteExtent(start, end, capMargin(start, end, width));
    const bool alike = pending_ && pending_->color == color && pending_->width == width && pending_->crisp == crisp_;
    // A solid line that left the region and one that comes back in across the same edge go on as one, along the
    // edge where nothing shows, so that a pass back over the other shows as the picture paints it.
    if (alike && !pending_->dashed && !pending_->image && pending_->leftRegion && start != wholeStart &&
        pending_->end != start && alongOneEdge(pending_->end, start, region))
        pending_->bridgeTo(start);
    const bool joins = alike && pending_->end == start;
    // A solid line has no pattern to follow, so a segment that joins it asks no more than this.
    if (joins && !pending_->dashed) [[likely]] {
        lastWide_.reset();
        SVGPolyline& line = *pending_;
        if (!line.thinned) {
            notePassBack(line, end);
            if (line.points.size() == kThinnedFrom) paintAlongside(line);
        }
        if (line.image) line.image->add(start + kToCanvas, end + kToCanvas);
        line.add(end);
        return noteCut();
    }
    if (!joins && writesAsArea(color, width)) {
        // From so many segments on, a line goes on as a polyline, which is thinned to what viewers read.
        // A crisp run has gone on from where the picture rounded its last end to.
        const bool goesOn = lastWide_ && lastWide_->to == (crisp_ ? onPixel(start) : start);
        const bool heaped = goesOn && width >= kWideFrom && heapsUp(*lastWide_, color, width);
        const bool isLong = goesOn && (width >= kWideFrom ? heaped || lastWide_->joined >= kThinnedFrom ||
                                                                crowdsItself(*lastWide_, color, width)
                                                          : isDenseDashes(*lastWide_));
        if (!isLong) {
            const std::optional<double> place = dashStart ? dashPlaceAt(start, end, color, dashStart) : std::nullopt;
            return wideLineTo(start, end, walksAlongY(from, to), color, width, place);
        }
        lastWide_.reset();
        addSegment(start, end, color, width, dashStart, false);
        pending_->pictured = heaped;
        return;
    }
    // The picture turns only between segments of one width.
    lastWide_.reset();
    addSegment(start, end, color, width, dashStart, joins);
    noteCut();
}

void DrawSVGImpl::addSegment(PointF start, PointF end, Color color, int width,
                             const std::optional<CountedPixel>& dashStart, bool joins) {
    const std::optional<double> dashPlace = dashStart ? dashPlaceAt(start, end, color, dashStart) : std::nullopt;
    if (joins && (pending_->dashRuns || pending_->image)) return addDashed(*pending_, start, end, dashPlace);
    // The raster's pattern may have moved on at the joint, or started afresh after a corner.
    const std::optional<double> period = dashPlace ? dashPeriodOf(color) : std::nullopt;
    const bool movesOn = joins && pending_->dashed && period && std::fmod(pending_->steps, *period) != *dashPlace;
    // One stroke has one dash length, so a dashed line goes on in another where its slope changes, as far into the
    // pattern as the raster had gone.
    if (!joins || movesOn || (pending_->dashed && pending_->dashes.scale != dashScaleOf(start, end))) {
        const double steps = joins && !movesOn ? pending_->steps : period ? *dashPlace : 0;
        const DashLayout dashes = {dashScaleOf(start, end), steps};
        std::optional<SVGPolyline> earlier;
        if (joins && pending_->plainDashes)
            earlier = std::move(pending_);
        else
            document();
        pending_ = SVGPolyline{getUniqueId(), {start}, color, width, crisp_, {}, false, dashes, steps};
        pending_->dashed = paints().shade(pending_->paint, pending_->id, color, kClear, pending_->dashes);
        if (earlier) {
            pending_->plainDashes = earlier->plainDashes;
            pending_->pointsOfPieces = std::move(earlier->pointsOfPieces);
            pending_->placesOfPieces = std::move(earlier->placesOfPieces);
            pending_->earlierPieces = std::move(earlier->earlierPieces) + writtenLine(*earlier);
        } else if (pending_->dashed) {
            pending_->plainDashes = dashesOf(color);
            if (pending_->plainDashes) pending_->pointsOfPieces = {start};
            pending_->piecesStart = dashStart;
        }
    }
    pending_->add(end);
    if (!pending_->dashed) return;
    pending_->steps += stepsAlong(start, end);
    if (!pending_->plainDashes) return;
    pending_->pointsOfPieces.push_back(end);
    pending_->placesOfPieces.push_back(dashPlace);
    // A line whose dashes could be written as areas has come here past their budget. A viewer may cap each dash of a
    // stroke, while the image shows each as the picture does.
    const bool asImage = writesAsArea(color, width);
    if (asImage || pending_->pointsOfPieces.size() > kThinnedFrom) writeAsDashes(*pending_, asImage);
}

void DrawSVGImpl::notePassBack(SVGPolyline& line, PointF to) {
    if (!line.movedFrom) return;
    if (const auto stroke =
            line.passesBack.note(*line.movedFrom, line.end, to, line.width, !line.crisp, isOpaqueColor(line.color)))
        line.passesBack.write(passBackStroke(*stroke, line.color));
}

std::string DrawSVGImpl::passBackStroke(PassesBack::Stroke stroke, Color color) {
    document_.noteExtent(stroke.from, stroke.to, capMargin(stroke.from, stroke.to, stroke.width));
    const SVGId id = getUniqueId();
    SVGBuilder element;
    element.tag("line", id).coor("x1", stroke.from.x).coor("y1", stroke.from.y).coor("x2", stroke.to.x);
    element.coor("y2", stroke.to.y).av("stroke-width", stroke.width, 4);
    if (stroke.coats > 1 && !paints().getBrush(color)) {
        // Each coat lets through its transparency of what lies below.
        const double through = std::pow(transparencyOf(color) / 255.0, stroke.coats);
        color = withTransparency(color, static_cast<Color>(std::lround(through * 255)));
    }
    paints().shade(element.close(), id, color, kClear);
    return element.toString();
}

void DrawSVGImpl::wideLineTo(PointF start, PointF end, bool steep, Color color, int width,
                             std::optional<double> place) {
    if (crisp_) std::tie(start, end) = std::pair{onPixel(start), onPixel(end)};
    const std::optional<WideSegment> before = lastWide_;
    const bool turns = before && before->width == width && before->to == start;
    const double steps = stepsAlong(start, end, steep);
    lastWide_ = WideSegment{start,
                            end,
                            width,
                            place.value_or(0) + steps,
                            turns ? before->joined + 1 : 1,
                            turns ? before->walked + steps : steps};
    // The picture paints each segment over the others, which shows where a translucent line overlaps itself. Dashes
    // show their own colour, whose gaps paint nothing.
    const std::optional<SVGBrush::Dashes> dashes = dashesOf(color);
    const bool opaque = paints().isOpaque(dashes ? dashes->color : color);
    const bool dashed = dashes.has_value();
    addWideArea(wideSegmentOutline(start, end, width, steep), color,
                dashed ? std::optional(dashStripesAcross(start, end, steep, place.value_or(0))) : std::nullopt,
                turns && opaque);
    if (!turns) return;
    if (!dashed) {
        if (const std::optional<Quad> corner = wideCornerOutline(before->from, start, end, width))
            addWideArea(*corner, color, std::nullopt, opaque);
    } else if (const auto corner = dashedCornerOutline(before->from, start, end, width, before->endPlace)) {
        addWideArea(corner->firstRow, color, corner->firstStripes, opaque);
        addWideArea(corner->otherRows, color, corner->otherStripes, opaque);
    }
}

void DrawSVGImpl::addWideArea(const Quad& quad, Color color, const std::optional<DashStripes>& stripes, bool goesOn,
                              std::span<const SVGEdge> line) {
    if (const std::optional<SVGBrush::Dashes> pattern = dashesOf(color); stripes && pattern) {
        if (hasInvisibleDashes(color)) return;
        SVGBuilder dashes;
        addDashesOf(dashes, quad, *stripes, static_cast<std::uint32_t>(pattern->pattern));
        if (dashes.text().empty()) return;
        // The dashes themselves read alike in every viewer. Where a long run has so many that they take more room than
        // the pattern's stripes, which read alike too, it is written as the area that they cover.
        if (dashes.text().size() > kStripedAreaBytes && isAreaPaint(color))
            return addStripedArea(quad, color, stripes->transform());
        return addAreaData(dashes, color, goesOn, {});
    }
    SVGBuilder data;
    addQuad(data, quad);
    addAreaData(data, color, goesOn, line);
}

void DrawSVGImpl::addStripedArea(const Quad& quad, Color color, const std::string& stripes) {
    document();
    wide_ = WideRun{getUniqueId(), color, crisp_, stripes, {}, {}};
    SVGShading(paints(), wide_->paint, wide_->id, true, false).shade(color, stripes);
    addQuad(wide_->data, quad);
}

void DrawSVGImpl::addAreaData(const SVGBuilder& data, Color color, bool goesOn, std::span<const SVGEdge> line) {
    if (!goesOn || !wide_ || wide_->color != color || wide_->crisp != crisp_ || !wide_->stripes.empty()) {
        document();
        wide_ = WideRun{getUniqueId(), color, crisp_, {}, {}, {}};
        // Dashes are painted in their own plain colour.
        const std::optional<SVGBrush::Dashes> dashes = dashesOf(color);
        paints().shade(wide_->paint, wide_->id, kClear, dashes ? dashes->color : color, {}, SVGColorForm::kAsIs, 0,
                       line);
    }
    (wide_->data << (wide_->data.text().empty() ? "" : " ")) << data.text();
}

std::optional<SVGBrush::Dashes> DrawSVGImpl::dashesOf(Color color) {
    const SVGBrush* brush = paints().getBrush(color);
    return brush ? brush->dashes() : std::nullopt;
}

bool DrawSVGImpl::writesAsArea(Color color, int width) {
    const std::optional<SVGBrush::Dashes> dashes = dashesOf(color);
    if (width < kWideFrom) {
        const DashLengths lengths = dashLengthsOf(static_cast<std::uint32_t>(dashes ? dashes->pattern : 0));
        // Dashes of every width are written as the area they cover, not as a stroke, for a viewer may cap each dash.
        if (lengths.on1 + lengths.on2 == 0 || lengths.off1 + lengths.off2 == 0) return false;
        // Those of a brush are filled with it. The picture takes the colour of a line once across its width, which a
        // brush changes little across so few pixels.
        return true;
    }
    // So are a wide line's, where its brush changes little across the width.
    return isAreaPaint(color) || !paints().changesWithin(dashes->color, width);
}

bool DrawSVGImpl::hasInvisibleDashes(Color color) {
    const std::optional<SVGBrush::Dashes> dashes = dashesOf(color);
    return dashes && !paints().getBrush(dashes->color) && isInvisible(paints().resolve(dashes->color));
}

bool DrawSVGImpl::isAreaPaint(Color color) {
    const std::optional<SVGBrush::Dashes> dashes = dashesOf(color);
    return !dashes || !paints().getBrush(dashes->color);
}

bool DrawSVGImpl::isDenseDashes(const WideSegment& line) {
    if (line.joined < kThinDashedAreaSegments) return false;
    return outnumbersPixels(static_cast<std::int64_t>(line.joined), line.walked) ||
           overfills(line.walked, 1, kMostDashedAreaSteps);
}

bool DrawSVGImpl::crowdsItself(const WideSegment& line, Color color, int width) {
    // Where a translucent line turns, the picture paints its segments over one another, as the areas do too while
    // each segment walks a pixel or more. Denser, the areas' soft edges build up otherwise; and once segments shorter
    // than the line is wide outnumber the document's columns, the areas of all their overlaps outweigh the image of
    // the line's pixels. Its polyline shows either as that image. Areas of dashes or of a brush show their own colours.
    if (line.width != width || dashesOf(color) || paints().getBrush(color)) return false;
    const auto segments = static_cast<std::int64_t>(line.joined);
    // A crisp opaque line rounds each segment to whole pixels, and more segments than pixels turn across the axis that
    // its walk follows within each pixel: the picture covers pixels there that none of the areas does.
    if (isOpaqueColor(color)) return crisp_ && outnumbersPixels(segments, line.walked);
    return outnumbersPixels(segments, line.walked) ||
           (outnumbersPixels(segments, line.walked / width) && outnumbersPixels(segments, document_.size().width));
}

bool DrawSVGImpl::heapsUp(const WideSegment& line, Color color, int width) {
    // Areas that cover the canvas several times over cross one another wherever the line wanders, and a viewer sorts
    // out every crossing within one path, which takes it far longer than a stroke of the same points would. The image
    // of the line's pixels holds no more than the canvas does. Areas of dashes or of a brush show their own colours.
    if (line.width != width || dashesOf(color) || paints().getBrush(color)) return false;
    const Size size = document_.size();
    return overfills(line.walked, width, kHeapedCovers * static_cast<double>(size.width) * size.height);
}

int DrawSVGImpl::limitLineWidth(int width) const {
    return paintedLineWidth(width, {canvas_.getWidth(), canvas_.getHeight()});
}

void DrawSVGImpl::commitWideRun() {
    if (!wide_) return;
    WideRun run = *std::move(wide_);
    wide_.reset();
    SVGBuilder element;
    // The parts of a run overlap where its segments meet, and are all turned alike, so that they show once.
    (element.tag("path", run.id).av("fill-rule", "nonzero") << " d='" << run.data.text() << "'").close();
    element << run.paint.toString();
    appendShape(element.toString(), run.crisp);
}

std::optional<double> DrawSVGImpl::dashPeriodOf(Color color) {
    const std::optional<SVGBrush::Dashes> dashes = dashesOf(color);
    const int period = dashes ? dashLengthsOf(static_cast<std::uint32_t>(dashes->pattern)).period() : 0;
    return period > 0 ? std::optional<double>(period) : std::nullopt;
}

std::optional<double> DrawSVGImpl::dashPlaceAt(PointF start, PointF end, Color color,
                                               const std::optional<CountedPixel>& dashStart) {
    if (!dashStart) return std::nullopt;
    const std::optional<double> period = dashPeriodOf(color);
    if (!period) return dashStart->place;
    // The raster's walk of a line that comes from off the canvas begins where the line enters it, which a line cut
    // to a clip may start before or after.
    const bool steep = std::abs(end.y - start.y) > std::abs(end.x - start.x);
    const PointF first = toDocument(toPointF(dashStart->pixel));
    const double from = steep ? start.y : start.x, at = steep ? first.y : first.x;
    if (std::floor(from) == std::floor(at)) return dashStart->place;
    const bool forward = (steep ? end.y - start.y : end.x - start.x) >= 0;
    const double place = std::fmod(dashStart->place + (forward ? from - at : at - from), *period);
    return place < 0 ? place + *period : place;
}

void DrawSVGImpl::writeAsDashes(SVGPolyline& line, bool asImage) {
    const std::vector<PointF> points = std::exchange(line.pointsOfPieces, {});
    const std::vector<std::optional<double>> places = std::exchange(line.placesOfPieces, {});
    if (!asImage) line.dashRuns.emplace(line.plainDashes->pattern, kThinningTolerance);
    line.image = std::make_unique<SVGLineImage>(document_.size(), clip_, !line.crisp, *line.plainDashes, line.width,
                                                line.piecesStart, &canvas_);
    line.thinned.emplace(points.front(), kThinningTolerance);
    line.count = 1;
    for (std::size_t i = 1; i < points.size(); ++i) addDashed(line, points[i - 1], points[i], places[i - 1]);
    line.earlierPieces.clear();
    line.points.clear();
    line.paint = {};
    paints().shade(line.paint, line.id, line.plainDashes->color, kClear);
}

void DrawSVGImpl::paintAlongside(SVGPolyline& line) {
    // The picture of a line in a paint of its own follows no plain colour.
    if (paints().getBrush(line.color)) return;
    line.image = std::make_unique<SVGLineImage>(document_.size(), clip_, !line.crisp, line.color, line.width);
    for (std::size_t i = 1; i < line.points.size(); ++i)
        line.image->add(line.points[i - 1] + kToCanvas, line.points[i] + kToCanvas);
}

void DrawSVGImpl::addDashed(SVGPolyline& line, PointF from, PointF to, std::optional<double> place) {
    if (line.image) line.image->add(from + kToCanvas, to + kToCanvas);
    if (!line.dashRuns) {
        line.end = to;
        return;
    }
    line.add(to);
    line.dashRuns->add(from, to, place);
    if (line.dashRuns->size() < line.nextDashCheck) return;
    line.nextDashCheck *= 2;
    const Size size = document_.size();
    if (line.dashRuns->size() >= kMostDashes ||
        line.dashRuns->writtenLength() * line.width > kDashesDenseFrom * size.width * size.height) {
        line.dashRuns.reset();
        line.thinned.reset();
    }
}

namespace {

SVGBuilder& writePoints(SVGBuilder& element, std::span<const PointF> points) {
    const char* separator = " points='";
    for (PointF point : points) {
        ((element << separator).coor(point.x) << " ").coor(point.y);
        separator = " ";
    }
    return element << "'";
}

/// The points at which a polyline turns by more than a right angle.
std::vector<std::size_t> turnsBack(std::span<const PointF> points) {
    std::vector<std::size_t> turns;
    std::optional<PointF> last;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF step = points[i] - points[i - 1];
        if (step == PointF{}) continue;
        if (last && dot(*last, step) < 0) turns.push_back(i - 1);
        last = step;
    }
    return turns;
}

/// The stretches of a polyline between the points where it turns back, each a polyline of its own; none where it
/// never turns back.
std::vector<std::vector<PointF>> stretchesBetweenTurnsBack(std::span<const PointF> points) {
    std::vector<std::vector<PointF>> stretches;
    std::size_t from = 0;
    for (const std::size_t turn : turnsBack(points)) {
        stretches.emplace_back(points.begin() + static_cast<std::ptrdiff_t>(from),
                               points.begin() + static_cast<std::ptrdiff_t>(turn + 1));
        from = turn;
    }
    if (from > 0) stretches.emplace_back(points.begin() + static_cast<std::ptrdiff_t>(from), points.end());
    return stretches;
}

/// The stretches drawn in at their ends to where the picture ends a line of `width`, with the cross-section through its
/// last pixel, half a pixel beyond its end, where the square cap of the stroke reaches farther.
std::vector<std::vector<PointF>> drawnIn(std::vector<std::vector<PointF>> stretches, int width) {
    const double inset = (width - 1) / 2.0;
    const auto drawIn = [&](PointF& end, PointF towards) {
        if (const double along = length(towards - end); along > 2 * inset + 1)
            end = end + (towards - end) * (inset / along);
    };
    if (inset > 0)
        for (std::vector<PointF>& stretch : stretches) {
            const std::size_t last = stretch.size() - 1;
            const PointF first = stretch[0];
            drawIn(stretch[0], stretch[1]);
            drawIn(stretch[last], last == 1 ? first : stretch[last - 1]);
        }
    return stretches;
}

/// The stretches of a line of even `width` along which the picture puts the larger half of the width on one side, each
/// moved there, where the line runs back over itself: its passes there lie on either side of the way it went, and
/// cover a pixel more between them than strokes along its points do. None where the line never runs back, or is odd.
std::vector<std::vector<PointF>> sidedStretches(std::span<const PointF> given, int width, bool crisp) {
    if (width % 2 != 0 || turnsBack(given).empty()) return {};
    std::vector<PointF> points(given.begin(), given.end());
    if (crisp) std::ranges::transform(points, points.begin(), onPixel);
    std::vector<std::vector<PointF>> stretches;
    std::optional<PointF> side;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i] == points[i - 1]) continue;
        const PointF across = offCentre(points[i - 1], points[i], width);
        if (across != side) stretches.push_back({points[i - 1] + across});
        side = across;
        stretches.back().push_back(points[i] + across);
    }
    return drawnIn(std::move(stretches), width);
}

/// The corners of an open line of only level and upright segments, each moved as the picture moves its segments, an
/// even width's larger half to one side; nothing when a segment slants, the line goes back past a step narrower than
/// its width, or it turns back, whose stretches are moved each on its own.
std::optional<std::vector<PointF>> offCentreSquare(std::span<const PointF> points, int width) {
    if (points.size() < 3 || width % 2 != 0 || points.front() == points.back() || !turnsBack(points).empty())
        return std::nullopt;
    std::vector<PointF> moved(points.begin(), points.end());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PointF along = points[i] - points[i - 1];
        if ((along.x == 0) == (along.y == 0)) return std::nullopt;
        if (i > 1) {
            const PointF before = points[i - 1] - points[i - 2];
            if (before.x * along.x < 0 || before.y * along.y < 0) return std::nullopt;
        }
        // Back the other way past a step narrower than the width, the two passes overlap.
        if (i > 2) {
            const PointF step = points[i - 1] - points[i - 2], first = points[i - 2] - points[i - 3];
            const bool narrow = std::abs(step.x) + std::abs(step.y) < width;
            if (narrow && (first.x * along.x < 0 || first.y * along.y < 0)) return std::nullopt;
        }
        const PointF across = offCentre(points[i - 1], points[i], width);
        // A corner takes its column from the upright side and its row from the level one.
        for (const std::size_t end : {i - 1, i}) {
            if (across.x != 0) moved[end].x = points[end].x + across.x;
            if (across.y != 0) moved[end].y = points[end].y + across.y;
        }
    }
    return moved;
}

}  // namespace

std::optional<std::string> DrawSVGImpl::crispPixelsOf(const SVGPolyline& line) {
    // Only a plain colour can be asked for now: a dynamic one may have been freed since the line began.
    if (!line.crisp || line.width != 1 || line.dashed || line.thinned || isDynamicColor(line.color)) return {};
    // A segment cut at the edge walks other pixels than the picture's whole one.
    const Rect region = this->region();
    if (!std::ranges::all_of(line.points, [&](PointF p) { return isWithin(p, region); })) return {};
    std::vector<CrispLine> lines;
    for (std::size_t i = 1; i < line.points.size(); ++i)
        lines.push_back({pixelAt(line.points[i - 1]), pixelAt(line.points[i])});
    const bool slants =
        std::ranges::any_of(lines, [](CrispLine l) { return l.from.x != l.to.x && l.from.y != l.to.y; });
    if (!slants || !tracesCrispLines(lines)) return {};
    // The picture paints a translucent line again where it runs back over itself, as a path paints none of its pixels
    // twice, so each stretch between its turns back has a path of its own.
    const std::vector<std::size_t> turns = turnsBack(line.points);
    SVGBuilder element;
    if (turns.empty()) {
        writeCrispLines(element, line.id, lines);
    } else {
        element.tag("g", line.id);
        std::size_t from = 0;
        for (const std::size_t turn : turns) {
            writeCrispLines(element, kNoSVGId, std::span(lines).subspan(from, turn - from));
            from = turn;
        }
        writeCrispLines(element, kNoSVGId, std::span(lines).subspan(from));
        element.close();
    }
    paints().shade(element, line.id, kClear, line.color);
    return "<g shape-rendering='crispEdges'>" + element.toString() + "</g>";
}

std::string DrawSVGImpl::writtenLine(SVGPolyline& line) {
    if (line.image && line.plainDashes && !line.dashRuns) return line.image->element();
    if (std::optional<std::string> pixels = crispPixelsOf(line)) return *std::move(pixels);
    SVGBuilder element;
    double width = line.width;
    std::vector<std::vector<PointF>> stretches;
    if (line.dashRuns) {
        const std::string data = line.dashRuns->pathData();
        if (data.empty()) return {};
        // Where the line wanders back over itself, the dashes of every pass lie on one another, so its points count in
        // full. Its turns are beveled, as a thinned polyline's are.
        width += widthOfOverlaps(line.count, line.dashRuns->writtenLength());
        element.tag("path", line.id).av("stroke-linecap", "butt").av("stroke-linejoin", "bevel");
        if (width != 1) element.av("stroke-width", width, 4);
        (element << " d='" << data << "'").close();
    } else {
        std::vector<PointF>& points = line.points;
        // A line whose segments outnumber the pixels it steps through paints them again and again: a translucent one
        // darkens where its segments overlap, as no stroke does, and an opaque one's soft edges build up. So does one
        // that runs back over itself more often than strokes show it. A crisp wide line becomes a polyline only once
        // its run of areas has grown long or crowded, and no wide stroke covers the whole pixels the picture gives it;
        // nor, smoothed or not, does a stroke open soon where the areas heaped up over the canvas.
        const bool pictured = line.pictured || (line.crisp && line.width >= kWideFrom);
        if (!line.thinned && !line.dashed &&
            (pictured || line.passesBack.outrunsStrokes() ||
             paintsOverItself(line.count, lengthOf(points), pixelsCrossedBy(points), line.width,
                              isOpaqueColor(line.color)))) {
            paintAlongside(line);
            if (line.image) return line.image->element();
        }
        if (line.thinned) {
            points = line.thinned->points();
            const double along = lengthOf(points);
            // A translucent line darkens wherever its segments overlap, which a stroke never does.
            if (line.image && (pictured || !isOpaqueColor(line.color) || line.passesBack.outrunsStrokes() ||
                               showsOverlaps(line.count, along)))
                return line.image->element();
            width += widthOfOverlaps(line.count, along);
        }
        if (points.size() == 2) {
            // A lone segment lies where the picture puts a line of its own, an even width's larger half on one side.
            const PointF across = offCentre(points[0], points[1], line.width);
            points = {points[0] + across, points[1] + across};
        } else if (auto square = line.thinned ? std::nullopt : offCentreSquare(points, line.width)) {
            points = std::move(*square);
        }
        const bool closed = points.back() == points.front();
        if (closed) points.pop_back();
        if (!closed && !line.dashed) {
            if (!line.thinned) stretches = sidedStretches(points, line.width, line.crisp);
            // A path paints none of its pixels twice, where the picture darkens a translucent line wherever it runs
            // back over itself.
            if (stretches.empty() && !line.thinned && !isOpaqueColor(line.color))
                stretches = drawnIn(stretchesBetweenTurnsBack(points), line.width);
            // Some viewers fill a crisp stroke between the sides of a turn that runs back, as far as they lie within a
            // pixel or so of each other, which no stroke of each stretch alone does.
            if (stretches.empty() && line.crisp) stretches = stretchesBetweenTurnsBack(points);
        }
        element.tag(!stretches.empty() ? "g" : closed ? "polygon" : "polyline", line.id);
        // The picture gives a thin line no corners and bevels a thick one's, while the miters that viewers draw at the
        // sharp turns of a dense line would reach pixels beyond it.
        if (line.thinned) element.av("stroke-linejoin", "bevel");
        if (width != 1) element.av("stroke-width", width, 4);
        if (stretches.empty()) writePoints(element, points);
        for (const std::vector<PointF>& stretch : stretches) writePoints(element.tag("polyline"), stretch).close();
        element.close();
    }
    // Stretches of their own show each pass where the picture paints it, which the strokes of passes back would show
    // twice.
    element << line.paint.toString() << (stretches.empty() ? line.passesBack.elements() : std::string());
    // The property reaches the shape through the group and the "use" that paints it alike.
    return line.crisp ? "<g shape-rendering='crispEdges'>" + element.toString() + "</g>" : element.toString();
}

void DrawSVGImpl::commitCurrentLine() {
    if (!pending_) return;
    SVGPolyline line = *std::move(pending_);
    pending_.reset();
    append(line.earlierPieces + writtenLine(line));
}

}  // namespace zovella
