/*
 * Keeps partly covered pixels as records outside the image, and turns them back into plain
 * colours. A plain word becomes a two-colour record at its first partial coat, grows to sixteen
 * samples when a later coat would split it into three, and falls back to an average when no record
 * is free. Painting may release the record or move it to the other store, so the caller must store
 * the returned word in place of the old one.
 */
#include "engine/canvas/raster/superpixels.h"

#include <bit>
#include <cstdlib>

#include "engine/canvas/compositing.h"

namespace zovella {
namespace {

constexpr int kSampleCount = 16;
// This makes 4,194,304 records of each kind: one more two-colour index would run into the sampled
// references, whose own last one is 0xFFFFFFFF.
constexpr std::size_t kMaxRecords = kSampledPixelBase - kTwoColorPixelBase;
constexpr int kByteShifts[] = {0, 8, 16, 24};

// An invisible colour such as 0xFF900000 lies above `kTwoColorPixelBase`, so if stored unchanged
// it would read as a reference.
constexpr Color clearIfInvisible(Color c) { return isInvisible(c) ? kClear : c; }
constexpr bool hasSample(SampleMask mask, int sample) { return (mask >> sample & 1) != 0; }
constexpr int byteAt(Color c, int shift) { return static_cast<int>(c >> shift & 0xFF); }

/// Whether two colours are too alike to be worth samples of their own.
bool areClose(Color a, Color b) {
    constexpr int kTolerance = 10;
    for (const int shift : kByteShifts)
        if (std::abs(byteAt(a, shift) - byteAt(b, shift)) > kTolerance) return false;
    return true;
}

/// The weighted mean of colours, byte by byte.
class Mean {
public:
    Mean& add(Color c, int weight) {
        // Spreads the four bytes over 16-bit lanes, so that one multiplication weighs them all.
        // Sixteen samples reach at most 16 * 255 = 4080 in a lane, so none carries into the next.
        sums_ += ((c & 0x00FF00FF) | std::uint64_t{c & 0xFF00FF00} << 24) * weight;
        weight_ += weight;
        return *this;
    }

