#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <string>
#include <vector>

#include "engine/kel/geometry.h"

namespace zovella {

/// The mark of a data point: a built-in shape, a caller's polygon, an image file or a caller's canvas.
///
/// After a `setSymbol`, call `layoutLegend`, then `layoutChart`, then `paint` for every point. A built-in shape is
/// rendered once and copied to each point where its size and colours allow that.
class DataSymbol {
public:
    /// A built-in shape: a `SymbolType` code. A colour of `kAutoColor` is settled by `layoutChart`. The line width
    /// applies to the two plain crosses.
    void setSymbol(int type, int width, int height, int fillColor, int edgeColor, int lineWidth);
    void setSymbol(int type, int size, int fillColor, int edgeColor, int lineWidth);
    /// A polygon of x, y pairs, with x from -500 to 500 and y from 0 at the bottom to 1000.
    void setSymbol(IntArray polygon, int size, int fillColor, int edgeColor);
    /// A caller's canvas, which is borrowed.
    void setSymbol(const DrawArea* canvas);
    /// An image file, which `layoutLegend` loads.
    void setSymbol(const char* file);
    /// Leaves no symbol.
    void cleanUp();

    /// The symbol's picture: the caller's canvas, or the one made by `layoutLegend`; null when there is neither.
    const DrawArea* getSymbol() const { return userCanvas_ ? userCanvas_ : picture_.get(); }
    /// The size at which the symbol is shown unless another is asked for: that of a built-in shape, at least 1 by 1,
    /// whose picture may be smaller, or else its picture's. Empty while there is no picture.
    Size naturalSize() const;
    /// Whether the symbol is a built-in shape too large for its picture, which is then a single blank pixel, so that
    /// the shape must be drawn in place wherever it is shown.
    bool outgrowsPicture() const;
    int type() const { return type_; }
    int fillColor() const { return fillColor_; }
    int edgeColor() const { return edgeColor_; }

    /// Makes the symbol's picture, still blank for a built-in shape, as a child of the chart's canvas.
    void layoutLegend(DrawArea* canvas);
    /// Takes the given colours for those left automatic, and renders a built-in shape into its picture.
    void layoutChart(DrawArea* canvas, int fillColor, int edgeColor);

    /// Draws the symbol, `width` by `height` pixels, centred on (x, y).
    void paint(DrawArea* canvas, int x, int y, int width, int height);
    /// Draws a built-in shape into the box whose top-left corner is (x, y).
    void draw(DrawArea* canvas, int x, int y, int width, int height) const;

private:
    bool canCopyPicture(DrawArea& canvas, Size size) const;
    void drawShape(DrawArea& canvas, Point corner, Size size) const;

    const DrawArea* userCanvas_ = nullptr;
    Owned<DrawArea> picture_;
    /// A legend that is already laid out still shows these.
    std::vector<Owned<DrawArea>> replacedPictures_;
    std::string imageFile_;
    int type_ = kNoSymbol;
    /// The caller's polygon or the built-in one; empty for the shapes that are not polygons.
    std::vector<int> polygon_;
    Size size_;
    int fillColor_ = kAutoColor, edgeColor_ = kAutoColor;
    int lineWidth_ = 1;
};

}  // namespace zovella
