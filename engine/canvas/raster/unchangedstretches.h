#pragma once

#include <cmath>
#include <iterator>

#include "engine/canvas/raster/coveredpixels.h"
#include "engine/canvas/raster/keptends.h"
#include "engine/canvas/raster/linecoats.h"
#include "engine/canvas/raster/lineframe.h"

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.

namespace zovella {
namespace {

/// What the distances reckoned step by step may differ by from the walk's: both round by about 2^-52 of a pixel a step,
/// less than 1e-8 of a pixel over the 2^24 steps of the longest walk. Larger, a stretch ends sooner, which costs only
/// time.
constexpr double kDistanceMargin = 1e-6;

/// The first of at most `limit` steps at which a distance that starts at `start` and changes by `drift` a step may be
/// less than `within`.
inline int firstWithin(double start, double drift, double within, int limit) {
    const double beyond = std::abs(start) - within;
    if (beyond < 0) return 0;
    if (drift == 0 || (start > 0) == (drift > 0)) return limit;
    const double steps = beyond / std::abs(drift);
    return steps < limit ? static_cast<int>(steps) : limit;
}

/// Finds where a thin line in a plain colour may walk on without painting: the cross-sections whose pixels are known to
/// stay as they are under the coats that the line would give them.
class UnchangedStretches {
public:
    /// `drift` is what a step that keeps v adds to the distance of the centre pixel.
    UnchangedStretches(const CoveredPixels& covered, const LineFrame& frame, bool steep, double pitch, double drift,
                       bool opaque)
        : covered_(covered), frame_(frame), steep_(steep), pitch_(pitch), drift_(drift), opaque_(opaque) {}

    /// How many cross-sections from the one centred on (u, v), at `distance` from the line, and on in steps of
    /// `uStep` that keep v, at most `limit`, change nothing.
    int measure(int u, int v, double distance, int uStep, int limit) const {
        const double distances[] = {distance + pitch_, distance, pitch_ - distance};
        const double drifts[] = {drift_, drift_, -drift_};
        return covered_.followsFaintCoats() ? measureFaint(u, v, distances, drifts, uStep, limit)
                                            : measureSettled(u, v, distances, drifts, uStep, limit);
    }

private:
    /// The pixels that stay under the coats of a band.
    enum class Kept { kFaint0, kFaint1, kFaint2, kFaint3, kFaint4, kSettled, kInColor };
    /// Nearer than `within` to the line a pixel takes a coat that leaves only the `kept` pixels as they are.
    struct Band {
        double within;
        Kept kept;
    };

    /// `measure` for the pixels across the line, at `distances` from it that change by `drifts` a step, where only the
    /// pixels that nothing but an opaque coat changes, and those that hold the colour, are followed.
    [[gnu::always_inline]] int measureSettled(int u, int v, const double (&distances)[3], const double (&drifts)[3],
                                              int uStep, int limit) const {
        int stretch = limit;
        for (int i = 0; i < 3 && stretch > 0; ++i) {
            const int position = v - 1 + i;
            if (position < frame_.clip.top || position > frame_.clip.bottom) continue;
            const auto need = [&](double within, bool opaque) {
                const int from = firstWithin(distances[i], drifts[i], within + kDistanceMargin, stretch);
                if (from < stretch) stretch = std::max(from, covered_.run(opaque, steep_, position, u, uStep, stretch));
            };
            need(kPaintedWithin, false);
            if (opaque_) need(kWholeWithin, true);
        }
        return stretch;
    }

    /// `measure` where the pixels that faint coats leave as they are are followed too.
    [[gnu::always_inline]] int measureFaint(int u, int v, const double (&distances)[3], const double (&drifts)[3],
                                            int uStep, int limit) const {
        // Each band's pixels hold those of the bands after it; the last band is an opaque colour's alone.
        const int bands = opaque_ ? kBandCount : kBandCount - 1;
        int stretch = limit;
        for (int i = 0; i < 3 && stretch > 0; ++i) {
            const int position = v - 1 + i;
            if (position < frame_.clip.top || position > frame_.clip.bottom) continue;
            const auto from = [&](int band) {
                return firstWithin(distances[i], drifts[i], kBands[band].within + kDistanceMargin, stretch);
            };
            // Where the pixel lies in a nearer band from the start, the farther ones ask nothing more of it.
            int band = 0;
            while (band + 1 < bands && std::abs(distances[i]) < kBands[band + 1].within) ++band;
            // A nearer band is reached no sooner.
            for (int start = 0; band < bands && (start = from(band)) < stretch; ++band)
                stretch = std::max(start, run(kBands[band].kept, position, u, uStep, stretch));
        }
        return stretch;
    }

    /// Nearer than (15.5 - i) / 16 a pixel takes more than i sixteenths.
    static constexpr Band kBands[] = {{kPaintedWithin, Kept::kFaint0}, {29.0 / 32, Kept::kFaint1},
                                      {27.0 / 32, Kept::kFaint2},      {25.0 / 32, Kept::kFaint3},
                                      {21.0 / 32, Kept::kFaint4},      {17.0 / 32, Kept::kSettled},
                                      {kWholeWithin, Kept::kInColor}};
    static constexpr int kBandCount = std::size(kBands);
    static_assert([] {
        const int faintest[] = {1, 2, 3, 5, 7};
        for (int level = 0; level < 5; ++level)
            if (CoveredPixels::kFaintCoats[level] != transparencyAt(255, faintest[level]) ||
                kBands[level + 1].within != (15.5 - faintest[level]) / 16)
                return false;
        return true;
    }());

    int run(Kept kept, int position, int u, int uStep, int limit) const {
        if (kept == Kept::kSettled || kept == Kept::kInColor)
            return covered_.run(kept == Kept::kInColor, steep_, position, u, uStep, limit);
        return covered_.faintRun(static_cast<int>(kept), steep_, position, u, uStep, limit);
    }

    const CoveredPixels& covered_;
    const LineFrame& frame_;
    bool steep_;
    double pitch_, drift_;
    bool opaque_;
};

}  // namespace
}  // namespace zovella
