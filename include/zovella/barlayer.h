#pragma once

#include <zovella/layer.h>

/// Draws a bar for each x position. A bar holds one sub-bar per data group, or per data set when they stand side by
/// side, and each sub-bar stacks, overlays or scales to 100 percent the values that fall into it.
class BarLayer : public virtual Layer {
public:
    /// A layer for `XYChart::addLayer`, which takes it over.
    static BarLayer* create();

    /// Sets the part of each x slot that stays empty (0.25 at first) and the gap between sub-bars as a part of their
    /// width (0.2 at first; `NoValue` keeps it). `DataBound` makes neighbours touch.
    virtual void setBarGap(double barGap, double subBarGap = NoValue) = 0;
    /// Gives the widths in pixels instead of by gaps. A sub-bar width below 1 keeps the sub-bar gap.
    virtual void setBarWidth(int barWidth, int subBarWidth = -1) = 0;
    /// Labels every segment that is at least `size` pixels long. With -1, the default, labels are drawn where they fit.
    virtual void setMinLabelSize(int size) = 0;
    /// Lengthens the hot spot at the end of a flat bar when it is shorter than `size` pixels (5 at first).
    virtual void setMinImageMapSize(int size) = 0;
    /// Sets the cross-section of 3D bars to a `SymbolType`; `kCircleShape` also shades flat bars, and `kNoShape`
    /// removes the setting. It applies to one data group (side by side: one data set) and one item, or with -1 to all.
    virtual void setBarShape(int shape, int dataGroup = -1, int dataItem = -1) = 0;
    /// The same for a polygon of x, y pairs: x from -500 to 500 across the bar, y from 0 (front) to 1000 (back).
    virtual void setBarShape(IntArray shape, int dataGroup = -1, int dataItem = -1) = 0;
    /// The size in pixels of the legend icons of 3D and shaded bars. -1 follows the other measure or the legend, and 0
    /// asks for the legend's ordinary key.
    virtual void setIconSize(int height, int width = -1) = 0;
    /// Makes neighbouring sub-bars overlap by a part of their width. With `firstOnTop` the leftmost one lies on top,
    /// and otherwise the rightmost; with swapped axes it is the lowest one, and otherwise the highest.
    virtual void setOverlapRatio(double overlapRatio, bool firstOnTop = true) = 0;
};
