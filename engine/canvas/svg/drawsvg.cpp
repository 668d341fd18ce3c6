#include "engine/canvas/svg/drawsvg.h"
#include "engine/canvas/svg/svgsliver.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/canvas/brightness.h"
#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/codec/imageinfo.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/raster/gouraud.h"
#include "engine/canvas/svg/svgbands.h"
#include "engine/canvas/svg/svgbrush.h"
#include "engine/canvas/svg/svgdashruns.h"
#include "engine/canvas/svg/svgdocument.h"
#include "engine/canvas/svg/svgimage.h"
#include "engine/canvas/svg/svglineimage.h"
#include "engine/canvas/svg/svgreach.h"
#include "engine/canvas/svg/svgseams.h"
#include "engine/canvas/svg/svgshades.h"
#include "engine/kel/clipping.h"
#include "engine/kel/convert.h"
#include "engine/kel/reduceline.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// The recorder's own short-lived brushes take this word and the three below it.
constexpr Color kScratchColor = 0xFFFEFFF0;

/// A polyline of more points than this is thinned to those that the picture can show, which keeps the document of a
/// long series small and within what every viewer reads.
constexpr std::size_t kThinnedFrom = 16'384;
/// How near a thinned polyline passes to every point that it leaves out, in pixels.
constexpr double kThinningTolerance = 0.2;
/// Dashes whose strokes, laid side by side, would cover the picture this many times over lie so thickly where the line
/// goes that they make a pattern of their own there: stripes where they line up, a band where they don't. Such a line
/// is held as the image of its pixels; its dashes would only make the document larger without end.
constexpr double kDashesDenseFrom = 1;
/// The dashes of a long line are held to that from this size of their path on, and again at each doubling of it. At
/// the size after that, a path passes what every viewer reads in one attribute, and the line is held as an image
/// anyway.
constexpr std::size_t kDashesCheckedFrom = 1 << 20, kMostDashes = 4 << 20;

/// Line segments that have joined so far.
struct Polyline {
    SVGId id = kNoSVGId;
    std::vector<PointF> points;
    Color color = kClear;
    int width = 1;
    bool crisp = false;
    /// Written when the line starts, because its colour may have been freed by the time it ends.
    SVGBuilder paint;
    bool dashed = false;
    DashLayout dashes;
    double steps = 0;  ///< How far the raster's dash pattern has gone along the line, from where it began.
    /// What `points` become once there are too many of them, and how many there were.
    std::optional<kel::ThinnedLine> thinned = {};
    std::size_t count = 1;
    PointF end = points.back();
    /// A line dashed in a plain dash colour goes on over its bends in pieces of one slope each. They wait here, with
    /// every point since the line began, until the line ends or has too many points for a stroke of each slope.
    std::optional<SVGBrush::Dashes> plainDashes = {};
    std::string earlierPieces = {};
    std::vector<PointF> pointsOfPieces = {};
    /// Where the raster's dash pattern stood at the start of each piece's segment, where it told.
    std::vector<std::optional<double>> placesOfPieces = {};
    /// The line once it has too many points: written as its dashes, while `image` paints it, until its dashes turn out
    /// to be too many and it is held as the image.
    std::optional<SVGDashRuns> dashRuns = {};
    std::unique_ptr<SVGLineImage> image = {};
    std::size_t nextDashCheck = kDashesCheckedFrom;

    void add(PointF point) {
        ++count;
        end = point;
        if (thinned) return thinned->add(point);
        points.push_back(point);
        if (points.size() <= kThinnedFrom) return;
        thinned.emplace(points.front(), kThinningTolerance);
        for (std::size_t i = 1; i < points.size(); ++i) thinned->add(points[i]);
        points.clear();
    }
};

/// Translucent faces of one transparency recorded in a row, none over another. They are painted opaque in a group of
/// that opacity, as the canvas paints them: otherwise the veil that shades each face would lie on it at full strength,
/// and the strips by which faces reach over their neighbours' edges would show twice.
struct TranslucentBody {
    /// None for faces whose opacity changes over them: the group takes it from a mask of the faces in their opacity.
    std::optional<Color> transparency;
    std::string text, mask;
};

