// Painting other pictures on the canvas at their own size.

#include "engine/canvas/anchor.h"
#include "engine/canvas/compositing.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"

namespace zovella {

namespace {

/// Paints `source`, made more transparent by `transparency`, with its top-left corner at `corner`.
void blend(Surface& target, PixelView source, Point corner, int transparency) {
    const Rect area = source.bounds().moved(corner).intersected(target.clip());
    if (area.empty()) return;
    for (int y = area.top; y <= area.bottom; ++y) {
        // Starts at the source column under the left end of the visible area: a picture 10 wide at
        // x -3 begins with its column 3.
        const Color* from = &source.row(y - corner.y)[area.left - corner.x];
        for (Color& word : target.image().row(y).subspan(area.left, area.width())) {
            Color color = *from++;
            if (transparency > 0) color = faded(color, transparency);
            if (!isInvisible(color)) word = paintOver(word, color);
        }
    }
}

/// Embeds a picture without vector output of its own in the SVG as its pixels, faded as `blend` fades them.
void embed(DrawSVG& recorder, PixelView source, Point corner, int transparency) {
    // With nothing to fade, the view is passed on without a copy; otherwise the fading works on a
    // copy, so that the source keeps its pixels.
    if (transparency <= 0) return recorder.merge(source, corner);
    Image pixels(source);
    for (Color& word : pixels.all()) word = faded(word, transparency);
    recorder.merge(pixels.view(), corner);
}

}  // namespace

void DrawAreaImpl::merge(const DrawArea* source, int x, int y, int align, int transparency) {
    if (!source || transparency >= 255) return;
    const DrawAreaImpl& picture = of(*source);
    const Size size{picture.getWidth(), picture.getHeight()};
    const Point corner = alignedCorner(x, y, size, align);
    // Recorded before the painting below, since `picture` may be this canvas, whose pixels then
    // change. A negative transparency counts as 0, as it does in `blend`.
    if (recorder_ && picture.recorder())
        recorder_->merge(picture.recorder(), picture.surface_.view(), corner, size, std::max(transparency, 0));
    else if (recorder_)
        embed(*recorder_, picture.surface_.view(), corner, transparency);

    // A canvas merged onto itself is read from a copy, or later pixels would be taken from ones
    // already painted over.
    if (source == this)
        blend(surface_, Image(surface_.view()).view(), corner, transparency);
    else
        blend(surface_, picture.surface_.view(), corner, transparency);
}

void DrawAreaImpl::merge(IntArray pixels, int width, int x, int y) {
    // Has to come before the division by `width` below; fewer words than one full row make no
    // picture.
    if (width < 1 || std::ssize(kel::elements(pixels)) < width) return;
    const PixelView picture{reinterpret_cast<const Color*>(pixels.data), width, pixels.len / width};
    const Point corner = limitPoint(x, y);
    blend(surface_, picture, corner, 0);
    if (recorder_) recorder_->merge(picture, corner);
}

void DrawAreaImpl::tile(const DrawArea* source, int transparency) {
    if (!source) return;
    // Steps by the source's size from the top left, and `blend` cuts the tiles that run over the
    // edge: 30 by 30 on a canvas of 100 by 40 makes eight, at x 0, 30, 60 and 90 and y 0 and 30.
    for (int y = 0; y < getHeight(); y += source->getHeight())
        for (int x = 0; x < getWidth(); x += source->getWidth()) merge(source, x, y, kTopLeft, transparency);
}

}  // namespace zovella
