#pragma once

#include "engine/threed/surfacelines.h"

namespace zovella {

struct SurfaceStyle {
    int shading = kSmoothShading;  ///< An unknown code counts as smooth.
    int wireWidth = 1;
    SurfaceLighting lighting;
    SurfaceAxisGrid axisGrid;
    int xDataGridColor = kTransparent, yDataGridColor = kTransparent;
};

/// Paints the cells of a surface from far to near, and then the lines that lie on it.
void paintSurface(DrawArea& canvas, const SurfaceGrid& grid, const SurfaceStyle& style, const PlotBox& box,
                  const ThreeDAxes& axes);

}  // namespace zovella
