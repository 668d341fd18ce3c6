/*
 * Compares the engine's bidirectional ordering and Arabic shaping with ICU, which serves as the
 * reference, and with a few results written out by hand. The ordering test runs random short texts
 * through both and compares the visual order. The shaping tests surround a letter with joining or
 * non-joining neighbours and look up the resulting character in ICU's data.
 */
#include "engine/text/bidi.h"

#include <gtest/gtest.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <random>

#include "engine/text/glyphrun.h"

namespace zovella {
namespace {

// arabicShape works in place, so the text is taken by value and the caller's stays as it was.
std::wstring shaped(std::wstring text) {
    kel::arabicShape(text);
    return text;
}

TEST(Bidi, OrdersCharactersAsIcuDoes) {
    // One of each class; the neutral is no blank, which ICU would treat specially at the end of a line.
    const std::u16string alphabet = u"a\u05D0\u0627\u03001\u0660+$,!";
    const std::pair<TextDirection, UBiDiLevel> directions[] = {{TextDirection::Automatic, UBIDI_DEFAULT_LTR},
                                                               {TextDirection::LeftToRight, UBIDI_LTR},
                                                               {TextDirection::RightToLeft, UBIDI_RTL}};
    const icu::LocalUBiDiPointer icuBidi(ubidi_open());
    // The fixed seed gives the same texts on every run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 6000; ++round) {
        std::u16string text(1 + random() % 9, u'\u05D0');
        for (char16_t& c : text) c = alphabet[random() % alphabet.size()];
        // One place is overwritten with a right-to-left letter, so no text consists of
        // left-to-right and neutral characters alone.
        text[random() % text.size()] = round % 2 ? u'\u05D0' : u'\u0627';
        const auto [direction, icuLevel] = directions[round % 3];
        const int count = static_cast<int>(text.size());

        GlyphRun run{std::vector<Glyph>(count), {}};
        std::vector<kel::BidiType> types;
        for (int i = 0; i < count; ++i) {
            types.push_back(kel::getBidiType(text[i]));
            // The code carries the character's logical index, so after reordering the codes read
            // in sequence are the visual map that ICU returns.
            run.glyphs[i].code = i;
        }
        run.levels = computeBidiLevels(types, direction);
        reorderForDisplay(run, 0, count);
        std::vector<int> order, expected(count);
        for (const Glyph& record : run.glyphs) order.push_back(record.code);

        UErrorCode status = U_ZERO_ERROR;
        ubidi_setPara(icuBidi.getAlias(), text.data(), count, icuLevel, nullptr, &status);
        ubidi_getVisualMap(icuBidi.getAlias(), expected.data(), &status);
        ASSERT_EQ(order, expected) << testing::PrintToString(text) << " direction " << round % 3;
    }
}

TEST(Bidi, KeepsToTheClassesOfItsUnicodeVersion) {
    using enum kel::BidiType;
    // The expected classes are the engine's own, not those of the newest Unicode: U+07CA is a
    // right-to-left letter there and ON here. -1 stands outside the characters and gives L.
    const std::pair<int, kel::BidiType> cases[] = {{0x0600, AL}, {0x06DD, AL}, {0x07CA, ON}, {0xA0, CS}, {'\t', ON},
                                                   {0x257F, ON}, {0x2580, L},  {0xFE8E, L},  {-1, L}};
    for (const auto& [c, type] : cases) EXPECT_EQ(kel::getBidiType(c), type) << c;
}

TEST(ArabicShaping, GivesTheFormsThatUnicodeDecomposesToEachLetter) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* compatibility = unorm2_getNFKDInstance(&status);
    const auto expectForm = [&](wchar_t letter, wchar_t form, int kind) {
        UChar base[4] = {};
        // The raw decomposition goes one step only: U+FE82 gives U+0622, which a full one would
        // split further into an alef and a mark.
        unorm2_getRawDecomposition(compatibility, form, base, 4, &status);
        EXPECT_EQ(base[0], letter);
        EXPECT_EQ(u_getIntPropertyValue(form, UCHAR_DECOMPOSITION_TYPE), kind) << static_cast<int>(letter);
    };
    constexpr wchar_t kTatweel = 0x0640;
    // A tatweel joins on both sides, so placing it before, after or around the letter asks for the
    // final, initial or medial form. A full stop joins nothing.
    for (wchar_t letter = 0x0622; letter <= 0x064A; ++letter) {
        if (letter > 0x063A && letter <= kTatweel) continue;
        EXPECT_EQ(shaped({letter, '.'})[0], letter);
        expectForm(letter, shaped({kTatweel, letter})[1], U_DT_FINAL);
        // Letters such as alef join only to the one before them, so a tatweel after them changes
        // nothing.
        if (u_getIntPropertyValue(letter, UCHAR_JOINING_TYPE) != U_JT_DUAL_JOINING) {
            EXPECT_EQ(shaped({letter, kTatweel})[0], letter);
            continue;
        }
        expectForm(letter, shaped({letter, kTatweel})[0], U_DT_INITIAL);
        expectForm(letter, shaped({kTatweel, letter, kTatweel})[1], U_DT_MEDIAL);
    }
}

TEST(ArabicShaping, JoinsAcrossMarksAndMakesLamAlefLigatures) {
    EXPECT_EQ(shaped(L"\u0628\u064E\u0628"), L"\uFE91\u064E\uFE90");
    EXPECT_EQ(shaped(L"\u0627\u0628"), L"\u0627\u0628");
    // The ligature takes the alef's place and 0xFFFF the lam's, so the text keeps its length.
    EXPECT_EQ(shaped(L"\u0644\u0627"), L"\xFFFF\uFEFB");
    EXPECT_EQ(shaped(L"\u0628\u0644\u0623"), L"\uFE91\xFFFF\uFEF8");
}

}  // namespace
}  // namespace zovella
