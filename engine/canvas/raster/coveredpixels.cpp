/*
 * Stores each set of pixels as two bitmaps, one by columns and one by rows, and answers questions
 * about rectangles and runs a 64-bit word at a time. `reset` sizes and empties the bitmaps, so it
 * has to come before bits are set or looked up. A query reads whichever copy suits its direction,
 * so setting and clearing must change both alike. `covers` confirms an area, `around` then
 * stretches it by means of `run`, and the caller remembers the larger rectangle to answer for
 * neighbouring areas without reading bits again.
 */
#include "engine/canvas/raster/coveredpixels.h"

#include <algorithm>
#include <bit>

namespace zovella {
namespace {

using Word = std::uint64_t;

constexpr int wordsFor(int bits) { return (bits + 63) >> 6; }

/// The bits `first` to `last` of a line of words, one word at a time: `visit(word, mask)` returns whether to go on.
template <class Words, class Visit>
bool forEachWord(Words* words, int first, int last, Visit visit) {
    const int firstWord = first >> 6, lastWord = last >> 6;
    // Needs `first` <= `last`. For bits 60 to 70, `head` keeps bits 60 to 63 of the first word and
    // `tail` bits 0 to 6 of the next; within a single word both limits apply at once.
    const Word head = ~Word{0} << (first & 63), tail = ~Word{0} >> (63 - (last & 63));
    if (firstWord == lastWord) return visit(words[firstWord], head & tail);
    if (!visit(words[firstWord], head)) return false;
    for (int w = firstWord + 1; w < lastWord; ++w)
        if (!visit(words[w], ~Word{0})) return false;
    return visit(words[lastWord], tail);
}

}  // namespace

void CoveredPixels::reset(Size size, Color rgb, bool faint) {
    rgb_ = rgb;
    spread_ = spreadChannels(rgb);
    followsFaint_ = faint;
    inColor_.reset(size);
    settled_.reset(size);
    for (Bits& bits : faint_) bits.reset(faint ? size : Size{});
    // These rectangles were found in the old bits, and `keeps` would go on answering from them.
    settledAround_ = inColorAround_ = {};
    keptEnds_.reset(size);
}

void CoveredPixels::Bits::reset(Size newSize) {
    size = newSize;
    columnWords = wordsFor(size.height);
    rowWords = wordsFor(size.width);
    columns.assign(std::size_t(size.width) * columnWords, 0);
    rows.assign(std::size_t(size.height) * rowWords, 0);
}

bool CoveredPixels::Bits::covers(Rect area) const {
    // The area of a short line is a few rows within one word, which are looked at without a branch between them.
    constexpr int kFewRows = 16;
    // An empty area counts as covered, so `keeps` without an opaque area depends on the settled
    // pixels alone.
    if (area.empty()) return true;
    const int word = area.left >> 6;
    if (area.height() <= kFewRows && word == area.right >> 6) {
        const Word mask = ~Word{0} << (area.left & 63) & ~Word{0} >> (63 - (area.right & 63));
        Word missing = 0;
        for (int y = area.top; y <= area.bottom; ++y) missing |= mask & ~rows[y * rowWords + word];
        return missing == 0;
    }
    const auto isSet = [](Word bits, Word mask) { return (bits & mask) == mask; };
    // Along the longer side a run of pixels is a few words.
    if (area.height() >= area.width()) {
        for (int x = area.left; x <= area.right; ++x)
            if (!forEachWord(&columns[x * columnWords], area.top, area.bottom, isSet)) return false;
    } else {
        for (int y = area.top; y <= area.bottom; ++y)
            if (!forEachWord(&rows[y * rowWords], area.left, area.right, isSet)) return false;
    }
    return true;
}

void CoveredPixels::Bits::clear(Rect area) {
    if (area.empty()) return;
    const auto clear = [](Word& word, Word mask) {
        word &= ~mask;
        return true;
    };
    for (int x = area.left; x <= area.right; ++x) forEachWord(&columns[x * columnWords], area.top, area.bottom, clear);
    for (int y = area.top; y <= area.bottom; ++y) forEachWord(&rows[y * rowWords], area.left, area.right, clear);
}

Rect CoveredPixels::Bits::around(Rect area, bool alongColumns) const {
    if (area.empty()) return area;
    const int low = alongColumns ? area.top : area.left, high = alongColumns ? area.bottom : area.right;
    const int length = alongColumns ? size.height : size.width;
    // The most lines that could be added on each side: rows 10 to 12 of 100 start with 10 before
    // and 87 after. Each line crossed can only lower these.
    int before = low, after = length - 1 - high;
    for (int line = alongColumns ? area.left : area.top, last = alongColumns ? area.right : area.bottom; line <= last;
         ++line) {
        // A side that has come down to 0 is not searched again, which also keeps `start` on the
        // surface.
        if (before > 0) before = run(alongColumns, line, low - 1, -1, before);
        if (after > 0) after = run(alongColumns, line, high + 1, 1, after);
    }
    return alongColumns ? Rect{area.left, low - before, area.right, high + after}
                        : Rect{low - before, area.top, high + after, area.bottom};
}

int CoveredPixels::Bits::run(bool alongColumn, int line, int start, int direction, int limit) const {
    const Word* words = alongColumn ? &columns[line * columnWords] : &rows[line * rowWords];
    const int length = alongColumn ? size.height : size.width;
    // Stops at the surface's edge, so that no word outside the line is read: backwards from 5, at
    // most six pixels remain.
    limit = std::min(limit, direction > 0 ? length - start : start + 1);
    int count = 0;
    for (int at = start; count < limit;) {
        const int bit = at & 63;
        // The pixels still to come in this word, moved to its low end forwards and to its high end backwards.
        const int ahead = direction > 0 ? 64 - bit : bit + 1;
        const Word word = words[at >> 6];
        const int set = direction > 0 ? std::countr_one(word >> bit) : std::countl_one(word << (63 - bit));
        count += std::min(set, ahead);
        if (set < ahead) break;
        at += direction * ahead;
    }
    // Whole words are counted, so the last can overshoot: a limit of 10 at the start of a full
    // word counts 64.
    return std::min(count, limit);
}

}  // namespace zovella
