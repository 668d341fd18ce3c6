/*
 * Computes pixel colours for gradients, lighting, textures, tiles, dashes, transformations and
 * zones; the factories at the end build the brushes. Brushes that alter another colour hold a
 * reference to the `ColorTable`, which must outlive them, and let it resolve the base colour. The
 * lighting, metal and brightness brushes have it fill a whole span first and then rework that span
 * in place. The dash brush depends on the order in which pixels are asked for, whereas the metal
 * brush keeps its running sum only to save work.
 */
#include "engine/canvas/brush/brushes.h"

#include <zovella/constants.h>

#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/canvas/brush/shadetables.h"
#include "engine/canvas/colortable.h"
#include "engine/kel/convert.h"

namespace zovella {

namespace {

/// The ramp to take positions from. Span loops copy it, so that it stays in registers while they write pixels.
const LinearRamp& positionsOf(RelativeRamp& ramp) { return ramp.fitted(); }
// These ramps are ready from construction. The overloads let the brush templates treat all ramp
// kinds alike.
const LinearRamp& positionsOf(const LinearRamp& ramp) { return ramp; }
const RadialRamp& positionsOf(const RadialRamp& ramp) { return ramp; }

// The stops are worked into a table once, so a pixel costs only a ramp position and a lookup.
// Ramps answer 0 to 255 by masking or clamping, which keeps the index in range.
template <class RampKind>
class GradientBrush final : public ColorBrush {
public:
    GradientBrush(RampKind ramp, std::span<const int> stops)
        : ramp_(std::move(ramp)), table_(makeGradientTable(stops)) {}

    int getColor(int x, int y) override { return table_[positionsOf(ramp_).at(x, y)]; }

    void getColors(int x, int y, std::span<Color> out) override {
        const auto ramp = positionsOf(ramp_);
        for (Color& color : out) color = table_[ramp.at(x++, y)];
    }

private:
    RampKind ramp_;
    GradientTable table_;
};

// The ramp position selects a table entry, which is then applied to the base colour resolved at
// the same pixel. The brush keeps its own copy of the table.
template <class RampKind>
class LightingBrush final : public ColorBrush {
public:
    LightingBrush(ColorTable& colors, Color base, RampKind ramp, const LightingTable& table)
        : colors_(colors), base_(base), ramp_(std::move(ramp)), table_(table) {}

    int getColor(int x, int y) override {
        return table_[positionsOf(ramp_).at(x, y)].on(colors_.resolveAt(base_, x, y));
    }

    void getColors(int x, int y, std::span<Color> out) override {
        colors_.resolveSpan(base_, x, y, out);
        const auto ramp = positionsOf(ramp_);
        for (Color& color : out) color = table_[ramp.at(x++, y)].on(color);
    }

private:
    ColorTable& colors_;
    Color base_;
    RampKind ramp_;
    LightingTable table_;
};

/// Its streaks are white noise averaged along the row: the sum of the hashes of a pixel and of those before it.
class MetalTextureBrush final : public ColorBrush {
public:
    // A strength of 24 gives the divisor 10 * 4166 = 41660, and 100,000 gives 10, the strongest
    // effect. Above 100,000 the integer quotient, and so the divisor, would be 0. `sum_` is
    // computed from `key_` and must therefore stay declared after it.
    MetalTextureBrush(ColorTable& colors, Color base, int strength)
        : colors_(colors), base_(base), divisor_(10 * (100000 / strength)), sum_(windowSum(key_)) {}

    int getColor(int x, int y) override { return textured(colors_.resolveAt(base_, x, y), x, y); }

    void getColors(int x, int y, std::span<Color> out) override {
        colors_.resolveSpan(base_, x, y, out);
        for (Color& color : out) color = textured(color, x++, y);
    }

private:
    static constexpr int kWindow = 100;
    // Hashes run from 0 to 65535, so a window's sum varies around this value, and pixels are
    // lightened about as often as darkened.
    static constexpr int kMeanSum = kWindow * 0x8000;

    /// The low 16 bits of Thomas Wang's integer hash.
    static int hash(std::uint32_t key) {
        key = ~key + (key << 15);
        key ^= key >> 12;
        key *= 5;
        key ^= key >> 4;
        key *= 2057;
        key ^= key >> 16;
        return static_cast<int>(key & 0xFFFF);
    }

    // Covers `key` and the 99 keys before it; unsigned keys simply wrap below 0.
    static int windowSum(std::uint32_t key) {
        int sum = 0;
        for (int i = 0; i < kWindow; ++i) sum += hash(key - i);
        return sum;
    }

    // Brings `sum_` to the window that ends at `key`. Each sliding step costs two hashes and a
    // fresh sum costs 100, so sliding pays only for distances below 50. Moving from key 5 to 6
    // adds the hash of 6 and drops that of -94. The signed difference also handles keys that
    // wrapped.
    void moveWindowTo(std::uint32_t key) {
        const int distance = static_cast<int>(key - key_);
        if (distance <= -kWindow / 2 || distance >= kWindow / 2) {
            key_ = key;
            sum_ = windowSum(key);
        } else if (distance > 0) {
            for (; key_ != key; ++key_) sum_ += hash(key_ + 1) - hash(key_ + 1 - kWindow);
        } else {
            for (; key_ != key; --key_) sum_ += hash(key_ - kWindow) - hash(key_);
        }
    }