    Color get() const {
        const auto lane = [&](int shift) {
            return (static_cast<Color>(sums_ >> shift & 0xFFFF) + weight_ / 2) / weight_;
        };
        return clearIfInvisible(makeColor(lane(48), lane(16), lane(32), lane(0)));
    }

private:
    std::uint64_t sums_ = 0;  ///< from the top: transparency, green, red and blue in 16 bits each
    Color weight_ = 0;
};

/// The average of a pixel whose samples in `mask` have one colour and the others another.
Color mix(Color outside, Color inside, SampleMask mask) {
    const int count = std::popcount(mask);
    return Mean().add(inside, count).add(outside, kSampleCount - count).get();
}

}  // namespace

template <class Record, Color kTag>
bool SuperPixels::Store<Record, kTag>::full() const {
    return released_.empty() && slots_.size() == kMaxRecords;
}

// Callers ask `full` first. When no released slot is left the vector grows, which may move the
// records and leave pointers from `find` dangling.
template <class Record, Color kTag>
Color SuperPixels::Store<Record, kTag>::add(const Record& record) {
    if (released_.empty()) {
        slots_.push_back({record, true});
        return kTag + static_cast<Color>(slots_.size() - 1);
    }
    const Color reference = released_.back();
    released_.pop_back();
    slots_[reference - kTag] = {record, true};
    return reference;
}

template <class Record, Color kTag>
Record* SuperPixels::Store<Record, kTag>::find(Color reference) {
    // For words below the tag the subtraction wraps round to `kMaxRecords` or more, so plain
    // colours and references of the other kind fail the size test.
    const Color index = reference - kTag;
    return index < slots_.size() && slots_[index].live ? &slots_[index].record : nullptr;
}

template <class Record, Color kTag>
void SuperPixels::Store<Record, kTag>::release(Color reference) {
    // Put on the list twice, one slot would be handed to two pixels.
    if (!find(reference)) return;
    slots_[reference - kTag].live = false;
    released_.push_back(reference);
}

template <class Record, Color kTag>
void SuperPixels::Store<Record, kTag>::clear() {
    slots_.clear();
    released_.clear();
}

Color SuperPixels::paintSamples(Color word, Color color, SampleMask samples) {
    if (samples == kAllSamples) return paintOver(isSuperPixel(word) ? collapse(word) : word, color);

    if (TwoColors* pixel = twoColors_.find(word)) return paintSamples(word, *pixel, color, samples);
    if (Samples* pixel = sampled_.find(word)) {
        for (unsigned rest = samples; rest != 0; rest &= rest - 1) {
            Color& sample = (*pixel)[std::countr_zero(rest)];
            sample = paintOver(sample, color);
        }
        return word;
    }
    const Color under = storable(word), painted = paintOver(under, color);
    // Without room for a record, the samples are averaged at once.
    return twoColors_.full() ? mix(under, painted, samples) : twoColors_.add({under, painted, samples});
}

Color SuperPixels::paintSamples(Color reference, TwoColors& pixel, Color color, SampleMask samples) {
    if (samples == pixel.mask) {
        pixel.inside = paintOver(pixel.inside, color);
        return reference;
    }
    if ((samples & pixel.mask) == 0) {
        const Color painted = paintOver(pixel.outside, color);
        const bool close = areClose(painted, pixel.inside);
        if ((samples | pixel.mask) == kAllSamples) {
            // The coat filled exactly the rest of the pixel. With a mask of 0x00FF and samples of
            // 0xFF00, the old `inside` becomes `outside`, and the coat becomes `inside` under the
            // mask 0xFF00.
            pixel = {pixel.inside, painted, samples};
            return close ? collapse(reference) : reference;
        }
        if (close) {
            // Merges the samples by their counts: six at 100 and two at 108 give (816 + 4) / 8 =
            // 102.
            if (painted != pixel.inside)
                pixel.inside =
                    Mean().add(pixel.inside, std::popcount(pixel.mask)).add(painted, std::popcount(samples)).get();
            pixel.mask |= samples;
            return reference;
        }
    }
    // Collapsing frees this two-colour record, so the repeated call starts from a plain word and
    // finds room for a new one.
    if (sampled_.full()) return paintSamples(collapse(reference), color, samples);

    Samples expanded;
    for (int i = 0; i < kSampleCount; ++i) expanded[i] = hasSample(pixel.mask, i) ? pixel.inside : pixel.outside;
    twoColors_.release(reference);
    return paintSamples(sampled_.add(expanded), color, samples);
}

Color SuperPixels::paintWhole(Color reference, Color color) {
    if (isOpaqueColor(color)) {
        release(reference);
        return color;
    }
    const auto paint = [color](Color& sample) { sample = clearIfInvisible(paintOver(sample, color)); };
    if (TwoColors* pixel = twoColors_.find(reference)) {
        paint(pixel->outside);
        paint(pixel->inside);
        return reference;
    }
    if (Samples* pixel = sampled_.find(reference)) {
        for (Color& sample : *pixel) paint(sample);
        return reference;
    }
    return color;
}

Color SuperPixels::collapse(Color reference) {
    const Color color = average(reference);
    release(reference);
    return color;
}

void SuperPixels::release(Color reference) {
    // Each store ignores references that are not its own, so the kind need not be known.
    twoColors_.release(reference);
    sampled_.release(reference);
}

void SuperPixels::commit(std::span<Color> pixels) {
    // Released slots still count as used, so this shortcut ends with the first record added after
    // a `clear`.
    if (twoColors_.unused() && sampled_.unused()) return;
    for (Color& word : pixels)
        if (isSuperPixel(word)) word = average(word);
    twoColors_.clear();
    sampled_.clear();
}

Color SuperPixels::average(Color reference) {
    if (const TwoColors* pixel = twoColors_.find(reference)) return mix(pixel->outside, pixel->inside, pixel->mask);
    const Samples* pixel = sampled_.find(reference);
    if (!pixel) return kClear;
    Mean mean;
    for (const Color sample : *pixel) mean.add(sample, 1);
    return mean.get();
}

}  // namespace zovella
