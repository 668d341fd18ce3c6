#include "engine/canvas/svg/svgcrispellipse.h"

#include <cmath>
#include <vector>

#include "engine/canvas/raster/ellipseruns.h"

namespace zovella {
namespace {

/// Moves along whole pixels by relative steps, which are shorter than the places they reach and the same wherever an
/// ellipse lies.
class PixelSteps {
public:
    PixelSteps(SVGBuilder& out, PointF start) : out_(out), at_(start) { (out_ << "M").coor(start); }

    void across(double x) { step("h", x - at_.x), at_.x = x; }
    void down(double y) { step("v", y - at_.y), at_.y = y; }

private:
    void step(const char* command, double pixels) { out_ << command << static_cast<int>(std::lround(pixels)); }

    SVGBuilder& out_;
    PointF at_;
};

/// Rows of pixels, one under another from `top` down, each reaching `halves[i]` whole pixels to either side of the
/// column whose middle is at `middle`, as one subpath that goes down their right ends and back up their left ones, or
/// the other way round with `turned`.
void writeRows(SVGBuilder& out, double middle, double top, const std::vector<int>& halves, bool turned = false) {
    const auto side = [&](int half, int sign) { return middle + (turned ? -sign : sign) * (half + 0.5); };
    const int rows = static_cast<int>(halves.size());
    PixelSteps steps(out, PointF{side(halves.front(), -1), top});
    for (int i = 0; i < rows; ++i) {
        if (i > 0 && halves[i] == halves[i - 1]) continue;
        if (i > 0) steps.down(top + i);
        steps.across(side(halves[i], 1));
    }
    steps.down(top + rows);
    for (int i = rows - 1; i >= 0; --i) {
        if (i < rows - 1 && halves[i] == halves[i + 1]) continue;
        if (i < rows - 1) steps.down(top + i + 1);
        steps.across(side(halves[i], -1));
    }
    out << "z";
}

/// The rows inside the outline, from the top one down, by how far each reaches beside the centre's column.
std::vector<int> insideRows(const EllipseRuns& runs, int ry) {
    int topRow = ry;
    while (topRow >= 0 && runs.at(topRow).first < 1) --topRow;
    std::vector<int> halves;
    for (int dy = topRow; dy >= -topRow; --dy) halves.push_back(runs.at(dy).first - 1);
    return halves;
}

/// The rows that the outline's pixels reach, from the top one down.
std::vector<int> outerRows(const EllipseRuns& runs, int ry) {
    std::vector<int> halves;
    for (int dy = ry; dy >= -ry; --dy) halves.push_back(runs.at(dy).last);
    return halves;
}

void writeInside(SVGBuilder& out, const SVGEdge::Arc& ellipse, const std::vector<int>& inside, bool turned = false) {
    writeRows(out, ellipse.centre.x, ellipse.centre.y - 0.5 - static_cast<int>(inside.size() / 2), inside, turned);
}

}  // namespace

bool writeCrispEllipseInside(SVGBuilder& out, SVGId id, const SVGEdge::Arc& ellipse) {
    const std::vector<int> inside = insideRows(EllipseRuns(ellipse.rx, ellipse.ry), ellipse.ry);
    if (inside.empty()) return false;
    out.tag("path", id) << " d='";
    writeInside(out, ellipse, inside);
    (out << "'").close();
    return true;
}

void writeCrispEllipseOutline(SVGBuilder& out, SVGId id, const SVGEdge::Arc& ellipse, bool withInside) {
    const EllipseRuns runs(ellipse.rx, ellipse.ry);
    const std::vector<int> inside = withInside ? std::vector<int>{} : insideRows(runs, ellipse.ry);
    out.tag("path", id);
    if (!inside.empty()) out.av("fill-rule", "evenodd");
    out << " d='";
    writeRows(out, ellipse.centre.x, ellipse.centre.y - 0.5 - ellipse.ry, outerRows(runs, ellipse.ry));
    // The inside goes round the other way, so that it is left out whichever rule a viewer fills the path by.
    if (!inside.empty()) {
        out << " ";
        writeInside(out, ellipse, inside, true);
    }
    (out << "'").close();
}

}  // namespace zovella
