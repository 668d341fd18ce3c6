/*
 * Tests what the driver's faces draw: when text is smoothed, how sizes in points become pixels,
 * how bold and italic are imitated, how sub-pixels are filtered and how a glyph is blended onto a
 * canvas. Expected values come from FreeType called directly, from a second driver with no
 * history, or from a plain glyph with the effect computed by hand. Faces and glyphs are shared, so
 * comparing two pointers asks whether two requests led to the same drawing.
 */
#include <algorithm>
#include <string>

#include "engine/canvas/glyphpainter.h"
#include "engine/text/fontdriver.h"
#include "engine/text/freetype.h"
#include "tests/text/textfixture.h"

#include FT_DRIVER_H
#include FT_LCD_FILTER_H
#include FT_MODULE_H

namespace zovella {
namespace {

using Bytes = std::vector<std::uint8_t>;

class GlyphRendering : public testing::Test {
protected:
    std::shared_ptr<const FontGlyph> glyph(int code, int type, const std::string& style = "", double size = 12) {
        // A file named by its path has no siblings, so its styles are imitated.
        return driver.openFace(kDejaVuSans + style, 0, {size})->getGlyph(code, type);
    }
    // Beyond either end of a row the coverage is 0, so the tests can read a neighbour of the
    // outermost pixels. The row itself has to exist.
    static int at(const FontGlyph& g, int x, int y) { return x >= 0 && x < g.rowBytes ? g.row(y)[x] : 0; }