/// Pixels of one row, or of one column, painted in one colour.
struct PixelRun {
    SVGId id = kNoSVGId;
    Rect area;
    Color color = kClear;
    SVGBuilder paint;  ///< Written at once, as a line's is.
};

void writeStrokeWidth(SVGBuilder& out, int width) {
    if (width != 1) out.integer("stroke-width", width);
}

/// How much wider a thinned line of `count` points, `along` pixels long as written, looks than its stroke: segments
/// much shorter than a pixel overlap, and the picture paints the soft edge of each over the others, until from about 22
/// segments a pixel on the line is solid half a pixel beyond either side. Up to about 6 a pixel, the soft edges stay as
/// soft as one segment's.
double widthOfOverlaps(std::size_t count, double along) {
    constexpr double kSoftUpTo = 6, kSolidFrom = 22;
    const double perPixel = static_cast<double>(count) / std::max(along, 1.0);
    return std::clamp((perPixel - kSoftUpTo) / (kSolidFrom - kSoftUpTo), 0.0, 1.0);
}

double lengthOf(std::span<const PointF> points) {
    double along = 0;
    for (std::size_t i = 1; i < points.size(); ++i) along += length(points[i] - points[i - 1]);
    return along;
}

/// The raster lays a dash pattern out pixel by pixel along the longer axis, not along the line itself.
double dashScaleOf(PointF from, PointF to) {
    const PointF extent = to - from;
    const double steps = std::max(std::abs(extent.x), std::abs(extent.y));
    return steps > 0 && std::isfinite(steps) ? std::hypot(extent.x, extent.y) / steps : 1;
}

class DrawSVGImpl final : public DrawSVG {
public:
    DrawSVGImpl(DrawArea& canvas, std::shared_ptr<SVGPaints> paints) : canvas_(canvas), document_(std::move(paints)) {}

    std::unique_ptr<DrawSVG> createChild(DrawArea* child) override {
        return std::make_unique<DrawSVGImpl>(*child, document_.paints());
    }

    void setSize(int width, int height, Color bgColor) override {
        document().setSize({width, height});
        document_.setBgColor(bgColor);
        clip_.reset();
    }

    void startOver(Size size, Color bgColor) override {
        dropUnwritten();
        document_.restart(size);
        document_.setBgColor(bgColor);
        if (clip_) document_.setClipRect(*clip_);
    }
    bool extend(Size size, Color bgColor) override;
    void setClipRect(Rect clip) override {
        document().setClipRect(clip);
        clip_ = clip;
    }
    void resize(int width, int height) override {
        document().resize({std::max(width, 1), std::max(height, 1)});
        clip_.reset();
    }
    void clipRoundedCorners(CornerRadii radii, Color outerColor) override {
        document().clipRoundedCorners(radii, outerColor);
    }
    void addDropShadow(Color color, int dx, int dy, int radius, Color outerColor) override {
        document_.addDropShadow(paints().resolve(color), {dx, dy}, radius, outerColor);
    }

    SVGPaints& paints() override { return *document_.paints(); }
    void pause(bool paused) override {
        document();
        paused_ = paused;
    }
    bool isPaused() const override { return paused_; }
    SVGShape& shape() override { return shape_; }

    void setCrispEdges(bool crisp) override { crisp_ = crisp; }
    void fillPixels(Rect area, Color color) override;
    void line(PointF from, PointF to, Color color, int width, std::optional<CountedPixel> dashStart) override;
    void lineTo(PointF from, PointF to, Color color, int width, std::optional<CountedPixel> dashStart) override;
    void fill(const SVGShape& outline, Color fillColor, bool skipEdges) override {
        if (!paused_) recordShape(outline, fillColor, skipEdges);
    }
    void polygon(DoubleArray x, DoubleArray y, Color lineColor, Color fillColor) override;
    void drawRoundedRect(Rect box, CornerRadii radii, SideColors sides, Color fillColor) override;
    void gouraudShading(PointF p1, double g1, PointF p2, double g2, PointF p3, double g3, Color color) override;
    void vFill(bool transpose, LineObj* line1, LineObj* line2, Color color1, Color color2, Color flaggedColor1,
               Color flaggedColor2, int positionOffset, int valueOffset, int count, int limit) override;
    void text(std::span<const SVGTextSpan> spans, Color color) override;

