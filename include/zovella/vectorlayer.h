#pragma once

#include <zovella/layer.h>

/// Draws an arrow at every data point. Templates can use the fields {len} and {dir}.
class VectorLayer : public virtual Layer {
public:
    /// A layer for `XYChart::addLayer`, which takes it over.
    static VectorLayer* create();

    /// Gives each point a length, measured as the `ScaleType` says, and a direction in degrees clockwise from straight
    /// up. With `kEndPoints` the arrays hold the x and y values of the far ends, and empty ones lead to the next point.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale = kPixelScale) = 0;
    /// A head of x, y pairs in tenths of a pixel, y pointing to the tip. Too few points restore the built-in head.
    virtual void setArrowHead(IntArray polygon) = 0;
    /// The size of the head in pixels. A height below 1 equals the width, and a width of 0 draws no head.
    virtual void setArrowHead(int width, int height = 0) = 0;
    /// A stem of x, y pairs whose y runs from 0 at the tail to 100 at the head. Too few points restore the plain stem.
    virtual void setArrowStem(IntArray polygon) = 0;
    /// What sits on the data point: the tail (`kBottom`, the default), the middle (`kCenter`) or the tip (`kTop`).
    virtual void setArrowAlignment(int alignment) = 0;
    /// The size of the arrow in legend keys, in pixels: across its head, and its length. Below 1 means automatic.
    virtual void setIconSize(int height, int width = 0) = 0;
    /// Shortens every arrow by so many pixels at the tail and at the head. `NoValue` repeats the start margin.
    virtual void setVectorMargin(double startMargin, double endMargin = NoValue) = 0;
};
