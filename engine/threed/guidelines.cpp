/*
 * Collects the lines to draw for an axis's ticks and marks, and merges newly given grid colours
 * into the current ones.
 */
#include "engine/threed/guidelines.h"

#include <zovella/axis.h>
#include <zovella/mark.h>

namespace zovella {

// From the colours 5 and 6, update(3, -1) gives 3 and 3, update(-1, 4) gives 5 and 4, and
// update(-1, -1) changes nothing.
void GridColors::update(int newMajor, int newMinor) {
    major = givenOr(newMajor, major);
    minor = givenOr(givenOr(newMinor, newMajor), minor);
}

std::vector<GuideLine> gridLinesOf(const Axis& axis, GridColors colors) {
    double* values = nullptr;
    bool* isMinor = nullptr;
    const int count = axis.getExactTickCoors(&values, &isMinor);
    std::vector<GuideLine> lines;
    for (int i = 0; i < count; ++i) lines.push_back({values[i], isMinor[i] ? colors.minor : colors.major, 1});
    return lines;
}

std::vector<GuideLine> markLinesOf(Axis& axis, bool onTop) {
    std::vector<GuideLine> lines;
    for (int i = 0; const Mark* mark = axis.getMark(i); ++i)
        if (mark->isInRange() && mark->hasVisibleLine() && mark->isOnTop() == onTop)
            lines.push_back({mark->getValue(), mark->getLineColor(), mark->getLineWidth()});
    return lines;
}

}  // namespace zovella
