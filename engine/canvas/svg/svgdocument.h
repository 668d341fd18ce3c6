#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/canvas/svg/svgpaints.h"

namespace zovella {

/// What has been drawn, as text, and the frame around it: background, clipping, shadow and the root element.
class SVGDocument {
public:
    explicit SVGDocument(std::shared_ptr<SVGPaints> paints) : paints_(std::move(paints)) {}

    const std::shared_ptr<SVGPaints>& paints() const { return paints_; }
    /// The size with the margins of the shadow.
    Size viewport() const;
    /// The size without them.
    Size size() const { return size_; }
    /// Whether a shadow or rounded corners frame the drawing.
    bool isFramed() const { return hasShadow() || hasRoundedCorners(); }

    /// Like `resize`, this lifts the clip rectangle.
    void setSize(Size size);
    void setBgColor(Color color);
    void setClipRect(Rect clip);
    void resize(Size size);
    void clipRoundedCorners(CornerRadii radii, Color outerColor);
    /// `color` is that of the blurred shadow; `rim` holds the corners of a picture whose shadow is blurred only along
    /// its rim. `pixels` is the canvas's own shadow, shown as it stands where the filter would not draw it alike:
    /// that of a `brush`, and mirrored corners; `withPage`, they lie over the page, as a dashed one is shown.
    void addDropShadow(Color color, Point offset, int radius, Color outerColor, std::optional<CornerRadii> rim,
                       bool brush, PixelView pixels, bool withPage = false);
    /// Whether a shadow is shown as its `pixels` rather than by the filter, which blurs in one colour and blurs each
    /// corner for itself: that of a `brush`, and one whose corners show the first of their radius mirrored over a
    /// translucent picture.
    bool showsShadowAsPixels(bool brush, int radius, std::optional<CornerRadii> rim) const;
    /// This drawing with its shadow shown as the canvas's `picture` with the shadow where the picture leaves that
    /// uncovered, in place of the filter; for a drawing placed partly past the edge of another, where some viewers
    /// blur and move only what lies within that edge. It keeps the drawing's id, so that a document defines the
    /// drawing once, in whichever form it arrives first. None where the drawing shows its shadow as pixels already,
    /// or is translucent anywhere, where the picture's pixels would show twice.
    std::optional<SVGDocument> withShadowFrom(PixelView picture) const;
    /// Forgets the drawing and leaves a transparent document of the given size.
    void clear(Size size);
    /// Forgets the drawing with its shadow and rounded corners, which pixels that take its place already show.
    void restart(Size size) {
        clear(size);
        corners_ = {};
        shadow_ = {};
    }

    /// Adds complete elements to the drawing.
    void append(std::string_view elements) {
        append(body_, elements, kNoSVGId);
        ++appendCount_;
    }
    /// Notes that what has been appended covers the box between `a` and `b`, widened by `margin` on every side.
    void noteExtent(PointF a, PointF b, double margin);
    /// Whether any of the box between `a` and `b`, widened by `margin` on every side, lies on the canvas and inside the
    /// clip rectangle whose group is open, where alone what is drawn there shows.
    bool reaches(PointF a, PointF b, double margin) const;
    /// Whether a stroke from `a` to `b` that reaches `margin` past them lies within what is noted already, so that
    /// noting it would change nothing.
    bool isWithinExtent(PointF a, PointF b, double margin) const {
        return std::min(a.x, b.x) - margin >= least_.x && std::max(a.x, b.x) + margin <= most_.x &&
               std::min(a.y, b.y) - margin >= least_.y && std::max(a.y, b.y) + margin <= most_.y;
    }
    /// Whether what has been drawn may show beyond the document's size, where the canvas's pixels end.
    bool mayOverflow() const;
    /// How often `append` has been called.
    std::size_t appendCount() const { return appendCount_; }
    /// Whether the drawing ends with `elements`, as appended last.
    bool endsWith(std::string_view elements) const { return !body_.empty() && body_.back().text.ends_with(elements); }
    /// Defines `source`'s drawing as a symbol, unless that has been done, and gives the symbol's id.
    std::string defineSymbol(const SVGDocument& source);
    /// Whether `source`'s drawing has been defined as a symbol.
    bool definesSymbolOf(const SVGDocument& source) const { return symbols_.contains(source.id_); }

