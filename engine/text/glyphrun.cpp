#include "engine/text/glyphrun.h"

#include <algorithm>

#include "engine/text/mainfontdriver.h"
#include "engine/text/textparser.h"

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
        return record.glyph ? kel::getBidiType(record.code) : kel::BidiType::ON;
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

}  // namespace

GlyphRun makeGlyphRun(TextParser& parser, std::wstring_view text, TextDirection direction) {
    const std::lock_guard lock(TTFMutex);
    GlyphRun run{parser.parse(text), {}};
    if (std::ranges::none_of(run.glyphs, needsBidi, &Glyph::code)) return run;

    run.levels = computeBidiLevels(bidiTypesOf(run.glyphs), direction);
    forEachStretch(run.levels, 0, static_cast<int>(run.levels.size()), isRightToLeft,
                   [&](int from, int to) { shapeGlyphs(std::span(run.glyphs).subspan(from, to - from)); });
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
