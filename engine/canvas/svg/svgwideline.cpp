#include "engine/canvas/svg/svgwideline.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/linegeometry.h"
#include "engine/canvas/raster/coordinates.h"

namespace zovella {
namespace {

/// A point in the frame of a line, its longer axis first.
PointF inFrame(PointF p, bool steep) { return steep ? PointF{p.y, p.x} : p; }

/// Stripes across the axis of x, or of y when `alongY`, the pixel whose left or upper side lies at `firstPixel`
/// `place` steps into the pattern, and the steps going the way of `direction` (1 or -1).
DashStripes stripesFrom(double firstPixel, bool alongY, double direction, double place) {
    return {alongY, direction, direction < 0 ? firstPixel + 1 + place : firstPixel - place};
}

/// The part of `polygon` whose coordinate along `alongY`'s axis lies on the side of `bound` that `above` tells.
std::vector<PointF> cutAt(const std::vector<PointF>& polygon, bool alongY, double bound, bool above) {
    const auto side = [&](PointF p) { return ((alongY ? p.y : p.x) - bound) * (above ? 1 : -1); };
    std::vector<PointF> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PointF p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        const double sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return out;
}

/// Twice the area of `polygon`, positive where it turns clockwise down the page.
double doubledArea(std::span<const PointF> polygon) {
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PointF p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

/// Adds `polygon` to path data, turned clockwise.
void addPolygon(SVGBuilder& data, std::span<const PointF> polygon) {
    const bool clockwise = doubledArea(polygon) >= 0;
    const std::size_t n = polygon.size();
    const auto corner = [&](std::size_t k) { return polygon[clockwise ? k % n : n - 1 - k % n]; };
    // A side along an axis is written as a step along it, and the path closes with a slanted side where it has one.
    std::size_t first = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        const PointF p = corner(k - 1), q = corner(k);
        if (p.x != q.x && p.y != q.y) first = k % n;
    }
    (data << (data.text().empty() ? "M" : " M")).coor(corner(first));
    for (std::size_t k = first + 1; k < first + n; ++k) {
        const PointF p = corner(k - 1), q = corner(k);
        if (q.x == p.x)
            (data << " v").coor(q.y - p.y);
        else if (q.y == p.y)
            (data << " h").coor(q.x - p.x);
        else
            (data << " L").coor(q);
    }
    data << " Z";
}

/// The bevel of a turn, as `wideCornerOutline` tells, or nothing.
struct Bevel {
    PointF origin, sign;
    double overhang;
    int size;

    PointF at(double column, double row) const { return {origin.x + column * sign.x, origin.y + row * sign.y}; }
    /// The rows from `first` on.
    Quad rows(double first) const {
        return {at(-0.5, first - 0.5), at(overhang + size + 1 - first, first - 0.5),
                at(std::max(overhang, -0.5), size + 0.5), at(-0.5, size + 0.5)};
    }
};

std::optional<Bevel> bevelAt(PointF beforeFrom, PointF joint, PointF afterTo, int width) {
    const std::optional<CornerBevel> bevel =
        bevelOf(mainDirection(joint - beforeFrom), mainDirection(afterTo - joint), width);
    if (!bevel) return std::nullopt;
    // Rows go along `sign.y` from the pixel of the joint, each one shorter than the last.
    const PointF sign = toPointF(bevel->sign);
    const PointF origin = {std::floor(joint.x) + 0.5, std::floor(joint.y) + 0.5};
    return Bevel{origin, sign, bevelOverhang(joint, origin, sign), bevel->size};
}

}  // namespace

Quad wideSegmentOutline(PointF from, PointF to, int width, bool steep) {
    const PointF a = inFrame(from, steep), b = inFrame(to, steep);
    const bool reversed = a.x > b.x;
    // The pixels walked, each a unit wide along the longer axis.
    const double first = std::floor(std::min(a.x, b.x)), last = std::floor(std::max(a.x, b.x)) + 1;
    const double slope = a.x != b.x ? (b.y - a.y) / (b.x - a.x) : 0;
    const auto across = [&](double u) { return a.y + (u - a.x) * slope; };
    const auto [before, after] = splitOfWidth(width, steep, reversed);
    const double low = -before - 0.5, high = after + 0.5;
    const Quad framed = {PointF{first, across(first) + low}, PointF{last, across(last) + low},
                         PointF{last, across(last) + high}, PointF{first, across(first) + high}};
    Quad quad;
    std::ranges::transform(framed, quad.begin(), [&](PointF p) { return inFrame(p, steep); });
    return quad;
}

std::optional<Quad> wideCornerOutline(PointF beforeFrom, PointF joint, PointF afterTo, int width) {
    const std::optional<Bevel> bevel = bevelAt(beforeFrom, joint, afterTo, width);
    if (!bevel) return std::nullopt;
    return bevel->rows(0);
}

std::string DashStripes::transform() const {
    SVGBuilder out;
    out << "matrix(";
    if (alongY)
        (out << "0,").add(direction) << ",1,0,0,";
    else
        out.add(direction) << ",0,0,1,";
    out.add(shift, 10);
    if (!alongY) out << ",0";
    return (out << ")").text();
}

DashStripes dashStripesAcross(PointF from, PointF to, bool steep, double place) {
    const PointF a = inFrame(from, steep), b = inFrame(to, steep);
    return stripesFrom(std::floor(a.x), steep, a.x > b.x ? -1 : 1, place);
}

std::optional<DashedCorner> dashedCornerOutline(PointF beforeFrom, PointF joint, PointF afterTo, int width,
                                                double place) {
    const std::optional<Bevel> bevel = bevelAt(beforeFrom, joint, afterTo, width);
    if (!bevel) return std::nullopt;
    const double firstPixel = std::floor(bevel->origin.x);
    Quad firstRow = bevel->rows(0);
    firstRow[2] = bevel->at(bevel->overhang + bevel->size, 0.5);
    firstRow[3] = bevel->at(-0.5, 0.5);
    return DashedCorner{firstRow, bevel->rows(1), stripesFrom(firstPixel, false, bevel->sign.x, place),
                        stripesFrom(firstPixel, false, bevel->sign.x, 0)};
}

void addQuad(SVGBuilder& data, const Quad& quad) { addPolygon(data, quad); }

void addDashesOf(SVGBuilder& data, const Quad& quad, const DashStripes& stripes, std::uint32_t pattern) {
    const auto [on1, off1, on2, off2] = dashLengthsOf(pattern);
    const double period = on1 + off1 + on2 + off2;
    if (period <= 0) return;
    const auto stepOf = [&](PointF p) { return ((stripes.alongY ? p.y : p.x) - stripes.shift) * stripes.direction; };
    const auto [least, most] = std::ranges::minmax(quad | std::views::transform(stepOf));
    const std::vector<PointF> whole(quad.begin(), quad.end());
    const std::pair<double, double> dashes[] = {{0, on1}, {on1 + off1, on1 + off1 + on2}};
    for (double start = std::floor(least / period) * period; start < most; start += period) {
        for (const auto& [on, off] : dashes) {
            if (on == off) continue;
            // The dash's bounds along the axis, the lower first.
            double low = stripes.shift + stripes.direction * (start + on);
            double high = stripes.shift + stripes.direction * (start + off);
            if (low > high) std::swap(low, high);
            const std::vector<PointF> piece =
                cutAt(cutAt(whole, stripes.alongY, low, true), stripes.alongY, high, false);
            // A dash that only touches the quad paints nothing of it.
            if (piece.size() >= 3 && std::abs(doubledArea(piece)) > 1e-6) addPolygon(data, piece);
        }
    }
}

}  // namespace zovella
