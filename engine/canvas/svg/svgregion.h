#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/svg/svgshape.h"
#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"

// Viewers draw coordinates of a few thousand pixels exactly, but past a few million some of them lose precision and
// others drop whole elements. A recorder therefore keeps what it writes within a region around its canvas: what lies
// farther off can't show on the canvas anyway.

namespace zovella {

/// The part of the document in which a canvas of `size` records its shapes: the canvas with four times its longer side
/// around it.
inline Rect recordedRegion(Size size) {
    const int margin = 4 * std::max({size.width, size.height, 1});
    return {-margin, -margin, size.width + margin, size.height + margin};
}

/// The same within the clip rectangle `clip` of the canvas, for strokes `width` wide. Some viewers drop what a clipped
/// group draws when it reaches far past the clip, so what is recorded reaches past it by a quarter of the canvas at
/// most, which still lets a line that leaves and comes back go on as one.
inline Rect recordedRegion(Size size, Rect clip, int width) {
    const Rect canvas = recordedRegion(size);
    if (clip.right < clip.left || clip.bottom < clip.top) return canvas;
    // A mitred join reaches twice a stroke's width past its corner.
    const std::int64_t least = 2 * std::int64_t{std::max(width, 1)} + 8;
    const std::int64_t across = std::max<std::int64_t>(least, size.width / 4);
    const std::int64_t down = std::max<std::int64_t>(least, size.height / 4);
    const auto moved = [](int edge, std::int64_t by) { return kel::saturate(edge + by); };
    const Rect within = {std::max(canvas.left, moved(clip.left, -across)), std::max(canvas.top, moved(clip.top, -down)),
                         std::min(canvas.right, moved(clip.right, 1 + across)),
                         std::min(canvas.bottom, moved(clip.bottom, 1 + down))};
    // A clip far off the canvas shows nothing, which the canvas's own region records as well.
    return within.left <= within.right && within.top <= within.bottom ? within : canvas;
}

bool isFinite(PointF p);
/// False for a point that isn't finite.
inline bool isWithin(PointF p, Rect region) {
    return p.x >= region.left && p.x <= region.right && p.y >= region.top && p.y <= region.bottom;
}
/// `p` moved onto the nearest point of `region`. It must be finite.
PointF clampedTo(PointF p, Rect region);

/// Whether viewers draw `edges` as they are: every end lies within `region` and no arc is too wide to place. With
/// `wholeArcs`, each arc's ellipse must lie within `region` as well.
bool isPlacedAsItIs(std::span<const SVGEdge> edges, Rect region, bool wholeArcs = false);

/// The part of an outline within `region`. An area keeps its runs of edges closed, each cut as a polygon, while a
/// stroke keeps only the parts of its edges that lie within `region`. Runs whose arcs viewers place exactly stay as
/// they are, with `wholeArcs` only where each arc's ellipse lies within `region`; in others each arc becomes the
/// straight lines that follow it. An area reaches towards an infinite corner as the picture does, and otherwise edges
/// whose ends are not finite are left out.
std::vector<SVGEdge> edgesWithin(std::span<const SVGEdge> edges, Rect region, bool area, bool wholeArcs = false);

}  // namespace zovella
