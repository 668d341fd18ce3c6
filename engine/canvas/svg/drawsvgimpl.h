#pragma once

#include <zovella/drawarea.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/canvas/svg/svgcrispline.h"
#include "engine/canvas/svg/svgdocument.h"
#include "engine/canvas/svg/svgpolyline.h"
#include "engine/canvas/svg/svgregion.h"
#include "engine/canvas/svg/svgseams.h"
#include "engine/canvas/svg/svgwideline.h"

namespace zovella {

/// How a translucent body is lent its opacity: the one its faces share, or one for each part of the document that
/// their opacity changes between, or otherwise a mask of the faces in their opacity.
struct BodyOpacity {
    std::optional<Color> transparency;
    std::vector<SVGSide> sides;
    bool operator==(const BodyOpacity&) const = default;
};

/// Translucent faces of one opacity recorded in a row, none over another. They are painted opaque in a group of that
/// opacity, as the canvas paints them: otherwise the veil that shades each face would lie on it at full strength, and
/// the strips by which faces reach over their neighbours' edges would show twice.
struct TranslucentBody {
    BodyOpacity opacity;
    std::string text, mask;
};

/// Pixels of one row, or of one column, painted in one colour.
struct PixelRun {
    SVGId id = kNoSVGId;
    Rect area;
    Color color = kClear;
    SVGBuilder paint;  ///< Written at once, as a line's is.
};

/// Parts of a wide line that have joined so far, as the area that the picture paints.
struct WideRun {
    SVGId id = kNoSVGId;
    Color color = kClear;
    bool crisp = false;
    std::string stripes;  ///< How a dash colour's stripes lie across the parts; none where they are painted plain.
    SVGBuilder paint;     ///< Written when the line starts, as a polyline's is.
    SVGBuilder data;
};

/// The last segment of a wide line, from which the next one may turn.
struct WideSegment {
    PointF from, to;
    int width = 0;
    double endPlace = 0;     ///< Where a dash pattern stood at its last pixel.
    std::size_t joined = 1;  ///< The segments of the line so far.
    double walked = 0;       ///< The pixels that they step along their longer axes.
};

/// The recorder behind every canvas with vector output.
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
    void addDropShadow(Color color, int dx, int dy, int radius, Color outerColor, std::optional<CornerRadii> rim,
                       PixelView shadow) override;
    bool showsShadowAsPixels(Color color, int radius, std::optional<CornerRadii> rim) override;

    SVGPaints& paints() override { return *document_.paints(); }
    void pause(bool paused) override {
        // Pixels laid over the drawing wait while the canvas paints what may be laid over them next. Nothing else
        // is pending then, as everything else that is recorded first commits them.
        if (!overlay_) document();
        paused_ = paused;
        paints().writeOnlyIfReferred(paused);
    }
    bool isPaused() const override { return paused_; }
    SVGShape& shape() override { return shape_; }

    void setCrispEdges(bool crisp) override { crisp_ = crisp; }
    void fillPixels(Rect area, Color color) override;
    void line(PointF from, PointF to, Color color, int width, const std::optional<CountedPixel>& dashStart) override;
    void lineTo(PointF from, PointF to, Color color, int width, const std::optional<CountedPixel>& dashStart) override;
    void fill(const SVGShape& outline, Color fillColor, bool skipEdges) override {
        if (!paused_) recordShape(outline, fillColor, skipEdges);
    }
    void polygon(DoubleArray x, DoubleArray y, Color lineColor, Color fillColor) override;
    void drawRoundedRect(Rect box, CornerRadii radii, SideColors sides, Color fillColor) override;
    void gouraudShading(PointF p1, double g1, PointF p2, double g2, PointF p3, double g3, Color color) override;
    void vFill(bool transpose, LineObj* line1, LineObj* line2, Color color1, Color color2, Color flaggedColor1,
               Color flaggedColor2, int positionOffset, int valueOffset, int count, int limit) override;
    void text(std::span<const SVGTextSpan> spans, Color color) override;

    void merge(DrawSVG* source, PixelView picture, Point topLeft, Size size, int transparency) override;
    void merge(DrawSVG* source, PointF origin, double angle) override;
    void merge(PixelView pixels, Point topLeft, Size size, PngEffort effort) override;
    void enlarge(PixelView pixels, Point topLeft, Size size) override;
    void overlay(PixelView pixels, Point topLeft) override;
    std::optional<Rect> openOverlay() const override {
        return overlay_ ? std::optional<Rect>{overlay_->painted} : std::nullopt;
    }
    void load(MemBlock image) override;
    bool holdsOnlyPixels() override { return pixelsOnlyAt_ == document().appendCount(); }
    void replaceByPixels(PixelView pixels) override;
    void keepDrawing() override;
    void returnToKeptDrawing(PixelView pixels, bool forget) override;

