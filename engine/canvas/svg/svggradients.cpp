#include "engine/canvas/svg/svggradients.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/canvas/brightness.h"
#include "engine/canvas/brush/shadetables.h"
#include "engine/canvas/svg/svgshape.h"
#include "engine/kel/convert.h"

namespace zovella {
namespace {

double offsetAt(double position) { return position / 2.56 / 100; }
double offsetJustAfter(double position) { return (position / 2.56 + 0.001) / 100; }

void writeStop(SVGBuilder& out, double offset, Color color, double opacity) {
    out.tag("stop").av("offset", offset, 6).rgb("stop-color", color);
    if (opacity < 1) out.av("stop-opacity", opacity, 3);
    out.close();
}

void writeVeilStop(SVGBuilder& out, double offset, double brightness) {
    writeStop(out, offset, brightness > 1 ? kWhite : kBlack, brightness >= 1 ? 1 - 1 / brightness : 1 - brightness);
}

/// The picture runs the light itself straight from one stop to the next: its share of the colour kept and the white
/// added. A viewer runs a veil's hue and opacity straight apart, which matches while the hue stays, but from a black
/// veil to a white one it would add white too soon and show grey. The stops between follow the picture's light.
void writeVeilTurn(SVGBuilder& out, std::pair<int, int> from, std::pair<int, int> to) {
    const auto darkens = [](int brightness) { return brightness < kUnitBrightness; };
    if (from.second == kUnitBrightness || to.second == kUnitBrightness || darkens(from.second) == darkens(to.second))
        return;
    struct Light {
        double kept, added;
    };
    const auto lightOf = [](int brightness) {
        const double factor = static_cast<double>(brightness) / kUnitBrightness;
        return factor <= 1 ? Light{factor, 0} : Light{1 / factor, 255 * (1 - 1 / factor)};
    };
    constexpr int kPieces = 16;
    const Light first = lightOf(from.second), last = lightOf(to.second);
    for (int k = 1; k < kPieces; ++k) {
        const double share = static_cast<double>(k) / kPieces;
        const double kept = first.kept + (last.kept - first.kept) * share;
        const double added = first.added + (last.added - first.added) * share;
        const double opacity = std::clamp(1 - kept, 0.0, 1.0);
        const int grey = opacity > 0 ? std::clamp(kel::roundToInt(added / opacity), 0, 255) : 0;
        const double position = from.first + (to.first - from.first) * share;
        writeStop(out, offsetAt(position), makeColor(0, grey, grey, grey), opacity);
    }
}

/// SVG blends hue and opacity apart, so a stop without a hue of its own would drag its neighbours through black. Such a
/// `blank` stop is therefore split in two, and `writeFaded` gives each half the hue of the neighbour on its side. One
/// between blanks is left to `writeAmongBlanks`. `writeBetween` may add stops between each stop and the next, as the
/// (position, value) pairs of both.
template <class Write, class WriteFaded, class WriteAmongBlanks, class WriteBetween>
void writeStops(std::span<const int> stops, int blank, Write write, WriteFaded writeFaded,
                WriteAmongBlanks writeAmongBlanks, WriteBetween writeBetween) {
    for (std::size_t i = 0; i + 1 < stops.size(); i += 2) {
        const int position = stops[i], value = stops[i + 1];
        if (value != blank) {
            write(offsetAt(position), value);
        } else {
            const bool before = i > 0 && stops[i - 1] != blank, after = i + 3 < stops.size() && stops[i + 3] != blank;
            if (before) writeFaded(offsetAt(position), stops[i - 1]);
            if (after) writeFaded(offsetJustAfter(position), stops[i + 3]);
            if (!before && !after) writeAmongBlanks(offsetAt(position));
        }
        if (i + 3 < stops.size()) writeBetween(std::pair{position, value}, std::pair{stops[i + 2], stops[i + 3]});
    }
}

void writeSpread(SVGBuilder& out, bool periodic) {
    out.av("spreadMethod", periodic ? "repeat" : "pad").av("gradientUnits", "userSpaceOnUse");
}

}  // namespace

void openLinearGradient(SVGBuilder& out, SVGId id, PointF from, PointF to, bool periodic, int digits) {
    out.tag(kLinearGradient, id);
    if (digits > 0)
        out.av("x1", from.x, digits).av("y1", from.y, digits).av("x2", to.x, digits).av("y2", to.y, digits);
    else
        out.coor("x1", from.x).coor("y1", from.y).coor("x2", to.x).coor("y2", to.y);
    writeSpread(out, periodic);
}

void openRadialGradient(SVGBuilder& out, SVGId id, Point centre, double rx, double ry, bool periodic, bool byEntries) {
    // SVG's radial gradients are circles, so an ellipse is a circle stretched along one axis. Stretched rather than
    // squeezed, the circle's plane holds no coordinate beyond the document's, past which some viewers go wrong.
    const bool wide = rx > ry;
    const double stretch = wide ? rx / ry : ry / rx;
    const auto inCircle = [&](PointF p) { return wide ? PointF{p.x / stretch, p.y} : PointF{p.x, p.y / stretch}; };
    const double radius = std::min(rx, ry);
    if (byEntries) {
        // The picture's table spans 256 positions, one more than its radius, about the middle of the centre's pixel,
        // which rings that repeat and steps between its entries show; other gradients keep the plain form, which
        // shows no difference. It takes the whole positions below each pixel's distance along each axis, which moves
        // the rings half a position away from the centre on one side and towards it on the other, as a centre half a
        // position further along would. Thousandths would move a pixel that lies a hair past a ring's edge onto the
        // other side, so these take the digits that tell it apart.
        constexpr int kRingDigits = 9;
        const auto placed = [](double value) { return std::clamp(value, -kFarthestCoordinate, kFarthestCoordinate); };
        const PointF middle = inCircle(toDocument(toPointF(centre)) + PointF{rx, ry} * (0.5 / 255));
        out.tag(kRadialGradient, id)
            .av("cx", placed(middle.x), kRingDigits)
            .av("cy", placed(middle.y), kRingDigits)
            .av("r", placed(radius * 256.0 / 255), kRingDigits);
    } else {
        const PointF middle = inCircle(toPointF(centre));
        out.tag(kRadialGradient, id).coor("cx", middle.x).coor("cy", middle.y).coor("r", radius);
    }
    writeSpread(out, periodic);
    if (const std::string squeezing = radialSqueeze(rx, ry); !squeezing.empty()) out.av("gradientTransform", squeezing);
}

std::string radialSqueeze(double rx, double ry) {
    if (rx == ry) return {};
    const bool wide = rx > ry;
    const double stretch = wide ? rx / ry : ry / rx;
    SVGBuilder squeeze;
    if (wide)
        (squeeze << "scale(").add(stretch) << ",1)";
    else
        (squeeze << "scale(1,").add(stretch) << ")";
    return squeeze.text();
}

void writeColorStop(SVGBuilder& out, double position, Color color) {
    writeStop(out, offsetAt(position), color, opacityOf(color));
}

void writeRingStops(SVGBuilder& out, std::span<const int> stops) {
    // Each pixel takes the entry nearest its position, so entry i shows from i - 0.5 to i + 0.5 and the first entry
    // comes back from 255.5 on; the stops follow the table in straight pieces that stray from it by at most a level.
    const GradientTable table = makeGradientTable(stops);
    const auto strays = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from + 1; i < to; ++i) {
            const double share = static_cast<double>(i - from) / static_cast<double>(to - from);
            for (const int shift : {0, 8, 16, 24}) {
                const auto channel = [&](std::size_t at) { return static_cast<double>(table[at] >> shift & 0xFF); };
                if (std::abs(channel(from) + (channel(to) - channel(from)) * share - channel(i)) > 1) return true;
            }
        }
        return false;
    };
    constexpr std::size_t kLast = std::tuple_size_v<GradientTable> - 1;
    writeColorStop(out, 0, table[0]);
    for (std::size_t from = 0; from < kLast;) {
        std::size_t to = from + 1;
        while (to < kLast && !strays(from, to + 1)) ++to;
        writeColorStop(out, static_cast<double>(to), table[to]);
        from = to;
    }
    writeColorStop(out, kLast + 0.5, table[kLast]);
    writeColorStop(out, kLast + 0.5, table[0]);
}

