#pragma once

#include <zovella/arrays.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/canvas/affinemap.h"
#include "engine/canvas/brush/ramp.h"
#include "engine/canvas/color.h"
#include "engine/canvas/image.h"
#include "engine/canvas/svg/svgdefinitions.h"
#include "engine/canvas/svg/svgshape.h"
#include "engine/kel/geometry.h"

class DrawArea;

namespace zovella {

class DynamicGradient;
class SplitLine;
class SVGBrush;
class SVGLiveBrush;
class TransformableGradient;

/// A part of the document, given by a clip path, over which a colour keeps one transparency.
struct SVGSide {
    std::string clip;
    Color transparency;
    bool operator==(const SVGSide&) const = default;
};

/// Where the dashes of a stroke lie. The raster counts a dash pattern in steps along a line's longer axis, so along a
/// slanted line each step is `scale` pixels long; a stroke that goes on from another starts `offset` steps into it.
struct DashLayout {
    double scale = 1;
    double offset = 0;
};

/// Where the paint servers of a shape lie, for a shape that has a transform of its own.
struct SVGServerSpace {
    /// Undoes the shape's own transform, which would otherwise carry the servers with it.
    std::string_view undo;
    /// Text takes no server by reference to another's stops: a viewer draws such text as nothing.
    bool text = false;
};

/// How a shape's colours are written, for a group that lends them their opacity.
enum class SVGColorForm {
    kAsIs,
    /// Each colour without its transparency.
    kOpaque,
    /// Each colour as the opaque grey whose brightness is its opacity, for a mask.
    kOpacity,
    /// Each colour as a picture that drops transparency shows it: opaque, and black where the canvas keeps a clear
    /// pixel.
    kShown,
};

/// Patterns are written this many times their size and scaled back by `tileTransform`, which each has as its own: a
/// viewer that draws a tile at three quarters of a pixel per unit and stretches it would smear it otherwise.
inline constexpr int kTileScale = 4;
/// The transform that places a tile's corner at `anchor` and scales it back. The pattern itself starts at 0, as one
/// viewer misplaces a pattern that starts elsewhere and is scaled.
std::string tileTransform(PointF anchor);

/// Writes a paint server's element under the id given, its colours in the form given.
using SVGServerWriter = std::function<void(SVGBuilder&, SVGId, SVGColorForm)>;
/// The same for a paint server that depends on the size of the document, which it is given.
using SVGSizedServerWriter = std::function<void(SVGBuilder&, SVGId, SVGColorForm, Size)>;

/// A plain colour in `form`.
constexpr Color inForm(Color color, SVGColorForm form) {
    if (form == SVGColorForm::kOpaque) return isInvisible(color) ? color : withTransparency(color, 0);
    if (form == SVGColorForm::kOpacity) return static_cast<Color>(255 - transparencyOf(color)) * 0x010101;
    if (form == SVGColorForm::kShown) return storable(color) == kClear ? kBlack : withTransparency(color, 0);
    return color;
}

/// The paint servers of a vector recorder: the SVG equivalents of its canvas's dynamic colours.
///
/// Each colour-making operation takes `word`, the dynamic colour that the canvas has just made, followed by what it was
/// made from. Colour stops are pairs of a position from 0 to 256 and a plain colour; lighting stops have a brightness
/// in 1/1024 in place of the colour. Angles are in degrees. A word that is described again keeps its old meaning in
/// what has already been drawn.
class SVGPaints {
public:
    explicit SVGPaints(DrawArea& canvas) : canvas_(canvas) {}

    void adjustBrightness(Color word, Color color, double factor);
    void dashLineColor(Color word, Color color, int dash);
    void patternColor(Color word, const char* file, Point anchor);
    void patternColor(Color word, PixelView pixels, Point anchor);
    void gradientColor(Color word, IntArray stops, double angle, double scale, PointF origin, bool periodic);
    void gradientColor(Color word, PointF from, PointF to, Color fromColor, Color toColor);
    /// A gradient whose extent follows the size of the canvas: the size its picture's ramp took, once `taken` holds
    /// one, else the document's.
    void gradientColorR(Color word, IntArray stops, double angle, double scale, double offset,
                        TakenSize taken = nullptr);
    void linearGradientColor(Color word, PointF from, PointF to, Color fromColor, Color toColor, bool periodic);
    /// `endsAtLastEntry` tells that the picture's ramp reaches the last stop's colour itself, as with two colours.
    void linearGradientColor(Color word, PointF from, PointF to, IntArray stops, bool periodic,
                             bool endsAtLastEntry = false);
    void radialGradientColor(Color word, Point centre, int rx, int ry, Color inner, Color outer, bool periodic);
    void radialGradientColor(Color word, Point centre, int rx, int ry, IntArray stops, bool periodic,
                             bool endsAtLastEntry = false);
    void lightingColor(Color word, IntArray stops, Color base, double angle, double scale, PointF origin);
    /// Lighting whose extent follows the size of the canvas, as `gradientColorR`'s does.
    void lightingColorR(Color word, IntArray stops, Color base, double angle, double scale, double offset,
                        TakenSize taken = nullptr);
    void linearLightingColor(Color word, IntArray stops, Color base, PointF from, PointF to);
    void radialLightingColor(Color word, IntArray stops, Color base, Point centre, int rx, int ry);
    /// SVG has no brushed metal: the word paints `color` without the texture.
    void brushedTextureColor(Color word, Color color);
    /// `map` leads from the canvas to the plane of `brush`.
    void transformedColor(Color word, Color brush, const AffineMap& map);
    /// Whether `transformedColor` can hold `brush` under `map` only as the pixels of the whole canvas.
    bool transformsAsPixels(Color brush, const AffineMap& map) const;

