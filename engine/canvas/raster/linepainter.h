#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/canvas/color.h"
#include "engine/canvas/colortable.h"
#include "engine/canvas/raster/coveredpixels.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/raster/unchangedline.h"
#include "engine/kel/geometry.h"

namespace zovella {

class DrawSVG;

/// A pen for the segments of one polyline, whose colour is resolved once, when it first paints: nothing changes the
/// colours while a line is painted.
struct LinePen {
    int color, width;
    bool resolved = false;
};

/// Paints lines and polylines, and mirrors them to the vector recorder.
class LinePainter {
public:
    /// Both must outlive the painter. `recorder` is where the canvas keeps its recorder once it has one.
    LinePainter(Surface& surface, const std::unique_ptr<DrawSVG>& recorder) : surface_(surface), recorder_(recorder) {}

    void line(PointF from, PointF to, Color color, int width);

    /// Begins a polyline.
    void forgetSegment() { previous_.reset(); }

    /// Makes the next segment join this one, which is not painted.
    void assumeSegment(PointF from, PointF to, int width);

    /// Paints a segment, and fills the corner where it continues the previous one at the same width.
    void lineTo(PointF from, PointF to, Color color, int width) {
        color = surface_.colors().resolve(color);
        // In dense data most thin segments lie where the ones before them were found to change nothing, which their
        // ends tell before anything else is asked of them.
        if (isKnownToKeep(from, to, color, width) && !recorder_) return forgetSegment();
        paintSegment(from, to, color, width);
    }
    void lineTo(PointF from, PointF to, LinePen& pen) {
        if (!pen.resolved) [[unlikely]]
            resolve(pen);
        lineTo(from, to, pen.color, pen.width);
    }

    /// Until `endBatch`, nothing may paint on the surface but this painter's lines, about `lines` of them, which then
    /// skip the pixels that their colour has covered already. The pixels are the same either way.
    void beginBatch(std::size_t lines) {
        batch_ = true;
        lines_ = lines;
        // A run learns nothing of what the lines of a batch within it paint.
        unchanged_.forget();
    }
    void endBatch();

    /// Until `endRun`, nothing may paint on the surface but this painter's lines, about `lines` of them, and its clip
    /// stays. Where they are dense enough, a short thin segment then first asks whether it lies close beside the last
    /// line found over pixels that hold its colour, which costs no look at the pixels. Unlike a batch, nothing is
    /// marked as it is painted, and within a batch the batch's way holds. The pixels are the same either way.
    void beginRun(std::size_t lines);
    void endRun() {
        run_ = false;
        unchanged_.forget();
    }

private:
    struct Segment {
        PointF from, to;
        int width;
    };

    void resolve(LinePen& pen) const;
    /// Whether a thin line in a batch is known from where its ends lie to change no pixel: they lie where the batch
    /// found every pixel that a line so nearly level between them may paint to stay under its coats. Lines in a colour
    /// that the batch doesn't follow are told first.
    bool isKnownToKeep(PointF from, PointF to, Color color, int width) const {
        return rgbOf(color) == covered_.color() && width == 1 && surface_.antiAlias() &&
               covered_.keepsThinLine(from, to, color);
    }
    /// `lineTo` for a resolved colour, once its ends have told nothing.
    void paintSegment(PointF from, PointF to, Color color, int width);
    /// `paintSegment` for a segment that is thick or recorded. Kept apart, so that a thin one keeps its ends in
    /// registers on its way to being painted.
    [[gnu::noinline]] void paintInFull(PointF from, PointF to, Color color, int width);
    Segment asPainted(PointF from, PointF to, int width) const;
    /// Whether a line of `color` and `width` is recorded as the image of its pixels.
    bool isRecordedAsImage(PointF from, PointF to, Color color, int width) const;
    /// Whether the raster paints any of a line.
    bool isPainted(PointF from, PointF to, int width) const;
    /// Whether a line that the raster doesn't paint would show in the document. Asked only of a line with an end off
    /// the surface.
    bool showsOnlyInDocument(PointF from, PointF to, int width) const;
    /// What a line of `color` may know of the pixels that it covers, within a batch.
    CoveredPixels* coveredFor(Color color);
    /// Paints a thin segment of a run, unless `isBesideUnchanged`. Kept apart, as `paintInFull` is.
    [[gnu::noinline]] void drawInRun(PointF from, PointF to, Color color);
    /// Whether a thin line of a run lies so close beside the last one found over pixels of its colour that every pixel
    /// it may paint holds the colour too, which its ends and slope tell without a look at the pixels.
    [[gnu::always_inline]] inline bool isBesideUnchanged(PointF from, PointF to, Color color);
    void fillCorner(const Segment& before, const Segment& after, Color color);

    Surface& surface_;
    const std::unique_ptr<DrawSVG>& recorder_;
    std::optional<Segment> previous_;
    bool batch_ = false;
    std::size_t lines_ = 0;
    CoveredPixels covered_;
    bool run_ = false;
    UnchangedLine unchanged_;
};

/// A batch of the lines of a painter, for as long as it lives, when they are many. Knowing what they cover costs a bit
/// a pixel to clear, which only long polylines repay.
class LineBatch {
public:
    /// Fewer lines begin no batch. Whether more repay the clearing depends on how densely they cover rather than on
    /// their count: on 800 x 600, an XY line of 1,000 to 100,000 points drew 1.1 to 2 times as long in a batch as
    /// without one, whether its values walked or jumped, and of 1,000,000 points a walk 1.2 times as long, while values
    /// that jump drew in 56 % of the time.
    static constexpr std::size_t kWorthwhile = 1000;

    LineBatch(LinePainter& painter, std::size_t lines) : painter_(painter), active_(lines >= kWorthwhile) {
        if (active_) painter.beginBatch(lines);
    }
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;
    ~LineBatch() {
        if (active_) painter_.endBatch();
    }

private:
    LinePainter& painter_;
    bool active_;
};

/// A run of the lines of a painter, for as long as it lives, when they are many. On a canvas of more than 250 pixels
/// `LinePainter::beginRun` asks for more lines than `LineBatch::kWorthwhile`, and the run's own bound decides nothing:
/// it costs a comparison for each polyline.
class LineRun {
public:
    LineRun(LinePainter& painter, std::size_t lines) : painter_(painter), active_(lines >= LineBatch::kWorthwhile) {
        if (active_) painter.beginRun(lines);
    }
    LineRun(const LineRun&) = delete;
    LineRun& operator=(const LineRun&) = delete;
    ~LineRun() {
        if (active_) painter_.endRun();
    }

private:
    LinePainter& painter_;
    bool active_;
};

}  // namespace zovella
