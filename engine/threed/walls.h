#pragma once

#include "engine/threed/guidelines.h"
#include "engine/threed/plotbox.h"

namespace zovella {

struct Wall {
    bool visible = true;
    int thickness = 10;
    int color = 0xEEEEEE;
};

/// The three far sides of the plot box, each named for the axes that span it.
struct Walls {
    static constexpr GridColors kDefaultGrid{0xCCCCCC, 0xDDDDDD};

    Wall xy, yz, zx;
    int borderColor = 0x888888;
    GridColors xGrid = kDefaultGrid, yGrid = kDefaultGrid, zGrid = kDefaultGrid;
};

/// Places the three axes, and paints them with the walls and the lines on the walls.
void paintWallsAndAxes(DrawArea& canvas, const PlotBox& box, const Walls& walls, const ThreeDAxes& axes,
                       int zAxisPosition);

}  // namespace zovella
