#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/canvas/compositing.h"
#include "engine/canvas/raster/coveredpixels.h"
#include "engine/canvas/raster/linecoats.h"
#include "engine/canvas/raster/lineframe.h"
#include "engine/canvas/raster/linewalk.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/raster/unchangedstretches.h"

// A part of the painting of lines, local to each file that includes it: how the painter is inlined depends on it.

namespace zovella {
namespace {

/// What the walk of a thin line in a plain colour needs, held apart from the pixels that it paints.
struct ThinLine {
    double offset, scale, pitch;
    std::ptrdiff_t uStride, vStride;
    /// In the frame of the line. Read where the frame keeps it, since it was stored there a piece at a time.
    const Rect& clip;
    bool steep;
    Color color, rgb;
    const CoatTable* coats;
    bool shares;  ///< its cross-sections keep v over stretches long enough to repay finding them
};

/// Paints a thin line in a plain colour. With `kKnows`, it tells `covered` of the pixels that then stay as they are,
/// and only walks on where `stretches` knows the pixels to stay so. With `kInside`, every pixel that it may paint lies
/// within the clip rectangle.
///
/// It lives for one line on the stack of its caller, and every member is inlined into `paint`, so that the walk and
/// what the painter reads stay in registers.
template <bool kKnows, bool kInside>
class ThinLinePainter {
public:
    /// `pixels` are the surface's, among which nothing else that the painter reads lies.
    [[gnu::always_inline]] ThinLinePainter(Surface& surface, Color* __restrict pixels, const FramedLine& line,
                                           const ThinLine& l, CoveredPixels* covered,
                                           const UnchangedStretches* stretches)
        : surface_(surface),
          pixels_(pixels),
          l_(l),
          covered_(covered),
          stretches_(stretches),
          // Made here rather than passed, so that nothing is read back whole from where it was just written piece by
          // piece.
          walk_(line, line.low()),
          spread_(spreadChannels(l.color)),
          drift_(16 * walk_.straightIncrement() * l.scale) {}

    /// Paints the line from its first end to its second.
    [[gnu::always_inline]] void paint() {
        if constexpr (kKnows)
            paintSkippingUnchanged();
        else if (l_.shares)
            paintSharingCrossSections();
        else
            paintEachCrossSection();
    }

private:
    /// The distance of the walk's centre pixel from the line.
    [[gnu::always_inline]] double distance() const { return (l_.offset + walk_.decision) * l_.scale; }

    /// Gives the pixel at `at` among the pixels, whose v is `v`, a coat of `transparency`, and tells whether the coat
    /// changed it.
    [[gnu::always_inline]] bool paintAt(std::ptrdiff_t at, int v, Color transparency) {
        if (transparency == 255 || (!kInside && (v < l_.clip.top || v > l_.clip.bottom))) return false;
        Color& word = pixels_[at];
        // A pixel that holds the colour already keeps it, whatever part of the colour is painted on it.
        if (word == l_.rgb) return false;
        const Color before = word;
        if (isOpaqueColor(word)) [[likely]]
            word = paintOverOpaque(word, spread_, transparency);
        else
            surface_.paint(word, l_.color, transparency);
        return word != before;
    }

    /// `paintAt` for the pixel (u, v) of the frame, which a line that knows what it covers then marks.
    [[gnu::always_inline]] void paint(int u, int v, Color transparency) {
        // A pixel comes to stay as it is only by a coat that changes it.
        if (paintAt(u * l_.uStride + v * l_.vStride, v, transparency) && kKnows)
            covered_->mark(l_.steep ? v : u, l_.steep ? u : v, pixels_[u * l_.uStride + v * l_.vStride]);
    }

    /// Gives the pixel at `at`, whose v is `v`, the coat among `coats` for its `distance` from the line, unless it lies
    /// past the clip or holds the line's colour already, which is looked at before the coat is found. The pixels beside
    /// a cross-section's centre may lie past the clip even where the line paints only within it.
    [[gnu::always_inline]] void paintUnlessInColor(std::ptrdiff_t at, int v, const std::uint8_t* coats,
                                                   double distance) {
        if (v < l_.clip.top || v > l_.clip.bottom || pixels_[at] == l_.rgb) return;
        paintAt(at, v, coats[intensityAt(distance)]);
    }