    void merge(DrawSVG* source, Point topLeft, Size size, int transparency) override;
    void merge(DrawSVG* source, PointF origin, double angle) override;
    void merge(PixelView pixels, Point topLeft, Size size) override;
    void embed(MemBlock imageFile, Point topLeft) override;
    void load(MemBlock image) override;
    void replaceByPixels(PixelView pixels) override;
    void keepDrawing() override;
    void returnToKeptDrawing(PixelView pixels, bool forget) override;

    void outSVG(kel::ostream& out) override { document().write(out); }

private:
    /// The document, with everything that has been drawn so far in it. That includes the line still being joined and
    /// the row of pixels still growing, which would otherwise be missing from output taken before anything else ends
    /// them.
    SVGDocument& document() {
        commitPixels();
        commitCurrentLine();
        commitBody();
        return document_;
    }
    void commitPixels();
    void commitCurrentLine();
    /// The elements of a line, which may be empty.
    std::string writtenLine(Polyline& line);
    /// Goes on with a dashed line as its dashes, from its first point on.
    void writeAsDashes(Polyline& line);
    void addDashed(Polyline& line, PointF from, PointF to, std::optional<double> place = std::nullopt);
    /// The length in steps of the pattern of a plain dash colour; nothing for other colours.
    std::optional<double> dashPeriodOf(Color color);
    /// How far into the pattern of `color` the raster stood at `start` of the line to `end`, by the pixel where it
    /// began.
    std::optional<double> dashPlaceAt(PointF start, PointF end, Color color, std::optional<CountedPixel> dashStart);
    void commitBody();
    /// Adds elements to the drawing, or to the translucent body while a face of it is being recorded.
    void append(std::string_view elements);
    /// Makes a translucent face part of the body being recorded, or begins another body with it.
    void joinBody(std::span<const PointF> corners, std::optional<Color> transparency);
    /// Forgets what is not yet in the document, for a drawing about to be replaced.
    void dropUnwritten() {
        run_.reset();
        pending_.reset();
        raster_.reset();
        body_.reset();
    }
    /// Where shapes are kept, in document coordinates.
    Rect reach() const { return reachAround(document_.size()); }

    /// Adds the shape in `element` to the drawing and paints it. `rowStart` is where the picture begins each row of
    /// its fill.
    void record(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, bool crisp = false,
                double rowStart = 0);
    void appendShape(std::string_view elements, bool crisp);
    /// These give the id of the path, if there is one.
    SVGId recordShape(const SVGShape& outline, Color fillColor, bool skipEdges);
    SVGId recordPolygon(std::span<const double> x, std::span<const double> y, Color lineColor, Color fillColor);
    /// Records a triangle of a shaded solid, closing the seams between it and those recorded just before it. Flat faces
    /// are few and large, and where they meet their colours differ anyway.
    SVGId recordFace(std::span<const PointF> corners, Color fillColor);
    /// Records a face in one brightness of `color` throughout.
    void recordEvenFace(std::span<const PointF> corners, Color color, double brightness);
    void recordBox(Rect box, CornerRadii radii, double outset, Color lineColor, Color fillColor);
    /// The pixels that the picture can draw on: the canvas within the clip.
    Rect visibleArea() const;
    SVGShape outlineOfSides(Rect box, CornerRadii radii, SideColors sides);

    DrawArea& canvas_;
    SVGDocument document_;
    SVGShape shape_;
    std::optional<Polyline> pending_;
    std::optional<PixelRun> run_;
    /// The pixels that the drawing so far became, until they are written into the document.
    std::optional<Image> raster_;
    std::optional<Rect> clip_;  ///< As the canvas last set it; none while it is the whole canvas.
    bool crisp_ = false;
    SVGSeams seams_;
    std::size_t faceEnd_ = 0;  ///< What the document's append count was after the last face.
    std::optional<TranslucentBody> body_;
    std::optional<SVGOverlaps> bodyOverlaps_;
    bool recordingBody_ = false;
    bool paused_ = false;

    /// The drawing as it was when a dynamic layer began.
    struct Kept {
        SVGDocument document;
        std::optional<Image> raster;
        SVGSeams seams;
        std::size_t faceEnd;
    };
    std::optional<Kept> kept_;
};

