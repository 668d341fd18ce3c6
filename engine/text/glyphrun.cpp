#include "engine/text/glyphrun.h"

#include <algorithm>

#include "engine/text/mainfontdriver.h"
#include "engine/text/textparser.h"
#include "engine/text/typedtext.h"

namespace zovella {
namespace {

/// Calls `visit(from, to)` for every maximal stretch of positions between `start` and `end` whose levels pass `test`.
template <class Test, class Visit>
void forEachStretch(const std::vector<BidiLevel>& levels, int start, int end, Test test, Visit visit) {
    for (int from = start; from < end;) {
        int to = from;
        while (to < end && test(levels[to])) ++to;
        if (to > from) visit(from, to);
        from = to + 1;
    }
}

std::vector<kel::BidiType> bidiTypesOf(const std::vector<Glyph>& glyphs) {
    std::vector<kel::BidiType> types(glyphs.size());
    std::ranges::transform(glyphs, types.begin(), [](const Glyph& record) {
        return record.glyph || isInvisible(record) ? kel::getBidiType(record.code) : kel::BidiType::ON;
    });
    return types;
}

void shapeGlyphs(std::span<Glyph> rightToLeft) {
    std::vector<wchar_t> forms(rightToLeft.size());
    std::ranges::transform(rightToLeft, forms.begin(), [](const Glyph& record) { return mirrored(record.code); });
    static_assert(kel::kMeltedLetter == Glyph::kSpacer, "a melted letter must take no room");
    kel::arabicShape(forms);
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (forms[i] != rightToLeft[i].code) makeGlyph(rightToLeft[i], forms[i]);
}

/// The top of the letter x, which marks above letters are drawn for; 0 when the face has none.
int xHeightOf(Glyph& mark) {
    const auto x = mark.face ? mark.face->getGlyph('x', mark.antiAliasType) : nullptr;
    return x ? x->top : 0;
}

/// Where the record's mark goes; `MarkPlace::None` for a mark that the fonts lack, whose missing-glyph box keeps its
/// room beside the letter rather than hiding it.
MarkPlace drawnMarkPlaceOf(const Glyph& record) {
    if (!record.glyph) return MarkPlace::None;
    const MarkPlace place = markPlaceOf(static_cast<char32_t>(record.code));
    return place != MarkPlace::None && record.face->getGlyph(record.code, record.antiAliasType) ? place
                                                                                                : MarkPlace::None;
}

/// The ink of the letter that marks cover, and of the marks stacked on it so far, with y growing upwards.
struct Cover {
    const FontGlyph* letter = nullptr;
    int top = 0, bottom = 0;
};

/// Centres each combining mark over the letter before it, as composed letters have their accents, stacking the marks
/// that share a letter; a font draws such a mark where it suits an average letter, or beside the letter. Marks of
/// right-to-left text keep the places that their fonts give them.
void placeMarks(GlyphRun& run) {
    Cover cover;
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        Glyph& record = run.glyphs[i];
        if (isInvisible(record)) continue;
        const MarkPlace place = drawnMarkPlaceOf(record);
        if (place == MarkPlace::None) {
            const FontGlyph* letter = record.glyph.get();
            cover = letter ? Cover{letter, letter->top, letter->top - letter->rows} : Cover{};
            continue;
        }
        if (!cover.letter || (!run.levels.empty() && isRightToLeft(run.levels[i]))) continue;

        const FontGlyph& mark = *record.glyph;
        const auto middleOf = [](const FontGlyph& glyph) { return glyph.left + glyph.width() / 2.0; };
        Glyph::MarkShift shift{middleOf(*cover.letter) - cover.letter->advance - middleOf(mark), 0};
        if (place == MarkPlace::Above) {
            shift.y = std::max(0, cover.top - xHeightOf(record));
            cover.top = mark.top + shift.y;
        } else if (place == MarkPlace::Below) {
            shift.y = std::min(0, cover.bottom);
            cover.bottom = mark.top - mark.rows + shift.y;
        } else {
            shift.crossesLetter = true;
        }
        record.overPrevious = shift;
    }
}

}  // namespace

GlyphRun makeGlyphRun(TextParser& parser, std::wstring_view text, TextDirection direction, bool vertical) {
    const std::lock_guard lock(TTFMutex);
    GlyphRun run{parser.parse(text), {}};
    if (std::ranges::any_of(run.glyphs, needsBidi, &Glyph::code)) {
        run.levels = computeBidiLevels(bidiTypesOf(run.glyphs), direction);
        forEachStretch(run.levels, 0, static_cast<int>(run.levels.size()), isRightToLeft,
                       [&](int from, int to) { shapeGlyphs(std::span(run.glyphs).subspan(from, to - from)); });
    }
    if (!vertical) placeMarks(run);
    return run;
}

void reorderForDisplay(GlyphRun& run, int start, int end) {
    // Rule L2 of the Unicode Bidirectional Algorithm, for the only levels there are.
    for (const BidiLevel lowest : {2, 1})
        forEachStretch(
            run.levels, start, end, [&](BidiLevel level) { return level >= lowest; },
            [&](int from, int to) { std::reverse(run.glyphs.begin() + from, run.glyphs.begin() + to); });
}

}  // namespace zovella
