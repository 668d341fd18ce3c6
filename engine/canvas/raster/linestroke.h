#pragma once

#include "engine/canvas/raster/linecoats.h"
#include "engine/canvas/raster/lineframe.h"

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.

namespace zovella {
namespace {

/// Paints the cross-sections of an anti-aliased line, weighting the pixels on both sides by their distance from it.
template <class Coats>
class Stroke {
public:
    /// `pitch` is the signed distance from the line that one step in v adds.
    Stroke(const LineFrame& frame, double pitch, Coats coats) : frame_(frame), pitch_(pitch), coats_(coats) {}

    /// `distance` is that of the centre pixel (u, v) from the line.
    [[gnu::always_inline]] void draw(int u, int v, double distance, bool isEnd) {
        coats_.begin(u, v, isEnd);
        const Rect clip = frame_.clip;
        if (u < clip.left || u > clip.right) return;

        const auto paint = [&](int position, Color intensity) {
            if (position >= clip.top && position <= clip.bottom) coats_.paint(u, position, intensity);
        };
        const int low = v - frame_.before, high = v + frame_.after;
        const Color centre = intensityAt(distance);
        paint(low - 1, intensityAt(distance + pitch_));
        paint(high + 1, intensityAt(pitch_ - distance));
        if (low == high) return paint(v, centre);

        if (centre > 0) {
            const bool fadesLow = distance * pitch_ >= 0;
            paint(fadesLow ? low : high, centre);
            paint(fadesLow ? high : low, kFullIntensity);
        }
        for (int position = low + 1; position < high; ++position) paint(position, kFullIntensity);
    }

private:
    const LineFrame& frame_;
    double pitch_;
    Coats coats_;
};

}  // namespace
}  // namespace zovella