void DrawSVGImpl::append(std::string_view elements) {
    if (recordingBody_)
        body_->text += elements;
    else
        document().append(elements);
}

void DrawSVGImpl::commitBody() {
    if (!body_) return;
    SVGBuilder group;
    const SVGId mask = body_->transparency ? kNoSVGId : getUniqueId();
    if (body_->transparency)
        group.tag("g").av("opacity", opacityOf(withTransparency(kBlack, *body_->transparency)), 4).content();
    else
        group.tag("g").url("mask", idText(mask)).content();
    document_.append(group.text());
    document_.append(body_->text);
    document_.append("</g>");
    if (mask != kNoSVGId) {
        SVGBuilder opacity;
        // The faces are anti-aliased in the group already, so the mask reaches a pixel beyond their edges by a stroke
        // in their opacity: otherwise the edges of the body would be anti-aliased twice, and show as lighter lines.
        opacity.tag("mask", mask).content().tag("g").integer("stroke-width", 2).content();
        document_.append(opacity.text());
        document_.append(body_->mask);
        document_.append("</g></mask>");
    }
    body_.reset();
}

void DrawSVGImpl::joinBody(std::span<const PointF> corners, std::optional<Color> transparency) {
    if (body_ && body_->transparency == transparency && bodyOverlaps_->add(corners)) return;
    document();
    // Faces of another body are seen through this one, so none may reach over their edges.
    seams_.clear();
    if (!bodyOverlaps_) bodyOverlaps_.emplace(document_.viewport());
    bodyOverlaps_->clear();
    bodyOverlaps_->add(corners);
    body_ = TranslucentBody{transparency, {}, {}};
}

void DrawSVGImpl::record(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, bool crisp, double rowStart) {
    paints().shade(element.close(), id, lineColor, fillColor, {},
                   recordingBody_ ? SVGColorForm::kOpaque : SVGColorForm::kAsIs, rowStart);
    appendShape(element.toString(), crisp);
    if (recordingBody_ && !body_->transparency) {
        SVGBuilder opacity;
        SVGShading shading(paints(), opacity, id, true, true);
        shading.setForm(SVGColorForm::kOpacity);
        shading.shade(fillColor);
        body_->mask += opacity.toString();
    }
}

void DrawSVGImpl::appendShape(std::string_view elements, bool crisp) {
    // The property reaches the shape through the group and the "use" that paints it alike.
    if (crisp) append("<g shape-rendering='crispEdges'>");
    append(elements);
    if (crisp) append("</g>");
}

void DrawSVGImpl::fillPixels(Rect area, Color color) {
    if (paused_ || area.empty() || color == kClear) return;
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
        }
        raster_.reset();
        if (clip_) document_.setClipRect(*clip_);
    }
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
    kept_ = Kept{document_, raster_, seams_, faceEnd_};
}

void DrawSVGImpl::returnToKeptDrawing(PixelView pixels, bool forget) {
    if (!kept_) return replaceByPixels(pixels);
    dropUnwritten();
    document_ = kept_->document;
    raster_ = kept_->raster;
    seams_ = kept_->seams;
    faceEnd_ = kept_->faceEnd;
    if (forget) kept_.reset();
}

void DrawSVGImpl::line(PointF from, PointF to, Color color, int width, std::optional<CountedPixel> dashStart) {
    if (paused_) return;
    // The picture draws a line towards an infinite end as towards one very far off.
    const auto part = clipSegment(farOff(toDocument(from)), farOff(toDocument(to)), reach());
    if (!part) return;
    const auto [start, end] = *part;
    const SVGId id = getUniqueId();
    SVGBuilder element;
    element.tag("line", id).coor("x1", start.x).coor("y1", start.y).coor("x2", end.x).coor("y2", end.y);
    writeStrokeWidth(element, width);
    const std::optional<double> place = dashPlaceAt(start, end, color, dashStart);
    paints().shade(element.close(), id, color, kClear,
                   {dashScaleOf(start, end), static_cast<double>(place.value_or(0))});
    appendShape(element.toString(), crisp_);
}