    void outSVG(kel::ostream& out, bool opaque) override { document().write(out, opaque); }

private:
    /// The document, with everything that has been drawn so far in it. That includes the line still being joined and
    /// the row of pixels still growing, which would otherwise be missing from output taken before anything else ends
    /// them.
    SVGDocument& document() {
        commitShades();
        commitPixels();
        commitCurrentLine();
        commitWideRun();
        commitBody();
        return document_;
    }
    /// Paints the passes of `line` over one another where its next segment, to `to`, runs back over its last one.
    void notePassBack(SVGPolyline& line, PointF to);
    /// The element of a stroke that shows the passes of a line back over itself along one stretch.
    std::string passBackStroke(PassesBack::Stroke stroke, Color color);
    void commitPixels();
    void commitOverlay();
    /// The definition of `pixels` with a copy of their last column and row beyond them, made once for pixels alike.
    SVGId definePaddedPicture(PixelView pixels);
    void commitCurrentLine();
    void commitWideRun();
    /// Records a segment of a line written as its area, in document coordinates, and the corner where it turns from
    /// the one before. `steep` tells the axis that the picture walks; `place`, where a dash pattern stood at its first
    /// pixel.
    void wideLineTo(PointF start, PointF end, bool steep, Color color, int width, std::optional<double> place);
    /// Adds `quad` filled with `color` to the drawing; of a dash colour, the parts that its dashes laid by `stripes`
    /// paint. It joins the run before when `goesOn` and the paint is the same. `line` is the segment that a run of one
    /// quad draws, where the colour follows it.
    void addWideArea(const Quad& quad, Color color, const std::optional<DashStripes>& stripes, bool goesOn,
                     std::span<const SVGEdge> line = {});
    /// Adds `quad` as a run of its own, filled with the stripes of the dash colour `color` laid by `stripes`.
    void addStripedArea(const Quad& quad, Color color, const std::string& stripes);
    /// Adds path data in `color`, or in the plain colour of its dashes, as `addWideArea` does.
    void addAreaData(const SVGBuilder& data, Color color, bool goesOn, std::span<const SVGEdge> line);
    /// Whether the dashes of `color` can be laid as stripes, which are only ever in a plain colour. Dashes in a brush
    /// are their own shapes, which the brush fills, unless the line is wide and the brush changes across it.
    bool isAreaPaint(Color color);
    /// Whether a line of `width` in `color` is written as the area that the picture paints.
    bool writesAsArea(Color color, int width);
    /// Records a slanting line one pixel wide drawn without anti-aliasing as the pixels that the picture paints for it,
    /// and tells whether it did.
    bool recordCrispLine(PointF from, PointF to, Color color);
    /// Records a line a few pixels wide at 45 degrees between pixel centres, which the picture paints as whole pixels
    /// of its width a column, as those pixels, and tells whether it did.
    bool recordWholeDiagonal(PointF from, PointF to, Color color, int width);
    /// Whether `lines` are written as their pixels, which a long slanting side, or many of them, would make too long
    /// to write or to open; then they keep the stroke, one that looks bolder.
    bool tracesCrispLines(std::span<const CrispLine> lines);
    /// Whether `color` is dashed in an invisible colour. Its dashes paint nothing, while an area that says no fill is
    /// filled black.
    bool hasInvisibleDashes(Color color);
    /// The colour and pattern of a dashed `color`; none for any other.
    std::optional<SVGBrush::Dashes> dashesOf(Color color);
    /// Whether a thin dashed `line` has become so dense that it goes on as a stroke.
    static bool isDenseDashes(const WideSegment& line);
    /// Whether the wide `line`, going on in `color` at `width`, lies so densely on itself that it goes on as a
    /// polyline.
    bool crowdsItself(const WideSegment& line, Color color, int width);
    /// Whether the wide `line`, going on in `color` at `width`, has laid areas over the canvas so many times that it
    /// goes on as the image of its pixels.
    bool heapsUp(const WideSegment& line, Color color, int width);
    /// `width` no wider than the picture draws a line.
    int limitLineWidth(int width) const;
    /// The elements of a line, which may be empty.
    std::string writtenLine(SVGPolyline& line);
    /// A crisp polyline one pixel wide in a plain colour, with a slanting segment, written as the pixels that the
    /// picture paints for it, as a crisp line of its own is; none where it keeps its stroke.
    std::optional<std::string> crispPixelsOf(const SVGPolyline& line);
    /// `lineTo` for a segment that begins a line or goes on with a dashed one, in document coordinates, within the kept
    /// region. `joins` tells that it starts where the line being joined ends, in its colour, width and edges.
    void addSegment(PointF start, PointF end, Color color, int width, const std::optional<CountedPixel>& dashStart,
                    bool joins);
    /// Paints a plain line that has become too long to keep every point, from its first point on, as the picture
    /// does, in case its segments turn out to lie too densely for a stroke to show.
    void paintAlongside(SVGPolyline& line);
    /// Goes on with a dashed line as its dashes, from its first point on, or as its image alone when `asImage`.
    void writeAsDashes(SVGPolyline& line, bool asImage);
    void addDashed(SVGPolyline& line, PointF from, PointF to, std::optional<double> place = std::nullopt);
    /// The length in steps of the pattern of a plain dash colour; nothing for other colours.
    std::optional<double> dashPeriodOf(Color color);
    /// How far into the pattern of `color` the raster stood at `start` of the line to `end`, by the pixel where it
    /// began.
    std::optional<double> dashPlaceAt(PointF start, PointF end, Color color,
                                      const std::optional<CountedPixel>& dashStart);
    void commitBody();
    /// Writes the lightings that wait for the faces of a brush that lie beside theirs.
    void commitShades();
    /// Writes the elements that light the shape `face`.
    using FaceLighting = std::function<void(SVGBuilder& out, SVGId face)>;
    /// Records a face in a brush or a translucent colour, and its lighting, if it has one, which waits until no face
    /// of the same run comes after it.
    void shadeFaceOver(std::span<const PointF> corners, Color color, const FaceLighting& lighting);
    /// Adds elements to the drawing, or to the translucent body while a face of it is being recorded.
    void append(std::string_view elements);
    /// Makes a translucent face part of the body being recorded, or begins another body with it.
    void joinBody(std::span<const PointF> corners, const BodyOpacity& opacity);
    /// How a body lends its opacity to a face filled with `color`, which is translucent in part at least.
    BodyOpacity bodyOpacity(Color color, std::optional<Color> transparency);
    /// The opacity of a shape painted in layers, as a veil or a lighting over a translucent colour, which only a body
    /// can show.
    std::optional<BodyOpacity> veiledBody(Color lineColor, Color fillColor);
    /// Writes the body once in each part of the document that its opacity changes between, clipped to it.
    void writeBodyBySides();
    /// Forgets what is not yet in the document, for a drawing about to be replaced.
    void dropUnwritten() {
        run_.reset();
        pending_.reset();
        wide_.reset();
        lastWide_.reset();
        raster_.reset();
        overlay_.reset();
        body_.reset();
        shades_.reset();
    }
    /// Where shapes stroked `width` wide are kept, in document coordinates.
    Rect region(int width = 1) const {
        return clip_ ? recordedRegion(document_.size(), *clip_, width) : recordedRegion(document_.size());
    }

