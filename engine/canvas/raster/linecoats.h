#pragma once

#include <array>
#include <cstdint>

#include "engine/canvas/color.h"
#include "engine/canvas/raster/coveredpixels.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/lineframe.h"
#include "engine/canvas/raster/surface.h"

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.

namespace zovella {
namespace {

/// The intensity of a pixel that a line covers wholly.
constexpr Color kFullIntensity = 16;

/// floor(16 * sqrt(t)) for each transparency t.
constexpr auto kLightened = [] {
    std::array<std::uint8_t, 256> table{};
    int root = 0;
    for (int t = 0; t < 256; ++t) {
        while ((root + 1) * (root + 1) <= 256 * t) ++root;
        table[t] = static_cast<std::uint8_t>(root);
    }
    return table;
}();

/// The intensity of a pixel at `distance` from a line, in sixteenths: it falls to 0 at a distance of one pixel.
inline Color intensityAt(double distance) {
    // A pixel away or more, and NaN, give 0: the distance is limited to one pixel before it is rounded.
    return kFullIntensity - static_cast<int>(std::min(1.0, std::abs(distance)) * 16 + 0.5);
}

/// The transparency with which a pixel of a line takes a colour of `opacity` at `intensity`.
constexpr Color transparencyAt(Color opacity, Color intensity) { return 255 - (opacity * intensity + 15) / 16; }

/// The transparency with which a pixel of a line in a colour of one opacity takes it at each intensity, in the body of
/// the line and at its lightened ends.
struct CoatTable {
    std::array<std::uint8_t, kFullIntensity + 1> body, ends;
};

/// A table for each opacity, so that a short line looks its own up rather than working it out.
constexpr auto kCoatTables = [] {
    std::array<CoatTable, 256> tables{};
    for (Color opacity = 0; opacity < 256; ++opacity)
        for (Color intensity = 0; intensity <= kFullIntensity; ++intensity) {
            tables[opacity].body[intensity] = static_cast<std::uint8_t>(transparencyAt(opacity, intensity));
            tables[opacity].ends[intensity] = kLightened[tables[opacity].body[intensity]];
        }
    return tables;
}();

inline const CoatTable& coatsOf(Color color) { return kCoatTables[255 - transparencyOf(color)]; }

/// Paints the pixels of a line in the colours of a brush, resolved once per cross-section.
class BrushCoats {
public:
    BrushCoats(Surface& surface, const LineFrame& frame, const Ink& ink)
        : surface_(surface), frame_(frame), ink_(ink) {}

    void begin(int u, int v, bool isEnd) {
        color_ = frame_.colorAt(ink_, u, v);
        opacity_ = 255 - transparencyOf(color_);
        isEnd_ = isEnd;
    }

    void paint(int u, int v, Color intensity) const {
        const Color transparency = transparencyAt(opacity_, intensity);
        surface_.paint(frame_.word(u, v), color_, isEnd_ ? kLightened[transparency] : transparency);
    }

private:
    Surface& surface_;
    const LineFrame& frame_;
    const Ink& ink_;
    Color color_ = kClear, opacity_ = 0;
    bool isEnd_ = false;
};

/// Paints the pixels of a line in one plain colour, with the transparency of each intensity worked out beforehand.
/// With `kMarks`, it tells `covered` of the pixels that then hold the colour.
template <bool kMarks>
class PlainCoats {
public:
    PlainCoats(Surface& surface, const LineFrame& frame, Color color, CoveredPixels* covered)
        : surface_(surface),
          frame_(frame),
          covered_(covered),
          color_(color),
          rgb_(color & 0xFFFFFF),
          table_(coatsOf(color)) {}

    void begin(int, int, bool isEnd) { coats_ = isEnd ? table_.ends.data() : table_.body.data(); }

    void paint(int u, int v, Color intensity) const {
        const Color transparency = coats_[intensity];
        if (transparency == 255) return;
        Color& word = frame_.word(u, v);
        // A pixel that holds the colour already keeps it, whatever part of the colour is painted on it.
        if (word != rgb_) surface_.paint(word, color_, transparency);
        if (kMarks) {
            const Point pixel = frame_.pixelAt(u, v);
            covered_->mark(pixel.x, pixel.y, word);
        }
    }

private:
    Surface& surface_;
    const LineFrame& frame_;
    CoveredPixels* covered_;
    Color color_, rgb_;
    const CoatTable& table_;
    const std::uint8_t* coats_ = table_.body.data();
};

/// The transparency for pixels that two segments of a polyline both paint: two coats of it give about one coat of
/// `transparency`.
inline Color lightenedTransparency(Color transparency) { return kLightened[transparency]; }

}  // namespace
}  // namespace zovella
