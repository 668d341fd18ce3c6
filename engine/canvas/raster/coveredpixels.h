#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/color.h"
#include "engine/canvas/compositing.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// The pixels of a surface that painting one colour leaves as they are, so that a line of that colour may skip them.
///
/// A pixel that holds the colour stays so under any coat of it. One whose channels each hold the colour's, or one
/// less, stays so under any coat that lets something through: rounding down keeps it from reaching the colour, and
/// only an opaque coat brings it there. Every pixel comes to one of the two under repeated coats.
///
/// The knowledge holds only while nothing paints on the surface unless it marks or forgets what it paints.
class CoveredPixels {
public:
    /// Forgets every pixel, and follows `rgb`, an opaque colour, on a surface of `size`.
    void reset(Size size, Color rgb);

    /// The colour followed; `kClear` before the first `reset`.
    Color color() const { return rgb_; }

    /// Records what the pixel (x, y) of the surface holds now.
    void mark(int x, int y, Color word) {
        if (word == rgb_) set(held_, x, y);
        // With a bias of 256 in each lane, a channel of the colour or one less leaves 256 or 257.
        constexpr std::uint64_t kBias = 0x010101010101, kWhole = 0xFFFEFFFEFFFE, kSettled = 0x010001000100;
        if (isOpaqueColor(word) && ((spreadChannels(word) + kBias - spread_) & kWhole) == kSettled) set(settled_, x, y);
    }

    /// Whether a coat of the colour leaves every pixel of `area` as it is, and an opaque coat every pixel of
    /// `opaqueArea`. Both lie within the surface. `alongColumns` says that the next areas asked about are likely to
    /// lie above or below this one rather than beside it.
    bool keeps(Rect area, Rect opaqueArea, bool alongColumns) {
        // The neighbours of a line in dense data mostly lie within what was found around the last one.
        if (within(area, settledAround_) && (opaqueArea.empty() || within(opaqueArea, heldAround_))) return true;
        if (!settled_.covers(area) || !held_.covers(opaqueArea)) return false;
        settledAround_ = settled_.around(area, alongColumns);
        if (!opaqueArea.empty()) heldAround_ = held_.around(opaqueArea, alongColumns);
        return true;
    }

    /// The areas within which `keeps` finds areas of each kind without looking at the pixels.
    Rect knownSettled() const { return settledAround_; }
    Rect knownHeld() const { return heldAround_; }

    /// How many pixels in a line of the surface, from `start` on by steps of `direction` and at most `limit`, a coat of
    /// the colour leaves as they are; an opaque coat with `opaque`. `alongColumn` walks down column `line` rather than
    /// along row `line`; both `line` and `start` lie within the surface.
    int run(bool opaque, bool alongColumn, int line, int start, int direction, int limit) const {
        return (opaque ? held_ : settled_).run(alongColumn, line, start, direction, limit);
    }

    /// Forgets the pixels of `area`, which lies within the surface.
    void forget(Rect area) {
        settled_.clear(area);
        held_.clear(area);
        settledAround_ = heldAround_ = {};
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

    Color rgb_ = kClear;
    std::uint64_t spread_ = 0;
    Bits held_;     ///< the pixels that hold the colour
    Bits settled_;  ///< the pixels that only an opaque coat changes
    /// Areas of each kind found last, and as far around as their kind goes.
    Rect settledAround_, heldAround_;
};

}  // namespace zovella
