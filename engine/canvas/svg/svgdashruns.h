#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/kel/geometry.h"

namespace zovella {

class SVGPaints;

/// The elements that draw a square box's border in the dashed `color` as the picture does within `visible`: the left
/// side downwards, the top rightwards and on down the right side, and the bottom rightwards, each dashed from the first
/// pixel that it shows. The box must have an inside row.
std::string dashedBorder(SVGPaints& paints, Rect box, Rect visible, Color color);

/// A dashed line written as its dashes, each a piece of path, for a line of too many bends to be written as one
/// dashed stroke for each slope. The pattern runs as the raster's does, in steps along each segment's longer axis, and
/// goes on across every bend; each dash keeps only the points that its picture shows. The dashes of a line that
/// wanders back and forth over its own pixels overlap into the band that the picture shows there.
class SVGDashRuns {
public:
    /// `pattern` is a dash pattern word as `dashLineColor` takes it; `tolerance` is how near each dash passes to the
    /// points that it leaves out, in pixels.
    SVGDashRuns(int pattern, double tolerance);

    /// `place`, where known, is how far into the pattern the raster's walk of the segment began.
    void add(PointF from, PointF to, std::optional<double> place = std::nullopt);
    /// The path data of every dash, the one still being drawn included; empty when nothing is drawn.
    std::string pathData();
    /// The length of the dashes as written, for telling how densely the line's points lay.
    double writtenLength() const { return written_; }
    /// How many characters the path data has so far.
    std::size_t size() const { return data_.size(); }

private:
    void extend(PointF from, PointF to);
    void endDash();

    double parts_[4];  ///< Where each part of the pattern ends, in steps from its start.
    double tolerance_;
    double steps_ = 0;  ///< How far into the pattern the next segment starts.
    std::vector<PointF> dash_;
    std::string data_;
    double written_ = 0;
};

}  // namespace zovella
