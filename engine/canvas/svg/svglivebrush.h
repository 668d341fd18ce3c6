#pragma once

#include <memory>

#include "engine/canvas/svg/svgbrush.h"

// The brushes that follow an axis. They borrow the canvas's object until they are detached.

namespace zovella {

class SVGLiveBrush : public SVGBrush, public SVGDefinitionSource {
public:
    SVGId getId() const { return id_; }

    SVGSizedDefinition getDefinition() const final { return detached_ ? detached_ : capture(); }
    void detach() final { detached_ = getDefinition(); }

protected:
    /// Reads the borrowed object.
    virtual SVGSizedDefinition capture() const = 0;

private:
    SVGId id_ = getUniqueId();
    SVGSizedDefinition detached_;
};

/// Paints a shape twice, clipped to either side of `line`.
std::shared_ptr<SVGLiveBrush> makeSVGZoneBrush(SplitLine& line, Color belowColor, Color aboveColor);

/// A colour scale along x or y.
std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, DynamicGradient& gradient);

/// A colour scale over a plane that changes from shape to shape.
std::shared_ptr<SVGLiveBrush> makeSVGScaleBrush(const SVGPaints& paints, TransformableGradient& gradient);

}  // namespace zovella
