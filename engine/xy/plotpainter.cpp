/*
 * Draws the parts of a plot area that surround its layers: background, zones, grid, walls, axis
 * marks and border. The paint methods share one frame, look and axis set, which they only read,
 * and what is painted later covers what came before. In a plot with depth, a shape on the back
 * wall is carried on over the left wall or the floor, so that bands and grid lines appear to bend
 * around the corner. Tick offsets come from the axes and are measured from the left or the bottom.
 */
#include "engine/xy/plotpainter.h"

#include <zovella/drawarea.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/canvas/anchor.h"
#include "engine/canvas/recordasimage.h"
#include "engine/chart/alignment.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

int orElse(int setting, int fallback) { return setting == GridLook::kInherited ? fallback : setting; }

/// A grid with its open settings filled in; the major ones come from `model`.
GridLook resolved(GridLook grid, const GridLook& model) {
    // The major settings must be filled in first, since the minor ones fall back on them.
    grid.color = orElse(grid.color, model.color);
    grid.width = orElse(grid.width, model.width);
    grid.minorColor = orElse(grid.minorColor, grid.color);
    grid.minorWidth = orElse(grid.minorWidth, grid.width);
    return grid;
}

/// The ticks of a primary axis, or of the secondary one when it has none.
IntArray ticksOf(const Axis& primary, const Axis& secondary, bool withMinor) {
    const IntArray ticks = primary.getTickCoors(withMinor);
    return ticks.len > 0 ? ticks : secondary.getTickCoors(withMinor);
}

// An axis chosen for the grid is used even if it has no ticks; the fallback to the secondary axis
// applies only without such a choice.
IntArray gridTicks(const GridLook& grid, const Axis& primary, const Axis& secondary) {
    return grid.axis ? grid.axis->getTickCoors(true) : ticksOf(primary, secondary, true);
}

/// The start of the first tile that reaches the canvas.
int firstTile(int start, int step) { return start < 0 ? start % step : start; }

}  // namespace

// Sets the clip to the widest range rather than to the one before, so an outer clip does not
// survive this call.
void removeClip(DrawArea& canvas) { canvas.setClipRect(0, 0, INT_MAX, INT_MAX); }

PlotPainter::PlotPainter(DrawArea& canvas, const PlotFrame& frame, const PlotLook& look, const AxisSet& axes,
                         bool axesAtOrigin)
    : canvas_(canvas),
      frame_(frame),
      look_(look),
      axes_(axes),
      edgeColor_(orElse(look.edgeColor, axesAtOrigin ? kTransparent : kLineColor)) {}

// Bands need a second color that differs from the first; otherwise one fill does. The image covers
// the fill, and the zones cover both.
void PlotPainter::paintBack() const {
    if (look_.altBgColor != kAutoColor && look_.altBgColor != look_.bgColor)
        paintBands();
    else if (look_.bgColor != kTransparent)
        paintAllWalls(kTransparent, look_.bgColor);
    if (!look_.imagePath.empty()) paintImage();
    paintZones();
}

// The bands start at the axis's minimum, whichever end that is.
void PlotPainter::paintBands() const {
    const Axis& axis = look_.bandsAlongX ? *axes_.x() : *axes_.y();
    const Axis& secondary = look_.bandsAlongX ? *axes_.x2() : *axes_.y2();
    // Bands along y are horizontal in an ordinary chart, and bands along x are horizontal in a
    // swapped one.
    const bool horizontal = axes_.swapped() == look_.bandsAlongX;
    std::vector<int> ends = kel::toVector(ticksOf(axis, secondary, false));
    // Closes the last band at the far end of the axis. With a length of 100 and ticks at 0, 40 and
    // 80, the bands are 0 to 40, 40 to 80 and 80 to 100, in first, second and first color.
    ends.push_back(axis.isReversed() ? 0 : axis.getLength());

    int start = axis.isReversed() ? axis.getLength() : 0;
    bool alternate = false;
    for (const int end : ends) {
        // A tick at the very start makes no band, and must not use up a color either.
        if (end == start) continue;
        paintBand(horizontal, kel::limitPixels(start), kel::limitPixels(end),
                  alternate ? look_.altBgColor : look_.bgColor);
        alternate = !alternate;
        start = end;
    }

    // Horizontal bands reach the left wall but not the floor, and vertical ones the reverse, so
    // the wall left over gets the first color.
    if (look_.bgColor == kTransparent) return;
    if (horizontal)
        paintFloor(0, frame_.width, kTransparent, look_.bgColor);
    else
        paintLeftWall(0, frame_.height, kTransparent, look_.bgColor);
}

