#include "engine/canvas/glyphpainter.h"

#include <array>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/canvas/colortable.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/svg/drawsvg.h"

namespace zovella {
namespace {

using Byte = std::uint8_t;

/// Converts channels to linear light and back.
struct GammaTables {
    int gamma = -1;  ///< Times 100.
    std::array<Byte, 256> toLinear{}, fromLinear{};
};

/// The tables are kept per thread rather than per canvas: every chart, and every turned label, is a new canvas.
const GammaTables& gammaTables(int gamma) {
    constinit thread_local GammaTables tables;
    if (tables.gamma == gamma) return tables;

    tables.gamma = gamma;
    const double exponent = gamma / 100.0;
    for (int i = 0; i < 256; ++i) {
        tables.toLinear[i] = static_cast<Byte>(kel::roundToInt(std::pow(i / 255.0, exponent) * 255));
        tables.fromLinear[i] = static_cast<Byte>(kel::roundToInt(std::pow(i / 255.0, 1 / exponent) * 255));
    }
    return tables;
}

/// How much of a pixel's red, green and blue parts a glyph covers, each from 0 to 255.
struct Coverage {
    Color red, green, blue;
};

/// `text`, which is visible, blended channel by channel over the plain colour `under`.
inline Color clearTypePixel(Color under, Color text, Coverage coverage, const GammaTables& gamma) {
    if (const Color opacity = 255 - transparencyOf(text); opacity < 255)
        coverage = {coverage.red * opacity / 255, coverage.green * opacity / 255, coverage.blue * opacity / 255};
    const Color uncovered = 255 - (coverage.red + 2 * coverage.green + coverage.blue + 2) / 4;
    // A pixel has only one transparency, so there can be no colour fringes where there is nothing to blend with.
    if (isInvisible(under) || uncovered == 0) return uncovered == 255 ? kClear : withTransparency(text, uncovered);

    const auto blend = [&](Color transparency, auto mix) {
        const auto channel = [&](int below, int above, Color covered) {
            return gamma.fromLinear[mix(gamma.toLinear[below], gamma.toLinear[above], covered)];
        };
        return makeColor(transparency, channel(redOf(under), redOf(text), coverage.red),
                         channel(greenOf(under), greenOf(text), coverage.green),
                         channel(blueOf(under), blueOf(text), coverage.blue));
    };
    if (isOpaqueColor(under))
        return blend(0, [](Color below, Color above, Color covered) {
            return (below * (255 - covered) + above * covered) / 255;
        });

    const Color underOpacity = 255 - transparencyOf(under);
    return blend(uncovered * (255 - underOpacity) / 255, [&](Color below, Color above, Color covered) {
        const Color aboveWeight = covered * 255, belowWeight = (255 - covered) * underOpacity;
        return (below * belowWeight + above * aboveWeight) / (belowWeight + aboveWeight);
    });
}

/// The colour of a pixel of a picture in its own colours, `v` being blue, green and red multiplied by the opacity, then
/// the opacity. Of the text's colour only its opacity counts.
Color ownColorOf(const Byte* v, Color text) {
    const Color opacity = v[3] * (255 - transparencyOf(text)) / 255;
    if (opacity == 0) return kClear;
    const auto channel = [&](Byte premultiplied) {
        return std::min<Color>(255, (premultiplied * 255 + v[3] / 2) / v[3]);
    };
    return makeColor(255 - opacity, channel(v[2]), channel(v[1]), channel(v[0]));
}

/// Blends single glyphs in one colour word.
class GlyphBlender {
public:
    GlyphBlender(Surface& surface, const GammaTables& gamma, Color color)
        : surface_(surface), gamma_(gamma), color_(color), resolved_(surface.colors().resolve(color)) {}