    LibTTFFontDriver driver{{}};
};

TEST_F(GlyphRendering, SmoothsAutomaticallyOnlyLargeOrBoldText) {
    EXPECT_EQ(glyph('a', kAutoAntiAlias, "", 14), glyph('a', kNoAntiAlias, "", 14));
    EXPECT_EQ(glyph('a', kAutoAntiAlias, "", 15), glyph('a', kAntiAlias, "", 15));
    EXPECT_EQ(glyph('a', kAutoAntiAlias, " bold", 8), glyph('a', kAntiAlias, " bold", 8));
    // A point is 4/3 of a pixel, so 10.5 points are exactly 14.
    EXPECT_EQ(glyph('a', kNoAntiAlias, "", 10.5)->face->getSizeInPixels(), 14);
}

TEST_F(GlyphRendering, DrawsEachSizeAsItselfWhateverSizesCameBefore) {
    // 9.36 points are 12 pixels and 9.38 points 13; both lie within the same twentieth of a point.
    const auto pixelsOf = [](LibTTFFontDriver& from, double size) {
        return from.openFace(kDejaVuSans, 0, {size})->getSizeInPixels();
    };
    // 9.36 * 4/3 = 12.48 rounds down and 9.38 * 4/3 = 12.51 rounds up.
    EXPECT_EQ(pixelsOf(driver, 9.36), 12);
    EXPECT_EQ(pixelsOf(driver, 9.38), 13);
    // The second driver gets the sizes in the opposite order, which would show a face kept under a
    // key too coarse to tell them apart.
    LibTTFFontDriver fresh{{}};
    EXPECT_EQ(pixelsOf(fresh, 9.38), 13);
    EXPECT_EQ(pixelsOf(fresh, 9.36), 12);
}

TEST_F(GlyphRendering, SharesAFaceOnlyAmongSizesThatDrawAlike) {
    const auto face = [&](double height, double width = 0) { return driver.openFace(kDejaVuSans, 0, {height, width}); };
    // A label sized from its data asks for thousands of sizes; those 12 pixels high are one face.
    const auto twelvePixels = face(9);
    // The sizes run from 9 to just under 9.3 points, that is from 12 to 12.4 pixels.
    for (int step = 1; step < 10'000; ++step) ASSERT_EQ(face(9 + step * 0.00003), twelvePixels) << step;
    // 14.99 and 15 points are both 20 pixels, but only 15 is smoothed automatically.
    EXPECT_NE(face(14.99), face(15));
    EXPECT_EQ(glyph('a', kAutoAntiAlias, "", 14.99), glyph('a', kNoAntiAlias, "", 14.99));
    // A width of 0 is the height's; a width below a pixel is none.
    EXPECT_EQ(face(9, 0.1)->getSizeInPixels(), 0);
    EXPECT_EQ(face(9, 0)->getSizeInPixels(), 12);
}

/// All that text takes from a face: its measures, and the glyph of each anti-alias type for a few characters.
std::string drawingOf(FontFace& face) {
    std::string all = std::string(face.getFamilyName()) + face.getGenericFamily();
    // The blank after each number keeps 1 and 23 apart from 12 and 3.
    const auto add = [&](auto... values) { ((all += std::to_string(values) + ' '), ...); };
    add(face.ascender, face.descender, face.height, face.getSizeInPixels(), face.getPixelSize().width,
        face.getPixelSize().height, face.isBold(), face.isItalic());
    for (const int type : {kNoAntiAlias, kAntiAlias, kAutoAntiAlias, kClearTypeMono, kClearTypeColor})
        for (const int code : {int{'g'}, int{'W'}, 0}) {
            const auto g = face.getGlyph(code, type);
            add(g->advance, g->verticalAdvance, g->top, g->left, g->rowBytes, g->rows, static_cast<int>(g->format));
            all.append(g->bitmap.begin(), g->bitmap.end());
        }
    return all;
}

TEST_F(GlyphRendering, DrawsEverySizeAsAFreshDriverDoes) {
    // Each size comes after its neighbours of the same pixel size, on both sides of the sizes from which bold and
    // other text are smoothed, upright and stretched.
    for (const char* style : {"", " bold", " italic"})
        for (const double widthToHeight : {0.0, 1.7})
            for (const auto& [first, last] : {std::pair{790, 810}, {930, 940}, {1490, 1510}})
                for (int hundredths = first; hundredths <= last; ++hundredths) {
                    // The ranges are 7.90 to 8.10, 9.30 to 9.40 and 14.90 to 15.10 points. The
                    // middle one crosses from 12 to 13 pixels. A ratio of 0 leaves the width to
                    // follow the height.
                    const FontSize size = {hundredths / 100.0, hundredths / 100.0 * widthToHeight};
                    // The fixture's driver carries the faces of all sizes before this one, while
                    // this driver has none. A difference between them means that an earlier size
                    // has leaked into a later one.
                    LibTTFFontDriver fresh{{}};
                    const std::string name = kDejaVuSans + std::string(style);
                    ASSERT_TRUE(drawingOf(*driver.openFace(name, 0, size)) == drawingOf(*fresh.openFace(name, 0, size)))
                        << style << " " << size.height << " x " << size.width;
                }
}

TEST_F(GlyphRendering, FiltersFreeTypesSubPixelsOnce) {
    const FreeTypeFace face = openFreeTypeFace(startFreeType(), {kDejaVuSans}, 0);
    // 16 pixels are the fixture's 12 points, so both sides draw the same size.
    FT_Set_Pixel_Sizes(face.get(), 0, 16);
    ASSERT_EQ(FT_Load_Char(face.get(), 'S', FT_LOAD_TARGET_LCD | FT_LOAD_RENDER), 0);
    // This refers to the face's only glyph slot, so no other character may be loaded through this
    // face while it is read.
    const FT_Bitmap& raw = face->glyph->bitmap;
    const int rawWidth = static_cast<int>(raw.width);

    const auto color = glyph('S', kClearTypeColor), grey = glyph('S', kClearTypeMono);
    // The filtered row has one more pixel, or three sub-pixels, on either side, which is why
    // `left` is one less than FreeType's.
    ASSERT_EQ(color->rowBytes, rawWidth + 6);
    ASSERT_EQ(grey->rowBytes, color->width());
    EXPECT_EQ(color->left, face->glyph->bitmap_left - 1);
    for (int y = 0; y < color->rows; ++y) {
        for (int x = 0; x < color->rowBytes; ++x) {
            // Sub-pixel x of the result lies over x - 3 of the raw row, and the five weights reach
            // two to either side of it, from x - 5 to x - 1.
            int sum = 0, from = x - 5;
            for (const int weight : {16, 64, 112, 64, 16}) {
                const int v = from >= 0 && from < rawWidth ? raw.buffer[y * raw.pitch + from] : 0;
                // Raw coverage is first reduced to three levels: below 64 to 0, below 192 to 128,
                // the rest to 255.
                sum += weight * (v >= 192 ? 255 : v >= 64 ? 128 : 0);
                ++from;
            }
            // The weights add up to 272, so full coverage gives 270 and has to be capped.
            ASSERT_EQ(at(*color, x, y), std::min(255, sum / 256));
        }
        // Pixel 2 covers the sub-pixels 6, 7 and 8, of which the middle one counts double.
        EXPECT_EQ(at(*grey, 2, y), (at(*color, 6, y) + 2 * at(*color, 7, y) + at(*color, 8, y)) / 4);
    }
}

TEST(FreeTypeSettings, LeaveSubPixelsUnfilteredAndHintAdvances) {
    const FreeTypeLibrary library = startFreeType();
    const auto render = [&] {
        // Each run opens a new face, so nothing loaded under the earlier settings is used again.
        const FreeTypeFace face = openFreeTypeFace(library, {kDejaVuSans}, 0);
        FT_Set_Pixel_Sizes(face.get(), 0, 13);
        FT_Pos advances = 0;
        Bytes pixels;
        for (const char c : std::string_view("AVAST, To wit")) {
            EXPECT_EQ(FT_Load_Char(face.get(), c, FT_LOAD_TARGET_LCD | FT_LOAD_RENDER), 0);
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            advances += face->glyph->advance.x;
            // Rows are stepped by the pitch, which may exceed the width, and only the width is
            // copied.
            for (unsigned y = 0; y < bitmap.rows; ++y)
                pixels.insert(pixels.end(), bitmap.buffer + y * bitmap.pitch,
                              bitmap.buffer + y * bitmap.pitch + bitmap.width);
        }
        return std::pair(advances, pixels);
    };
    const auto asStarted = render();

    // Later interpreters leave advances unhinted, and FreeType's own filter would come before the engine's.
    const FT_UInt hintingAdvances = TT_INTERPRETER_VERSION_35;
    FT_Property_Set(library.get(), "truetype", "interpreter-version", &hintingAdvances);
    FT_Library_SetLcdFilter(library.get(), FT_LCD_FILTER_NONE);
    // Setting both properties explicitly changes nothing, so the library was started with the same
    // behaviour.
    EXPECT_TRUE(render() == asStarted);
}

TEST_F(GlyphRendering, ImitatesBoldBySmearingWithoutChangingTheAdvance) {
    const auto plain = glyph('S', kAntiAlias), bold = glyph('S', kAntiAlias, " bold");
    EXPECT_EQ(bold->advance, plain->advance);
    // Each row is laid over itself one pixel to the right, hence one more column. Neighbours of
    // 200 and 100 add up to 255, not 300.
    ASSERT_EQ(bold->rowBytes, plain->rowBytes + 1);
    for (int y = 0; y < bold->rows; ++y)
        for (int x = 0; x < bold->rowBytes; ++x)
            ASSERT_EQ(at(*bold, x, y), std::min(255, at(*plain, x, y) + at(*plain, x - 1, y)));
}

TEST_F(GlyphRendering, ImitatesItalicByAQuarterSlant) {
    // Finds the column of the first darkest pixel at a height above the baseline. Rows count
    // downwards from the top, so a negative height is below the baseline.
    const auto stemAt = [](const FontGlyph& g, int height) {
        const auto* row = g.row(g.top - height);
        return g.left + static_cast<int>(std::max_element(row, row + g.rowBytes) - row);
    };
    const int upright = stemAt(*glyph('|', kNoAntiAlias), 0);
    // The shift is a quarter of the height, rounded with halves going away from 0: 1 gives 0, 2
    // gives 1 and -2 gives -1.
    for (const auto& [height, shift] : {std::pair{0, 0}, {1, 0}, {2, 1}, {8, 2}, {-2, -1}})
        EXPECT_EQ(stemAt(*glyph('|', kNoAntiAlias, " italic"), height), upright + shift) << height;
    const auto smooth = glyph('|', kAntiAlias, " italic");
    EXPECT_EQ(stemAt(*smooth, 9) - stemAt(*smooth, 1), 2);
}

TEST_F(GlyphRendering, HasAHollowBoxForMissingCharactersAndNoRowsForASpace) {
    EXPECT_TRUE(glyph('A', kAntiAlias));
    // The low 16 bits of this code are those of 'A', so a code cut to 16 bits would wrongly find a
    // glyph.
    EXPECT_FALSE(glyph(0x20000 + 'A', kAntiAlias));
    const auto box = glyph(0, kClearTypeColor);
    EXPECT_EQ(box->format, GlyphFormat::Plain);
    // A frame one pixel thick counts its four corners twice in the sum of its sides: 10 rows of 6
    // have 2 * 16 - 4 = 28 pixels.
    EXPECT_EQ(std::ranges::count(box->bitmap, 255), 2 * (box->rows + box->rowBytes) - 4);
    for (const int type : {kNoAntiAlias, kAntiAlias, kClearTypeColor}) EXPECT_EQ(glyph(' ', type)->rows, 0);
}

TEST(GlyphBlending, BlendsOnePixelByFormatAndGamma) {
    using enum GlyphFormat;
    // Colours carry transparency in the top byte, so 0xFF000000 is an empty canvas. Plain coverage
    // of 30 leaves it untouched, while 31 gives it the text's colour at transparency 0xE0. A mode
    // holds the gamma in hundredths above its low six bits: with 100, coverage of 128 gives white
    // on black a level of 0x80, and without a gamma it gives 0x9C.
    const struct {
        GlyphFormat format;
        Bytes coverage;
        unsigned under, text, expected;
        int mode = kAutoAntiAlias;
    } cases[] = {
        {Plain, {30}, 0xFF000000, 0x123456, 0xFF000000},
        {Plain, {31}, 0xFF000000, 0x123456, 0xE0123456},
        {Plain, {254}, 0xFF000000, 0x123456, 0x20123456},
        {Plain, {255}, 0xFFFFFF, 0x80000000, 0x808080},
        {ColorSubPixel, {128, 0, 0}, 0, 0xFFFFFF, 0x9C0000},
        {ColorSubPixel, {128, 0, 0}, 0, 0xFFFFFF, 0x800000, 100 << 6 | kClearTypeColor},
        {ColorSubPixel, {128, 0, 0}, 0xFF000000, 0x123456, 0xDF123456},
        {ColorSubPixel, {1, 0, 0}, 0xFF000000, 0x80FFFFFF, 0xFF000000},
        {ColorSubPixel, {255, 255, 255}, 0, 0x7FFFFFFF, 0x9C9C9C},
        {GreySubPixel, {128}, 0, 0xFFFFFF, 0x9C9C9C},
        {GreySubPixel, {255}, 0, 0x7FFFFFFF, 0x808080},
        {GreySubPixel, {128}, 0x80000000, 0xFFFFFF, 0x3FAAAAAA, 100 << 6 | kClearTypeMono},
    };
    for (const auto& c : cases) {
        const Owned<DrawArea> canvas(DrawArea::create());
        canvas->setSize(2, 2, c.under);
        // The mode carries the gamma, so it has to be set before the glyph is rendered.
        canvas->setAntiAliasText(c.mode);
        Glyph record;
        // The glyph is a single pixel: one byte of coverage, or three where the colours have their
        // own.
        record.glyph = std::make_shared<FontGlyph>(FontGlyph{
            .rowBytes = static_cast<int>(c.coverage.size()), .rows = 1, .bitmap = c.coverage, .format = c.format});
        canvas->renderGlyphs(&record, 0, 1, 1, 1, c.text);
        // The difference of the pointers is the case's index in the table, counted from 0.
        EXPECT_EQ(static_cast<unsigned>(canvas->getPixel(1, 1)), c.expected) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace zovella
