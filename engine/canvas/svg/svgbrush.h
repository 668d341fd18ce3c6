#pragma once

#include <zovella/constants.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/canvas/svg/svgpaints.h"

namespace zovella {

inline constexpr const char* kPattern = "pattern";
/// Brushes can refer to themselves through the colour table: this bounds how many are followed one through another.
inline constexpr int kMaxBrushDepth = 20;

/// Writes the "use" elements that fill or stroke one shape, or do both alike.
class SVGShading {
public:
    /// `rowStart` is where the picture begins each row of the fill; `outline` is the shape's, where it is known.
    SVGShading(SVGPaints& paints, SVGBuilder& out, SVGId shape, bool fill, bool stroke, DashLayout dashes = {},
               double rowStart = 0, std::span<const SVGEdge> outline = {})
        : paints_(paints),
          out_(out),
          shape_(shape),
          fill_(fill),
          stroke_(stroke),
          dashes_(dashes),
          rowStart_(rowStart),
          outline_(outline) {}

    /// Paints with any colour word. `transform` applies to the paint servers behind it.
    void shade(Color color, std::string_view transform = {});
    /// Paints with a paint server, which is an `element` of the definitions written with the transform `own`.
    /// `rowsDiffer` says of a pattern that the rows of its tile are not all alike.
    void shadeRef(const char* element, SVGId server, std::string_view transform, std::string_view own = {},
                  bool rowsDiffer = false);
    /// Paints with `color` dashed by `dash`: a fill in upright stripes, as the picture dashes each row, and a stroke
    /// along its length.
    void shadeDashed(Color color, int dash, std::string_view transform);

    /// The same shading, written to `out`.
    SVGShading writingTo(SVGBuilder& out) const {
        SVGShading copy(paints_, out, shape_, fill_, stroke_, dashes_, rowStart_, outline_);
        copy.dash_ = dash_;
        copy.depth_ = depth_;
        copy.brushesUsed_ = brushesUsed_;
        copy.form_ = form_;
        copy.space_ = space_;
        copy.text_ = text_;
        return copy;
    }

    SVGBuilder& out() { return out_; }
    SVGPaints& paints() { return paints_; }
    std::span<const SVGEdge> outline() const { return outline_; }
    /// How colours are written, for a group that lends them their opacity.
    SVGColorForm form() const { return form_; }
    /// Gives the setting that it replaces.
    SVGColorForm setForm(SVGColorForm form) { return std::exchange(form_, form); }
    /// The dash pattern of strokes. It stays set, so that an overlay is dashed like the colour under it.
    int dash() const { return dash_; }
    void setDash(int dash) { dash_ = dash; }
    void setSpace(SVGServerSpace space) {
        space_ = space.undo;
        text_ = space.text;
    }
    /// Where the picture begins each row of the fill. Gives the setting that it replaces.
    double rowStart() const { return rowStart_; }
    double setRowStart(double rowStart) { return std::exchange(rowStart_, rowStart); }

private:
    // A zone colour doubles the work at each level.
    static constexpr int kMaxBrushes = 1000;

    SVGPaints& paints_;
    SVGBuilder& out_;
    SVGId shape_;
    bool fill_, stroke_;
    DashLayout dashes_;
    double rowStart_;
    std::span<const SVGEdge> outline_;
    int dash_ = 0;
    int depth_ = 0, brushesUsed_ = 0;
    SVGColorForm form_ = SVGColorForm::kAsIs;
    std::string space_;
    bool text_ = false;
};

/// The SVG equivalent of a dynamic colour.
class SVGBrush {
public:
    virtual ~SVGBrush() = default;