void DrawSVGImpl::lineTo(PointF from, PointF to, Color color, int width, std::optional<CountedPixel> dashStart) {
    if (paused_) return;
    // A long series comes this way point by point, and nearly always within reach.
    PointF start = toDocument(from), end = toDocument(to);
    if (const Rect reach = this->reach(); !isWithin(start, reach) || !isWithin(end, reach)) {
        start = farOff(start);
        end = farOff(end);
        const auto part = clipSegment(start, end, reach);
        if (!part) return;
        std::tie(start, end) = *part;
    }
    const std::optional<double> dashPlace = dashPlaceAt(start, end, color, dashStart);
    const bool joins = pending_ && pending_->color == color && pending_->width == width && pending_->crisp == crisp_ &&
                       pending_->end == start;
    if (joins && (pending_->dashRuns || pending_->image)) return addDashed(*pending_, start, end, dashPlace);
    // The raster's pattern may have moved on at the joint, or started afresh after a corner.
    const std::optional<double> period = dashPlace ? dashPeriodOf(color) : std::nullopt;
    const bool movesOn = joins && pending_->dashed && period && std::fmod(pending_->steps, *period) != *dashPlace;
    // One stroke has one dash length, so a dashed line goes on in another where its slope changes, as far into the
    // pattern as the raster had gone.
    if (!joins || movesOn || (pending_->dashed && pending_->dashes.scale != dashScaleOf(start, end))) {
        const double steps = joins && !movesOn ? pending_->steps : period ? *dashPlace : 0;
        const DashLayout dashes = {dashScaleOf(start, end), steps};
        std::optional<Polyline> earlier;
        if (joins && pending_->plainDashes)
            earlier = std::move(pending_);
        else
            document();
        pending_ = Polyline{getUniqueId(), {start}, color, width, crisp_, {}, false, dashes, steps};
        pending_->dashed = paints().shade(pending_->paint, pending_->id, color, kClear, pending_->dashes);
        if (earlier) {
            pending_->plainDashes = earlier->plainDashes;
            pending_->pointsOfPieces = std::move(earlier->pointsOfPieces);
            pending_->placesOfPieces = std::move(earlier->placesOfPieces);
            pending_->earlierPieces = std::move(earlier->earlierPieces) + writtenLine(*earlier);
        } else if (const SVGBrush* brush = paints().getBrush(color); brush && pending_->dashed) {
            pending_->plainDashes = brush->dashes();
            if (pending_->plainDashes) pending_->pointsOfPieces = {start};
        }
    }
    pending_->add(end);
    if (!pending_->dashed) return;
    pending_->steps += stepsAlong(start, end);
    if (!pending_->plainDashes) return;
    pending_->pointsOfPieces.push_back(end);
    pending_->placesOfPieces.push_back(dashPlace);
    if (pending_->pointsOfPieces.size() > kThinnedFrom) writeAsDashes(*pending_);
}

std::optional<double> DrawSVGImpl::dashPeriodOf(Color color) {
    const SVGBrush* brush = paints().getBrush(color);
    const std::optional<SVGBrush::Dashes> dashes = brush ? brush->dashes() : std::nullopt;
    const int period = dashes ? dashLengthsOf(static_cast<std::uint32_t>(dashes->pattern)).period() : 0;
    return period > 0 ? std::optional<double>(period) : std::nullopt;
}

std::optional<double> DrawSVGImpl::dashPlaceAt(PointF start, PointF end, Color color,
                                               std::optional<CountedPixel> dashStart) {
    if (!dashStart) return std::nullopt;
    const std::optional<double> period = dashPeriodOf(color);
    if (!period) return dashStart->place;
    // The raster's walk of a line that comes from off the canvas begins where the line enters it.
    const bool steep = std::abs(end.y - start.y) > std::abs(end.x - start.x);
    const PointF first = toDocument(toPointF(dashStart->pixel));
    const double from = steep ? start.y : start.x, at = steep ? first.y : first.x;
    if (std::floor(from) == std::floor(at)) return dashStart->place;
    const double place = std::fmod(dashStart->place - std::abs(at - from), *period);
    return place < 0 ? place + *period : place;
}

