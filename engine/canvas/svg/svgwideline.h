#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/canvas/svg/svgbuilder.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// From this width on a line is written as the area that the picture paints rather than as a stroke. The picture
/// paints a line as runs of pixels across its longer axis: it is as thick as its width along the shorter axis, cut
/// square to the longer one at its end pixels, and bevelled at its turns, while a stroke is as thick as its width
/// across its own direction and capped beyond its ends. Thinner solid lines look the same either way.
constexpr int kWideFrom = 4;

/// A thinner dashed line is written as the dashes that the picture paints all along, unless it becomes dense: from so
/// many segments on, when they outnumber the pixels that they walk, or when it has walked more than so many pixels.
/// Its dashes take room by the pixels walked, whatever the width, and past that it goes on as its image, which keeps
/// the document small and each dash as the picture paints it.
constexpr std::size_t kThinDashedAreaSegments = 32;
constexpr double kMostDashedAreaSteps = 20'000;

/// About what a quad filled with the stripes of a dash pattern takes in a document: its path, and the pattern laid
/// across it.
constexpr std::size_t kStripedAreaBytes = 200;

/// The corners of a quadrilateral, in document coordinates.
using Quad = std::array<PointF, 4>;

/// What the picture paints of a line of `width` from `from` to `to` (document coordinates, each already on a pixel's
/// middle where the picture rounds them), walked along y when `steep`.
Quad wideSegmentOutline(PointF from, PointF to, int width, bool steep);

/// What the picture paints where a line of `width` that came along `before` turns into `after` at `before`'s end:
/// the triangle that bevels the outside of the turn, cut to whole rows. Nothing where the turn needs none.
std::optional<Quad> wideCornerOutline(PointF beforeFrom, PointF joint, PointF afterTo, int width);

/// How the steps of a dash pattern lie along the longer axis of a line: step `u` of the pattern begins at
/// `direction * u + shift` along x, or along y when `alongY`.
struct DashStripes {
    bool alongY = false;
    double direction = 1;
    double shift = 0;

    /// The transform that lays the pattern's stripes, one step wide each and upright in pattern space, this way.
    std::string transform() const;
};

/// How the picture dashes a line from `from` to `to`: a step to each pixel along the longer axis, the first pixel
/// `place` steps into the pattern.
DashStripes dashStripesAcross(PointF from, PointF to, bool steep, double place);

/// A corner of a dashed line, in its parts that the picture dashes alike: the first row of the bevel goes on with the
/// pattern from the joint pixel, which `place` steps into it, and each row after begins it afresh. With each part,
/// the transform of its stripes.
struct DashedCorner {
    Quad firstRow, otherRows;
    DashStripes firstStripes, otherStripes;
};
std::optional<DashedCorner> dashedCornerOutline(PointF beforeFrom, PointF joint, PointF afterTo, int width,
                                                double place);

/// Adds `quad` to path data, turned clockwise, so that every part of a path filled by the non-zero rule shows once.
void addQuad(SVGBuilder& data, const Quad& quad);

/// Adds to path data, turned clockwise, the parts of `quad` that the dashes of `pattern` laid by `stripes` paint.
void addDashesOf(SVGBuilder& data, const Quad& quad, const DashStripes& stripes, std::uint32_t pattern);

}  // namespace zovella