    /// How many of at most `limit` cross-sections, from the current one on, keep the intensity of their pixel that
    /// lies `at` from the line, where each step changes that distance by `change` sixteenths. The intensities of a
    /// cross-section change only where a distance passes half a sixteenth of a pixel.
    [[gnu::always_inline]] static int sharing(double at, double change, int limit) {
        // Far more than the distances that the walk reckons step by step stray: each step rounds one by about 2^-52 of
        // a pixel, which over the 2^24 steps of the longest walk is less than 1e-7 of a sixteenth. Larger, fewer
        // cross-sections share their intensities, which costs only time.
        constexpr double kSlack = 1e-6;
        const double sixteenths = 16 * at;
        const double border = change > 0 ? std::floor(sixteenths + 0.5) + 0.5 : std::ceil(sixteenths - 0.5) - 0.5;
        const double room = std::abs(border - sixteenths) - kSlack;
        return room > 0 ? atMost(room / std::abs(change), 1, limit) : 1;
    }

    /// Paints `count` cross-sections from the current one on, which keep v after the first and share its intensities,
    /// and leaves the walk at the last of them. Returns how many it painted.
    [[gnu::always_inline]] int paintStraight(bool isEnd, int count) {
        const std::uint8_t* coats = isEnd ? l_.coats->ends.data() : l_.coats->body.data();
        const double d = distance();
        const Color low = coats[intensityAt(d + l_.pitch)], high = coats[intensityAt(l_.pitch - d)],
                    centre = coats[intensityAt(d)];
        if (count > 1) {
            count = walk_.straightAhead(count);
            count = sharing(d + l_.pitch, drift_, sharing(l_.pitch - d, -drift_, sharing(d, drift_, count)));
        }
        // The walk is held apart from the pixels while it goes straight, and its decision value adds up as it
        // does step by step.
        const int v = walk_.v, uStep = walk_.uStep();
        const double increment = walk_.straightIncrement();
        double decision = walk_.decision;
        for (int i = 0, u = walk_.u;; u += uStep, decision += increment) {
            if (kInside || (u >= l_.clip.left && u <= l_.clip.right)) {
                paint(u, v - 1, low);
                paint(u, v + 1, high);
                paint(u, v, centre);
            }
            if (++i == count) break;
        }
        walk_.decision = decision;
        walk_.u += (count - 1) * uStep;
        walk_.stepsLeft -= count - 1;
        return count;
    }

    /// `paintStraight` for at most `limit` cross-sections. The ends of a line are lightened, so they are cross-sections
    /// of their own.
    [[gnu::always_inline]] int paintFromHere(bool first, int limit) {
        const bool isEnd = first || walk_.stepsLeft == 0;
        return paintStraight(isEnd, isEnd ? 1 : std::min(limit, walk_.stepsLeft));
    }

    /// Paints each cross-section alone, as `paintStraight` paints one, with its pixels found from that of its centre.
    [[gnu::always_inline]] void paintEachCrossSection() {
        if (walk_.reversed()) return paintEachCrossSection<true>();
        paintEachCrossSection<false>();
    }