void writeEntryStops(SVGBuilder& out, std::span<const int> stops) {
    // Each pixel takes the entry nearest its position, so a run shows from half an entry before its first.
    for (std::size_t i = 0; i + 1 < stops.size(); i += 2)
        writeColorStop(out, std::max(0.0, stops[i] - 0.5), static_cast<Color>(stops[i + 1]));
}

void writeColorStops(SVGBuilder& out, std::span<const int> stops) {
    writeStops(
        stops, static_cast<int>(kClear),
        [&](double offset, Color color) { writeStop(out, offset, color, opacityOf(color)); },
        [&](double offset, Color neighbour) { writeStop(out, offset, neighbour, 0); },
        // Some viewers paint the clear end of a repeating gradient in colour unless a stop of its own marks it.
        [&](double offset) { writeStop(out, offset, kBlack, 0); }, [](auto /*from*/, auto /*to*/) {});
}

void writeLightingStops(SVGBuilder& out, std::span<const int> stops) {
    writeStops(
        stops, kUnitBrightness,
        [&](double offset, double brightness) { writeVeilStop(out, offset, brightness / kUnitBrightness); },
        [&](double offset, int neighbour) { writeVeilStop(out, offset, neighbour > kUnitBrightness ? 1.001 : 0.999); },
        [](double /*offset*/) {},
        [&](std::pair<int, int> from, std::pair<int, int> to) { writeVeilTurn(out, from, to); });
}

}  // namespace zovella