    /// Adds the shape in `element` to the drawing and paints it. `rowStart` is where the picture begins each row of
    /// its fill, and `outline` the shape's, where it is known. `space` lets its paint servers lie on the canvas as the
    /// picture's brushes do.
    void record(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, bool crisp = false,
                double rowStart = 0, std::span<const SVGEdge> outline = {}, SVGServerSpace space = {});
    /// Paints the shape in `element` as `record` does, and leaves adding it to the drawing to the caller.
    void shadeShape(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, double rowStart = 0,
                    std::span<const SVGEdge> outline = {}, SVGServerSpace space = {});
    void appendShape(std::string_view elements, bool crisp);
    /// Records a shape as `record` does, unless it is the very shape recorded last, opaque and crisp, with nothing
    /// since: that paints no pixel anew in any viewer. Gives the id of the shape that shows it.
    SVGId recordUnlessRepeated(SVGBuilder& element, SVGId id, Color lineColor, Color fillColor, bool crisp,
                               double rowStart, std::span<const SVGEdge> outline);
    /// These give the id of the path, if there is one. Without `keepClearEdges`, an edge that has no colour, and so
    /// paints nothing, is not written as a path of its own.
    SVGId recordShape(const SVGShape& outline, Color fillColor, bool skipEdges, bool keepClearEdges = true);
    /// Records an ellipse without anti-aliasing over the pixels that the picture paints of it.
    SVGId recordCrispEllipse(const SVGEdge::Arc& ellipse, Color edgeColor, Color fillColor);
    /// The sides of an outline of straight sides, one of them slanting, drawn without anti-aliasing in `edgeColor`,
    /// where they are written as the pixels that the picture paints for them; none otherwise.
    std::vector<CrispLine> tracedSides(std::span<const SVGEdge> edges, Color edgeColor, bool filled);
    /// Records the pixels of `lines` in `edgeColor`, and gives the id of their path, if they have any.
    SVGId recordTracedOutline(std::span<const CrispLine> lines, Color edgeColor);
    /// Paints the passes of an outline in one plain colour back over its own edges as the picture does.
    void recordPassesBack(std::span<const SVGEdge> edges, bool closed);
    /// With `crisp`, the polygon keeps sharp edges, on the pixels that the picture fills for a face drawn without
    /// anti-aliasing.
    SVGId recordPolygon(std::span<const double> x, std::span<const double> y, Color lineColor, Color fillColor,
                        bool crisp = false);
    /// Records a triangle of a shaded solid, closing the seams between it and those recorded just before it. Flat faces
    /// are few and large, and where they meet their colours differ anyway.
    SVGId recordFace(std::span<const PointF> corners, Color fillColor);
    /// A face drawn without anti-aliasing, as the whole pixels that it fills.
    SVGId recordCrispFace(std::span<const PointF> corners, Color fillColor);
    /// Records a face in one brightness of `color` throughout.
    void recordEvenFace(std::span<const PointF> corners, Color color, double brightness);
    void recordBox(Rect box, CornerRadii radii, double outset, Color lineColor, Color fillColor);
    /// The pixels that the picture can draw on: the canvas within the clip.
    Rect visibleArea() const;
    SVGShape outlineOfSides(Rect box, CornerRadii radii, SideColors sides);