    /// `paintEachCrossSection` for a walk known to go backwards or forwards, whose steps then decide sooner.
    template <bool kReversed>
    [[gnu::always_inline]] void paintEachCrossSection() {
        // The walk and what it reads are held in locals, which the pixels painted cannot be taken to change, so that
        // they stay in registers rather than being read again after each pixel.
        LineWalk<double> walk = walk_;
        const Color rgb = l_.rgb;
        const std::ptrdiff_t across = l_.vStride, along = kReversed ? -l_.uStride : l_.uStride,
                             aside = walk.vStep() * across;
        const int top = l_.clip.top, bottom = l_.clip.bottom, left = l_.clip.left, right = l_.clip.right;
        const double offset = l_.offset, scale = l_.scale, pitch = l_.pitch;
        const std::uint8_t *body = l_.coats->body.data(), *ends = l_.coats->ends.data();
        std::ptrdiff_t at = walk.u * l_.uStride + walk.v * across;
        for (const std::uint8_t* coats = ends;;) {
            if (kInside && walk.v > top && walk.v < bottom) {
                // All three pixels lie within the clip, and those that hold the colour already are passed over.
                const Color* centre = pixels_ + at;
                const bool lowInColor = centre[-across] == rgb, highInColor = centre[across] == rgb;
                if (!(lowInColor & (centre[0] == rgb) & highInColor)) {
                    const double d = (offset + walk.decision) * scale;
                    if (!lowInColor) paintAt(at - across, walk.v - 1, coats[intensityAt(d + pitch)]);
                    if (!highInColor) paintAt(at + across, walk.v + 1, coats[intensityAt(pitch - d)]);
                    if (pixels_[at] != rgb) paintAt(at, walk.v, coats[intensityAt(d)]);
                }
            } else if (kInside || (walk.u >= left && walk.u <= right)) {
                const double d = (offset + walk.decision) * scale;
                paintUnlessInColor(at - across, walk.v - 1, coats, d + pitch);
                paintUnlessInColor(at + across, walk.v + 1, coats, pitch - d);
                paintUnlessInColor(at, walk.v, coats, d);
            }
            if (walk.stepsLeft <= 0) return;
            at += along + (aside & -std::ptrdiff_t{walk.template stepAs<kReversed>()});
            coats = walk.stepsLeft == 0 ? ends : body;
        }
    }

    /// Paints the line in stretches of cross-sections that share their intensities.
    [[gnu::always_inline]] void paintSharingCrossSections() {
        for (bool first = true;; first = false) {
            paintFromHere(first, walk_.stepsLeft);
            if (walk_.stepsLeft <= 0) return;
            walk_.step();
        }
    }

    /// Walks on over `skipped` cross-sections known to change nothing, as far as v keeps. Returns false where the line
    /// ends within them.
    [[gnu::always_inline]] bool walkPast(int skipped) {
        for (int left = skipped; left > 0;) {
            if (walk_.stepsLeft <= 0) return false;
            const int sure = std::min({walk_.straightAhead(left + 1) - 1, left, walk_.stepsLeft});
            // Where the line ends within the stretch, there is nothing left to walk to.
            if (sure == walk_.stepsLeft && left > sure) return false;
            walk_.straightSteps(sure);
            if ((left -= sure) == 0) return true;
            if (walk_.stepsLeft <= 0) return false;
            --left;
            if (walk_.step()) return true;
        }
        return true;
    }

    /// Where a stretch is known to change nothing, only the walk goes on. Where it is not, its cross-sections are
    /// painted before the pixels are looked up again: one, then twice as many each time that looking finds nothing, up
    /// to `kMost`. At 16 and at 256 the lines of 1,000,000 and 10,000,000 points, rough, stepped and on 8000 x 6000,
    /// drew as fast as at 64, within the noise of the machine they were measured on.
    [[gnu::always_inline]] void paintSkippingUnchanged() {
        constexpr int kFewest = 1, kMost = 64;
        for (int painted = 0, toPaint = kFewest, first = true;; first = false) {
            const int skipped =
                painted > 0 ? 0 : stretches_->measure(walk_.u, walk_.v, distance(), walk_.uStep(), walk_.stepsLeft + 1);
            if (skipped > 0) {
                toPaint = kFewest;
                if (!walkPast(skipped)) return;
                continue;
            }
            if (painted == 0) {
                painted = toPaint;
                toPaint = std::min(2 * toPaint, kMost);
            }
            painted -= std::min(painted, paintFromHere(first, painted));
            if (walk_.stepsLeft <= 0) return;
            walk_.step();
        }
    }

    Surface& surface_;
    Color* __restrict pixels_;
    const ThinLine& l_;
    CoveredPixels* covered_;
    const UnchangedStretches* stretches_;
    LineWalk<double> walk_;
    const std::uint64_t spread_;
    /// What a step that keeps v adds to the distance of the centre pixel, in sixteenths.
    const double drift_;
};

/// Paints a thin line in a plain colour, as `ThinLinePainter` does.
template <bool kKnows, bool kInside>
void paintThinLine(Surface& surface, Color* __restrict pixels, const FramedLine& line, const ThinLine& l,
                   CoveredPixels* covered, const UnchangedStretches* stretches) {
    ThinLinePainter<kKnows, kInside> painter(surface, pixels, line, l, covered, stretches);
    painter.paint();
}

}  // namespace
}  // namespace zovella
