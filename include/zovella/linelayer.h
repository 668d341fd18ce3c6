#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>
#include <zovella/layer.h>

class LineObj;

/// Draws each data set as a line through its points, with optional symbols and labels. A scatter layer is a line layer
/// with symbols and a line width of 0. Data sets are never stacked: `setDataCombineMethod` has no effect.
class LineLayer : public virtual Layer {
public:
    /// A new layer, to be handed to `XYChart::addLayer` before it is used.
    static LineLayer* create();

    /// Gives each point's symbol its own width (`zDataX`) and height (`zDataY`), in pixels or in units of an axis.
    ///
    /// Where one array has no entry, that dimension follows the other; where neither has, the symbol keeps its own
    /// size. `NoValue` hides the symbol. Templates can show the entries as "{zx}", "{zy}" and "{z}".
    virtual void setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX = kPixelScale, DoubleArray zDataY = {},
                                ScaleType scaleTypeY = kPixelScale) = 0;

    /// Sets the look of the lines that bridge missing values. `kTransparent`, the default, leaves a break, and
    /// `kSameAsMainColor` is each data set's own colour. A width of -1 is the data set's line width.
    virtual void setGapColor(int lineColor, int lineWidth = -1) = 0;

    /// Draws only the extremes of each pixel column when there are at least three points to a column. The line covers
    /// the same ground far sooner, but its pixels are not the same.
    virtual void setFastLineMode(bool fast = true) = 0;

    /// Sets the width of the hot spots along the lines, in pixels; 10 by default. With 0, the hot spot of a point on a
    /// straight line is its symbol.
    virtual void setImageMapWidth(int width) = 0;

    /// The line of a data set, for `XYChart::addInterLineLayer`; null when there is no such data set. It belongs to
    /// the layer, and is empty until the chart is laid out.
    virtual LineObj* getLine(int dataSet = 0) = 0;
};

/// A line layer that joins its points with a smooth curve. By default it bridges missing values in the line's colour.
class SplineLayer : public virtual LineLayer {
public:
    /// A new layer, to be handed to `XYChart::addLayer` before it is used.
    static SplineLayer* create();

    /// Sets how tightly the curve is pulled: 0 by default, 1 for straight segments, below 0 for wider swings.
    virtual void setTension(double tension) = 0;

    /// Sets the directions in which the curve must not overshoot its points: a `Monotonicity`. The default,
    /// `kMonotonicAuto`, takes those in which the first data set of three or more points never turns back.
    virtual void setMonotonicity(int monotonicity) = 0;
};

/// A line layer that joins its points with steps along the two axes.
class StepLineLayer : public virtual LineLayer {
public:
    /// A new layer, to be handed to `XYChart::addLayer` before it is used.
    static StepLineLayer* create();

    /// Sets where a point lies on its step: at the start (`kLeft`, the default), in the middle (`kCenter`) or at the
    /// end (`kRight`).
    virtual void setAlignment(int alignment) = 0;
};
