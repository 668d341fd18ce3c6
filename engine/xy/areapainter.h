#pragma once

#include <optional>

#include "engine/xy/layerframe.h"
#include "engine/xy/layerpainter.h"

namespace zovella {

/// A cut through the band of an area, in layer terms. `top` is on the data set's own line, and `bottom` on the line
/// below it or the base line, wherever these lie on the canvas.
struct AreaColumn {
    int x = 0, top = 0, bottom = 0;
};

/// Draws one band as runs of columns. Each column is first given to `drawDepthTo`, `drawFrontTo` or both, and then to
/// `advance`; a run ends with `closeDepth`, `closeFront` or both, and then `restart`.
class AreaPainter {
public:
    /// Only a band that lies on the base line, at `floorY`, has a floor that can show.
    AreaPainter(DrawArea* canvas, const LayerFrame& frame, Point depth, std::optional<int> floorY, int edgeColor);

    /// The last column of the run, if it has one.
    const std::optional<AreaColumn>& last() const { return last_; }

    /// Draws the top face and the floor from the last column on.
    void drawDepthTo(AreaColumn column, int fill);
    /// Fills the band from the last column on.
    void drawFrontTo(AreaColumn column, int fill) const;
    void advance(AreaColumn column);

    /// Draws the end face and the rest of the floor.
    void closeDepth(int fill);
    /// Draws the edge at the end of the run and the one along the base line.
    void closeFront(int baseY) const;
    void restart();

private:
    bool showsFloor(int y) const { return floorY_ && (recede_.y < 0 ? y > *floorY_ : recede_.y > 0 && y < *floorY_); }
    void drawDepthEdge(Point from) const { painter_.line(from, from + recede_, edgeColor_); }
    void drawFace(Point from, Point to, int fill) const;
    void drawFloorTo(AreaColumn column, int fill);
    void endFloor(int x, int fill);
    void fillStrip(AreaColumn a, AreaColumn b, int fill) const;

    LayerPainter painter_;
    Point recede_;
    int canvasColumns_;
    std::optional<int> floorY_;
    int edgeColor_;

    std::optional<AreaColumn> last_;
    int firstX_ = 0, runLength_ = 0;
    std::optional<int> floorStart_;
};

}  // namespace zovella
