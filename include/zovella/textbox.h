#pragma once

#include <zovella/arrays.h>
#include <zovella/drawobj.h>

class BaseChart;

/// A rectangle with a background, a border and optionally rounded corners. All measures are in pixels.
class Box : public DrawObj {
public:
    /// Sets the top-left corner. Along a dimension whose size is automatic, it is the box's alignment point instead.
    virtual void setPos(int x, int y) = 0;
    /// Sets the size; a dimension of 0 follows the content.
    virtual void setSize(int width, int height) = 0;
    /// Sets the fill and the border; an `edgeColor` of -1 is the fill colour. `raisedEffect` is the width of a raised
    /// (positive) or sunken (negative) edge, or a code from `Chart::glassEffect` or `Chart::softLighting`.
    virtual void setBackground(int color, int edgeColor = kAutoColor, int raisedEffect = 0) = 0;
    /// Sets the radii of the top-left, top-right, bottom-right and bottom-left corners; -1 repeats `r1`.
    virtual void setRoundedCorners(int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1);

    /// The left edge. For a legend or a data label it is final only once the chart has been laid out.
    virtual int getLeftX() const = 0;
    /// The top edge; see `getLeftX`.
    virtual int getTopY() const = 0;
    /// The width, margins included; see `getLeftX`.
    virtual int getWidth() const = 0;
    /// The height, margins included; see `getLeftX`.
    virtual int getHeight() const = 0;
    /// The `shape` and `coords` attributes of an HTML area that covers the box, moved by the offsets.
    /// The text is valid until the next call on this box.
    virtual const char* getImageCoor(int offsetX = 0, int offsetY = 0) = 0;

    // For the engine's own use.

    /// Names the chart whose rounded frame shapes the corners of a box that spans one of its edges.
    void setContainer(const BaseChart* chart) { container_ = chart; }
    /// Takes the container and the corner radii of `other`.
    void copy(const Box& other);

protected:
    /// Paints the box's shape between two corners, both included.
    void paintBackground(DrawArea* canvas, int left, int top, int right, int bottom, int edgeColor, int fillColor,
                         int raisedEffect) const;

private:
    const BaseChart* container_ = nullptr;
    int radii_[4] = {-1, -1, -1, -1};  // Clockwise from the top left; negative when not given.
};

/// A box around one piece of mark-up text: a title, a label, a legend, a table cell.
class TextBox : public Box {
public:
    /// Sets the text, which may hold mark-up. It is copied; null is the empty text.
    virtual void setText(const char* text) = 0;
    /// The text, valid until it is next changed.
    virtual const char* getText() const = 0;
    /// Sets where the text lies in the box, as an `Alignment`.
    virtual void setAlignment(int alignment) = 0;
    /// Sets the font by name or file, and the face within the file. An empty name is the chart's default font.
    virtual void setFontStyle(const char* font, int fontIndex = 0) = 0;
    /// Sets the font size in points; a dimension of 0 equals the other one.
    virtual void setFontSize(double fontHeight, double fontWidth = 0) = 0;
    /// Turns the text counter-clockwise by `angle` degrees; `vertical` sets its characters one below the other.
    virtual void setFontAngle(double angle, bool vertical = false) = 0;
    /// Sets the colour of the text.
    virtual void setFontColor(int color) = 0;
    /// Sets the space between the border and the text; a margin of -1 follows the font size.
    virtual void setMargin(int left, int right, int top, int bottom) = 0;
    /// Sets all four margins.
    virtual void setMargin(int margin);
    /// Sets the width of the box, and wraps the text to fit; 0 follows the text.
    virtual void setWidth(int width) = 0;
    /// Sets the height of the box; 0 follows the text.
    virtual void setHeight(int height) = 0;
    /// Wraps the text so that the box is at most `maxWidth` wide, on as many lines as it takes.
    virtual void setMaxWidth(int maxWidth);
    /// Like `setMaxWidth`, but cuts the text off after `maxLines` lines.
    virtual void setTruncate(int maxWidth, int maxLines = 1) = 0;

    // For the engine's own use.

    using DrawObj::paint;
    /// Paints the box moved by an offset.
    virtual void paint(DrawArea* canvas, int offsetX, int offsetY) = 0;
    /// The outline: two corners, four corners of a slanted text, or nothing. `buffer` holds at least 8 values.
    virtual IntArray getPreciseCoor(int* buffer) const = 0;
    /// The font size in points, either one standing in for the other when it is not positive, the text angle in
    /// degrees and the raised effect, including what the box inherits.
    virtual double getFontHeight() const = 0;
    virtual double getFontWidth() const = 0;
    virtual double getTextAngle() const = 0;
    virtual int getRaisedEffect() const = 0;

    enum Side : int { kTopSide, kRightSide, kBottomSide, kLeftSide };
    /// The automatic margin of a side of upright text. Sides count on past `kLeftSide`.
    int getTextMargin(int side) const;
    /// The automatic margin of every side of slanted text.
    int getDefaultMargin() const;
    /// `margin` itself, or when it is negative the automatic one for the font, the angle and the raised edge.
    int getAdjustedMargin(int margin, int side) const;

private:
    /// The room that a raised edge of `width` pixels takes.
    virtual int getRaisedMargin(int width) const = 0;
    int getSpecialMargin(int side) const;
};