    void blend(const FontGlyph& glyph, Point topLeft) const {
        if (glyph.format == GlyphFormat::ColorSubPixel) {
            forEachCoveredPixel<3>(glyph, topLeft, [this](Color& word, Color text, const Byte* v) {
                blendSubPixels(word, text, {v[0], v[1], v[2]}, (v[0] & v[1] & v[2]) == 255 && isOpaqueColor(color_));
            });
        } else if (glyph.format == GlyphFormat::OwnColors) {
            forEachCoveredPixel<4>(glyph, topLeft,
                                   [this](Color& word, Color text, const Byte* v) { blendOwnColor(word, text, v); });
        } else if (glyph.format == GlyphFormat::GreySubPixel) {
            forEachCoveredPixel<1>(glyph, topLeft, [this](Color& word, Color text, const Byte* v) {
                blendSubPixels(word, text, {*v, *v, *v}, *v == 255);
            });
        } else {
            forEachCoveredPixel<1>(glyph, topLeft,
                                   [this](Color& word, Color text, const Byte* v) { blendPlain(word, text, *v); });
        }
    }

private:
    template <int kBytesPerPixel, class Blend>
    void forEachCoveredPixel(const FontGlyph& glyph, Point topLeft, Blend blendPixel) const {
        const Rect area = Rect::at(topLeft, {glyph.width(), glyph.rows}).intersected(surface_.clip());
        if (area.empty()) return;
        const Color resolved = resolved_;
        for (int y = area.top; y <= area.bottom; ++y) {
            Color* const words = surface_.image().row(y).data();
            const Byte* v = glyph.row(y - topLeft.y) + (area.left - topLeft.x) * kBytesPerPixel;
            for (int x = area.left; x <= area.right; ++x, v += kBytesPerPixel) {
                if ((kBytesPerPixel == 1 ? v[0] : kBytesPerPixel == 4 ? v[3] : v[0] | v[1] | v[2]) == 0) continue;
                const Color text = surface_.colors().resolveAt(resolved, x, y);
                if (!isInvisible(text)) blendPixel(words[x], text, v);
            }
        }
    }

    void blendPlain(Color& word, Color text, Color coverage) const {
        // Coverage counts in eighths.
        const Color eighths = (coverage + 1) / 32;
        if (eighths == 0) return;
        const Color transparency = (255 * 255 - (32 * eighths - 1) * (255 - transparencyOf(text))) / 255;
        if (transparency < 255) surface_.paint(word, withTransparency(text, transparency));
    }

    void blendOwnColor(Color& word, Color text, const Byte* v) const {
        if (const Color own = ownColorOf(v, text); own != kClear) surface_.paint(word, own);
    }

    void blendSubPixels(Color& word, Color text, Coverage coverage, bool isFull) const {
        if (isFull) return surface_.paint(word, text);
        if (isSuperPixel(word)) surface_.superPixels().release(word);
        word = clearTypePixel(word, text, coverage, gamma_);
    }

