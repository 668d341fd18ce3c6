#pragma once

#include <zovella/layer.h>

/// What the layers share that draw one item per x position from several parallel data sets.
class BaseBoxLayer : public virtual Layer {
public:
    /// Sets the part of each x slot, from 0 to 1, that stays empty.
    virtual void setDataGap(double gap) = 0;
    /// Gives the width of the items in pixels instead of by a gap.
    virtual void setDataWidth(int width) = 0;
    /// The least extent of an item's hot spot along the y axis, in pixels (5 at first).
    virtual void setMinImageMapSize(int size) = 0;
};

/// Draws a line from low to high with ticks at the open and close values. Its data sets, and the template fields that
/// read them, are {high}, {low}, {open} and {close}.
class HLOCLayer : public virtual BaseBoxLayer {
public:
    /// A layer for `XYChart::addLayer`, which takes it over.
    static HLOCLayer* create();

    /// Chooses by an `HLOCColorMethod` whether an item counts as rising: by its own open value, or by the close before
    /// it, which for the first item is `leadValue`. A fall colour of -1 is the rise colour, and a rise colour of -1
    /// that of the first data set.
    virtual void setColorMethod(int colorMethod, int riseColor, int fallColor = -1, double leadValue = -NoValue) = 0;
};

/// Draws a wick from low to high and a body from open to close, from the same data sets as `HLOCLayer`. The first data
/// set gives the fill of rising bodies and the edge of all, the second the fill of falling bodies and, by its edge
/// colour, the wick.
class CandleStickLayer : public virtual BaseBoxLayer {
public:
    /// A layer for `XYChart::addLayer`, which takes it over.
    static CandleStickLayer* create();
};

/// Draws a box, a whisker and cross lines. Its data sets, and the template fields that read them, are {top}, {bottom},
/// {max}, {min} and {med}; each further data set adds a cross line.
class BoxWhiskerLayer : public virtual BaseBoxLayer {
public:
    /// A layer for `XYChart::addLayer`, which takes it over.
    static BoxWhiskerLayer* create();

    /// Gives each box its own colour (-1 or none: the next data colour), its whiskers a shade of it, and each named box
    /// a legend key.
    virtual void setBoxColors(IntArray colors, StringArray names = {}) = 0;
    /// Colours one box. An item that the data sets do not hold yet is ignored.
    virtual void setBoxColor(int item, int boxColor) = 0;
    /// The brightness of the whiskers relative to their box after `setBoxColors` (0.5 at first).
    virtual void setWhiskerBrightness(double whiskerBrightness) = 0;
};
