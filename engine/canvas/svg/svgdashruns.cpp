/*
 * Turns dashed lines into SVG in two independent ways. The class walks each segment it is given
 * through a repeating on/off pattern, gathers the points of the current dash and, when a gap or
 * the final request for the data ends it, thins them and appends them as one subpath. The function
 * instead draws a box's border as up to four one-pixel-thick paths filled with dash stripes,
 * carrying the pattern position from side to side.
 */
#include "engine/canvas/svg/svgdashruns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/svg/svgbrush.h"
#include "engine/canvas/svg/svgbuilder.h"
#include "engine/canvas/svg/svgpaints.h"
#include "engine/canvas/svg/svgwideline.h"
#include "engine/kel/reduceline.h"

namespace zovella {

// Running sums of the part lengths: 3, 1, 2, 1 become the ends 3, 4, 6, 7, the last being the
// period.
SVGDashRuns::SVGDashRuns(int pattern, double tolerance) : tolerance_(tolerance) {
    const auto [on1, off1, on2, off2] = dashLengthsOf(static_cast<std::uint32_t>(pattern));
    double end = 0;
    int i = 0;
    for (const int length : {on1, off1, on2, off2}) parts_[i++] = end += length;
}

void SVGDashRuns::add(PointF from, PointF to, std::optional<double> place) {
    const double period = parts_[3];
    if (place) steps_ = *place;
    const PointF extent = to - from;
    const double along = maxNorm(extent);
    // A pattern without length gives one solid line, and the remainder by a zero period is never
    // taken.
    if (!(period > 0)) return extend(from, to);
    double done = 0;
    while (done < along) {
        const double into = std::fmod(steps_ + done, period);
        // The first end beyond `into`, so parts of no length are skipped. With ends 3, 4, 6, 7 and
        // `into` 3 this is part 1, a gap of one step; even parts are dashes.
        const auto part = std::ranges::upper_bound(parts_, into);
        const double next = std::min(along, done + (*part - into));
        if ((part - parts_) % 2 == 0)
            extend(from + extent * (done / along), next == along ? to : from + extent * (next / along));
        else
            endDash();
        done = next;
    }
    steps_ = std::fmod(steps_ + stepsAlong(from, to), period);
}

void SVGDashRuns::extend(PointF from, PointF to) {
    // `from` counts only when a dash starts; an open dash runs on from its last point, which
    // carries it round bends.
    if (dash_.empty()) dash_.push_back(from);
    dash_.push_back(to);
}

// Called for every gap, so it must do nothing when no dash is open.
void SVGDashRuns::endDash() {
    if (dash_.size() >= 2) {
        kel::thinLine(dash_, tolerance_);
        SVGBuilder out;
        out << (data_.empty() ? "M" : " M");
        const char* separator = "";
        for (std::size_t i = 0; i < dash_.size(); ++i) {
            (out << separator).coor(dash_[i].x) << " ";
            out.coor(dash_[i].y);
            separator = " ";
            // Measured after thinning, between the points that are kept.
            if (i > 0) written_ += length(dash_[i] - dash_[i - 1]);
        }
        data_ += out.text();
    }
    dash_.clear();
}

std::string SVGDashRuns::pathData() {
    // This ends the open dash, so a segment added afterwards starts a new subpath.
    endDash();
    return data_;
}

std::string dashedBorder(SVGPaints& paints, Rect box, Rect visible, Color color) {
    // The left and right sides leave the corner pixels to the top and bottom.
    const Rect inside = {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    // In the order the picture paints them, each from its top or left.
    const Rect sides[] = {
        Rect{box.left, inside.top, box.left, inside.bottom}.intersected(visible),
        Rect{box.left, box.top, box.right, box.top}.intersected(visible),
        Rect{box.right, inside.top, box.right, inside.bottom}.intersected(visible),
        Rect{box.left, box.bottom, box.right, box.bottom}.intersected(visible),
    };
    SVGBuilder elements;
    // A side whose first pixel touches the last one painted goes on with its pattern, as the picture's dashes do.
    std::optional<Point> last;
    int place = 0;
    for (const Rect& run : sides) {
        if (run.empty()) continue;
        const bool goesOn = last && std::abs(run.left - last->x) <= 1 && std::abs(run.top - last->y) <= 1;
        const int offset = goesOn ? place : 0;
        // A run is one pixel thick, so its longer extent is its length: ten pixels from offset 0
        // start a touching side at 10.
        place = offset + std::max(run.width(), run.height());
        last = Point{run.right, run.bottom};
        // Each side is the area of its pixels filled with the pattern's stripes, as a wide dashed line is.
        const bool level = run.top == run.bottom;
        const PointF from = {run.left + 0.5, run.top + 0.5}, to = {run.right + 0.5, run.bottom + 0.5};
        SVGBuilder data;
        addQuad(data, wideSegmentOutline(from, to, 1, !level));
        const SVGId id = getUniqueId();
        (elements.tag("path", id).av("fill-rule", "nonzero") << " d='" << data.text() << "'").close();
        SVGShading(paints, elements, id, true, false)
            .shade(color, dashStripesAcross(from, to, !level, offset).transform());
    }
    return elements.toString();
}

}  // namespace zovella
