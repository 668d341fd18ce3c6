#include "engine/canvas/brush/shadetables.h"

#include "engine/kel/convert.h"

namespace zovella {

namespace {

/// Where a table entry lies between two stops; it may also lie beyond either.
struct Blend {
    std::int64_t offset, span;

    std::int64_t operator()(std::int64_t from, std::int64_t to) const {
        const std::int64_t sum = from * (span - offset) + to * offset + span / 2;
        // Tables are made for every bar and sphere, and the narrow division is much the faster one.
        return sum == static_cast<int>(sum) ? static_cast<int>(sum) / static_cast<int>(span) : sum / span;
    }
};

/// Fills a table segment by segment. `segmentAt(i)` gives the function from a `Blend` to an entry for the segment whose
/// stops have their values at the indices i and i + 2.
template <class Table, class SegmentAt>
Table fillTable(std::span<const int> stops, SegmentAt segmentAt) {
    Table table{};
    int position = 0;
    for (std::size_t i = 1; i + 2 < stops.size(); i += 2) {
        const int start = kel::limitPixels(stops[i - 1]), end = kel::limitPixels(stops[i + 1]);
        const bool isLast = i + 4 >= stops.size();
        const auto entry = segmentAt(i);
        for (; position <= (isLast ? 255 : std::min(end, 255)); ++position)
            table[position] = entry(Blend{position - start, std::max(end - start, 1)});
    }
    return table;
}

/// Far past what saturates every channel, yet safe to multiply by one.
int limitLight(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, -(1 << 22), 1 << 22)); }

Light lightOf(int brightness) {
    if (brightness <= kUnitBrightness) return {limitLight(brightness), 0};
    return {kUnitBrightness * kUnitBrightness / brightness, 255 - 255 * kUnitBrightness / brightness};
}

Light lightOf(int brightness, std::int64_t white) {
    return {limitLight((kUnitBrightness - white) * brightness >> 10), limitLight(white * 255 >> 10)};
}

}  // namespace

GradientTable makeGradientTable(std::span<const int> colorStops) {
    return fillTable<GradientTable>(colorStops, [&](std::size_t i) {
        Color from = colorStops[i], to = colorStops[i + 2];
        if (from == kClear) from = withTransparency(to, 255);
        if (to == kClear) to = withTransparency(from, 255);
        return [=](Blend blend) {
            const auto mix = [&](auto byteOf) {
                return static_cast<Color>(std::clamp<std::int64_t>(blend(byteOf(from), byteOf(to)), 0, 255));
            };
            return storable(makeColor(mix(transparencyOf), mix(redOf), mix(greenOf), mix(blueOf)));
        };
    });
}

LightingTable makeLightingTable(std::span<const int> brightness, std::span<const int> white) {
    return fillTable<LightingTable>(brightness, [&](std::size_t i) {
        const bool mixesWhite = i + 2 < white.size();
        const auto lightAt = [&](std::size_t stop) {
            return mixesWhite ? lightOf(brightness[stop], white[stop]) : lightOf(brightness[stop]);
        };
        return [from = lightAt(i), to = lightAt(i + 2)](Blend blend) {
            return Light{limitLight(blend(from.scale, to.scale)), limitLight(blend(from.raise, to.raise))};
        };
    });
}

}  // namespace zovella