    /// `opaque` tells that the picture shows each pixel without its transparency.
    void write(kel::ostream& out, bool opaque) const;

private:
    /// A stretch of the drawing. Symbols are kept apart, so that one that arrives by two ways is defined once.
    struct Fragment {
        std::string text;
        SVGId symbol;  ///< The innermost symbol that it is part of.
    };
    using Fragments = std::vector<Fragment>;

    /// The colour of a rectangle that is written with the document.
    struct Backdrop {
        Color color = kClear;
        // A dynamic colour is painted at once, because it may have been freed by the time of writing.
        SVGId id = kNoSVGId;
        std::string paint = {};
        /// The rectangle again, its colours without their transparency, for a picture that shows them so.
        SVGId opaqueId = kNoSVGId;
        std::string opaquePaint = {};
    };

    struct Shadow {
        /// The canvas grew for a shadow, whatever its colour, even one that shows nothing.
        bool on = false;
        Color color = kClear;
        Point offset;
        int radius = 0;
        std::optional<CornerRadii> rim = {};
        /// The shadow as an image, where the filter does not draw it.
        std::string pixels = {};
        /// Whether `pixels` hold the page under the shadow too.
        bool withPage = false;
    };

    Backdrop backdropOf(Color color) const;
    /// `backdrop` with an id and a paint.
    Backdrop painted(const Backdrop& backdrop) const;

    static void append(Fragments& list, std::string_view text, SVGId symbol);
    void openClipGroup();
    void closeClipGroup();
    void liftClip();
    bool hasShadow() const { return shadow_.on; }
    bool hasRoundedCorners() const;
    /// Where the page's corner lies from the picture's: a page in a brush is coloured where the picture lay before a
    /// shadow grew it.
    Point pageCorner() const;

    /// Everything up to and including the background. It leaves groups open for `outContent`.
    std::string openingOfBody(bool opaque = false) const;
    /// Passes the drawing and the ends of those groups to `write(text, symbol)`, piece by piece.
    template <class Write>
    void outContent(Write write, bool opaque) const;
    /// Whether the drawing inside a shadow's margins reaches past the canvas, which ends the picture.
    bool clipsToEdge() const;
    /// Whether the page colour lies only outside the rounded corners, where the picture shows it.
    bool pageOnlyOutsideCorners() const;
    /// Whether a picture that shows each pixel without its transparency has translucent pixels to show so.
    bool showsOpaque(bool opaque) const;
    /// Whether a picture shown without its transparency is made so together with the page in the shadow's pixels.
    bool showsPageOpaque(bool opaque) const;
    void outOpaquePage(SVGBuilder& out) const;
    /// Lays under a drawing shown without its transparency what its clear pixels show: black, and the colours that a
    /// background fading out in places leaves there.
    void outOpaqueBackground(SVGBuilder& out) const;
    void outDropShadow(SVGBuilder& out) const;
    /// Chooses the picture's own transparency within the rim of a shadow that is blurred only there, and its
    /// blurred coverage along the rim; gives the result to colour.
    const char* outShadowRegions(SVGBuilder& out) const;
    /// The rectangle, in the picture's coordinates, within which a shadow blurred only along its rim is not blurred,
    /// but for the corners' squares.
    Rect unblurredShadow() const;
    /// The squares, in the picture's coordinates, within which such a shadow blurs the picture's own transparency.
    std::array<Rect, 4> shadowCorners() const;
    bool hasRegions() const;
    /// Whether the picture can be translucent within the rim, where the shadow then follows its transparency.
    bool isTranslucentWithin() const;

    std::shared_ptr<SVGPaints> paints_;
    SVGId id_ = getUniqueId();
    Size size_ = {100, 100};
    Backdrop background_ = {kWhite};
    Backdrop outside_;  ///< Seen beyond rounded corners and under the shadow.
    CornerRadii corners_;
    Shadow shadow_;

    Fragments insideCorners_;      ///< What had been drawn when the corners were rounded.
    Fragments body_;               ///< What has been drawn since.
    SVGId clip_ = kNoSVGId;        ///< The clip path whose group is open at the end of `body_`.
    PointF clipLeast_, clipMost_;  ///< The corners of its rectangle.
    std::unordered_set<SVGId> symbols_;
    /// The corners of the box that the drawing covers; none while nothing is drawn.
    PointF least_ = {kNothingYet, kNothingYet}, most_ = {-kNothingYet, -kNothingYet};
    static constexpr double kNothingYet = std::numeric_limits<double>::infinity();
    std::size_t appendCount_ = 0;
};

}  // namespace zovella
