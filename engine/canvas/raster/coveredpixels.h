#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/canvas/compositing.h"
#include "engine/canvas/raster/keptends.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// The pixels of a surface that painting one colour leaves as they are, so that a line of that colour may skip them.
///
/// A pixel that holds the colour stays so under any coat of it. One whose channels each hold the colour's, or one
/// less, stays so under any coat that lets something through: rounding down keeps it from reaching the colour, and
/// only an opaque coat brings it there. Every pixel comes to one of the two under repeated coats.
///
/// Faint coats stop short of the colour: one that lets through a transparency t moves a channel that lies d below the
/// colour's only while d * (255 - t) >= 255, and moves one above it always. So a pixel each of whose channels holds the
/// colour's or lies a few below it stays under every coat at least as faint as some transparency, and under every coat
/// of the colour stays so.
///
/// The knowledge holds only while nothing paints on the surface unless it marks or forgets what it paints.
class CoveredPixels {
public:
    /// The faintest transparencies told apart: the coats of an opaque thin line at 1, 2, 3, 5 and 7 sixteenths.
    static constexpr std::array<Color, 5> kFaintCoats = {239, 223, 207, 175, 143};

    /// Forgets every pixel, and follows `rgb`, an opaque colour, on a surface of `size`; with `faint`, also the pixels
    /// that faint coats leave as they are.
    void reset(Size size, Color rgb, bool faint);

    /// Whether `faintRun` may be asked.
    bool followsFaintCoats() const { return followsFaint_; }

    /// The colour followed; `kClear` before the first `reset`.
    Color color() const { return rgb_; }

    /// Records what the pixel (x, y) of the surface holds now.
    void mark(int x, int y, Color word) {
        if (word == rgb_) set(inColor_, x, y);
        // With a bias of 256 in each lane, a channel of the colour or one less leaves 256 or 257.
        constexpr std::uint64_t kBias = 0x010101010101, kWhole = 0xFFFEFFFEFFFE, kSettled = 0x010001000100;
        if (!isOpaqueColor(word)) return;
        const std::uint64_t lanes = spreadChannels(word) + kBias - spread_;
        if ((lanes & kWhole) == kSettled) set(settled_, x, y);
        // Each lane holds 257 less how far the channel lies below the colour's: 242 to 257 for every faint coat.
        constexpr std::uint64_t kFaintBias = 0x000E000E000E, kHigh = 0xFFF0FFF0FFF0, kFaint = 0x010001000100;
        if (!followsFaint_ || ((lanes + kFaintBias) & kHigh) != kFaint) return;
        int below = 0;
        for (const int lane : {0, 16, 32}) {
            const int gap = 257 - static_cast<int>(lanes >> lane & 0xFFFF);
            if (gap < 0) return;
            below = std::max(below, gap);
        }
        for (std::size_t level = 0; level < kFaintCoats.size() && below <= kFaintBelow[level]; ++level)
            set(faint_[level], x, y);
    }

    /// Whether a coat of the colour leaves every pixel of `area` as it is, and an opaque coat every pixel of
    /// `opaqueArea`. Both lie within the surface. `alongColumns` says that the next areas asked about are likely to
    /// lie above or below this one rather than beside it.
    bool keeps(Rect area, Rect opaqueArea, bool alongColumns) {
        // The neighbours of a line in dense data mostly lie within what was found around the last one.
        if (within(area, settledAround_) && (opaqueArea.empty() || within(opaqueArea, inColorAround_))) return true;
        if (!settled_.covers(area) || !inColor_.covers(opaqueArea)) return false;
        settledAround_ = settled_.around(area, alongColumns);
        keptEnds_.setPainted(settledAround_);
        if (!opaqueArea.empty()) {
            inColorAround_ = inColor_.around(opaqueArea, alongColumns);
            keptEnds_.setWhole(inColorAround_);
        }
        return true;
    }

    /// Whether the pixels that `keeps` last found tell, from where its ends lie, that a thin line in `color` between
    /// two points on the surface leaves every pixel as it is. The line must lie within 1/64 of its main axis.
    bool keepsThinLine(PointF from, PointF to, Color color) const {
        return color < kMetalBase && transparencyOf(color) < 255 && rgbOf(color) == rgb_ &&
               keptEnds_.holds(from, to, isOpaqueColor(color));
    }

    /// How many pixels in a line of the surface, from `start` on by steps of `direction` and at most `limit`, a coat of
    /// the colour leaves as they are; an opaque coat with `opaque`. `alongColumn` walks down column `line` rather than
    /// along row `line`; both `line` and `start` lie within the surface.
    int run(bool opaque, bool alongColumn, int line, int start, int direction, int limit) const {
        return (opaque ? inColor_ : settled_).run(alongColumn, line, start, direction, limit);
    }

    /// `run` for the pixels that a coat at least as faint as `kFaintCoats[level]` leaves as they are, where faint coats
    /// are followed.
    int faintRun(int level, bool alongColumn, int line, int start, int direction, int limit) const {
        return faint_[level].run(alongColumn, line, start, direction, limit);
    }

    /// Forgets the pixels of `area`, which lies within the surface.
    void forget(Rect area) {
        settled_.clear(area);
        inColor_.clear(area);
        if (followsFaint_)
            for (Bits& bits : faint_) bits.clear(area);
        settledAround_ = inColorAround_ = {};
        keptEnds_.reset(settled_.size);
    }

private:
    /// One bit a pixel, column by column and row by row, so that a run along either axis is a few words.
    struct Bits {
        void reset(Size size);
        bool covers(Rect area) const;
        void clear(Rect area);
        int run(bool alongColumn, int line, int start, int direction, int limit) const;
        /// `area`, whose bits are all set, made as long as they are all set across it, down its columns or along
        /// its rows.
        Rect around(Rect area, bool alongColumns) const;

        Size size;
        int columnWords = 0, rowWords = 0;
        std::vector<std::uint64_t> columns, rows;
    };

    static void set(Bits& bits, int x, int y) {
        bits.columns[x * bits.columnWords + (y >> 6)] |= std::uint64_t{1} << (y & 63);
        bits.rows[y * bits.rowWords + (x >> 6)] |= std::uint64_t{1} << (x & 63);
    }

    static bool within(Rect area, Rect known) {
        return area.left >= known.left && area.right <= known.right && area.top >= known.top &&
               area.bottom <= known.bottom;
    }

    /// How far below the colour's each channel may lie and stay under the coats of each of `kFaintCoats`.
    static constexpr auto kFaintBelow = [] {
        std::array<int, kFaintCoats.size()> below{};
        for (std::size_t level = 0; level < below.size(); ++level) below[level] = 254 / (255 - kFaintCoats[level]);
        return below;
    }();

    Color rgb_ = kClear;
    std::uint64_t spread_ = 0;
    bool followsFaint_ = false;
    Bits inColor_;  ///< the pixels that hold the colour
    Bits settled_;  ///< the pixels that only an opaque coat changes
    /// The pixels that no coat at least as faint as each of `kFaintCoats` changes; each holds the ones after it.
    std::array<Bits, kFaintCoats.size()> faint_;
    /// Areas of each kind found last, and as far around as their kind goes.
    Rect settledAround_, inColorAround_;
    KeptEnds keptEnds_;  ///< where the ends of lines lie that those areas tell to change nothing
};

}  // namespace zovella
