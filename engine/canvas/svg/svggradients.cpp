#include "engine/canvas/svg/svggradients.h"

#include <algorithm>

#include "engine/canvas/brightness.h"
#include "engine/canvas/svg/svgshape.h"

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

/// SVG blends hue and opacity apart, so a stop without a hue of its own would drag its neighbours through black. Such a
/// `blank` stop is therefore split in two, and `writeFaded` gives each half the hue of the neighbour on its side.
template <class Write, class WriteFaded>
void writeStops(std::span<const int> stops, int blank, Write write, WriteFaded writeFaded) {
    for (std::size_t i = 0; i + 1 < stops.size(); i += 2) {
        const int position = stops[i], value = stops[i + 1];
        if (value != blank) {
            write(offsetAt(position), value);
            continue;
        }
        if (i > 0 && stops[i - 1] != blank) writeFaded(offsetAt(position), stops[i - 1]);
        if (i + 3 < stops.size() && stops[i + 3] != blank) writeFaded(offsetJustAfter(position), stops[i + 3]);
    }
}

void writeSpread(SVGBuilder& out, bool periodic) {
    out.av("spreadMethod", periodic ? "repeat" : "pad").av("gradientUnits", "userSpaceOnUse");
}

}  // namespace

void openLinearGradient(SVGBuilder& out, SVGId id, PointF from, PointF to, bool periodic) {
    out.tag(kLinearGradient, id).coor("x1", from.x).coor("y1", from.y).coor("x2", to.x).coor("y2", to.y);
    writeSpread(out, periodic);
}

void openRadialGradient(SVGBuilder& out, SVGId id, Point centre, double rx, double ry, bool periodic) {
    // SVG's radial gradients are circles, so an ellipse is a circle stretched along one axis. Stretched rather than
    // squeezed, the circle's plane holds no coordinate beyond the document's, past which some viewers go wrong.
    const bool wide = rx > ry;
    const double stretch = wide ? rx / ry : ry / rx;
    const auto inCircle = [&](PointF p) { return wide ? PointF{p.x / stretch, p.y} : PointF{p.x, p.y / stretch}; };
    const double radius = std::min(rx, ry);
    if (periodic) {
        // The picture's rings repeat every 256 table positions, one more than its radius spans, and about the middle
        // of the centre's pixel; padded gradients keep the plain form, which shows no difference.
        const PointF middle = inCircle(toDocument(toPointF(centre)));
        out.tag(kRadialGradient, id).coor("cx", middle.x).coor("cy", middle.y).coor("r", radius * 256.0 / 255);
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

void writeColorStops(SVGBuilder& out, std::span<const int> stops) {
    writeStops(
        stops, static_cast<int>(kClear),
        [&](double offset, Color color) { writeStop(out, offset, color, opacityOf(color)); },
        [&](double offset, Color neighbour) { writeStop(out, offset, neighbour, 0); });
}

void writeLightingStops(SVGBuilder& out, std::span<const int> stops) {
    writeStops(
        stops, kUnitBrightness,
        [&](double offset, double brightness) { writeVeilStop(out, offset, brightness / kUnitBrightness); },
        [&](double offset, int neighbour) { writeVeilStop(out, offset, neighbour > kUnitBrightness ? 1.001 : 0.999); });
}

}  // namespace zovella
