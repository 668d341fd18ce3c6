#pragma once

#include <utility>

#include "engine/canvas/compositing.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raster/superpixels.h"

namespace zovella {

class ColorTable;

/// The pixels of a canvas, and the elementary ways to paint on them. It starts as one white pixel.
///
/// The painting operations take any colour word, and leave pixels outside the clip rectangle alone.
class Surface {
public:
    /// `colors` resolves colour words, and must outlive the surface.
    explicit Surface(ColorTable& colors) : colors_(&colors) {}

    ColorTable& colors() const { return *colors_; }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    Rect bounds() const { return image_.bounds(); }
    PixelView view() const { return image_.view(); }

    /// The stored words: plain colours and references to super pixels. Change the size only with `setImage`.
    Image& image() { return image_; }
    const Image& image() const { return image_; }

    /// Replaces the pixels by an image of at least 1 x 1, and opens the clip rectangle to all of it.
    void setImage(Image image) {
        image_ = std::move(image);
        clip_ = bounds();
    }

    /// Never reaches beyond the pixels; may be empty.
    Rect clip() const { return clip_; }
    void setClip(Rect clip) { clip_ = clip.intersected(bounds()); }

    /// Whether shapes and lines are anti-aliased.
    bool antiAlias() const { return antiAlias_; }
    void setAntiAlias(bool on) { antiAlias_ = on; }

    SuperPixels& superPixels() { return superPixels_; }
    void commitSuperPixels() { superPixels_.commit(image_.all()); }

    /// Paints one pixel.
    void pixel(int x, int y, Color color);

    /// Paints the part `coverage` (0 to 1) of one pixel, in sixteenths; without anti-aliasing, all or nothing.
    void pixel(int x, int y, Color color, double coverage);

    /// Paints a row from `x1` to `x2`, both included and in either order. Spans overwrite super pixels.
    void hline(int x1, int x2, int y, Color color);

    /// Paints a column from `y1` to `y2`, as `hline` paints a row.
    void vline(int y1, int y2, int x, Color color);

    /// Paints stored words as `pixel` does, with the first at `topLeft`. Super pixels among them count as invisible.
    void paintImage(PixelView source, Point topLeft);

    /// Paints a plain colour on one of the stored words, for a caller that has clipped and resolved already.
    void paint(Color& word, Color plain) {
        word = isSuperPixel(word) ? superPixels_.paintWhole(word, plain) : paintOver(word, plain);
    }

    /// Paints the RGB of `color` with another transparency, as `paint` does. At 255 the word stays as it is.
    void paint(Color& word, Color color, Color transparency) {
        if (isOpaqueColor(word)) [[likely]]
            word = paintOverOpaque(word, spreadChannels(color), transparency);
        else if (transparency < 255)
            paintOnTranslucent(word, withTransparency(color, transparency));
    }

private:
    void paintOnTranslucent(Color& word, Color plain);

    ColorTable* colors_;
    Image image_{1, 1, kWhite};
    Rect clip_{0, 0, 0, 0};
    bool antiAlias_ = true;
    SuperPixels superPixels_;
};

}  // namespace zovella
