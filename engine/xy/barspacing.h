#pragma once

#include <zovella/constants.h>

namespace zovella {

/// A run of pixels along the x axis.
struct BarSpan {
    int start = 0, width = 0;
};

/// The widths in pixels that a `BarSpacing` gives on one axis.
struct BarWidths {
    /// The place of a sub-bar within the bar that covers `bar`.
    BarSpan subBarSpan(BarSpan bar, int index) const;

    int subBarCount = 1;
    int bar = 1, subBar = 1;
    /// Negative when the sub-bars overlap.
    int subBarGap = 0;
    /// Touching neighbours share out the space exactly, in place of all having the same width.
    bool barsTouch = false, subBarsTouch = false;
};

/// How wide bars and sub-bars are: each by a gap or, while that is `NoValue`, in pixels.
struct BarSpacing {
    /// For `itemCount` slots that cover `span` pixels together. Both counts must be above 0.
    BarWidths widths(int span, int itemCount, int subBarCount) const;
    /// The distance of a sub-bar's middle from that of its slot.
    int subBarOffset(int span, int itemCount, int subBarCount, int index) const;

    double barGap = 0.25, subBarGap = 0.2;
    int barWidth = 0, subBarWidth = 0;
};

}  // namespace zovella
