#include "engine/canvas/raster/shapepainter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/plainshape.h"
#include "engine/canvas/raster/sectoroutline.h"
#include "engine/canvas/raster/smoothshape.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/clipping.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

const std::unique_ptr<DrawSVG> kNoRecorder;

/// Passes an outline on both to the raster and to the vector recorder.
class RecordedShape final : public EdgeShape {
public:
    RecordedShape(EdgeShape& raster, Surface& surface) : raster_(raster), surface_(surface) {}

    void begin(DrawSVG& recorder, bool crisp) {
        recorder_ = &recorder;
        recorder.shape().reset(crisp);
        crisp_ = crisp;
        pixelEdges_ = false;
        paintedArea_.reset();
        point_.reset();
        collapsed_ = true;
        flat_ = false;
    }

    void lineEdge(PointF from, PointF to, Color color, bool exact) override {
        raster_.lineEdge(from, to, color, exact);
        recorder_->shape().lineEdge(asFilled(from), asFilled(to), color);
        noteEdge(color, from);
        noteEdge(color, to);
        noteCorner(from);
        noteCorner(to);
    }

    void arcEdge(const Ellipse& ellipse, PointF from, PointF to, Color color) override {
        raster_.arcEdge(ellipse, from, to, color);
        recorder_->shape().arcEdge(toPointF(ellipse.center), ellipse.rx, ellipse.ry, from, to, color);
        noteEdge(color, ellipse);
        noteCorners(ellipse);
        flat_ = flat_ || (from == to && ellipse.rx > 0);
    }

    void arcEdge(const Arc& arc, Color color, bool reverse) override {
        raster_.arcEdge(arc, color, reverse);
        recorder_->shape().arcEdge(toPointF(arc.ellipse.center), arc.ellipse.rx, arc.ellipse.ry, arc.startAngle,
                                   arc.endAngle, arc.start, arc.end, color, reverse);
        noteEdge(color, arc.ellipse);
        noteCorners(arc.ellipse);
    }

    void fill(Color color, FillStyle style) override {
        const SVGPaints& paints = recorder_->paints();
        // An outline that has shrunk to a point paints that point's pixel, which a path of no length shows in no
        // viewer; a half of an ellipse of no height paints a row out to the ellipse's end, where a document's arc
        // that starts where it ends is left out.
        const bool point = ((collapsed_ && point_) || flat_) && !style.skipEdges;
        if (point && paintsPointAsPixels(color, style)) return;
        if (!paints.isDashed(color) && !paints.layersNeedMask(color) && !((pixelEdges_ || point) && !style.skipEdges)) {
            raster_.fill(color, style);
            return recorder_->fill(recorder_->shape(), color, style.skipEdges);
        }
        // A dash starts afresh wherever the picture goes on at a pixel that doesn't touch the one before, as at each
        // row of a fill and each run of an edge, which no dash or pattern of a document follows; and viewers read
        // otherwise the mask that would lend a lit fill opacities that vary over it: the document holds the pixels.
        RecordAsImage pixels(surface_, recorder_, paintedArea_.value_or(Rect{}));
        raster_.fill(color, style);
        pixels.finish();
    }

private:
    /// The pixels an edge may touch, smoothed, lie within two of its ends or of its ellipse.
    static constexpr int kSmoothing = 2;

    /// The crisp fill holds each coordinate of a corner within the reach of scan conversion, which turns the edges to
    /// a corner beyond it; the smoothed fill keeps their directions.
    PointF asFilled(PointF p) const {
        const auto limit = [](double v) { return std::isnan(v) ? v : limitCoordinate(v); };
        return crisp_ ? PointF{limit(p.x), limit(p.y)} : p;
    }