// `from` may exceed `to`, as it does on a reversed axis, where the offsets fall from the length to
// 0.
void PlotPainter::paintBand(bool horizontal, int from, int to, int color) const {
    if (color == kTransparent) return;
    const Rect back = frame_.backWall();
    if (horizontal) {
        canvas_.rect(back.left, back.bottom - to, back.right, back.bottom - from, kTransparent, color);
        paintLeftWall(from, to, kTransparent, color);
    } else {
        canvas_.rect(back.left + to, back.bottom, back.left + from, back.top, kTransparent, color);
        paintFloor(from, to, kTransparent, color);
    }
}

void PlotPainter::paintImage() const {
    const Owned<DrawArea> image(canvas_.subDrawArea(1, 1));
    // An image that fails to load leaves the background as painted so far.
    if (!image->load(look_.imagePath.c_str())) return;
    const int align = look_.imageAlignment;
    // An alignment that is no keypad position asks for tiles.
    if (!isKeypadAlignment(align)) {
        tile(*image);
        return;
    }
    const Rect back = frame_.backWall();
    // The same anchor serves wall and image: for a centered image, the center of the wall is the
    // point that `merge` aligns the image's center to.
    const Point at = Point{back.left, back.top} + anchorOffset({back.width(), back.height()}, align);
    canvas_.merge(image.get(), at.x, at.y, align, 0);
}

void PlotPainter::tile(const DrawArea& image) const {
    const Size step{image.getWidth(), image.getHeight()};
    // A step of 0 would keep the loops below from ending.
    if (step.width < 1 || step.height < 1) return;
    const Rect back = frame_.backWall();
    // Tiles past the right or bottom of the canvas would be wasted work, however far the wall
    // extends.
    const Rect visible = back.intersected(Rect::at({}, {canvas_.getWidth(), canvas_.getHeight()}));
    // The outermost tiles may reach over the wall, and are cut off at its edges.
    canvas_.setClipRect(back.left, back.top, back.right, back.bottom);
    // A wall that starts at -25 with tiles of 10 begins at -5: the two tiles before it lie off the
    // canvas, and the pattern keeps its phase.
    for (int y = firstTile(back.top, step.height); y <= visible.bottom; y += step.height)
        for (int x = firstTile(back.left, step.width); x <= visible.right; x += step.width)
            canvas_.merge(&image, x, y, kTopLeft, 0);
    removeClip(canvas_);
}

void PlotPainter::paintZones() const {
    for (const Axis* axis : axes_.inMarkOrder()) {
        // The zones of a vertical axis are horizontal strips, so they need the width of the plot;
        // those of a horizontal axis need the height.
        if (axis->isVertical())
            axis->drawZonesH(frame_.left, frame_.bottom(), frame_.width, frame_.depthX, frame_.depthY);
        else
            axis->drawZonesV(frame_.left, frame_.bottom(), frame_.height, frame_.depthX, frame_.depthY);
    }
}

void PlotPainter::paintGrid() const {
    const GridLook& y = look_.yGrid;
    const GridLook& x = look_.xGrid;
    // The y grid is the model for both grids, so open major settings of the x grid follow it.
    // Lines for y ticks run horizontally unless the axes are swapped.
    paintGridLines(resolved(y, y), gridTicks(y, *axes_.y(), *axes_.y2()), !axes_.swapped());
    paintGridLines(resolved(x, y), gridTicks(x, *axes_.x(), *axes_.x2()), axes_.swapped());
}

void PlotPainter::paintGridLines(const GridLook& grid, IntArray ticks, bool horizontal) const {
    // Lines of more ticks than the plot has pixels across lie over one another: as elements they would be too many
    // for a viewer to open soon, where the image of their pixels shows them at once.
    std::optional<RecordAsImage> image;
    // Both edges belong to the frame, so a height of 200 has 201 rows. Adding a double keeps the
    // sum from overflowing an int.
    if (canvas_.hasVectorOutput() && outnumbersPixels(ticks.len, (horizontal ? frame_.height : frame_.width) + 1.0))
        image.emplace(canvas_);
    for (const int tick : kel::elements(ticks)) {
        // The sign bit marks a minor tick and the other bits hold its offset, so the offset is got
        // by masking the bit, not by negating the number.
        const bool minor = tick < 0;
        const int color = minor ? grid.minorColor : grid.color;
        const int width = minor ? grid.minorWidth : grid.width;
        if (color != kTransparent && width >= 1)
            paintGridLine(horizontal, kel::limitPixels(tick & INT_MAX), color, width);
    }
    if (image) image->finish();
}