    // These borrow from the canvas's brush until `release`. They read it as late as they can, because axes are laid out
    // after their colours are made.
    void zoneColor(Color word, SplitLine* line, Color belowColor, Color aboveColor);
    void zColor(Color word, DynamicGradient* gradient);
    void zColor(Color word, TransformableGradient* gradient);

    /// The canvas must call this just before it deletes the brush of `word`, unless the recorder is about to go too.
    void release(Color word);

    /// Writes the "use" elements that paint a shape, and tells whether it is stroked with dashes. The fill is written
    /// in `fillForm`. `rowStart` is where the picture begins each row of the fill, which a dashed colour fills with
    /// stripes that start there; `outline` is the shape's, where it is known; `space` is where its paint servers
    /// lie.
    bool shade(SVGBuilder& out, SVGId shape, Color lineColor, Color fillColor, DashLayout dashes = {},
               SVGColorForm fillForm = SVGColorForm::kAsIs, double rowStart = 0, std::span<const SVGEdge> outline = {},
               SVGServerSpace space = {});
    /// Writes the overlay that gives a filled shape the brightness `slope.x` x + `slope.y` y + `atOrigin`.
    void shadeBrightness(SVGBuilder& out, SVGId shape, PointF slope, double atOrigin);
    /// Makes `word` paint the opaque plain `color` at the brightness `slope.x` x + `slope.y` y + `atOrigin`, as one
    /// paint rather than the colour under an overlay.
    void litColor(Color word, Color color, PointF slope, double atOrigin);

    /// The pattern of upright stripes that fills with a dashed `color`, each row dashed from `rowStart` on.
    SVGId stripes(Color color, int dash, double rowStart);

    /// The brush of a colour word, or null for a plain colour.
    SVGBrush* getBrush(Color color) const;
    /// Whether `color` is a plain colour dashed along whatever it paints.
    bool isDashed(Color color) const;
    /// Whether `color` is dashed or made of a dashed colour (lit, adjusted, moved or split), so that its pixels follow
    /// the order in which the picture paints them.
    bool followsDrawingOrder(Color color, int depth = 0) const;
    /// Whether `color`, a gradient or a tile of pixels or dashes in one, may change by more than a few levels within
    /// `pixels` of a place.
    bool changesWithin(Color color, double pixels) const;
    /// Whether `color` changes within a cross-section of a line from `from` to `to` that reaches `halfWidth` to
    /// either side, where the picture takes one colour for each cross-section.
    bool changesAcross(Color color, PointF from, PointF to, double halfWidth, int depth = 0) const;
    /// Whether a shape filled with `color` hides all that lies under it. `depth` counts the brushes passed through.
    bool isOpaque(Color color, int depth = 0) const;
    /// The transparency that every colour painted with `color` has, when they share one that `shade` can lend a group.
    std::optional<Color> sharedTransparency(Color color, int depth = 0) const;
    /// Whether `shade` can write every form of `color`.
    bool hasEveryForm(Color color, int depth = 0) const;
    /// The parts of the document that the transparency of `color` changes between, when it changes nowhere else.
    std::vector<SVGSide> sidesOf(Color color, int depth = 0) const;
    /// Whether the faces of a body painted with `color` could be lent their opacity only by a mask, which viewers
    /// read otherwise.
    bool lendsOpacityByMask(Color color) const;
    /// Whether `color` is a veil or a lighting over colours that only a mask could lend their opacity.
    bool layersNeedMask(Color color) const;
    /// A colour word with palette and metal colours resolved.
    Color resolve(Color color) const;
    SVGDefinitions& definitions() { return definitions_; }
    /// While set, as while the recorder is paused, definitions are written only where the document refers to them, and
    /// a colour that only a pattern of the canvas's pixels can hold becomes one only if it outlives the pause: those
    /// made while drawing is recorded as the image of its pixels are mostly freed unused, and each would read every
    /// pixel of the canvas.
    void writeOnlyIfReferred(bool only);

private:
    void addBrush(Color word, std::shared_ptr<SVGBrush> brush);
    /// Gives the id under which the caller is to define the `element`.
    SVGId addServer(Color word, const char* element, std::optional<Color> base = {}, std::string own = {});
    /// Defines a paint server of plain colours that share `transparency`, if they do, with `write`, which gives it
    /// the transform `own`, and registers it under `word`. `steepness` is the most levels that a channel of its colour
    /// changes from one pixel to the next; `rowsDiffer` whether the rows of a pattern's tile are not all alike.
    void addPlainServer(Color word, const char* element, std::optional<Color> transparency, std::string own,
                        double steepness, SVGServerWriter write, bool rowsDiffer = false);
    void addLiveBrush(Color word, const std::shared_ptr<SVGLiveBrush>& brush);
    void addPattern(Color word, MemBlock imageFile, Point anchor);
    /// Whether viewers place a point of a paint server where the picture has it.
    bool isPlaceable(PointF p) const;
    /// Makes `word` a pattern of the pixels that the canvas paints with it, now or when the pause ends.
    void paintAsPixels(Color word);
    void makePixelPattern(Color word);

    DrawArea& canvas_;
    SVGDefinitions definitions_;
    std::unordered_map<Color, std::shared_ptr<SVGBrush>> brushes_;
    SVGId brightnessRamp_ = kNoSVGId;
    /// By colour, its ramp through every brightness.
    std::unordered_map<Color, SVGId> litRamps_;
    using StripesKey = std::tuple<Color, int, double>;
    std::map<StripesKey, SVGId> stripes_;
    /// The words that `paintAsPixels` has made patterns of.
    std::unordered_set<Color> pixelWords_;
    /// Those of them whose patterns wait for the pause to end.
    std::vector<Color> pendingPixels_;
    bool onlyIfReferred_ = false;
};

}  // namespace zovella