void DrawSVGImpl::writeAsDashes(Polyline& line) {
    const std::vector<PointF> points = std::exchange(line.pointsOfPieces, {});
    const std::vector<std::optional<double>> places = std::exchange(line.placesOfPieces, {});
    line.dashRuns.emplace(line.plainDashes->pattern, kThinningTolerance);
    line.image = std::make_unique<SVGLineImage>(document_.size(), clip_, !line.crisp, *line.plainDashes, line.width);
    line.thinned.emplace(points.front(), kThinningTolerance);
    line.count = 1;
    for (std::size_t i = 1; i < points.size(); ++i) addDashed(line, points[i - 1], points[i], places[i - 1]);
    line.earlierPieces.clear();
    line.points.clear();
    line.paint = {};
    paints().shade(line.paint, line.id, line.plainDashes->color, kClear);
}

void DrawSVGImpl::addDashed(Polyline& line, PointF from, PointF to, std::optional<double> place) {
    // The canvas painted the segment between the pixels' corners, where the document has their middles.
    constexpr PointF kToCanvas = {-0.5, -0.5};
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

std::string DrawSVGImpl::writtenLine(Polyline& line) {
    if (line.image && !line.dashRuns) return line.image->element();
    SVGBuilder element;
    double width = line.width;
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
        if (line.thinned) {
            points = line.thinned->points();
            width += widthOfOverlaps(line.count, lengthOf(points));
        }
        const bool closed = points.back() == points.front();
        if (closed) points.pop_back();

        element.tag(closed ? "polygon" : "polyline", line.id);
        // The picture gives a thin line no corners and bevels a thick one's, while the miters that viewers draw at the
        // sharp turns of a dense line would reach pixels beyond it.
        if (line.thinned) element.av("stroke-linejoin", "bevel");
        if (width != 1) element.av("stroke-width", width, 4);
        const char* separator = " points='";
        for (PointF point : points) {
            ((element << separator).coor(point.x) << " ").coor(point.y);
            separator = " ";
        }
        (element << "'").close();
    }
    element << line.paint.toString();
    // The property reaches the shape through the group and the "use" that paints it alike.
    return line.crisp ? "<g shape-rendering='crispEdges'>" + element.toString() + "</g>" : element.toString();
}

void DrawSVGImpl::commitCurrentLine() {
    if (!pending_) return;
    Polyline line = *std::move(pending_);
    pending_.reset();
    append(line.earlierPieces + writtenLine(line));
}

SVGId DrawSVGImpl::recordShape(const SVGShape& outline, Color fillColor, bool skipEdges) {
    std::span<const SVGEdge> edges = outline.edges();
    if (edges.empty()) return kNoSVGId;

    const bool filled = fillColor != kClear, oneColor = outline.hasOneColor();
    const bool closed = filled || sameInDocument(edges.back().to, edges.front().from);
    const Rect reach = this->reach();
    const bool withinReach = isPlacedAsItIs(edges, reach);
    std::vector<SVGEdge> cut;
    if (!withinReach) {
        cut = edgesWithin(edges, reach, closed);
        edges = cut;
    }

    SVGId id = kNoSVGId;
    if ((filled || oneColor) && !edges.empty()) {
        id = getUniqueId();
        SVGBuilder path;
        writePath(path, id, edges, closed);
        // A row begins with the first pixel that lies wholly inside the shape.
        const auto leftmost = std::ranges::min(edges, {}, [](const SVGEdge& edge) { return edge.from.x; });
        record(path, id, oneColor && !skipEdges ? edges.front().color : kClear, fillColor, outline.crisp(),
               std::floor(leftmost.from.x + 0.5));
    }
    if (oneColor || skipEdges) return id;

    if (!withinReach) {
        cut = edgesWithin(outline.edges(), reach, false);
        edges = cut;
    }
    for (const SVGEdge& edge : edges) {
        const SVGId edgeId = getUniqueId();
        SVGBuilder path;
        writePath(path, edgeId, {&edge, 1}, false);
        record(path, edgeId, edge.color, kClear, outline.crisp());
    }
    return id;
}

