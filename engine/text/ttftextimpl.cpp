#include "engine/text/ttftextimpl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/mainfontdriver.h"
#include "engine/text/textparser.h"

namespace zovella {
namespace {

using kel::roundPixels;

constexpr int kEllipsisDots = 3;
constexpr wchar_t kHyphen = '-';

bool isWhiteSpace(const Glyph& record) {
    return record.code == ' ' || record.code == '\t' || (record.code >= 0x2000 && record.code <= 0x200B);
}

/// Puts the pen before `record` at (x, y) and works out where it is afterwards, with y growing along a vertical run. A
/// spacer's target counts from the start of the block's line, which lies `origin` before the run.
void setPos(Glyph& record, int origin, double x, double y) {
    record.x0 = x;
    record.y0 = y;
    if (record.overPrevious) {
        record.x1 = x;
        record.y1 = y;
    } else if (record.glyph) {
        record.x1 = x + record.glyph->advance;
        record.y1 = y + record.glyph->verticalAdvance;
    } else {
        record.x1 = std::max(x + record.xOffset, static_cast<double>(record.yOffset) - origin);
        record.y1 = std::max(y + record.xOffset, static_cast<double>(record.yOffset));
    }
}

/// The extremes of the records' bitmaps, with y growing upwards.
struct InkBox {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

InkBox inkOf(const Glyph& record) {
    using kel::limitPixels;
    if (!record.glyph)
        return {limitPixels(kel::ceilToInt(record.x1)), limitPixels(kel::floorToInt(record.x1)),
                limitPixels(kel::ceilToInt(record.y1)), limitPixels(kel::floorToInt(record.y1))};
    const Glyph::MarkShift shift = record.overPrevious.value_or(Glyph::MarkShift{});
    const int left = kel::truncatePixels(record.x0 + shift.x) + record.glyph->left;
    const int top = kel::truncatePixels(record.y0) + record.yOffset + shift.y + record.glyph->top;
    return {left, left + record.glyph->width(), top - record.glyph->rows, top};
}

InkBox inkOf(std::span<const Glyph> records) {
    const auto shown = std::ranges::find_if_not(records, isInvisible);
    InkBox all = shown == records.end() ? InkBox{} : inkOf(*shown);
    for (const Glyph& record : records) {
        if (isInvisible(record)) continue;
        const InkBox ink = inkOf(record);
        all = {std::min(all.minX, ink.minX), std::max(all.maxX, ink.maxX), std::min(all.minY, ink.minY),
               std::max(all.maxY, ink.maxY)};
    }
    return all;
}

/// The room that the fonts of some records take around the baseline.
struct FontExtent {
    int ascender = 0, descender = 0;
    int lineBelow = 0;  ///< From the baseline to the top of the next line.
};

FontExtent fontExtentOf(std::span<const Glyph> records) {
    FontExtent extent;
    for (const Glyph& record : records)
        if (const FontFace* face = record.face.get(); face && !isInvisible(record))
            extent = {std::max(extent.ascender, face->ascender), std::max(extent.descender, face->descender),
                      std::max(extent.lineBelow, face->height - face->ascender)};
    return extent;
}

struct Underline {
    int left, right, color, thickness;