    virtual void shade(SVGShading& shading, std::string_view transform) = 0;
    /// Whether a shape that it fills hides all that lies under it. `paints` resolves the colours that it is made of.
    virtual bool isOpaque(const SVGPaints& /*paints*/, int /*depth*/) const { return false; }
    /// The transparency that every colour it paints has, when they all have the same one and the brush can paint them
    /// as if they were opaque.
    virtual std::optional<Color> sharedTransparency(const SVGPaints& /*paints*/, int /*depth*/) const {
        return std::nullopt;
    }
    /// Whether it can paint its colours in every `SVGColorForm`.
    virtual bool hasEveryForm(const SVGPaints& /*paints*/, int /*depth*/) const { return false; }
    /// The parts of the document that its transparency changes between, each with the one it has there, when it
    /// changes nowhere else; none otherwise.
    virtual std::vector<SVGSide> sides(const SVGPaints& /*paints*/, int /*depth*/) const { return {}; }
    /// Whether it paints a shape more than once, as with a veil over a colour.
    virtual bool paintsInLayers() const { return false; }
    /// Copies what it still needs of the canvas's brush, which is about to be deleted.
    virtual void detach() {}
    /// Whether it changes colour within a cross-section of a line from `from` to `to` that reaches `halfWidth` to
    /// either side: a column where the line runs more along x than along y, else a row.
    virtual bool changesAcross(const SVGPaints& /*paints*/, PointF /*from*/, PointF /*to*/, double /*halfWidth*/,
                               int /*depth*/) const {
        return false;
    }