SVGId DrawSVGImpl::recordPolygon(std::span<const double> x, std::span<const double> y, Color lineColor,
                                 Color fillColor) {
    const std::size_t count = std::min(x.size(), y.size());
    SVGShape outline;
    for (std::size_t i = 0, previous = count - 1; i < count; previous = i++) {
        outline.lineEdge({x[previous], y[previous]}, {x[i], y[i]}, lineColor);
    }
    return recordShape(outline, fillColor, false);
}

SVGId DrawSVGImpl::recordFace(std::span<const PointF> corners, Color fillColor) {
    if (!recordingBody_ && document().appendCount() != faceEnd_) seams_.clear();
    const std::vector<PointF> face = seams_.reachOver(corners, recordingBody_ || paints().isOpaque(fillColor));
    std::vector<double> x, y;
    for (const PointF corner : face) {
        x.push_back(corner.x);
        y.push_back(corner.y);
    }
    const SVGId id = recordPolygon(x, y, kClear, fillColor);
    faceEnd_ = document_.appendCount();
    return id;
}

void DrawSVGImpl::drawRoundedRect(Rect box, CornerRadii radii, SideColors sides, Color fillColor) {
    if (paused_) return;
    if (!sides.uniform()) {
        if (fillColor != kClear) recordBox(box, radii, 0, kClear, fillColor);
        recordShape(outlineOfSides(box, radii, sides), fillColor, false);
    } else if (sides.left == fillColor) {
        // Without a stroke, the fill must cover the pixels of the border itself, or stay clear of them.
        recordBox(box, radii, 0.5, kClear, fillColor);
    } else if (paints().isDashed(sides.left) && radii == CornerRadii{} && box.bottom - box.top >= 2) {
        // A single stroke would run its dashes on round the corners and show the fill in its gaps.
        if (fillColor != kClear) recordBox(box, radii, -0.5, kClear, fillColor);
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
    const Rect reach = this->reach();
    const PointF topLeft = clampedTo(toDocument({box.left - outset, box.top - outset}), reach);
    const PointF bottomRight = clampedTo(toDocument({box.right + outset, box.bottom + outset}), reach);
    const PointF extent = bottomRight - topLeft;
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
    // A square box is filled inside its border, and a rounded one from its edge; the picture's rows begin at the clip.
    const int rowStart = radii == CornerRadii{} ? std::max(box.left + 1, visibleArea().left) : box.left;
    record(element, id, lineColor, fillColor, crisp_, rowStart);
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

void DrawSVGImpl::polygon(DoubleArray x, DoubleArray y, Color lineColor, Color fillColor) {
    if (paused_) return;
    const std::span xs = kel::elements(x), ys = kel::elements(y);
    const SVGBrush* brush = paints().getBrush(fillColor);
    const std::optional<Color> transparency = paints().sharedTransparency(fillColor);
    if (lineColor != kClear || !brush || !brush->paintsInLayers() || !transparency || *transparency == 0 ||
        *transparency == 255) {
        recordPolygon(xs, ys, lineColor, fillColor);
        return;
    }
    // A veil over a translucent colour would shade what lies under the face as well, unless the group lends the
    // face its opacity, as with the faces of a shaded solid.
    std::vector<PointF> face, scratch;
    for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) face.push_back({xs[i], ys[i]});
    clipPolygon(face, reach(), scratch);
    joinBody(face, transparency);
    recordingBody_ = true;
    recordPolygon(xs, ys, kClear, fillColor);
    faceEnd_ = document_.appendCount();
    recordingBody_ = false;
}

void DrawSVGImpl::gouraudShading(PointF p1, double g1, PointF p2, double g2, PointF p3, double g3, Color color) {
    if (paused_) return;
    constexpr double kLeastArea = 0.001, kLeastSlope = 1e-9;
    const PointF d2 = p2 - p1, d3 = p3 - p1;
    const double determinant = cross(d2, d3);
    // The picture draws no triangle whose area isn't a number, as when a corner lies at infinity.
    if (!std::isfinite(determinant) || !(std::abs(determinant) >= kLeastArea)) return;

    const PointF slope = {(d3.y * (g2 - g1) - d2.y * (g3 - g1)) / determinant,
                          (d2.x * (g3 - g1) - d3.x * (g2 - g1)) / determinant};
    const double atOrigin = g1 - slope.x * p1.x - slope.y * p1.y;
    auto [darkest, brightest] = std::minmax({g1, g2, g3});
    if (!std::isfinite(slope.x) || !std::isfinite(slope.y) || !std::isfinite(atOrigin))
        darkest = brightest = leastBrightness(g1, g2, g3) / double{kUnitBrightness};
    // Shades beyond black or beyond white look alike.
    const bool even = darkest == brightest || brightest <= kBlackBrightness || darkest >= kWhiteBrightness ||
                      (std::abs(slope.x) < kLeastSlope && std::abs(slope.y) < kLeastSlope) ||
                      isSliver(brightest - darkest, slope);
    const PointF corners[] = {p1, p2, p3};
    if (const std::optional<Color> transparency = paints().sharedTransparency(color);
        transparency ? *transparency > 0 && *transparency < 255 : paints().hasEveryForm(color)) {
        // Faces are compared where they are written, which also keeps the sums of far-off corners finite.
        std::vector<PointF> face(std::begin(corners), std::end(corners)), scratch;
        clipPolygon(face, reach(), scratch);
        joinBody(face, transparency);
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
    } else {
        const SVGId triangle = recordFace(corners, color);
        SVGBuilder overlay;
        paints().shadeBrightness(overlay, triangle, slope, atOrigin);
        append(overlay.toString());
        faceEnd_ = document_.appendCount();
    }
    recordingBody_ = false;
}

void DrawSVGImpl::recordEvenFace(std::span<const PointF> corners, Color color, double brightness) {
    if (corners.size() < 3) return;
    if (!paints().getBrush(color) && (brightness <= kBlackBrightness || brightness >= kWhiteBrightness)) {
        // The veil would hide the colour, but not along the edges, where both are smoothed.
        color = adjustBrightness(paints().resolve(color), kel::toInt(brightness * kUnitBrightness));
    } else if (brightness != 1) {
        paints().adjustBrightness(kScratchColor, color, brightness);
        color = kScratchColor;
    }
    recordFace(corners, color);
}

void DrawSVGImpl::vFill(bool transpose, LineObj* line1, LineObj* line2, Color color1, Color color2, Color flaggedColor1,
                        Color flaggedColor2, int positionOffset, int valueOffset, int count, int limit) {
    if (paused_ || !line1 || !line2) return;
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
        const SVGId id = getUniqueId();
        SVGBuilder element;
        // A span with a fill of its own shows by itself as well as through the "use", and so would look too heavy.
        const bool hidden = std::ranges::any_of(group, [&](const SVGTextSpan& span) {
            return span.color != kAutoColor && !isInvisible(paints().resolve(span.color));
        });
        if (hidden) element.tag("defs");
        textElement(element, id, group, paints());
        record(element, id, kClear, color);
    }
}

