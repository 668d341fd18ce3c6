/*
 * Strokes the lines of a layer, flat or as 3D ribbons, with one pen for ordinary segments and
 * another for those that bridge gaps. The constructor settles the depth, lighting and side colour
 * of gaps for the whole layer. `paint` then takes a stored line and chooses flat strokes, lit
 * strips or plain facets by depth, smoothness and lighting, while a `Stream` borrows the same
 * settings to paint flat corners as they arrive.
 */
#include "engine/xy/linestroker.h"

#include <cmath>

#include "engine/canvas/drawareaimpl.h"
#include "engine/xy/layerimpl.h"

namespace zovella {

// `slice_` is worked out from `frame_`, and `toBack_` and `painter_` from `slice_`, so the members
// must be declared in that order.
LineStroker::LineStroker(const LayerImpl& layer, const LineLook& look)
    : frame_(layer.frame()),
      look_(look),
      slice_(frame_.depthSlice(layer.data().count())),
      toBack_(toPointF(frame_.recede(slice_))),
      painter_(layer.canvas(), frame_.swapped, slice_),
      gapSideColor_(look.gapColor) {
    // Lighting shades the sides by itself, so the gap colour is halved for the sides only when
    // there is depth but no lighting.
    if (isCylinderEffect(layer.borderEffect()))
        lighting_ = getPhongLighting(layer.borderEffect());
    else if (slice_ != Point{})
        gapSideColor_ = layer.canvas()->halfColor(look.gapColor);
}

// The count of corners is unsigned, so 0 is caught before 1 is taken off; 5 corners make 4
// segments.
LineStroker::Stream::Stream(const LineStroker& stroker, const Pens& pens, std::size_t corners)
    : painter_(stroker.painter_),
      lines_(DrawAreaImpl::of(*painter_.canvas()).lines()),
      ink_{pens.pen.color, pens.pen.width},
      gapInk_{pens.gapPen.color, pens.gapPen.width},
      // As a line painted whole: its segments may skip what it has covered already.
      batch_(lines_, corners > 0 ? corners - 1 : 0) {
    painter_.initLineTo();
}

LineStroker::Pens LineStroker::pensOf(const DataSetStyle& style) const {
    // Transparent gaps get width 0 below, whatever width was set, so the flat painter passes over
    // them.
    const int gapWidth = look_.gapWidth == LineLook::kSameWidth ? style.lineWidth : look_.gapWidth;
    return {{style.dataColor, style.shadowColor, style.lineWidth},
            {look_.gapColor, gapSideColor_, look_.gapColor == kTransparent ? 0 : gapWidth}};
}

void LineStroker::paint(const MultiLine& line, const DataSetStyle& style) const {
    painter_.initLineTo();
    const Path path{pensOf(style), line, line.points()};
    // A line needs two points for a segment, and at least one pen with a width.
    if (path.points.size() < 2 || (path.pen.width < 1 && path.gapPen.width < 1)) return;

    if (slice_ == Point{})
        paintFlat(path);
    else if (look_.smooth || lighting_)
        paintLit(path, style.edgeColor);
    else
        paintFacets(path, style);
}

void LineStroker::paintFlat(const Path& path) const {
    // Nothing else paints between the segments of a line, so they may skip what the line has covered already.
    const LineBatch batch(DrawAreaImpl::of(*painter_.canvas()).lines(), path.segmentCount());
    const std::span<const std::size_t> gaps = path.line.gaps();
    // Walks the gaps in step with the segments, so they must be in ascending order without
    // duplicates: a repeated index would never match again and would hold up those after it. A gap
    // of 2 is the segment from point 2 to point 3.
    auto nextGap = gaps.begin();
    for (std::size_t i = 0; i < path.segmentCount(); ++i) {
        const bool gap = nextGap != gaps.end() && *nextGap == i;
        if (gap) ++nextGap;
        const Pen& pen = gap ? path.gapPen : path.pen;
        if (pen.width > 0) painter_.lineTo(path.points[i], path.points[i + 1], pen.color, pen.width);
    }
}

void LineStroker::paintFacets(const Path& path, const DataSetStyle& style) const {
    const auto pixelOf = [&](std::size_t i) {
        return Point{truncateCoor(path.points[i].x), truncateCoor(path.points[i].y)};
    };
    for (std::size_t i = 0; i < path.segmentCount(); ++i) {
        if (!path.isDrawn(i)) continue;
        if (isSideways(path, i))
            painter_.surface(pixelOf(i), pixelOf(i + 1), style.shadowEdgeColor, path.penOf(i).sideColor);
        else
            painter_.surface(pixelOf(i), pixelOf(i + 1), style.edgeColor, path.penOf(i).color);
    }
}

void LineStroker::paintLit(const Path& path, int edgeColor) const {
    const auto paintCap = [&](PointF at) { painter_.line(at, at + toBack_, edgeColor); };
    // Edges are painted a run at a time, after the strips they border. If the ribbon turns over
    // between segments 1 and 2, points 0 to 2 get their edges at segment 1, and the next run
    // starts at point 2.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < path.segmentCount(); ++i) {
        if (!path.isDrawn(i)) continue;
        paintLitSegment(path, i);
        if (edgeColor == kTransparent) continue;

        if (i == 0 || !path.isDrawn(i - 1)) {
            runStart = i;
            paintCap(path.points[i]);
        }
        // Where the ribbon turns over, what follows may cover the edges so far.
        const bool ends = !path.isDrawn(i + 1);
        // `ends` must be tested first: `isSideways` reads point `i + 2`, which the last segment
        // does not have.
        if (ends || isSideways(path, i + 1) != isSideways(path, i)) {
            paintEdges(path.points.subspan(runStart, i + 2 - runStart), edgeColor);
            runStart = i + 1;
        }
        if (ends) paintCap(path.points[i + 1]);
    }
}

