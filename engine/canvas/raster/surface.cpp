/*
 * Clips each operation, resolves its colour word through `Ink` where it has one, and blends the
 * result into the stored words. Plain single pixels go through `paint`, which sends super pixels
 * to their records, while lines blend straight over the word. Rows of a plain colour are left to
 * `paintSpan`.
 */
#include "engine/canvas/raster/surface.h"

#include <array>

#include "engine/canvas/raster/coverage.h"
#include "engine/canvas/raster/ink.h"
#include "engine/canvas/raster/spans.h"

namespace zovella {

void Surface::pixel(int x, int y, Color color) {
    if (!clip_.contains(x, y)) return;
    const Ink ink(*colors_, color);
    if (ink.isClear()) return;

    Color& word = image_.at(x, y);
    if (ink.isPlain())
        paint(word, ink.word());
    else if (!isSuperPixel(word))
        word = paintOver(word, ink.at(x, y));
}

void Surface::pixel(int x, int y, Color color, double coverage) {
    if (!clip_.contains(x, y)) return;
    if (!antiAlias_) {
        if (coverage >= 0.5) pixel(x, y, color);
        return;
    }
    const Color plain = Ink(*colors_, color).at(x, y);
    paint(image_.at(x, y), plain, coveredTransparency(plain, toSixteenths(coverage)));
}

void Surface::paintImage(PixelView source, Point topLeft) {
    const Rect area = source.bounds().moved(topLeft).intersected(clip_);
    if (area.empty()) return;
    for (int y = area.top; y <= area.bottom; ++y) {
        // With `topLeft.x` at -3 and the clip starting at 0, reading begins at source column 3.
        const Color* from = &source.row(y - topLeft.y)[area.left - topLeft.x];
        for (Color& word : image_.row(y).subspan(area.left, area.width())) {
            const Color color = *from++;
            // An opaque colour over an opaque word is the colour, as mixing would give it.
            if (isOpaqueColor(word)) [[likely]]
                word =
                    isOpaqueColor(color) ? color : paintOverOpaque(word, spreadChannels(color), transparencyOf(color));
            else if (storable(color) != kClear)
                paintOnTranslucent(word, color);
        }
    }
}

void Surface::hline(int x1, int x2, int y, Color color) {
    const Ink ink(*colors_, color);
    const Rect span = Rect::between({x1, y}, {x2, y}).intersected(clip_);
    if (span.empty() || ink.isClear()) return;

    const std::span<Color> row = image_.row(y);
    if (ink.isPlain()) return paintSpan(row.subspan(span.left, span.width()), ink.word());

    std::array<Color, 256> buffer;
    for (int x = span.left; x <= span.right;) {
        // Resolves at most 256 colours at a time, so 600 pixels take runs of 256, 256 and 88. The
        // inner loop is what advances `x`.
        const auto colors = std::span(buffer).first(std::min<std::size_t>(buffer.size(), span.right - x + 1));
        colors_->resolveSpan(ink.word(), x, y, colors);
        for (const Color brushed : colors) {
            row[x] = isOpaqueColor(brushed) ? brushed : paintOver(row[x], brushed);
            ++x;
        }
    }
}

void Surface::vline(int y1, int y2, int x, Color color) {
    const Ink ink(*colors_, color);
    const Rect span = Rect::between({x, y1}, {x, y2}).intersected(clip_);
    if (span.empty() || ink.isClear()) return;

    for (int y = span.top; y <= span.bottom; ++y) {
        Color& word = image_.at(x, y);
        // Calls `paintOver` rather than `paint`, so the record of a super pixel is neither painted
        // nor released here; it stays until the next commit.
        word = paintOver(word, ink.at(x, y));
    }
}

// Words that are not opaque come here, references included, so this goes through the `paint` that
// tells them apart.
void Surface::paintOnTranslucent(Color& word, Color plain) { paint(word, plain); }

}  // namespace zovella
