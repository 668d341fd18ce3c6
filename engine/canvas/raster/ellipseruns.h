#pragma once

#include <compare>
#include <vector>

namespace zovella {

/// Neighbouring pixels of a row, both ends included.
struct PixelRun {
    int first = 0, last = 0;

    friend constexpr auto operator<=>(PixelRun, PixelRun) = default;
};

/// The pixels on the outline of a quarter ellipse, without anti-aliasing.
class EllipseRuns {
public:
    /// The radii must not be negative.
    EllipseRuns(int rx, int ry);

    bool hasRadii(int rx, int ry) const { return rx == rx_ && ry == ry_; }

    /// The distances from the centre of the outline's pixels on the row that lies `dy` above or below it.
    PixelRun at(int dy) const;

private:
    int traceFromTop();
    void traceFromSide(int lastRow);
    PixelRun solve(int row) const;

    int rx_, ry_;
    int flatLimit_;               ///< the x up to which the outline is flatter than a diagonal
    std::vector<PixelRun> runs_;  ///< by row; empty for an ellipse that is too large to trace
};

}  // namespace zovella
