#pragma once

#include <zovella/arrays.h>

#include <memory>
#include <optional>
#include <span>

#include "engine/canvas/boxoutline.h"
#include "engine/canvas/brush/colorbrush.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/image.h"
#include "engine/canvas/svg/svgpaints.h"
#include "engine/canvas/svg/svgshape.h"
#include "engine/canvas/svg/svgtext.h"
#include "engine/kel/geometry.h"

class DrawArea;
class LineObj;

namespace kel {
class ostream;
}

namespace zovella {

/// The vector recorder: it receives a canvas's drawing calls alongside the raster and writes them as an SVG document.
///
/// Positions are those of the canvas, where whole numbers are pixel centres. Colours may be any colour word of the
/// canvas; dynamic ones must have been described to `paints()`.
class DrawSVG {
public:
    /// A recorder of 100 x 100 white pixels. `canvas` resolves its colours and opens its files, and must outlive it.
    static std::unique_ptr<DrawSVG> create(DrawArea* canvas);
    /// A recorder for a child canvas. It shares this one's paints, as the child shares its parent's colours.
    virtual std::unique_ptr<DrawSVG> createChild(DrawArea* child) = 0;
    virtual ~DrawSVG() = default;

    virtual void setSize(int width, int height, Color bgColor) = 0;
    /// Forgets the drawing, as a canvas whose pixels all became `bgColor` does.
    virtual void startOver(Size size, Color bgColor) = 0;
    /// The canvas grew or shrank at its right and bottom, keeping its pixels and giving new ones `bgColor`. False
    /// when the document can't follow, because the colour lets what lies under it through or the drawing is framed by
    /// a shadow or rounded corners; the canvas then gives its pixels.
    virtual bool extend(Size size, Color bgColor) = 0;
    /// Clips what is drawn from now on.
    virtual void setClipRect(Rect clip) = 0;
    /// Scales what has been drawn so far.
    virtual void resize(int width, int height) = 0;
    /// Rounds off the corners of what has been drawn so far.
    virtual void clipRoundedCorners(CornerRadii radii, Color outerColor) = 0;
    /// The document grows by the shadow's margins; the recorder's own size stays as it is.
    /// `rim` holds the corners of a picture whose shadow is blurred only along its rim, inside which it follows the
    /// picture's own transparency. `shadow` holds the canvas's own shadow alone, at the grown size, where the picture
    /// does not hide it; it may be empty, and is read only where `showsShadowAsPixels` says so.
    virtual void addDropShadow(Color color, int dx, int dy, int radius, Color outerColor,
                               std::optional<CornerRadii> rim, PixelView shadow) = 0;
    /// Whether the document shows such a shadow as the canvas's own pixels, which the canvas then keeps for it.
    virtual bool showsShadowAsPixels(Color color, int radius, std::optional<CornerRadii> rim) = 0;

    /// Where the canvas describes each dynamic colour that it makes.
    virtual SVGPaints& paints() = 0;

    /// While paused, drawing and merging reach the pixels alone. Colours are still described, and the size, clip and
    /// background still follow the canvas.
    virtual void pause(bool paused) = 0;
    virtual bool isPaused() const = 0;

    /// Shapes and lines recorded from now on keep sharp edges, as the raster draws them without anti-aliasing.
    virtual void setCrispEdges(bool crisp) = 0;

