#pragma once

/// The geometry of a line on an XY chart, as handed out by line layers, trend layers and marks, for filling the space
/// between two of them. It belongs to the object that handed it out.
class LineObj {
public:
    virtual ~LineObj() = default;

    /// The line's offset in pixels across the plot area, at the offset `x` along it; `NoValue` where there is no line.
    virtual double getY(double x) = 0;

    /// Whether the last `getY` fell on a segment that bridges a gap in the data. Such segments take the gap colours.
    bool inGap() const { return inGap_; }

protected:
    bool inGap_ = false;
};