void DrawSVGImpl::merge(DrawSVG* source, Point topLeft, Size size, int transparency) {
    if (paused_ || !source || size.width < 0 || size.height < 0) return;
    const std::string symbol = document().defineSymbol(static_cast<DrawSVGImpl*>(source)->document());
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
    SVGBuilder use;
    use.tag("use").xywh(origin.x, origin.y, size.width, size.height).href(document().defineSymbol(drawing));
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

void DrawSVGImpl::merge(PixelView pixels, Point topLeft, Size size) {
    if (paused_) return;
    // A negative side is the picture's own, as the raster copy takes it, and would be an error in the document.
    if (size.width < 0) size.width = pixels.width;
    if (size.height < 0) size.height = pixels.height;
    kel::ostrstream png;
    if (!encodePNG(png, pixels)) return;
    SVGBuilder element;
    makeImageTag(element, topLeft, size, png.block());
    document().append(element.toString());
}

void DrawSVGImpl::embed(MemBlock imageFile, Point topLeft) {
    if (paused_) return;
    const Size size = getImageSize(imageFile);
    if (size.width == 0 || size.height == 0) return;
    SVGBuilder element;
    makeImageTag(element, topLeft, size, imageFile);
    document().append(element.toString());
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
}

}  // namespace

std::unique_ptr<DrawSVG> DrawSVG::create(DrawArea* canvas) {
    return std::make_unique<DrawSVGImpl>(*canvas, std::make_shared<SVGPaints>(*canvas));
}

}  // namespace zovella