    Color textured(Color color, int x, int y) {
        // Neighbours in a row have consecutive keys, so their windows overlap in 99 hashes and the
        // noise smears into horizontal streaks. Rows lie 65536 keys apart, so adjacent rows look
        // unrelated.
        moveWindowTo(static_cast<std::uint32_t>(x) + (static_cast<std::uint32_t>(y) << 16));
        const int change = (sum_ - kMeanSum) / divisor_;
        return storable(mapChannels(color, [=](int v) { return v + change; }));
    }

    ColorTable& colors_;
    Color base_;
    int divisor_;
    std::uint32_t key_ = 0;
    int sum_;
};

class PatternBrush final : public ColorBrush {
public:
    // An unusable tile becomes a single clear pixel, which also keeps the remainders in
    // `getColors` from dividing by 0.
    PatternBrush(Image tile, Point anchor) : tile_(std::move(tile)), anchor_(anchor) {
        const auto usable = [](int side) { return side >= 1 && side <= 0xFFFF; };
        if (!usable(tile_.width()) || !usable(tile_.height())) tile_ = Image(1, 1, kClear);
    }

    int getColor(int x, int y) override {
        Color color;
        getColors(x, y, {&color, 1});
        return color;
    }

    // Remainders keep the sign of the offset, so left of the anchor the tile appears one row lower.
    void getColors(int x, int y, std::span<Color> out) override {
        const std::span<const Color> pixels = tile_.all();
        const int width = tile_.width();
        const std::int64_t rowStart = (std::int64_t{y} - anchor_.y) % tile_.height() * width;
        std::int64_t offset = std::int64_t{x} - anchor_.x, column = offset % width;
        for (Color& color : out) {
            // With a tile 4 wide and 3 high, a pixel 1 left of the anchor and 1 below it has index
            // 4 - 1 = 3, the last pixel of the tile's first row. Negative indexes count back from
            // the tile's end.
            const std::int64_t index = rowStart + column;
            color = pixels[index < 0 ? index + std::ssize(pixels) : index];
            // Steps the remainder without dividing. Up to the anchor it runs from 1 - width to 0,
            // and after it from 0 to width - 1, so the value at which it wraps depends on the
            // offset's sign.
            if (++column == (++offset > 0 ? width : 1)) column -= width;
        }
    }

private:
    Image tile_;
    Point anchor_;
};

// The phase counts connected pixels. With lengths 4, 2, 1, 2 the phases 0 to 3 and 6 are coloured,
// the others are clear, and the count restarts at 9.
class DashLineBrush final : public ColorBrush {
public:
    DashLineBrush(Color color, DashLengths lengths)
        : color_(color),
          firstGap_(lengths.on1),
          secondDash_(firstGap_ + lengths.off1),
          secondGap_(secondDash_ + lengths.on2),
          period_(secondGap_ + lengths.off2),
          phase_(period_) {}

    int getColor(int x, int y) override {
        const Point pixel{x, y};
        // Asking for the same pixel again doesn't advance the pattern.
        if (pixel != last_) ++phase_;
        // Diagonal neighbours count as connected; any larger jump starts the pattern afresh.
        const bool connected = std::abs(std::int64_t{x} - last_.x) <= 1 && std::abs(std::int64_t{y} - last_.y) <= 1;
        if (!connected || phase_ >= period_) phase_ = 0;
        last_ = pixel;
        // Recorded after the phase is updated, and kept until `takeFirstPlace` empties it.
        if (!firstPlace_) firstPlace_ = CountedPixel{pixel, static_cast<int>(phase_)};
        return phase_ < firstGap_ || (phase_ >= secondDash_ && phase_ < secondGap_) ? color_ : kClear;
    }

    void getColors(int x, int y, std::span<Color> out) override {
        for (Color& color : out) color = getColor(x++, y);
    }

    std::optional<CountedPixel> takeFirstPlace() override { return std::exchange(firstPlace_, std::nullopt); }

private:
    Color color_;
    /// The phases at which the runs begin.
    unsigned firstGap_, secondDash_, secondGap_, period_;
    // Starts at the full period, so that the first pixel wraps to phase 0 wherever it lies.
    unsigned phase_;
    Point last_;
    std::optional<CountedPixel> firstPlace_;
};

class TransformedBrush final : public ColorBrush {
public:
    TransformedBrush(ColorTable& colors, Color base, PixelMap map) : colors_(colors), base_(base), map_(map) {}

    int getColor(int x, int y) override {
        const Point source = mapped(x, y);
        return colors_.resolveAt(base_, source.x, source.y);
    }