    /// The colour that a dashed line colour draws its dashes in, and its pattern.
    struct Dashes {
        Color color;
        int pattern;
    };
    virtual std::optional<Dashes> dashes() const { return std::nullopt; }
    /// Whether it is dashed or made of a dashed colour.
    virtual bool followsDrawingOrder(const SVGPaints& /*paints*/, int /*depth*/) const { return false; }
};

/// A gradient or a pattern, possibly laid over a base colour as lighting. `own` is the transform it is written with.
class SVGServerBrush final : public SVGBrush {
public:
    SVGServerBrush(const char* element, SVGId id, std::optional<Color> base, std::string own = {})
        : element_(element), id_(id), base_(base), own_(std::move(own)) {}
    void shade(SVGShading& shading, std::string_view transform) override;
    bool isOpaque(const SVGPaints& paints, int depth) const override { return base_ && paints.isOpaque(*base_, depth); }
    // Lighting keeps the opacity of its base, which a group can lend it as for a veil.
    std::optional<Color> sharedTransparency(const SVGPaints& paints, int depth) const override {
        return base_ ? paints.sharedTransparency(*base_, depth) : std::nullopt;
    }
    bool hasEveryForm(const SVGPaints& paints, int depth) const override {
        return base_ && paints.hasEveryForm(*base_, depth);
    }
    bool followsDrawingOrder(const SVGPaints& paints, int depth) const override {
        return base_ && paints.followsDrawingOrder(*base_, depth);
    }
    std::vector<SVGSide> sides(const SVGPaints& paints, int depth) const override {
        return base_ ? paints.sidesOf(*base_, depth) : std::vector<SVGSide>{};
    }
    bool paintsInLayers() const override { return base_.has_value(); }
    /// Whether it is a tile, as one read from a file is.
    bool isTile() const { return std::string_view(element_) == kPattern; }

private:
    const char* element_;
    SVGId id_;
    std::optional<Color> base_;
    std::string own_;
};

/// A paint server of plain colours (a gradient, or a pattern of pixels), which can also write them in the other forms,
/// for a group that lends them their opacity. Those are defined only once a shape is painted so.
class SVGPlainServerBrush final : public SVGBrush {
public:
    /// `transparency` is the one that all its colours share, if they do; `own` the transform that `write` gives it;
    /// `steepness` the most that a channel of its colour changes from one pixel to the next, in levels; `rowsDiffer`
    /// whether the rows of a pattern's tile are not all alike.
    SVGPlainServerBrush(const char* element, SVGId id, std::optional<Color> transparency, std::string own,
                        double steepness, SVGServerWriter write, bool rowsDiffer = false)
        : element_(element),
          id_(id),
          transparency_(transparency),
          own_(std::move(own)),
          steepness_(steepness),
          write_(std::move(write)),
          rowsDiffer_(rowsDiffer) {}
    SVGPlainServerBrush(const char* element, SVGId id, std::optional<Color> transparency, SVGSizedServerWriter write)
        : element_(element), id_(id), transparency_(transparency), steepness_(0), sizedWrite_(std::move(write)) {}
    void shade(SVGShading& shading, std::string_view transform) override;
    double steepness() const { return steepness_; }
    std::optional<Color> sharedTransparency(const SVGPaints& /*paints*/, int /*depth*/) const override {
        return transparency_;
    }
    bool hasEveryForm(const SVGPaints& /*paints*/, int /*depth*/) const override { return true; }

private:
    const char* element_;
    SVGId id_;
    std::optional<Color> transparency_;
    std::string own_;
    double steepness_;
    SVGServerWriter write_;
    SVGSizedServerWriter sizedWrite_;  ///< In place of `write_`, for one that depends on the size of the document.
    bool rowsDiffer_ = false;
    SVGId opaqueTwin_ = kNoSVGId, opacityTwin_ = kNoSVGId, shownTwin_ = kNoSVGId;
};

/// The veil of white or black that gives what lies under it `brightness`; clear for 1.
Color veilFor(double brightness);

/// Another colour, under a veil of white or black unless the factor is 1.
class SVGBrightnessAdjustmentBrush final : public SVGBrush {
public:
    SVGBrightnessAdjustmentBrush(Color base, double factor);
    void shade(SVGShading& shading, std::string_view transform) override;
    bool isOpaque(const SVGPaints& paints, int depth) const override { return paints.isOpaque(base_, depth); }
    std::optional<Color> sharedTransparency(const SVGPaints& paints, int depth) const override {
        return paints.sharedTransparency(base_, depth);
    }
    bool hasEveryForm(const SVGPaints& paints, int depth) const override { return paints.hasEveryForm(base_, depth); }
    std::vector<SVGSide> sides(const SVGPaints& paints, int depth) const override {
        return paints.sidesOf(base_, depth);
    }
    bool paintsInLayers() const override { return overlay_ != kClear; }
    bool followsDrawingOrder(const SVGPaints& paints, int depth) const override {
        return paints.followsDrawingOrder(base_, depth);
    }

private:
    Color base_, overlay_;
};

/// An opaque plain colour lit across the shape that it fills. A veil over the colour would smooth the shape's edges a
/// second time, and they would show lighter or darker than the faces beside them.
class SVGLitBrush final : public SVGBrush {
public:
    /// `own` takes the canvas's pixels into `ramp`, the colour's gradient through every brightness.
    SVGLitBrush(SVGId ramp, std::string own) : ramp_(ramp), own_(std::move(own)) {}
    void shade(SVGShading& shading, std::string_view transform) override;
    bool isOpaque(const SVGPaints& /*paints*/, int /*depth*/) const override { return true; }

private:
    SVGId ramp_;
    std::string own_;
};

class SVGDashLineBrush final : public SVGBrush {
public:
    SVGDashLineBrush(Color color, int dash) : color_(color), dash_(dash) {}
    void shade(SVGShading& shading, std::string_view transform) override;
    // As on the canvas, a pattern of 0 is the ordinary dash.
    std::optional<Dashes> dashes() const override { return Dashes{color_, dash_ == 0 ? kDashLine : dash_}; }
    bool followsDrawingOrder(const SVGPaints& /*paints*/, int /*depth*/) const override { return true; }
    // The stripes of a plain colour take its form, between gaps that stay clear.
    bool hasEveryForm(const SVGPaints& paints, int /*depth*/) const override { return !paints.getBrush(color_); }

private:
    Color color_;
    int dash_;
};

class SVGTransformedBrush final : public SVGBrush {
public:
    /// `map` takes the canvas's pixels to those of `brush`.
    SVGTransformedBrush(Color brush, const AffineMap& map);
    void shade(SVGShading& shading, std::string_view transform) override;
    bool isOpaque(const SVGPaints& paints, int depth) const override { return paints.isOpaque(brush_, depth); }
    std::optional<Color> sharedTransparency(const SVGPaints& paints, int depth) const override {
        return paints.sharedTransparency(brush_, depth);
    }
    bool hasEveryForm(const SVGPaints& paints, int depth) const override { return paints.hasEveryForm(brush_, depth); }
    std::vector<SVGSide> sides(const SVGPaints& paints, int depth) const override {
        return paints.sidesOf(brush_, depth);
    }
    bool followsDrawingOrder(const SVGPaints& paints, int depth) const override {
        return paints.followsDrawingOrder(brush_, depth);
    }

    /// The SVG transform that undoes `map`; empty when that has no inverse.
    static std::string getTransform(const AffineMap& map);
    /// `inner` followed by `outer`, which may be empty.
    static std::string compose(std::string_view inner, std::string_view outer);

private:
    Color brush_;
    std::string transform_;
};

}  // namespace zovella
