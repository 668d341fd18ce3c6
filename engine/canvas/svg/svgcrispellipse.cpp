#include "engine/canvas/svg/svgcrispellipse.h"

#include <vector>

#include "engine/canvas/raster/ellipseruns.h"

namespace zovella {
namespace {

/// Rows of pixels, one under another from `top` down, each reaching `halves[i]` whole pixels to either side of the
/// column whose middle is at `middle`, as one subpath that goes down their right ends and back up their left ones.
void writeRows(SVGBuilder& out, double middle, double top, const std::vector<int>& halves) {
    const auto side = [&](int half, int sign) { return middle + sign * (half + 0.5); };
    const int rows = static_cast<int>(halves.size());
    (out << "M").coor(PointF{side(halves.front(), -1), top});
    for (int i = 0; i < rows; ++i) {
        if (i > 0 && halves[i] == halves[i - 1]) continue;
        if (i > 0) (out << " V").coor(top + i);
        (out << " H").coor(side(halves[i], 1));
    }
    (out << " V").coor(top + rows);
    for (int i = rows - 1; i >= 0; --i) {
        if (i < rows - 1 && halves[i] == halves[i + 1]) continue;
        if (i < rows - 1) (out << " V").coor(top + i + 1);
        (out << " H").coor(side(halves[i], -1));
    }
    out << " Z";
}

/// The rows inside the outline, from the top one down, by how far each reaches beside the centre's column.
std::vector<int> insideRows(const EllipseRuns& runs, int ry) {
    int topRow = ry;
    while (topRow >= 0 && runs.at(topRow).first < 1) --topRow;
    std::vector<int> halves;
    for (int dy = topRow; dy >= -topRow; --dy) halves.push_back(runs.at(dy).first - 1);
    return halves;
}

void beginPath(SVGBuilder& out, SVGId id) { out.tag("path", id).av("fill-rule", "evenodd") << " d='"; }

}  // namespace

bool writeCrispEllipseInside(SVGBuilder& out, SVGId id, const SVGEdge::Arc& ellipse) {
    const std::vector<int> inside = insideRows(EllipseRuns(ellipse.rx, ellipse.ry), ellipse.ry);
    if (inside.empty()) return false;
    beginPath(out, id);
    const int topRow = static_cast<int>(inside.size() / 2);
    writeRows(out, ellipse.centre.x, ellipse.centre.y - 0.5 - topRow, inside);
    (out << "'").close();
    return true;
}

void writeCrispEllipseOutline(SVGBuilder& out, SVGId id, const SVGEdge::Arc& ellipse) {
    const EllipseRuns runs(ellipse.rx, ellipse.ry);
    std::vector<int> outer;
    for (int dy = ellipse.ry; dy >= -ellipse.ry; --dy) outer.push_back(runs.at(dy).last);
    beginPath(out, id);
    writeRows(out, ellipse.centre.x, ellipse.centre.y - 0.5 - ellipse.ry, outer);
    // The inside, gone round the same way, is left out by the even-odd rule.
    const std::vector<int> inside = insideRows(runs, ellipse.ry);
    if (!inside.empty()) {
        out << " ";
        writeRows(out, ellipse.centre.x, ellipse.centre.y - 0.5 - static_cast<int>(inside.size() / 2), inside);
    }
    (out << "'").close();
}

}  // namespace zovella