// Runs from the front edge to the back wall and then across it. With left 50, bottom 300, both
// depths 10 and a horizontal line at offset 40, it goes from (50, 260) to (60, 250) and on to the
// right edge of the wall at y 250.
void PlotPainter::paintGridLine(bool horizontal, int offset, int color, int width) const {
    const Rect back = frame_.backWall();
    const Point front{frame_.left + (horizontal ? 0 : offset), frame_.bottom() - (horizontal ? offset : 0)};
    const Point corner{front.x + frame_.depthX, front.y - frame_.depthY};
    const Point end = horizontal ? Point{back.right, corner.y} : Point{corner.x, back.top};
    canvas_.line(corner.x, corner.y, end.x, end.y, color, width);
    if (frame_.depthX > 0 || frame_.depthY > 0) canvas_.line(front.x, front.y, corner.x, corner.y, color, width);
}

void PlotPainter::paintWalls() const {
    // Draws outlines only: a fill here would cover the background, zones and grid.
    if (frame_.hasDepth()) paintAllWalls(edgeColor_, kTransparent);
}

void PlotPainter::paintAllWalls(int edgeColor, int fillColor) const {
    const Rect back = frame_.backWall();
    canvas_.rect(back.left, back.bottom, back.right, back.top, edgeColor, fillColor);
    paintLeftWall(0, frame_.height, edgeColor, fillColor);
    paintFloor(0, frame_.width, edgeColor, fillColor);
}

/// The slice between two heights above the floor.
void PlotPainter::paintLeftWall(int from, int to, int edgeColor, int fillColor) const {
    // Without depth the wall has no area to paint.
    if (!frame_.hasDepth()) return;
    canvas_.surface(frame_.left, frame_.bottom() - from, frame_.left, frame_.bottom() - to, frame_.depthX,
                    frame_.depthY, edgeColor, fillColor);
}

/// The slice between two distances from the left wall.
void PlotPainter::paintFloor(int from, int to, int edgeColor, int fillColor) const {
    if (!frame_.hasDepth()) return;
    canvas_.surface(frame_.left + from, frame_.bottom(), frame_.left + to, frame_.bottom(), frame_.depthX,
                    frame_.depthY, edgeColor, fillColor);
}

void PlotPainter::paintMarks(bool front) const {
    for (const Axis* axis : axes_.inMarkOrder()) {
        const int side = axis->getOrientation();
        // Top and right axes stand on the back wall, so in the front pass their marks are asked to
        // run along the depth too. An axis that stands on none of the four sides gets no marks
        // here.
        const bool alongDepth = front && (side == kTop || side == kRight);
        if (isVerticalSide(side))
            axis->drawMarkLinesH(frame_.left, frame_.bottom(), frame_.width, frame_.depthX, frame_.depthY, front,
                                 alongDepth);
        else if (isHorizontalSide(side))
            axis->drawMarkLinesV(frame_.left, frame_.bottom(), frame_.height, frame_.depthX, frame_.depthY, front,
                                 alongDepth);
    }
}

void PlotPainter::paintBorder() const {
    const int left = frame_.left, right = frame_.right(), top = frame_.top, bottom = frame_.bottom();
    if (!frame_.hasDepth()) {
        canvas_.rect(left, bottom, right, top, edgeColor_, kTransparent);
        return;
    }
    // With depth the border is no rectangle: the top and right edges of the front face are left
    // out, because they would run across the open side of the box.
    const Rect back = frame_.backWall();
    canvas_.line(back.right, back.bottom, back.right, back.top, edgeColor_);
    canvas_.line(left, bottom, left, top, edgeColor_);
    canvas_.line(left, bottom, right, bottom, edgeColor_);
    canvas_.line(right, bottom, back.right, back.bottom, edgeColor_);
}

}  // namespace zovella
