#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/canvas/svg/svgbrush.h"
#include "engine/canvas/svg/svgbuilder.h"
#include "engine/canvas/svg/svgdashruns.h"
#include "engine/canvas/svg/svglineimage.h"
#include "engine/canvas/svg/svgpaints.h"
#include "engine/kel/geometry.h"
#include "engine/kel/reduceline.h"

namespace zovella {

/// A polyline of more points than this is thinned to those that the picture can show, which keeps the document of a
/// long series small and within what every viewer reads. Up to here a viewer paints the polyline about as soon as one
/// of a quarter the points (a tenth of a second for a random walk of 16,384 points across 640 pixels), while four
/// times as many took three times as long and sixteen times as many eighteen times: a line of fewer points is kept
/// point for point, as exact as its picture, at no cost a viewer shows.
constexpr std::size_t kThinnedFrom = 16'384;
/// How near a thinned polyline passes to every point that it leaves out, in pixels. On a random walk of 20,000 points
/// across 680 pixels, half this tolerance gave a document 19 % larger and came nearer the picture by only 0.02 of a
/// level on average, and twice it made one 30 % smaller and 0.05 of a level farther.
constexpr double kThinningTolerance = 0.2;
/// Dashes whose strokes, laid side by side, would cover the picture this many times over lie so thickly where the line
/// goes that they make a pattern of their own there: stripes where they line up, a band where they don't. Such a line
/// is written as the image of its pixels; its dashes would only make the document larger without end.
constexpr double kDashesDenseFrom = 1;
/// The dashes of a long line are checked against that from this size of their path on, and again at each doubling of
/// it. At the size after that, a path passes what every viewer reads in one attribute, and the line is written as an
/// image anyway.
constexpr std::size_t kDashesCheckedFrom = 1 << 20, kMostDashes = 4 << 20;

/// How far apart two passes of a line lie at most to show as one: a quarter of a pixel apart, the second moves the soft
/// pixels beside the first by at most a quarter of their colour, which a widened stroke stands for.
inline constexpr double kPassesApart = 0.25;

/// The stretches that a line runs back over, and how many passes of it lie on the last of them.
class PassesBack {
public:
    struct Stroke {
        PointF from, to;  ///< Along the segment, as far as it runs over the segment before.
        double width;     ///< That shows every pass there as the picture paints them.
        int coats = 1;    ///< The passes of the line's colour, one over another, that it shows.
    };
    /// Where the segment from `start` to `end` runs back over the one from `lastFrom` to `start`, the stroke that the
    /// passes there take, for a line of `width` drawn with soft edges or without, in an opaque colour or not.
    std::optional<Stroke> note(PointF lastFrom, PointF start, PointF end, int width, bool soft, bool opaque);
    /// Keeps the element of the stroke last noted. Where a line of even width in an opaque colour passes over the same
    /// stretch again, it takes the place of the one before, as it shows every pass there by itself; otherwise each
    /// pass darkens the ones below, as each stroke does.
    void write(std::string_view element) {
        if (!replaces_) lastAt_ = elements_.size();
        elements_.resize(lastAt_);
        elements_ += element;
    }
    /// The strokes that show them, written after the line.
    const std::string& elements() const { return elements_; }
    /// Whether the line ran back over itself, where its stroke alone does not show the passes, more often than it has
    /// strokes for: those strokes show only where it began, and the image of its pixels shows it all.
    bool outrunsStrokes() const { return outrun_; }

private:
    /// A line that turns back over itself more often than this is a dense one: wherever it goes on to run back, the
    /// picture builds up its soft edges, widens an even width by a pixel and darkens a translucent colour, and strokes
    /// enough to show all that would make the document larger than the image of its pixels.
    static constexpr int kMostStrokes = 64;

