#pragma once

#include <span>
#include <string>

#include "engine/canvas/svg/svgbuilder.h"

// The gradient elements of a document. Positions of stops run from 0 to 256.

namespace zovella {

inline constexpr const char* kLinearGradient = "linearGradient";
inline constexpr const char* kRadialGradient = "radialGradient";

/// These open the element and leave it open for its stops.
/// A linear gradient's ends are written with `digits` digits where that is more than none.
void openLinearGradient(SVGBuilder& out, SVGId id, PointF from, PointF to, bool periodic, int digits = 0);
/// A radial gradient `byEntries` is placed as the picture places the entries of its table, for stops written by
/// `writeRingStops` or `writeEntryStops`.
void openRadialGradient(SVGBuilder& out, SVGId id, Point centre, double rx, double ry, bool periodic, bool byEntries);
/// The transform that `openRadialGradient` writes for radii `rx` and `ry`, which a copy of the gradient under a
/// transform of its own must keep; none for a circle.
std::string radialSqueeze(double rx, double ry);

void writeColorStop(SVGBuilder& out, double position, Color color);

/// Pairs of a position and a plain colour.
void writeColorStops(SVGBuilder& out, std::span<const int> stops);
/// The same for rings that repeat, drawn with the positions that the picture rounds them to, about a centre moved as
/// `openRadialGradient` moves it.
void writeRingStops(SVGBuilder& out, std::span<const int> stops);

/// Runs of a radial ramp's entries, each a pair at its first entry and a pair at the entry after its last, drawn where
/// the picture rounds positions to them, about a centre moved as `openRadialGradient` moves it.
void writeEntryStops(SVGBuilder& out, std::span<const int> stops);

/// Pairs of a position and a brightness in 1/1024. They become a white or black veil over the colour that is lit.
void writeLightingStops(SVGBuilder& out, std::span<const int> stops);

}  // namespace zovella