    /// Fills whole pixels, as the raster's spans and single pixels do. Pieces that continue a row join it.
    virtual void fillPixels(Rect area, Color color) = 0;
    /// `dashStart`, where the raster knows it, is the first pixel of the line that it painted in a dash colour, with
    /// how far into the pattern it lay.
    virtual void line(PointF from, PointF to, Color color, int width, const std::optional<CountedPixel>& dashStart) = 0;
    /// Like `line`, but segments that join become one polyline.
    virtual void lineTo(PointF from, PointF to, Color color, int width,
                        const std::optional<CountedPixel>& dashStart) = 0;
    /// The recorder's reusable outline: `reset` it, add edges and pass it to `fill`.
    virtual SVGShape& shape() = 0;
    /// Fills an outline and, unless `skipEdges` is set, strokes each edge in its colour.
    virtual void fill(const SVGShape& outline, Color fillColor, bool skipEdges) = 0;
    virtual void polygon(DoubleArray x, DoubleArray y, Color lineColor, Color fillColor) = 0;
    /// A box, rounded only where no side and not its fill is dashed: the canvas gives a rounded dashed box as pixels.
    virtual void drawRoundedRect(Rect box, CornerRadii radii, SideColors sides, Color fillColor) = 0;
    /// A triangle whose brightness varies between `g1`, `g2` and `g3` at the corners; 1 leaves the colour unchanged.
    virtual void gouraudShading(PointF p1, double g1, PointF p2, double g2, PointF p3, double g3, Color color) = 0;
    /// The bands between two lines, with the arguments of `DrawArea::vFill`.
    virtual void vFill(bool transpose, LineObj* line1, LineObj* line2, Color color1, Color color2, Color flaggedColor1,
                       Color flaggedColor2, int positionOffset, int valueOffset, int count, int limit) = 0;
    virtual void text(std::span<const SVGTextSpan> spans, Color color) = 0;

    /// Stretches another recorder's drawing into a box. Null records nothing. `picture` holds the source canvas's
    /// pixels, which show its shadow where the box lies partly past the canvas.
    virtual void merge(DrawSVG* source, PixelView picture, Point topLeft, Size size, int transparency) = 0;
    /// Places another recorder's drawing, turned anticlockwise by `angle` degrees about its top-left corner at
    /// `origin`. Null records nothing.
    virtual void merge(DrawSVG* source, PointF origin, double angle) = 0;
    /// Embeds pixels as an image, stretched to `size`, encoded with `effort`.
    virtual void merge(PixelView pixels, Point topLeft, Size size, PngEffort effort) = 0;
    void merge(PixelView pixels, Point topLeft, Size size) { merge(pixels, topLeft, size, PngEffort::kSmallest); }
    void merge(PixelView pixels, Point topLeft, PngEffort effort = PngEffort::kSmallest) {
        merge(pixels, topLeft, {pixels.width, pixels.height}, effort);
    }
    /// Embeds pixels enlarged to `size` as the canvas enlarges them, whose sampling places each of them otherwise than
    /// a viewer's would.
    virtual void enlarge(PixelView pixels, Point topLeft, Size size) = 0;
    /// Lays pixels over the drawing, at their own size. Pixels laid one after another with nothing recorded between
    /// them become one image.
    virtual void overlay(PixelView pixels, Point topLeft) = 0;
    /// The part of the canvas that the pixels laid over the drawing since anything else was recorded cover, if any.
    virtual std::optional<Rect> openOverlay() const = 0;
    /// Replaces the drawing by the image in the bytes of a PNG, JPEG or GIF file.
    virtual void load(MemBlock image) = 0;
    /// Whether nothing has been recorded since the drawing became an image, loaded or made of the canvas's pixels.
    virtual bool holdsOnlyPixels() = 0;
    /// The canvas has reworked its pixels as a whole: the drawing so far becomes these pixels, which must stay as they
    /// are until the next call. What is drawn next goes over them.
    virtual void replaceByPixels(PixelView pixels) = 0;
    /// Keeps a copy of the drawing so far, for `returnToKeptDrawing`.
    virtual void keepDrawing() = 0;
    /// Goes back to the drawing that `keepDrawing` kept, which stays kept unless `forget` is set. With nothing kept, as
    /// when recording began after the canvas took its snapshot, the drawing becomes `pixels`.
    virtual void returnToKeptDrawing(PixelView pixels, bool forget) = 0;

    /// Writes the document. It can be written any number of times, and drawing may go on in between. `opaque` tells
    /// that the canvas's pictures show each pixel without its transparency.
    virtual void outSVG(kel::ostream& out, bool opaque) = 0;
};

}  // namespace zovella