void LineStroker::paintLitSegment(const Path& path, std::size_t segment) const {
    const PointF from = path.points[segment], to = path.points[segment + 1];
    const Pen& pen = path.penOf(segment);
    if (isSideways(path, segment)) {
        // A side takes only the ambient light, the same along its whole length.
        const double brightness = lighting_ ? lighting_->ambient : 1;
        return painter_.exactStrip(from, brightness, to, brightness, pen.sideColor);
    }
    // On a curve, both segments at a corner take the brightness of the chord around it.
    const PointF before = look_.smooth && segment > 0 ? path.points[segment - 1] : from;
    const PointF after = look_.smooth && segment + 2 < path.points.size() ? path.points[segment + 2] : to;
    // With corners (0, 0), (10, 0) and (20, 10) on a curve, the first segment ends and the second
    // starts with the chord (20, 10), so the shade does not jump. On a straight line both ends
    // take the segment's own direction.
    painter_.exactStrip(from, brightnessAlong(to - before), to, brightnessAlong(after - from), pen.color);
}

void LineStroker::paintEdges(std::span<const PointF> run, int color) const {
    // The back edge goes first, so that the front edge lies over it where they cross.
    for (const PointF offset : {toBack_, PointF{}}) {
        painter_.initLineTo();
        for (std::size_t i = 1; i < run.size(); ++i) painter_.lineTo(run[i - 1] + offset, run[i] + offset, color, 1);
    }
}

bool LineStroker::isSideways(const Path& path, std::size_t segment) const {
    const PointF step = path.points[segment + 1] - path.points[segment];
    // With 10 pixels of depth both ways, a step of (5, -20) compares 50 with 200 and shows its
    // side, while (5, 0) compares 50 with 0 and does not. Swapped axes reverse the answer.
    return frame_.swapped != (step.x * frame_.yDepth < -step.y * frame_.xDepth);
}

double LineStroker::brightnessAlong(PointF direction) const {
    if (!lighting_) return 1;
    if (frame_.swapped) direction = direction * -1;
    // The cosine of the angle to the light, which falls along the diagonal.
    const double facing = std::max(direction.x + direction.y, 0.0) / std::sqrt(2 * dot(direction, direction));
    // Two equal points give a direction of zero and so 0 / 0, which is caught here and takes the
    // ambient light. A direction of (1, 1) faces the light fully with 1, and (1, -1) gives 0.
    if (!std::isfinite(facing)) return lighting_->ambient;
    return lighting_->diffuse * facing + lighting_->ambient +
           lighting_->specular * std::pow(facing, lighting_->shininess);
}

}  // namespace zovella