    DrawArea& canvas_;
    SVGDocument document_;
    SVGShape shape_;
    std::optional<SVGPolyline> pending_;
    std::optional<WideRun> wide_;
    std::optional<WideSegment> lastWide_;
    std::optional<PixelRun> run_;
    /// The pixels that the drawing so far became, until they are written into the document.
    std::optional<Image> raster_;
    /// Pixels laid over the drawing, waiting until something else is recorded: as many shapes as a chart has points may
    /// each be laid as pixels, which as one image a viewer opens at once.
    struct Overlay {
        Rect area;     ///< Of the canvas, which `pixels` hold.
        Rect painted;  ///< The part of `area` that pixels were laid on.
        Image pixels;
    };
    std::optional<Overlay> overlay_;
    /// The pictures enlarged so far, by a hash of their pixels, with the definitions that hold them: a series may
    /// place one symbol read from a file at every point.
    std::unordered_multimap<std::size_t, std::pair<Image, SVGId>> enlarged_;
    std::optional<Rect> clip_;  ///< As the canvas last set it; none while it is the whole canvas.
    bool crisp_ = false;
    /// The blocks of whole pixels that crisp lines were written as so far.
    std::int64_t crispBlocks_ = 0;
    SVGSeams seams_;
    std::size_t faceEnd_ = 0;  ///< What the document's append count was after the last face.
    /// The last opaque crisp shape that `recordUnlessRepeated` wrote.
    struct WrittenShape {
        std::string shape;    ///< Its element, without its id.
        std::string written;  ///< What was appended for it.
        SVGId id;
        std::size_t appendCount;  ///< The document's, after it.
    };
    std::optional<WrittenShape> lastCrisp_;
    std::optional<TranslucentBody> body_;
    SVGOverlaps bodyOverlaps_{{}};
    bool recordingBody_ = false;
    /// The lightings of faces in a brush recorded in a row, laid over them all at once: a face overhangs the edges that
    /// it shares with those before it, and its brush would hide their lightings there. Translucent lightings that
    /// overhang would show twice there, and smoothed ones would leave seams, so each lights the whole pixels of its own
    /// face. A face alone is lit over its own shape, smoothed as it is.
    struct PendingShades {
        std::string text, alone;
        int faces = 0;
        bool inBody = false;
    };
    std::optional<PendingShades> shades_;
    SVGOverlaps shadeOverlaps_{{}};
    bool keepShades_ = false;  ///< While the face of a waiting lighting is recorded.
    bool paused_ = false;
    std::optional<std::size_t> pixelsOnlyAt_;  ///< How many appends the document had when it became an image.

    /// The drawing as it was when a dynamic layer began.
    struct Kept {
        SVGDocument document;
        std::optional<Image> raster;
        SVGSeams seams;
        std::size_t faceEnd;
        std::optional<std::size_t> pixelsOnlyAt;
    };
    std::optional<Kept> kept_;
};

}  // namespace zovella
