#pragma once

#include <memory>

#include "engine/canvas/svg/svgbrush.h"

// The brushes that follow an axis. They borrow the canvas's object until they are detached.

namespace zovella {

class SVGLiveBrush : public SVGBrush, public SVGDefinitionSource, public std::enable_shared_from_this<SVGLiveBrush> {
public:
    SVGId getId() const { return id_; }

    SVGSizedDefinition getDefinition() const final { return detached_ ? detached_ : capture(id_, false); }
    void detach() final;

    /// The id of a twin of the definition whose colours are all opaque; it is added to `definitions` when first asked
    /// for.
    SVGId opaqueTwin(SVGDefinitions& definitions);

protected:
    /// Reads the borrowed object, for the definition under `id`.
    virtual SVGSizedDefinition capture(SVGId id, bool opaque) const = 0;

private:
    class OpaqueTwin;

    SVGSizedDefinition opaqueDefinition() const { return detachedTwin_ ? detachedTwin_ : capture(twin_, true); }

    SVGId id_ = getUniqueId();
    SVGId twin_ = kNoSVGId;
    SVGSizedDefinition detached_, detachedTwin_;
};

/// Paints a shape twice, clipped to either side of `line`.
std::shared_ptr<SVGLiveBrush> makeSVGZoneBrush(SplitLine& line, Color belowColor, Color aboveColor);

/// A colour scale along x or y.
std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, DynamicGradient& gradient);

/// A colour scale over a plane that changes from shape to shape.
std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, TransformableGradient& gradient);

}  // namespace zovella
