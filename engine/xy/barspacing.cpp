/*
 * Turns gaps or fixed pixel sizes into the widths and places of bars and their sub-bars. The bar
 * width is settled first, the sub-bar width follows from it or is given, and the gap between
 * sub-bars comes from what is left over.
 */
#include "engine/xy/barspacing.h"

#include <algorithm>

#include "engine/kel/convert.h"

namespace zovella {

namespace {

int visibleWidth(double v) { return std::max(kel::truncatePixels(v), 1); }

int subBarWidthIn(const BarSpacing& spacing, int barWidth, int count) {
    if (spacing.subBarGap == NoValue) return spacing.subBarWidth;
    // The gap counts in sub-bar widths: 3 sub-bars with a gap of 0.2 in 100 pixels get 100 / 3.4,
    // cut to 29, and gapBetween leaves (100 - 87) / 2, cut to 6.
    return visibleWidth(barWidth / (count + spacing.subBarGap * (count - 1)));
}

int gapBetween(const BarSpacing& spacing, int barWidth, int subBarWidth, int count) {
    if (count < 2 || spacing.subBarGap == 0) return 0;
    return kel::truncatePixels((barWidth - static_cast<double>(count) * subBarWidth) / (count - 1));
}

}  // namespace

BarSpan BarWidths::subBarSpan(BarSpan whole, int index) const {
    const std::int64_t count = subBarCount, width = whole.width;
    if (subBarsTouch) {
        const std::int64_t offset = width * index / count;
        // Each span but the last runs one pixel into the next, so rounding leaves no slit: 10
        // pixels for 3 sub-bars give 0 to 4, 3 to 7 and 6 to 10.
        const std::int64_t end = index == count - 1 ? width : (index + 1) * width / count + 1;
        return {kel::saturate(whole.start + offset), kel::saturate(end - offset)};
    }
    const std::int64_t used = count * subBar + (count - 1) * subBarGap;
    return {kel::saturate(whole.start + (width - used) / 2 + std::int64_t{index} * (subBar + subBarGap)), subBar};
}

BarWidths BarSpacing::widths(int span, int itemCount, int subBarCount) const {
    BarWidths result{subBarCount};
    result.bar = barGap == NoValue ? std::max(barWidth, 1) : visibleWidth(span * (1 - barGap) / itemCount);
    result.barsTouch = barGap < 0 && result.bar == span / itemCount;
    result.subBar = subBarWidthIn(*this, result.bar, subBarCount);
    result.subBarsTouch = result.barsTouch || (subBarGap < 0 && result.subBar == result.bar / subBarCount);
    result.subBarGap = gapBetween(*this, result.bar, result.subBar, subBarCount);
    return result;
}

int BarSpacing::subBarOffset(int span, int itemCount, int subBarCount, int index) const {
    if (itemCount < 1 || subBarCount < 2) return 0;
    // Steps count from the middle: -1, 0 and 1 for three sub-bars, -0.5 and 0.5 for two.
    const double steps = (2.0 * index - subBarCount + 1) / 2, slot = static_cast<double>(span) / itemCount;
    if (barGap == DataBound) return kel::roundPixels(steps * slot / subBarCount);

    const int bar = barGap == NoValue ? std::max(barWidth, 1) : visibleWidth(slot * (1 - barGap));
    if (subBarGap == DataBound) return kel::roundPixels(steps * bar / subBarCount);

    const int subBar = subBarWidthIn(*this, bar, subBarCount);
    return kel::roundPixels(steps * (subBar + gapBetween(*this, bar, subBar, subBarCount)));
}

}  // namespace zovella
