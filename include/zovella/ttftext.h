#pragma once

#include <zovella/constants.h>

class DrawArea;

/// Mark-up text that has been laid out for one canvas, so that it can be measured and then drawn any number of times.
/// `DrawArea::text` and `DrawArea::textEx` make one; the caller ends it with `destroy` before the canvas goes.
/// All measures are in pixels.
class TTFText {
public:
    /// Lays out `text` (UTF-8; null is empty) for `canvas`.
    ///
    /// `font` is a name of the canvas's font table, a file name or a family name with style words, or several of them
    /// separated by ';', of which the first that has a character supplies it. `fontIndex` picks a face in the file.
    /// Sizes are in points; a width of 0 means as wide as high, and a size above 4096 becomes 100. `angle` is in
    /// degrees, counter-clockwise. `vertical` stacks the characters. `antiAliasType` is `kNoAntiAlias`, `kAntiAlias`,
    /// `kAutoAntiAlias` (smooth large and bold text only), `kClearTypeMono` or `kClearTypeColor`. Lines wrap at
    /// `maxWidth` unless that is below 1, and wrapped text is cut with "..." after `maxLines` lines.
    static TTFText* create(DrawArea* canvas, const char* text, const char* font, int fontIndex, double fontHeight,
                           double fontWidth, double angle, bool vertical, int antiAliasType, int maxWidth,
                           int maxLines);
    /// The same for a text of wide characters.
    static TTFText* create(DrawArea* canvas, const wchar_t* text, const char* font, int fontIndex, double fontHeight,
                           double fontWidth, double angle, bool vertical, int antiAliasType, int maxWidth,
                           int maxLines);

    /// Ends `text`. Null is ignored.
    static void destroy(TTFText* text) { delete text; }

    /// Tells whether a file can be opened for `font`, and writes a line for every path tried into `buffer`. The report
    /// is cut to `bufferSize` bytes, its terminator included, and the last of those bytes is 0 however long the report
    /// is. `buffer` may be null.
    static bool test(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* buffer,
                     int bufferSize);

    virtual ~TTFText() = default;

    /// Ends this text.
    virtual void destroy() { delete this; }

    /// The width of the upright box around the text, after any rotation.
    virtual int getWidth() const = 0;
    /// The height of the upright box around the text, after any rotation.
    virtual int getHeight() const = 0;
    /// The width along the lines, which is `getWidth` before any rotation.
    virtual int getLineWidth() const { return getWidth(); }
    /// The height of the first line.
    virtual int getLineHeight() const { return getHeight(); }
    /// The distance from the top of this text to the top of a line that would follow it.
    virtual int getLineDistance() const = 0;
    /// The height above the last baseline.
    virtual int getAscender() const = 0;
    /// The depth below the last baseline.
    virtual int getDescender() const = 0;

    /// Lays the text out again, within `maxWidth` and `maxLines` lines, and tells whether some of it was left out.
    /// `origin` is the position within its line at which the text starts: 0 for a whole text.
    virtual bool startLayout(int origin, int maxWidth, int maxLines) = 0;
    /// For a piece of a line that `startLayout` broke, the piece that continues it, which this one owns. Otherwise, and
    /// so for every whole text, null.
    virtual TTFText* getNextLine() { return nullptr; }

    /// Draws the text on the canvas it was made for. `alignment` tells which point of its box lies at (x, y), and
    /// also aligns the lines within the box. `color` serves wherever the mark-up gives none.
    virtual void draw(int x, int y, int color, int alignment = kTopLeft) const = 0;
    /// Like `draw`, on another canvas.
    virtual void drawOn(DrawArea* canvas, int x, int y, int color, int alignment = kTopLeft) const = 0;
};
