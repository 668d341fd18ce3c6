#pragma once

#include <algorithm>
#include <cmath>

#include "engine/canvas/color.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/keptends.h"
#include "engine/canvas/raster/surface.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// How far from a thin line of `slope` (across over along, at most 1 either way) a pixel's centre may lie across its
/// column and still be painted, with a margin for ties and rounding. Exact rather than bounded by `secantAtMost`, as
/// `paintedBoundsOf` bounds it: up to a twelfth of a pixel wider, the bounds take in pixels beside the line that it
/// never paints, which beside lines that pass by again and again seldom hold their colour.
inline double reachAcross(double slope) { return kPaintedWithin * std::sqrt(1 + slope * slope) + 1e-6; }

/// The last short thin line found to lie over pixels that all hold its colour. A line close beside it lies over those
/// pixels too, and no coat of the colour changes them, so it is known to change nothing without a look at them.
///
/// What it knows holds only while nothing paints on the surface but lines of its colour, and the clip stays.
class UnchangedLine {
public:
    /// Tells of a short thin line between two points on the surface, in the frame in which it is walked, found to lie
    /// over pixels of `rgb` in every column from `uLow` to `uHigh` as far across as `reachAcross`, within `clip`.
    /// `give` is how far the bounds of each column may move, either way, before one more pixel would fall within them.
    /// The line is remembered unless the one remembered spans more columns and has not been found too far off since.
    void remember(Color rgb, bool steep, double vAtZero, double slope, int uLow, int uHigh, double give, Rect clip) {
        if (keepsKnown(rgb, uHigh - uLow)) return;
        known_ = {rgb, steep, vAtZero, slope, uLow, uHigh, give, clip};
        stale_ = false;
    }

    /// Whether a thin line between two points on the surface paints only pixels that the line remembered was found
    /// to lie over, without a look at them. One that lies in another frame or too far off makes the next line found
    /// be remembered in its place.
    bool isWithin(const Surface& surface, PointF from, PointF to, Color rgb) {
        const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
        if (steep != known_.steep || rgb != known_.rgb) {
            stale_ = true;
            return false;
        }
        const double uA = steep ? from.y : from.x, vA = steep ? from.x : from.y;
        const double uB = steep ? to.y : to.x, vB = steep ? to.x : to.y;
        const int uLow = SurfaceCoordinates::round(std::min(uA, uB)),
                  uHigh = SurfaceCoordinates::round(std::max(uA, uB));
        if (uLow < known_.uLow || uHigh > known_.uHigh) return false;
        // The bounds of each column lie as far from the known line's as the lines lie apart there, which changes evenly
        // along them, and as far as the lines' reach across differs, which is by at most 31/32 of half the difference
        // of the slopes' squares, as the two roots of `reachAcross` are at least 1 each.
        const double slope = uB != uA ? (vB - vA) / (uB - uA) : 0;
        const auto apartAt = [&](int u) { return std::abs(vA + (u - uA) * slope - known_.at(u)); };
        const double reachApart = kPaintedWithin / 2 * std::abs(slope * slope - known_.slope * known_.slope);
        constexpr double kMargin = 1e-6;
        const bool within = std::max(apartAt(uLow), apartAt(uHigh)) + reachApart + kMargin < known_.give &&
                            surface.clip() == known_.clip;
        // A line that lies farther off may well be followed by more, which a line found anew serves better.
        stale_ = !within;
        return within;
    }

    /// Whether a line of `rgb` found over its colour across `span` columns past its first would leave the one
    /// remembered as it is, so that what `remember` takes of it need not be found.
    bool keepsKnown(Color rgb, int span) const {
        return !stale_ && rgb == known_.rgb && span < known_.uHigh - known_.uLow;
    }

    /// The colour of the line remembered; `kClear` for none.
    Color color() const { return known_.rgb; }

    /// Forgets the line, as when a line of another colour paints.
    void forget() { known_.rgb = kClear; }

private:
    /// A line in the frame in which it is walked, whose pixels were looked at as far across each column as it reaches.
    struct Known {
        Color rgb = kClear;
        bool steep = false;
        double vAtZero = 0, slope = 0;
        int uLow = 0, uHigh = -1;
        /// How far the bounds of every column may move, either way, before one more pixel would fall within them.
        double give = 0;
        Rect clip;

        double at(double u) const { return vAtZero + u * slope; }
    };

    Known known_;
    bool stale_ = true;
};

}  // namespace zovella