    /// A dashed edge, or one lit or veiled over a colour whose opacity varies, is held as the shape's pixels.
    void notePixelEdge(Color color) {
        const SVGPaints& paints = recorder_->paints();
        pixelEdges_ = pixelEdges_ || paints.isDashed(color) || paints.layersNeedMask(color);
    }
    void noteEdge(Color color, PointF end) {
        notePixelEdge(color);
        const Rect canvas = surface_.bounds();
        if (std::isunordered(end.x, end.y)) return widenPaintedArea(canvas);
        const auto near = [](double v, int least, int most) {
            return static_cast<int>(std::clamp(v, least - 1.0, most + 1.0));
        };
        const Point pixel{near(end.x, canvas.left, canvas.right), near(end.y, canvas.top, canvas.bottom)};
        widenPaintedArea(Rect::between(pixel, pixel));
    }
    void noteEdge(Color color, const Ellipse& ellipse) {
        notePixelEdge(color);
        const Point radii{ellipse.rx, ellipse.ry};
        widenPaintedArea(Rect::between(ellipse.center - radii, ellipse.center + radii));
    }
    /// Paints an outline of no area that starts at a whole pixel, and records the pixels that it changed as they now
    /// are: it may paint them more than once, in a colour that varies over them.
    bool paintsPointAsPixels(Color color, FillStyle style) {
        if (!point_ || point_->x != std::floor(point_->x) || point_->y != std::floor(point_->y)) return false;
        const Rect area = paintedArea_->intersected(surface_.clip());
        if (area.empty()) {
            raster_.fill(color, style);
            return true;
        }
        const auto rowOf = [&](int y) { return surface_.view().row(y).subspan(area.left, area.width()); };
        std::vector<Color> before;
        for (int y = area.top; y <= area.bottom; ++y) std::ranges::copy(rowOf(y), std::back_inserter(before));
        raster_.fill(color, style);
        auto was = before.begin();
        for (int y = area.top; y <= area.bottom; ++y) {
            int x = area.left;
            for (const Color now : rowOf(y)) {
                if (now != *was++) recorder_->fillPixels({x, y, x, y}, now);
                ++x;
            }
        }
        return true;
    }
    void noteCorner(PointF at) {
        if (!point_) point_ = at;
        collapsed_ = collapsed_ && *point_ == at;
    }
    void noteCorners(const Ellipse& ellipse) {
        noteCorner(toPointF(ellipse.center));
        collapsed_ = collapsed_ && ellipse.rx == 0 && ellipse.ry == 0;
    }
    void widenPaintedArea(Rect r) {
        r = {r.left - kSmoothing, r.top - kSmoothing, r.right + kSmoothing, r.bottom + kSmoothing};
        paintedArea_ = paintedArea_ ? paintedArea_->united(r) : r;
    }

    EdgeShape& raster_;
    Surface& surface_;
    DrawSVG* recorder_ = nullptr;
    bool crisp_ = false;
    bool pixelEdges_ = false;
    /// Where the outline's pixels may lie.
    std::optional<Rect> paintedArea_;
    /// The first corner of the outline, and whether every edge lies there.
    std::optional<PointF> point_;
    bool collapsed_ = true;
    /// Whether a half of an ellipse starts where it ends, as on an ellipse of no height.
    bool flat_ = false;
};

void addEllipse(EdgeShape& shape, const Ellipse& ellipse, Color color) {
    shape.arcEdge(ellipse, ellipse.top(), ellipse.bottom(), color);
    shape.arcEdge(ellipse, ellipse.bottom(), ellipse.top(), color);
}

}  // namespace

Ring makeRing(int cx, int cy, int rx, int ry, int rx2, int ry2) {
    return {makeEllipse(cx, cy, std::max(rx, rx2), std::max(ry, ry2)),
            makeEllipse(cx, cy, std::min(rx, rx2), std::min(ry, ry2))};
}

struct ShapePainter::Shapes {
    explicit Shapes(Surface& surface)
        : plain(surface), smooth(surface), recorded(smooth, surface), recordedPlain(plain, surface) {}

    PlainShape plain;
    SmoothShape smooth;
    RecordedShape recorded, recordedPlain;
};

ShapePainter::ShapePainter(Surface& surface, const std::unique_ptr<DrawSVG>& recorder)
    : surface_(surface), recorder_(recorder), shapes_(std::make_unique<Shapes>(surface)) {}

ShapePainter::ShapePainter(Surface& surface) : ShapePainter(surface, kNoRecorder) {}

ShapePainter::~ShapePainter() = default;

EdgeShape& ShapePainter::beginUnrecordedShape() {
    if (surface_.antiAlias()) {
        shapes_->smooth.clear();
        return shapes_->smooth;
    }
    shapes_->plain.clear();
    return shapes_->plain;
}

EdgeShape& ShapePainter::beginShape() {
    if (surface_.antiAlias()) return beginSmoothShape();
    EdgeShape& plain = beginUnrecordedShape();
    if (!recorder_) return plain;
    shapes_->recordedPlain.begin(*recorder_, true);
    return shapes_->recordedPlain;
}

EdgeShape& ShapePainter::beginSmoothShape() {
    shapes_->smooth.clear();
    if (!recorder_) return shapes_->smooth;
    shapes_->recorded.begin(*recorder_, false);
    return shapes_->recorded;
}

void ShapePainter::polygon(std::span<const double> x, std::span<const double> y, Color edgeColor, Color fillColor) {
    edgeColor = surface_.colors().resolve(edgeColor);
    fillColor = surface_.colors().resolve(fillColor);
    const std::size_t count = std::min(x.size(), y.size());
    if (count < 3 || (edgeColor == kClear && fillColor == kClear)) return;

    EdgeShape& shape = beginShape();
    // An infinite corner is one very far off, as the document takes it too.
    for (std::size_t from = count - 1, to = 0; to < count; from = to++) {
        if (std::isunordered(x[to], y[to])) return;
        shape.lineEdge(farOff({x[from], y[from]}), farOff({x[to], y[to]}), edgeColor, false);
    }
    shape.fill(fillColor, {});
}

