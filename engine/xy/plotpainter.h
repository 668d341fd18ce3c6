#pragma once

#include <zovella/constants.h>

#include <string>

#include "engine/xy/axisset.h"
#include "engine/xy/plotframe.h"

namespace zovella {

/// The grid of one direction.
struct GridLook {
    /// A setting that follows another: minor lines follow the major ones, and the major lines of the x grid follow
    /// those of the y grid.
    static constexpr int kInherited = -1;

    int color = kInherited, minorColor = kInherited;
    int width = kInherited, minorWidth = kInherited;
    const Axis* axis = nullptr;  ///< Gives the ticks in place of the standard axes.
};

/// The colour of the horizontal grid lines until a caller sets it.
inline constexpr int kDefaultGridColor = 0xE0E0E0;

/// The background, image, grid and edge of a plot area, as the caller set them.
struct PlotLook {
    int edgeColor = kAutoColor;
    int bgColor = kTransparent;
    int altBgColor = kTransparent;  ///< `kAutoColor` for no bands.
    bool bandsAlongX = false;
    std::string imagePath;
    int imageAlignment = kCenter;  ///< Anything but the nine positions tiles the image.
    GridLook xGrid;
    GridLook yGrid{.color = kDefaultGridColor, .width = 1};
};

/// Paints everything of a plot area but its layers and axes. The chart calls the parts in turn, between those.
class PlotPainter {
public:
    /// The automatic edge colour is none when axes are drawn through the origin.
    PlotPainter(DrawArea& canvas, const PlotFrame& frame, const PlotLook& look, const AxisSet& axes, bool axesAtOrigin);

    /// The background or its bands, the image, and the zones of the axes.
    void paintBack() const;
    void paintGrid() const;
    /// The outlines of the three walls of a plot area with depth.
    void paintWalls() const;
    void paintMarks(bool front) const;
    void paintBorder() const;

private:
    void paintBands() const;
    void paintBand(bool horizontal, int from, int to, int color) const;
    void paintImage() const;
    void tile(const DrawArea& image) const;
    void paintZones() const;
    void paintGridLines(const GridLook& grid, IntArray ticks, bool horizontal) const;
    void paintGridLine(bool horizontal, int offset, int color, int width) const;
    void paintAllWalls(int edgeColor, int fillColor) const;
    void paintLeftWall(int from, int to, int edgeColor, int fillColor) const;
    void paintFloor(int from, int to, int edgeColor, int fillColor) const;

    DrawArea& canvas_;
    const PlotFrame& frame_;
    const PlotLook& look_;
    const AxisSet& axes_;
    int edgeColor_;
};

/// Lets drawing reach the whole canvas again.
void removeClip(DrawArea& canvas);

}  // namespace zovella