    std::array<PointF, 2> over_ = {};
    int passes_ = 1;
    int strokes_ = 0;
    bool replaces_ = false;
    bool outrun_ = false;
    std::string elements_ = {};
    std::size_t lastAt_ = 0;  ///< Where the stroke over the last stretch begins in `elements_`.
};

/// Line segments that have joined so far.
struct SVGPolyline {
    SVGId id = kNoSVGId;
    std::vector<PointF> points;
    Color color = kClear;
    int width = 1;
    bool crisp = false;
    /// Written when the line starts, because its colour may have been freed by the time it ends.
    SVGBuilder paint;
    bool dashed = false;
    DashLayout dashes;
    double steps = 0;  ///< How far the raster's dash pattern has gone along the line, from where it began.
    /// What `points` become once there are too many of them, and how many there were.
    std::optional<kel::ThinnedLine> thinned = {};
    std::size_t count = 1;
    PointF end = points.back();
    /// A line dashed in a plain dash colour goes on over its bends in pieces of one slope each. They wait here, with
    /// every point since the line began, until the line ends or has too many points for a stroke of each slope.
    std::optional<SVGBrush::Dashes> plainDashes = {};
    std::string earlierPieces = {};
    std::vector<PointF> pointsOfPieces = {};
    /// Where the raster's dash pattern stood at the start of each piece's segment, where it told.
    std::vector<std::optional<double>> placesOfPieces = {};
    /// The first pixel that the picture painted of the pieces' first segment, and its place in the pattern.
    std::optional<CountedPixel> piecesStart = {};
    /// The line once it has too many points: written as its dashes, while `image` paints it, until its dashes turn out
    /// to be too many and it is written as the image.
    std::optional<SVGDashRuns> dashRuns = {};
    std::unique_ptr<SVGLineImage> image = {};
    std::size_t nextDashCheck = kDashesCheckedFrom;
    PassesBack passesBack = {};
    /// Where the last segment that went anywhere began: a segment that runs back over the line runs back over that one,
    /// however long the line has stood still at its end.
    std::optional<PointF> movedFrom = {};
    /// Whether the last segment was cut short where it left the recorded region.
    bool leftRegion = false;
    /// Shown as the image of its pixels, where its colour is a plain one.
    bool pictured = false;

    /// Goes on along the edge of the recorded region, from where the line left it to where a segment comes back,
    /// which no pixel of the picture lies on. A segment that comes back beside where the line left runs on from the one
    /// that left; one farther along the edge runs back over none, as the bridge would stand for no segment of the line.
    void bridgeTo(PointF point) {
        const std::optional<PointF> from = length(point - end) <= kPassesApart ? movedFrom : std::nullopt;
        add(point);
        movedFrom = from;
    }
    void add(PointF point) {
        ++count;
        if (thinned) {
            end = point;
            return thinned->add(point);
        }
        if (point != end) movedFrom = end;
        end = point;
        points.push_back(point);
        if (points.size() <= kThinnedFrom) return;
        thinned.emplace(points.front(), kThinningTolerance);
        for (std::size_t i = 1; i < points.size(); ++i) thinned->add(points[i]);
        points.clear();
    }
};

/// How much wider a thinned line of `count` points, `along` pixels long as written, looks than its stroke: segments
/// much shorter than a pixel overlap, and the picture paints the soft edge of each over the others, until from about 22
/// segments a pixel on the line is solid half a pixel beyond either side. Up to about 6 a pixel, the soft edges stay as
/// soft as one segment's.
double widthOfOverlaps(std::size_t count, double along);

/// Whether a line of `count` points, `along` pixels long as written, lies so densely that the soft edges of its
/// segments, which the picture paints over one another, make pixels that no stroke of it shows: its segments are more
/// than its pixels. A single segment paints nothing twice, however short.
bool showsOverlaps(std::size_t count, double along);

/// Whether a line of `count` points and `width`, `along` pixels long and stepping through `crossed` pixels, paints
/// them over so often that no stroke shows what the picture does: a translucent one darkens wherever its segments lie
/// on one another, and an opaque one's soft edges build up where more segments than widen it lie on each pixel.
bool paintsOverItself(std::size_t count, double along, double crossed, int width, bool opaque);

/// Whether a line from `from` to `to` runs at 45 degrees between two pixel centres, through every centre between them,
/// which the picture paints as whole pixels if it is thin.
bool isDiagonalOnCentres(PointF from, PointF to);

/// Whether a line from `from` to `to` runs along a row or a column between two pixel centres.
bool isLevelOrUprightOnCentres(PointF from, PointF to);

/// How far a polyline runs through its points.
double lengthOf(std::span<const PointF> points);

/// How many pixels a polyline steps through, counting each segment along the axis it moves along the more: a line that
/// wanders within one pixel adds nothing, however often it paints that pixel again.
double pixelsCrossedBy(std::span<const PointF> points);

/// The raster lays a dash pattern out pixel by pixel along the longer axis, not along the line itself.
double dashScaleOf(PointF from, PointF to);

}  // namespace zovella
