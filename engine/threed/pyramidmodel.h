#pragma once

#include <span>
#include <vector>

#include "engine/threed/threedengine.h"

// The faces of a pyramid, a cone or a funnel. In model space the base is a ring of radius 1 at y = 0, and the top lies
// at y = 2.

namespace zovella {

/// The settings that shape and light the whole solid.
struct PyramidShape {
    enum class Shading { kAutomatic, kGradient, kLighting };

    Point center{100, 100};
    int radius = 100, height = 150;
    int sides = 4;  ///< Below 2: a cone.
    double tubeRadius = 0, tubeHeight = 0;
    double elevation = 0, rotation = 0, twist = 0;
    Shading shading = Shading::kAutomatic;
    double startBrightness = 0.75, endBrightness = 2;
    Reflection lighting{0.5, 0.5, 1, 8};

    bool isCone() const { return sides < 2; }
    bool isFunnel() const { return tubeRadius > 0 || tubeHeight > 0; }
    /// Whether the solid is seen squarely from the side, so that it needs no caps.
    bool isSideView() const;
    /// Whether a flat outline of two segments stands in for the solid.
    bool isFlat() const { return isSideView() && (!isCone() || shading == Shading::kGradient); }
    /// The number of segments around the solid, were it not flat.
    int nominalSegments() const;
    int segments() const { return isFlat() ? 2 : nominalSegments(); }

    /// The lighting of a face that takes only ambient light, and of one that also takes the lamp's.
    Reflection shadedFactors() const { return {2 * lighting.ambient, 0, 0, 0}; }
    Reflection matteFactors() const { return {2 * lighting.ambient, 2 * lighting.diffuse, 0, 0}; }
};

/// A layer that is drawn: its settings, and the faces that `buildPyramid` gives it.
struct PyramidSlab {
    int index;      ///< In the chart's data.
    double amount;  ///< Above 0.
    double gap;     ///< To the next slab, as a fraction of the height.
    int color, borderColor, borderWidth;

    /// Band by band from the base. Those that carry the labels are flagged, as are their upright edges. There are none
    /// when the slabs before have used up the height.
    std::vector<Surface3D*> faces = {};
    Surface3D *bottomCap = nullptr, *topCap = nullptr;
    /// Only for the slab in which a funnel's cone meets its tube, and which therefore has two bands: from the middle of
    /// the flagged band to that of the slab.
    const Point3D* labelOffset = nullptr;

    int bandCount() const { return labelOffset ? 2 : 1; }
    std::span<Surface3D* const> band(int k) const {
        const std::size_t size = faces.size() / bandCount();
        return std::span(faces).subspan(k * size, size);
    }
};

/// Makes the faces of `slabs` in `engine`, or none when the gaps leave no room.
void buildPyramid(ThreeDEngine& engine, DrawArea& canvas, const PyramidShape& shape, std::span<PyramidSlab> slabs);

}  // namespace zovella