    Surface& surface_;
    const GammaTables& gamma_;
    Color color_, resolved_;
};

/// Drawn in the document as the picture's pixels rather than as a character.
bool isPicture(const FontGlyph& glyph) { return glyph.isMissingBox || glyph.format == GlyphFormat::OwnColors; }

bool sharesSpan(const Glyph& first, const Glyph& other, int color) {
    return other.glyph && !isPicture(*other.glyph) && other.glyph->face == first.glyph->face &&
           other.colorOr(color) == first.colorOr(color) && other.xOffset == first.xOffset &&
           other.y0 + other.yOffset == first.y0 + first.yOffset;
}

/// A mark takes no room and draws over a neighbour.
bool isMark(const Glyph& record) {
    return record.overPrevious || (record.glyph->advance == 0 && record.glyph->width() > 0);
}

/// Whether a mark draws over the glyph after it rather than the one before, as a right-to-left one does: records stand
/// in display order.
bool coversNext(const Glyph& record) {
    return !record.overPrevious && 2 * record.glyph->left + record.glyph->width() > 0;
}

/// Where a mark's pen stands before the picture moves it over its letter: where a viewer draws it from.
Point ownPenOf(Glyph record, Point origin) {
    record.overPrevious.reset();
    return record.penAt(origin);
}

SVGTextSpan makeSpan(std::span<const Glyph> records, Point origin, int color) {
    const FontFace& face = *records.front().glyph->face;
    const Size em = face.getPixelSize();
    SVGTextSpan span;
    span.family = face.getFamilyName();
    span.genericFamily = face.getGenericFamily();
    span.pixelSize = em.width;
    if (em.width > 0 && em.height > 0) span.stretch = static_cast<double>(em.height) / em.width;
    span.bold = face.isBold();
    span.italic = face.isItalic();
    // A mark that opens the span may be raised or lowered over its letter; the span keeps its letters' baseline.
    span.baseline = ownPenOf(records.front(), origin).y;
    span.color = color;
    span.spaceAdvance = face.spaceAdvance;
    // What the picture shows, so that a viewer need not mirror or join anything: records are in display order. A mark
    // follows the letter that it draws over, at the letter's position, so that a viewer puts it there as well.
    std::vector<std::pair<char32_t, double>> marksBefore;
    const auto add = [&](char32_t c, double x) {
        span.characters += c;
        span.x.push_back(x);
    };
    bool letterHasMovedMark = false;
    for (const Glyph& record : records) {
        const char32_t shown = static_cast<char32_t>(record.shown());
        const double x = record.penAt(origin).x;
        const Rect ink = Rect::at(record.penAt(origin) + Point{record.glyph->left, -record.glyph->top},
                                  {record.glyph->width(), record.glyph->rows});
        if (!ink.empty()) span.ink = span.ink.empty() ? ink : span.ink.united(ink);
        if (isMark(record) && coversNext(record)) {
            marksBefore.emplace_back(shown, x);
            continue;
        }
        if (!isMark(record)) letterHasMovedMark = false;
        // Viewers place a mark above or below a letter near enough to the picture, and the text keeps its characters
        // together; one that crosses its letter a viewer may leave beside it, and one that opens its span, as over a
        // missing-glyph box or in a colour of its own, it draws on a dotted circle. Once one mark of a letter is
        // written apart, so are those after it, which a viewer would stack on that one.
        letterHasMovedMark = letterHasMovedMark || (record.overPrevious && span.x.empty()) ||
                             (record.overPrevious && record.overPrevious->crossesLetter &&
                              record.penAt(origin) != ownPenOf(record, origin));
        if (letterHasMovedMark && span.spaceAdvance > 0)
            span.movedMarks.push_back({span.characters.size(), record.penAt(origin)});
        add(shown, isMark(record) && !span.x.empty() ? span.x.back() : x);
        for (const auto& mark : std::views::reverse(marksBefore)) add(mark.first, x);
        marksBefore.clear();
    }
    for (const auto& [mark, x] : marksBefore) add(mark, x);
    return span;
}

/// A viewer would draw the character from a font of its own, where the picture shows the box.
void recordMissingBox(DrawSVG& recorder, const Glyph& record, Point origin, Color color) {
    const FontGlyph& box = *record.glyph;
    const Rect area = Rect::at(record.penAt(origin) + Point{box.left, -box.top}, {box.width(), box.rows});
    if (area.empty()) return;
    recorder.fillPixels({area.left, area.top, area.right, area.top}, color);
    if (area.bottom > area.top) recorder.fillPixels({area.left, area.bottom, area.right, area.bottom}, color);
    if (area.bottom - area.top < 2) return;
    recorder.fillPixels({area.left, area.top + 1, area.left, area.bottom - 1}, color);
    if (area.right > area.left) recorder.fillPixels({area.right, area.top + 1, area.right, area.bottom - 1}, color);
}

/// A viewer would draw the character from a font of its own, or not in colour, or at another size. Only the part on
/// the canvas, `bounds`, is kept: a picture of a large font reaches far beyond it.
void recordOwnColors(DrawSVG& recorder, const Glyph& record, Point origin, Color color, Rect bounds) {
    const FontGlyph& picture = *record.glyph;
    const Point topLeft = record.penAt(origin) + Point{picture.left, -picture.top};
    const Rect area = Rect::at(topLeft, {picture.width(), picture.rows}).intersected(bounds);
    if (area.empty()) return;
    // Only a plain colour tells its opacity here; one that varies over the canvas counts as opaque.
    const Color text = isOpaqueColor(color) || isInvisible(color) ? kBlack : color;
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(area.width()) * area.height());
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            pixels.push_back(ownColorOf(picture.row(y - topLeft.y) + 4 * (x - topLeft.x), text));
    recorder.merge(PixelView{pixels.data(), area.width(), area.height()}, {area.left, area.top},
                   {area.width(), area.height()});
}

}  // namespace

void paintGlyphs(Surface& surface, std::span<const Glyph> records, Point origin, int color, int gamma) {
    const GammaTables& tables = gammaTables(gamma);
    for (const Glyph& record : records) {
        if (!record.glyph || record.colorOr(color) == kTransparent) continue;
        const Point topLeft = record.penAt(origin) + Point{record.glyph->left, -record.glyph->top};
        GlyphBlender(surface, tables, record.colorOr(color)).blend(*record.glyph, topLeft);
    }
}

void recordGlyphs(DrawSVG& recorder, std::span<const Glyph> records, Point origin, int color, Rect bounds) {
    std::vector<SVGTextSpan> spans;
    for (std::size_t count; !records.empty(); records = records.subspan(count)) {
        const Glyph& first = records.front();
        count = 1;
        if (!first.glyph || first.colorOr(color) == kTransparent) continue;
        if (first.glyph->isMissingBox) {
            recordMissingBox(recorder, first, origin, static_cast<Color>(first.colorOr(color)));
            continue;
        }
        if (first.glyph->format == GlyphFormat::OwnColors) {
            recordOwnColors(recorder, first, origin, static_cast<Color>(first.colorOr(color)), bounds);
            continue;
        }
        while (count < records.size() && sharesSpan(first, records[count], color)) ++count;
        const bool inheritsColor = count == records.size() && first.colorOr(color) == color;
        spans.push_back(makeSpan(records.first(count), origin, inheritsColor ? kAutoColor : first.colorOr(color)));
    }
    recorder.text(spans, color);
}

}  // namespace zovella
