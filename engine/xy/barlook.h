#pragma once

#include <zovella/constants.h>

#include <array>
#include <span>
#include <vector>

#include "engine/kel/geometry.h"

class DrawArea;

namespace zovella {

/// As the edge colour of a bar: a darker shade of each face.
inline constexpr int kShadedEdge = -2;

/// The colours of a data set's bars. The edge may be `kAutoColor`, for none, or `kShadedEdge`.
struct BarColors {
    int fill = kAutoColor, edge = kAutoColor;
};

/// The two lighting stops of a bar-lighting code, times `scale`. A negative scale gives the gentler ramp of a cover.
std::array<int, 4> getBarLighting(int code, double scale);

/// What the bars and the legend icons of one layer have in common.
struct BarLook {
    /// The colours of one face. It frees the lighting brushes made for it, since a chart can have more faces than a
    /// canvas has brushes.
    class Face {
    public:
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;
        ~Face();

        bool hasEdge() const { return edge != kTransparent; }
        int edgeOrFill() const { return hasEdge() ? edge : fill; }

        const int fill, edge;

    private:
        friend BarLook;
        Face(int fillColor, int edgeColor, DrawArea* brushOwner = nullptr, bool ownsEdge = false)
            : fill(fillColor), edge(edgeColor), brushOwner_(brushOwner), ownsEdge_(ownsEdge) {}

        DrawArea* brushOwner_;
        bool ownsEdge_;
    };

    /// The brightness of an edge that is a shade of its face.
    static constexpr double kEdgeShade = 0.75;

    bool isFlat() const { return depth == Point{}; }
    bool hasBarLighting() const;
    /// Glass and soft lighting, which paint only inside a rectangle's edge.
    bool hasGlare() const;
    bool isLitFromTop() const;

    Face plainFace(DrawArea& target, BarColors colors, double edgeShade = kEdgeShade) const;
    /// A face whose brightness follows the lighting `stops` from one point to another.
    Face litFace(DrawArea& target, BarColors colors, std::span<const int> stops, Point from, Point to,
                 double edgeShade = kEdgeShade) const;
    /// The lighting stops across a cylinder. Whoever asks first decides them for the whole layer.
    std::span<const int> cylinderStops(int halfWidth, int halfDepth);

    DrawArea* canvas = nullptr;
    bool horizontal = false;
    Point depth;
    int effect = 0;
    std::vector<int> cylinderLighting;

private:
    bool isShaded(int edge) const;
};

}  // namespace zovella
