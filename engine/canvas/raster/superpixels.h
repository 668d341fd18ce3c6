#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/color.h"

namespace zovella {

/// A set of the 4 x 4 samples of a pixel. Bit 4r + c is the sample in row r from the top and column c from the right.
using SampleMask = std::uint16_t;
inline constexpr SampleMask kAllSamples = 0xFFFF;

/// A reference to a super pixel is one of these words plus the index of its record. Stored words have no other use for
/// them, because metal, dynamic and palette colours are resolved before they are stored.
inline constexpr Color kTwoColorPixelBase = 0xFF800000, kSampledPixelBase = 0xFFC00000;

/// Whether a stored word refers to a super pixel instead of being a colour.
constexpr bool isSuperPixel(Color word) { return word >= kTwoColorPixelBase; }

/// The pixels that shaded triangles cover in part. Each keeps a colour per sample until it is committed, so that
/// triangles that share an edge leave no seam.
///
/// Whole-canvas operations copy and restore stored words freely, so a reference may outlive its record. Such a
/// reference counts as an invisible pixel.
class SuperPixels {
public:
    /// Paints a plain colour on some samples of the stored `word`, and returns the word to store in its place.
    Color paintSamples(Color word, Color color, SampleMask samples);

    /// Paints a colour on every sample of a super pixel, and returns the word to store in its place.
    Color paintWhole(Color reference, Color color);

    /// Releases a super pixel and returns the average of its samples.
    Color collapse(Color reference);

    /// Gives the record of a super pixel back, for a caller that is about to overwrite the reference.
    void release(Color reference);

    /// Replaces every reference among `pixels` by its average, and releases all records.
    void commit(std::span<Color> pixels);

private:
    struct TwoColors {
        Color outside, inside;  ///< of the samples that are not in `mask`, and of those that are
        SampleMask mask;
    };
    using Samples = std::array<Color, 16>;

    /// The records of one kind, whose references are `kTag` plus an index.
    template <class Record, Color kTag>
    class Store {
    public:
        bool full() const;
        Color add(const Record& record);
        /// Null unless `reference` names a live record of this store.
        Record* find(Color reference);
        void release(Color reference);
        void clear();
        bool unused() const { return slots_.empty(); }

    private:
        struct Slot {
            Record record;
            bool live;
        };
        std::vector<Slot> slots_;
        std::vector<Color> released_;
    };

    Color paintSamples(Color reference, TwoColors& pixel, Color color, SampleMask samples);
    Color average(Color reference);

    Store<TwoColors, kTwoColorPixelBase> twoColors_;
    Store<Samples, kSampledPixelBase> sampled_;
};

}  // namespace zovella
