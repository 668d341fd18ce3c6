#pragma once

#include <vector>

#include "engine/threed/guidelines.h"
#include "engine/threed/surfacelighting.h"
#include "engine/threed/surfacemesh.h"
#include "engine/threed/zmap.h"

namespace zovella {

class CurveTracer;

/// The colours of the lines on a surface at the ticks of each axis. Those of z are the contours.
struct SurfaceAxisGrid {
    GridColors x, y, z;
};

/// Draws grid lines, contours and mark lines on a surface after its cells, and hides them behind its nearer parts.
///
/// Only triangles that face the other way hide a line. Whatever stands in front of a line has a far side, and this way
/// a line is never cut by the neighbours of the triangle that it lies on.
class SurfaceLines {
public:
    static bool areWanted(const SurfaceAxisGrid& colors, const ThreeDAxes& axes);

    SurfaceLines(DrawArea& canvas, const SurfaceMesh& mesh, const SurfaceLighting& lighting);

    /// Call this for each triangle, in the order of painting.
    void notePainted(GridIndex cell, CellHalf half);
    void draw(const SurfaceAxisGrid& colors, const ThreeDAxes& axes);

private:
    /// Cells of one column that a contour skips together when their values don't reach its level.
    struct Block {
        GridIndex first;
        int count;
        Interval values;
    };

    /// The visible pieces of a segment in view space that lies on a triangle; valid until the next call.
    const std::vector<ZMap::Piece>& visiblePieces(GridIndex cell, CellHalf half, Point3D from, Point3D to);

    void drawGuides(const std::vector<GuideLine>& guides, const Axis& axis, bool isYAxis);
    void drawAcrossCell(GridIndex cell, bool alongRow, double t, GuideLine guide, int backColor);

    void findBlocks();
    void drawContours(const std::vector<GuideLine>& levels, const ColorAxis& colors);
    /// At the top level, nodes that lie on it count as below it.
    void drawContour(GuideLine level, bool isTopLevel);
    void traceTriangle(CurveTracer& tracer, GridIndex cell, CellHalf half, double level, bool isTopLevel);

    DrawArea& canvas_;
    const SurfaceMesh& mesh_;
    const SurfaceGrid& grid_;
    const SurfaceLighting& lighting_;

    ZMap frontMap_, backMap_;
    std::vector<std::array<int, 2>> triangleIds_;  // By the first node of the cell, then by half.
    int lastId_ = 0;
    std::vector<Block> blocks_;
    std::vector<ZMap::Piece> pieces_;
};

}  // namespace zovella
