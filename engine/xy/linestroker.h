#pragma once

#include <optional>
#include <span>

#include "engine/canvas/effects.h"
#include "engine/canvas/raster/linepainter.h"
#include "engine/xy/datasetimpl.h"
#include "engine/xy/layerframe.h"
#include "engine/xy/layerpainter.h"
#include "engine/xy/multiline.h"

namespace zovella {

class LayerImpl;

/// What a line layer adds to the styles of its data sets.
struct LineLook {
    static constexpr int kSameWidth = -1;

    int gapColor = kTransparent;
    int gapWidth = kSameWidth;
    bool smooth = false;  ///< The corners are samples of a curve, so the facets of its ribbon must not show.
};

/// Paints the lines of a line layer: flat, or in 3D as ribbons.
class LineStroker {
public:
    LineStroker(const LayerImpl& layer, const LineLook& look);

    void paint(const MultiLine& line, const DataSetStyle& style) const;

    /// Whether lines are painted flat, a segment at a time, so that their corners may come one by one to a `Stream`.
    bool paintsFlat() const { return slice_ == Point{}; }
    class Stream;

private:
    struct Pen {
        int color, sideColor, width;
    };
    struct Pens {
        Pen pen, gapPen;
    };
    Pens pensOf(const DataSetStyle& style) const;
    /// One data set's line. Segment i runs from point i to the next.
    struct Path : Pens {
        const MultiLine& line;
        std::span<const PointF> points;

        std::size_t segmentCount() const { return points.size() - 1; }
        const Pen& penOf(std::size_t segment) const { return line.bridgesGap(segment) ? gapPen : pen; }
        bool isDrawn(std::size_t segment) const { return segment < segmentCount() && penOf(segment).width > 0; }
    };

    void paintFlat(const Path& path) const;
    void paintFacets(const Path& path, const DataSetStyle& style) const;
    void paintLit(const Path& path, int edgeColor) const;
    void paintLitSegment(const Path& path, std::size_t segment) const;
    void paintEdges(std::span<const PointF> run, int color) const;
    bool isSideways(const Path& path, std::size_t segment) const;
    double brightnessAlong(PointF direction) const;

    const LayerFrame& frame_;
    LineLook look_;
    Point slice_;
    PointF toBack_;  ///< From the front edge of a ribbon to its back edge.
    LayerPainter painter_;
    std::optional<PhongLighting> lighting_;
    int gapSideColor_;
};

/// Paints a flat line as its corners come, in the order in which a `MultiLine` takes them.
class LineStroker::Stream {
public:
    /// `corners` is at most how many will come.
    Stream(const LineStroker& stroker, const DataSetStyle& style, std::size_t corners)
        : Stream(stroker, stroker.pensOf(style), corners) {}

    void addPoint(PointF corner, int /*position*/) {
        corner = painter_.toCanvas(corner);
        if (LinePen& ink = gap_ ? gapInk_ : ink_; started_ && ink.width > 0) lines_.lineTo(last_, corner, ink);
        last_ = corner;
        started_ = true;
        gap_ = false;
    }
    /// Notes missing values after the last corner.
    void addGap() { gap_ = started_; }

private:
    Stream(const LineStroker& stroker, const Pens& pens, std::size_t corners);

    const LayerPainter& painter_;
    LinePainter& lines_;
    LinePen ink_, gapInk_;
    LineBatch batch_;
    PointF last_;  ///< on the canvas
    bool started_ = false, gap_ = false;
};

}  // namespace zovella