    bool isContinuedBy(const Underline& next) const {
        return next.left == right + 1 && next.color == color && next.thickness == thickness;
    }
};

}  // namespace

TTFTextImpl::TTFTextImpl(DrawArea* canvas, GlyphRun run, bool vertical, bool measuresInk)
    : TextItem(canvas), ownRun_(std::move(run)), vertical_(vertical), measuresInk_(measuresInk) {}

TTFTextImpl::TTFTextImpl(const TTFTextImpl& previous, int start)
    : TextItem(previous.canvas_), run_(previous.run_), start_(start), end_(start), vertical_(previous.vertical_) {}

TTFTextImpl::~TTFTextImpl() {
    // One by one, because a long text has more lines than the stack has room for destructors.
    while (continuation_) continuation_ = std::move(continuation_->continuation_);
}

bool TTFTextImpl::startLayout(int origin, int maxWidth, int maxLines) {
    const bool isLastLine = maxLines < 2;
    end_ = vertical_ ? recordCount() : chooseLineEnd(origin, static_cast<double>(maxWidth) - origin, isLastLine);
    continuation_ = nullptr;

    const int topAboveBaseline = measure(positionRecords(origin));
    if (!run_.levels.empty()) reorder();
    for (Glyph& record : line()) record.y0 -= topAboveBaseline;
    return isLastLine && end_ < recordCount();
}

TextItem* TTFTextImpl::getNextLine() {
    if (!continuation_)
        if (const int start = skipWhiteSpace(end_); start < recordCount())
            continuation_ = std::make_unique<TTFTextImpl>(*this, start);
    return continuation_.get();
}

int TTFTextImpl::skipWhiteSpace(int from) const {
    while (from < recordCount() && isWhiteSpace(run_.glyphs[from])) ++from;
    return from;
}

int TTFTextImpl::chooseLineEnd(int origin, double room, bool isLastLine) {
    int spacesStart = start_, spacesEnd = start_;
    // Word processors write a soft hyphen where a word may break, so it is a place to break as well as a space is.
    int hyphenEnd = start_;  // After the last soft hyphen whose hyphen would still fit.
    double pen = 0;
    for (int i = start_; i < recordCount(); ++i) {
        Glyph& record = run_.glyphs[i];
        if (isWhiteSpace(record)) {
            if (spacesEnd != i) spacesStart = i;
            spacesEnd = i + 1;
        }
        if (record.code == kSoftHyphen) {
            // A layout before this one may have broken the line here.
            record.glyph = nullptr;
            record.form = 0;
            if (pen + hyphenAdvance(record) <= room) hyphenEnd = i + 1;
        }
        setPos(record, origin, pen, 0);
        pen = record.x1;
        if (pen <= room) continue;

        if (isLastLine) return cutWithEllipsis(i, room);
        if (hyphenEnd > spacesStart) return showHyphen(hyphenEnd - 1);
        // After other items the line may stay empty: the word gets a whole line before it is cut.
        if (spacesStart > start_ || origin > 0) return spacesStart;
        return spacesEnd > start_ ? spacesEnd : std::max(start_ + 1, i);
    }
    return recordCount();
}

int TTFTextImpl::cutWithEllipsis(int overflowing, double room) {
    const std::lock_guard lock(TTFMutex);
    for (int at = overflowing; at > start_; --at) {
        Glyph dot = run_.glyphs[at];
        if (!dot.glyph) dot.xOffset = dot.yOffset = 0;
        dot.overPrevious.reset();
        // The record stands for the dot that it now draws, so that text written out as characters shows the dots too.
        dot.code = '.';
        makeGlyph(dot, dot.code);
        if (!dot.glyph) return at;
        if (std::floor(dot.x0 + kEllipsisDots * dot.glyph->advance) <= room) {
            putEllipsis(at, dot);
            return at + kEllipsisDots;
        }
    }
    return start_ + 1;
}

double TTFTextImpl::hyphenAdvance(const Glyph& softHyphen) {
    if (!softHyphen.face) return 0;
    const std::lock_guard lock(TTFMutex);
    const auto hyphen = softHyphen.face->getGlyph(kHyphen, softHyphen.antiAliasType);
    return hyphen ? hyphen->advance : 0;
}

int TTFTextImpl::showHyphen(int softHyphen) {
    const std::lock_guard lock(TTFMutex);
    makeGlyph(run_.glyphs[softHyphen], kHyphen);
    return softHyphen + 1;
}

void TTFTextImpl::putEllipsis(int at, const Glyph& dot) {
    const auto putThrice = [&](auto& records, const auto value) {
        records.resize(std::max<std::size_t>(records.size(), at + kEllipsisDots));
        std::fill_n(records.begin() + at, kEllipsisDots, value);
    };
    putThrice(run_.glyphs, dot);
    if (!run_.levels.empty()) putThrice(run_.levels, run_.levels[at]);
}

/// Gives the length of the line.
double TTFTextImpl::positionRecords(int origin) {
    double pen = 0;
    for (Glyph& record : line()) {
        if (vertical_) {
            setPos(record, origin, 0, pen);
            pen = record.y1;
            record.y0 = -record.y0;
            record.y1 = -record.y1;
        } else {
            setPos(record, origin, pen, 0);
            pen = record.x1;
        }
    }
    return pen;
}

/// Sets the metrics, and gives the distance from the top of the line to its first baseline.
int TTFTextImpl::measure(double length) {
    // An underline needs the room below the baseline, since what lies outside a turned box is cut off.
    const auto isUnderlined = [](const Glyph& record) { return record.underline > 0; };
    if (measuresInk_ && skipWhiteSpace(end_) == recordCount() && std::ranges::none_of(line(), isUnderlined)) {
        const InkBox ink = inkOf(line());
        const int height = kel::limitPixels(ink.maxY - ink.minY);
        metrics_ = {ink.maxX - ink.minX, height, height, 0, height};
        return ink.maxY;
    }

    const FontExtent fonts = fontExtentOf(line());
    int width = roundPixels(length), ascender = fonts.ascender;
    if (vertical_) {
        const InkBox ink = inkOf(line());
        width = ink.maxX - ink.minX;
        ascender = roundPixels(length) - fonts.descender;
    }
    metrics_ = {width, ascender + fonts.descender, ascender, fonts.descender, ascender + fonts.lineBelow};
    return fonts.ascender;
}

void TTFTextImpl::reorder() {
    reorderForDisplay(run_, start_, end_);
    const auto before = vertical_ ? &Glyph::y0 : &Glyph::x0;
    const auto after = vertical_ ? &Glyph::y1 : &Glyph::x1;
    double pen = 0;
    for (Glyph& record : line()) {
        const double advance = record.*after - record.*before;
        record.*before = pen;
        record.*after = pen += advance;
    }
}

void TTFTextImpl::paint(DrawArea& canvas, Point corner, int color, int) const {
    if (start_ == end_) return;
    const int resolved = canvas.getARGBColor(color);
    paintBackgrounds(canvas, corner);
    canvas.renderGlyphs(run_.glyphs.data(), start_, end_, corner.x, corner.y, resolved);
    paintUnderlines(canvas, corner, resolved);
}

void TTFTextImpl::paintBackgrounds(DrawArea& canvas, Point corner) const {
    for (const Glyph& record : line()) {
        if (record.bgColor == kTransparent || isInvisible(record)) continue;
        const int baseline = corner.y - roundPixels(record.y0);
        const int top = !vertical_ ? corner.y : baseline - (record.face ? record.face->ascender : 0);
        canvas.rect(corner.x + roundPixels(record.x0), top, corner.x + roundPixels(record.x1) - 1,
                    baseline + metrics_.descender - 1, record.bgColor, record.bgColor, 0);
    }
}

void TTFTextImpl::paintUnderlines(DrawArea& canvas, Point corner, int color) const {
    // Neighbours are joined, so that a dashed or translucent underline shows no seams.
    std::optional<Underline> pending;
    const auto flush = [&] {
        if (!pending) return;
        const int y = corner.y + metrics_.height - metrics_.descender + 1 + pending->thickness / 2;
        canvas.line(pending->left, y, pending->right, y, pending->color, pending->thickness);
    };
    for (const Glyph& record : line()) {
        if (record.underline <= 0 || isInvisible(record)) continue;
        const Underline next{corner.x + roundPixels(record.x0), corner.x + roundPixels(record.x1) - 1,
                             record.colorOr(color), record.underline};
        if (pending && pending->isContinuedBy(next)) {
            pending->right = next.right;
        } else {
            flush();
            pending = next;
        }
    }
    flush();
}

}  // namespace zovella