    void getColors(int x, int y, std::span<Color> out) override {
        // Such a map moves one source pixel right for each pixel and stays in one source row, so
        // the table can resolve the span at once.
        const bool keepsRows = map_.a == PixelMap::kOne && map_.d == 0;
        const Point source = mapped(x, y);
        if (keepsRows && source.x == kel::limitPixels(source.x))
            colors_.resolveSpan(base_, source.x, source.y, out);
        else
            for (Color& color : out) color = getColor(x++, y);
    }

private:
    Point mapped(int x, int y) const {
        const std::int64_t u = kel::limitPixels(x), v = kel::limitPixels(y);
        // The shift rounds down on both sides of 0: with `map_.a` at 2048, half of `kOne`, and no
        // other terms, x = 5 maps to 2 and x = -5 to -3.
        return {kel::saturate((u * map_.a + v * map_.b + map_.c) >> PixelMap::kFractionBits),
                kel::saturate((u * map_.d + v * map_.e + map_.f) >> PixelMap::kFractionBits)};
    }

    ColorTable& colors_;
    Color base_;
    PixelMap map_;
};

// At factor 512 a channel of 200 becomes 100; at 2048 it becomes 255 - 27 = 228.
class BrightnessAdjustmentBrush final : public ColorBrush {
public:
    BrightnessAdjustmentBrush(ColorTable& colors, Color base, int factor)
        : colors_(colors), base_(base), factor_(factor) {}

    int getColor(int x, int y) override { return adjustBrightness(colors_.resolveAt(base_, x, y), factor_); }

    void getColors(int x, int y, std::span<Color> out) override {
        colors_.resolveSpan(base_, x, y, out);
        for (Color& color : out) color = adjustBrightness(color, factor_);
    }

private:
    ColorTable& colors_;
    Color base_;
    int factor_;
};

class XYZoneBrush final : public ColorBrush {
public:
    XYZoneBrush(Owned<SplitLine> line, Color below, Color above)
        : line_(std::move(line)), upToLine_(below), pastLine_(above) {}

    int getColor(int x, int y) override {
        if (!prepared_) prepare();
        // The line's own pixel belongs to the first side: a line at 40.7 is floored to 40, so 40
        // takes `upToLine_` and 41 `pastLine_`.
        return (vertical_ ? y : x) <= coordinate_ ? upToLine_ : pastLine_;
    }

    void getColors(int x, int y, std::span<Color> out) override {
        for (Color& color : out) color = getColor(x++, y);
    }

private:
    // Must run only once, since a second swap would undo the first.
    void prepare() {
        vertical_ = line_->isVertical();
        if (line_->isReversed()) std::swap(upToLine_, pastLine_);
        coordinate_ = kel::floorToInt(line_->getCoor());
        prepared_ = true;
    }

    Owned<SplitLine> line_;
    Color upToLine_, pastLine_;
    bool prepared_ = false, vertical_ = false;
    int coordinate_ = 0;
};

}  // namespace

std::unique_ptr<ColorBrush> createGradientBrush(Ramp ramp, std::span<const int> stops) {
    // Choosing the brush type here, once, spares each pixel a dispatch on the ramp kind.
    return std::visit(
        [&]<class Kind>(Kind& kind) -> std::unique_ptr<ColorBrush> {
            return std::make_unique<GradientBrush<Kind>>(std::move(kind), stops);
        },
        ramp);
}

std::unique_ptr<ColorBrush> createLightingBrush(ColorTable& colors, Color base, Ramp ramp,
                                                std::span<const int> brightness, std::span<const int> white) {
    const LightingTable table = makeLightingTable(brightness, white);
    return std::visit(
        [&]<class Kind>(Kind& kind) -> std::unique_ptr<ColorBrush> {
            return std::make_unique<LightingBrush<Kind>>(colors, base, std::move(kind), table);
        },
        ramp);
}

std::unique_ptr<ColorBrush> createMetalTextureBrush(ColorTable& colors, Color base, int strength) {
    return std::make_unique<MetalTextureBrush>(colors, base, strength);
}

std::unique_ptr<ColorBrush> createPatternBrush(Image tile, Point anchor) {
    return std::make_unique<PatternBrush>(std::move(tile), anchor);
}

std::unique_ptr<ColorBrush> createDashLineBrush(Color color, int pattern) {
    // Pattern 0 would have no coloured phase at all, so it stands for the default dashes.
    return std::make_unique<DashLineBrush>(color, dashLengthsOf(pattern == 0 ? kDashLine : pattern));
}

std::unique_ptr<ColorBrush> createTransformedBrush(ColorTable& colors, Color base, PixelMap map) {
    return std::make_unique<TransformedBrush>(colors, base, map);
}

std::unique_ptr<ColorBrush> createBrightnessAdjustmentBrush(ColorTable& colors, Color base, int factor) {
    return std::make_unique<BrightnessAdjustmentBrush>(colors, base, factor);
}

std::unique_ptr<ColorBrush> createZoneBrush(Owned<SplitLine> line, Color below, Color above) {
    return std::make_unique<XYZoneBrush>(std::move(line), below, above);
}

}  // namespace zovella
