#pragma once

#include <array>
#include <memory>

#include "engine/canvas/svg/svgbrush.h"

// The brushes that follow an axis. They borrow the canvas's object until they are detached.

namespace zovella {

class SVGLiveBrush : public SVGBrush, public SVGDefinitionSource, public std::enable_shared_from_this<SVGLiveBrush> {
public:
    SVGId getId() const { return id_; }

    SVGSizedDefinition getDefinition() const final { return detached_ ? detached_ : capture(id_, SVGColorForm::kAsIs); }
    void detach() final;

    /// The id of the definition with its colours in the form that `shading` writes. A twin in another form is added to
    /// the definitions when first asked for.
    SVGId idFor(SVGShading& shading);

protected:
    /// Reads the borrowed object, for the definition under `id` with its colours in `form`.
    virtual SVGSizedDefinition capture(SVGId id, SVGColorForm form) const = 0;

private:
    class Twin;
    struct FormTwin {
        SVGId id = kNoSVGId;
        SVGSizedDefinition detached;
    };

    FormTwin& twinOf(SVGColorForm form) { return twins_[form == SVGColorForm::kOpacity]; }
    const FormTwin& twinOf(SVGColorForm form) const { return twins_[form == SVGColorForm::kOpacity]; }
    SVGSizedDefinition twinDefinition(SVGColorForm form) const;

    SVGId id_ = getUniqueId();
    SVGSizedDefinition detached_;
    std::array<FormTwin, 2> twins_;  ///< Opaque, and of the opacity.
};

/// Paints a shape twice, clipped to either side of `line`.
std::shared_ptr<SVGLiveBrush> makeSVGZoneBrush(SplitLine& line, Color belowColor, Color aboveColor);

/// A colour scale along x or y.
std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, DynamicGradient& gradient);

/// A colour scale over a plane that changes from shape to shape.
std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, TransformableGradient& gradient);

}  // namespace zovella
