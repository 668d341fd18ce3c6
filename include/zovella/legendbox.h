#pragma once

#include <zovella/textbox.h>

// `getImageCoor` hides the one of `Box` on purpose: with default offsets, a call could not tell them apart.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"

/// A chart's legend: one entry, a key and a text, for each data set and for each key that the caller adds.
///
/// As a text box, its text is the template of the entries' texts, its alignment names the point of the box that lies
/// on its position, and its maximum width bounds the whole box. Settings and keys count until the legend is laid out.
class LegendBox : public virtual TextBox {
public:
    /// A legend of no chart, at (0, 0). Release it with `destroy()`.
    static LegendBox* create();

    /// Arranges the entries in `noOfCols` columns, in as many as fit (`kAutoGrid`), or in wrapping rows (0).
    virtual void setCols(int noOfCols) = 0;
    /// Reverses the order of the entries.
    virtual void setReverse(bool reverse = true) = 0;
    /// Draws the keys that have a line width as lines instead of boxes.
    virtual void setLineStyleKey(bool lineStyle = true) = 0;
    /// Sets the size of the keys and their distance from the texts, in pixels; -1 follows the font and the icons.
    virtual void setKeySize(int width = -1, int height = -1, int gap = -1) = 0;
    /// Sets the horizontal and the vertical distance between entries, in pixels; -1 follows the font.
    virtual void setKeySpacing(int keySpacing, int lineSpacing = -1) = 0;
    /// Sets the border and the raised effect of box keys.
    virtual void setKeyBorder(int edgeColor, int raisedEffect = 0) = 0;

    /// Adds an entry after those added so far. An `icon` is not copied: keep it until the chart has been painted.
    virtual void addKey(const char* text, int color, int lineWidth = -1, const DrawArea* icon = nullptr) = 0;
    /// Adds an entry that is ordered by `pos`. With 0x7FFFFFFF it is not shown and only takes part in sizing the keys.
    virtual void addKey(int pos, const char* text, int color, int lineWidth = -1, const DrawArea* icon = nullptr) = 0;

    /// The `shape` and `coords` attributes of an HTML area over entry `dataItem` of the laid-out legend, or null when
    /// there is no such entry. The text is valid until the next call.
    virtual const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    /// One HTML area for each entry, as in `BaseChart::getHTMLImageMap`; null for a legend that was never placed.
    /// The text is valid until the next call.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = nullptr,
                                        const char* extraAttr = nullptr, int offsetX = 0, int offsetY = 0) = 0;
};

#pragma GCC diagnostic pop
