#pragma once

#include <zovella/textbox.h>

class LineObj;

/// A value singled out on an axis: a line across the plot area, a tick and a label. The mark is the text box of its
/// label; with an alignment, the label stands beside the line instead of on the axis. The axis owns it.
class Mark : public virtual TextBox {
public:
    /// Moves the mark to another value.
    virtual void setValue(double value) = 0;
    /// Sets the colours. -1 gives the text or the tick the colour of the line.
    virtual void setMarkColor(int lineColor, int textColor = -1, int tickColor = -1) = 0;
    /// Sets the width of the line and the tick in pixels.
    virtual void setLineWidth(int width) = 0;
    /// Draws the line in front of the layers (the default) or behind them.
    virtual void setDrawOnTop(bool onTop) = 0;
    /// The line as one edge of an inter-line layer. It lives as long as the mark.
    virtual LineObj* getLine() = 0;

    // The rest is for the engine's charts.

    /// The settings made above.
    virtual double getValue() const = 0;
    virtual int getLineColor() const = 0;
    virtual int getLineWidth() const = 0;
    /// Whether the line has a width and a colour that can be seen.
    virtual bool hasVisibleLine() const = 0;
    /// Whether the value lies within the range of the axis.
    virtual bool isInRange() const = 0;
    /// Whether the line goes in front of the layers.
    virtual bool isOnTop() const = 0;
};