void ShapePainter::arc(const Arc& arc, Color color) {
    color = surface_.colors().resolve(color);
    const bool empty = arc.ellipse.rx == 0 || arc.ellipse.ry == 0 || arc.startAngle == arc.endAngle;
    if (empty || color == kClear || isOffCanvas(arc.ellipse)) return;

    EdgeShape& shape = beginShape();
    shape.arcEdge(arc, color, false);
    shape.fill(kClear, {});
}

void ShapePainter::ring(const Ring& ring, RingOutline outline, Color fillColor, bool inset) {
    fillColor = surface_.colors().resolve(fillColor);
    outline = resolve(outline, fillColor);
    if (isOffCanvas(ring.outer) || (outline.outer == kClear && outline.inner == kClear && fillColor == kClear)) return;

    if (outline.width <= 1)
        fillRing(ring, outline.outer, outline.inner, fillColor, inset);
    else
        thickRing(ring, outline.width, outline.outer, fillColor);
}

void ShapePainter::fillRing(const Ring& ring, Color outerColor, Color innerColor, Color fillColor, bool inset) {
    EdgeShape& shape = beginShape();
    addEllipse(shape, ring.outer, outerColor);
    if (ring.hasHole()) addEllipse(shape, ring.inner, innerColor);
    shape.fill(fillColor, {.inset = inset});
}

/// Paints each border as a ring of its own.
void ShapePainter::thickRing(const Ring& ring, int width, Color color, Color fillColor) {
    const auto band = [&](const Ring& area) { fillRing(area, color, color, color); };
    // The fill shows through a translucent outline.
    if (!isOpaqueColor(color) && fillColor != kClear) fillRing(ring, fillColor, fillColor, fillColor);
    if (ring.outer.rx - ring.inner.rx <= (ring.hasHole() ? 2 * width : width)) return band(ring);

    Ring between{shrunk(ring.outer, width), ring.inner};
    if (ring.hasHole())
        between.inner = grown(ring.inner, width, aspectOf(ring.inner.rx != 0 ? ring.inner : between.outer));

    if (isOpaqueColor(color)) fillRing(between, kClear, kClear, fillColor);
    band({ring.outer, between.outer});
    if (ring.hasHole()) band({between.inner, ring.inner});
}

void ShapePainter::ringSector(const Ring& ring, double startAngle, double endAngle, RingOutline outline,
                              Color fillColor) {
    fillColor = surface_.colors().resolve(fillColor);
    outline = resolve(outline, fillColor);
    const bool invisible = outline.start == kClear && outline.end == kClear && outline.outer == kClear &&
                           outline.inner == kClear && fillColor == kClear;
    if (invisible || isOffCanvas(ring.outer)) return;

    const SectorOutline sector(ring, startAngle, endAngle);
    if (outline.width <= 1) {
        EdgeShape& shape = beginSmoothShape();
        sector.addSides(shape, outline);
        return shape.fill(fillColor, {});
    }

    // A thick outline is the area between the sides and a hole. The fill shows through a translucent one.
    const Color color = outline.outer;
    if (!isOpaqueColor(color)) ringSector(ring, startAngle, endAngle, RingOutline::thin(fillColor), fillColor);
    EdgeShape& shape = beginSmoothShape();
    if (sector.addHole(shape, outline.width, color) && isOpaqueColor(color)) shape.fill(fillColor, {.skipEdges = true});
    sector.addSides(shape, RingOutline::thin(color));
    shape.fill(color, {});
}

void ShapePainter::cylinder(const Arc& front, Point depth, Color edgeColor, Color fillColor) {
    edgeColor = surface_.colors().resolve(edgeColor);
    fillColor = surface_.colors().resolve(fillColor);
    if (isOffCanvas(front.ellipse) || (edgeColor == kClear && fillColor == kClear)) return;

    depth = limitPoint(depth.x, depth.y);
    Arc back = front;
    back.ellipse.center = front.ellipse.center + depth;
    const PointF start = front.ellipse.at(front.start), end = front.ellipse.at(front.end);

    EdgeShape& shape = beginShape();
    shape.arcEdge(front, edgeColor, false);
    shape.lineEdge(end, end + toPointF(depth), edgeColor, true);
    shape.arcEdge(back, edgeColor, true);
    shape.lineEdge(start + toPointF(depth), start, edgeColor, true);
    shape.fill(fillColor, {});
}

bool ShapePainter::isOffCanvas(const Ellipse& ellipse) const {
    const Point radii{ellipse.rx, ellipse.ry};
    return Rect::between(ellipse.center - radii, ellipse.center + radii).intersected(surface_.bounds()).empty();
}

RingOutline ShapePainter::resolve(RingOutline outline, Color resolvedFill) const {
    if (outline.width < 1) return RingOutline::thin(resolvedFill);
    for (Color* side : {&outline.start, &outline.end, &outline.outer, &outline.inner})
        *side = surface_.colors().resolve(*side);
    outline.width = kel::limitPixels(outline.width);
    return outline;
}

}  // namespace zovella
