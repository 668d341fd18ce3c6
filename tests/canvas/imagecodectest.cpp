/*
 * Runs generated pictures through the image writers, then checks the bytes twice: with
 * decodeIndependently and, where a reader is called, with the project's own readers. Reader tests
 * go the other way and feed files built by libpng or spelled out byte by byte, many of them cut,
 * damaged or claiming odd sizes. `encoded` and `blockOf` link the two halves, turning a picture
 * into a file string and that string into a view for the header functions. Binary literals that
 * hold zero bytes need the `s` suffix, since a plain literal would end at the first zero.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zovella/drawarea.h>

#include <algorithm>

#include "engine/canvas/codec/gifcodec.h"
#include "engine/canvas/codec/imagefile.h"
#include "engine/canvas/codec/imageinfo.h"
#include "engine/canvas/codec/jpegcodec.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/codec/wbmpcodec.h"
#include "tests/canvas/secondopinion.h"
#include "tests/canvas/testimages.h"

namespace zovella {
namespace {

using enum ImageFormat;
using namespace std::string_literals;

// A refused write gives an empty string, so tests can compare with "" to check a refusal;
// elsewhere the decoding that follows fails on the empty file.
std::string encoded(const Image& image, ImageFormat format, OutputSettings settings = {}) {
    kel::ostrstream out;
    return writeImage(out, {image.view(), settings, {}}, {format}) ? out.release() : "";
}

// The block points into `file` and owns nothing, so the string must outlive it. A temporary
// argument lasts until the end of the full expression, which is enough for a direct call.
MemBlock blockOf(const std::string& file) { return {static_cast<int>(file.size()), file.data()}; }

// The counts sit on both sides of what 1, 2, 4 and 8 bits per pixel can index, and 5000 is more
// than a palette holds. Odd widths make packed rows end inside a byte: 203 pixels of one bit take
// 25 bytes and 3 bits.
TEST(ImageWriters, LosslessFormatsComeBackExactly) {
    for (const unsigned colorCount : {1, 2, 3, 5, 17, 256, 5000}) {
        // A picture of one column or one row leaves passes of an interlaced PNG empty.
        for (const Size size : {Size{1, 1}, Size{1, 13}, Size{13, 1}, Size{5, 9}, Size{203, 150}}) {
            const Image image = noise(size.width, size.height, colorCount);
            for (const ImageFormat format : {kPng, kBmp, kGif}) {
                // A GIF colour table has at most 256 entries, so 5000 colours could not come back
                // exactly.
                if (format == kGif && colorCount > 256) continue;
                for (const bool interlace : {false, true}) {
                    SCOPED_TRACE(testing::Message() << colorCount << " colours, width " << size.width << ", format "
                                                    << static_cast<int>(format) << ", interlace " << interlace);
                    const std::string file = encoded(image, format, {.interlace = interlace});
                    EXPECT_EQ(getImageSize(blockOf(file)), size);
                    ASSERT_TRUE(pixelsOf(decodeIndependently(file)) == pixelsOf(image));
                    // BMP is checked by the independent decoder alone.
                    if (format == kBmp) continue;
                    ASSERT_TRUE(pixelsOf(readImage(file, format).value().image) == pixelsOf(image));
                }
            }
        }
    }
}

/// Noise in bands of 10 rows, between bands of 30 rows that repeat the row above with at most a pixel changed, as most
/// rows of a chart do: enough to fill several chunks of image data, and to change the way they are deflated often.
Image bandsOfPlainRows(int width, int height) {
    Image image = noise(width, height, 5000);
    // Row 0 has no row above it and stays noise. Rows 1 to 29 then derive from row 0, rows 30 to
    // 39 stay noise, rows 40 to 69 derive from row 39, and so on.
    for (int y = 1; y < height; ++y) {
        if (y % 40 >= 30) continue;
        const std::span<const Color> above = image.row(y - 1);
        const std::span<Color> row = image.row(y);
        std::copy(above.begin(), above.end(), row.begin());
        // Row 3 changes column 21 to 0x030609. Because the next row copies this one, changed
        // pixels pile up down a band. From row 255 on the product needs more than 24 bits, hence
        // rgbOf.
        if (y % 3 == 0) row[static_cast<std::size_t>(y * 7 % width)] = rgbOf(static_cast<Color>(y) * 0x010203u);
    }
    return image;
}

TEST(ImageWriters, PngOfPlainAndDetailedRowsComesBackExactly) {
    const Image image = bandsOfPlainRows(600, 300);
    // An ASSERT leaves only the function it stands in, here the lambda, so a mismatch under one
    // setting does not stop the others from being tried.
    const auto expectSame = [&](const std::string& file) {
        ASSERT_TRUE(pixelsOf(decodeIndependently(file)) == pixelsOf(image));
        ASSERT_TRUE(pixelsOf(readPng(file).value()) == pixelsOf(image));
    };
    for (const OutputSettings& settings : {OutputSettings{},
                                           {.interlace = true},
                                           {.transparentColor = OutputSettings::kUseAlpha},
                                           {.translucentBackground = true, .interlace = true}}) {
        SCOPED_TRACE(testing::Message() << "interlace " << settings.interlace << ", alpha " << settings.needsAlpha());
        expectSame(encoded(image, kPng, settings));
    }
    for (const PngEffort effort : {PngEffort::kSmallest, PngEffort::kQuick}) {
        kel::ostrstream out;
        ASSERT_TRUE(encodePNG(out, image.view(), effort));
        expectSame(out.release());
    }
}

/// A sink that takes `room` bytes and fails at the write that goes beyond them.
class ShortSink final : public kel::ostream {
public:
    explicit ShortSink(std::size_t room) : room_(room) {}
    // A write that exactly fills the room still succeeds. With 30 bytes of room, a write of 8
    // leaves 22, and one of 25 then fails and leaves 0, so any later write that isn't empty fails
    // too.
    void write(const void* /*data*/, std::size_t n) override {
        if (n > room_) failed_ = true;
        // Taking the smaller value keeps the unsigned room from wrapping round to a huge number,
        // which would let later writes pass.
        room_ -= std::min(n, room_);
    }

private:
    std::size_t room_;
};

TEST(ImageWriters, PngReportsASinkThatFailsAnywhere) {
    const Image image = bandsOfPlainRows(600, 300);
    kel::ostrstream whole;
    ASSERT_TRUE(writePng(whole, image.view(), {}));
    // The sink runs out at the first byte, inside the header chunk (8 bytes of signature and 25 of
    // IHDR make 33), in the middle, and at the very last byte. The sizes come from writePng, so
    // the last one tests encodePNG only while its quick output is at least as long.
    for (const std::size_t room : {std::size_t{0}, std::size_t{30}, whole.size() / 2, whole.size() - 1}) {
        ShortSink sink(room);
        EXPECT_FALSE(writePng(sink, image.view(), {})) << room;
        ShortSink embedded(room);
        EXPECT_FALSE(encodePNG(embedded, image.view(), PngEffort::kQuick)) << room;
    }
}

// Indexed output takes the least depth that holds the colours: 4 colours need 2 bits, 5 need 4, 17
// need 8. At 257 it turns to RGB unless a palette is forced, and a setting that needs alpha wins
// even over a forced palette.
TEST(ImageWriters, PngTakesTheSmallestFormThatTheSettingsAllow) {
    constexpr int kIndexed = PNG_COLOR_TYPE_PALETTE, kRgb = PNG_COLOR_TYPE_RGB, kRgba = PNG_COLOR_TYPE_RGB_ALPHA;
    const struct {
        unsigned colorCount;
        OutputSettings settings;
        int depth, type;
    } cases[] = {
        {2, {}, 1, kIndexed},
        {4, {}, 2, kIndexed},
        {5, {}, 4, kIndexed},
        {17, {}, 8, kIndexed},
        {257, {}, 8, kRgb},
        {257, {.paletteMode = kForcePalette}, 8, kIndexed},
        {2, {.paletteMode = kNoPalette}, 8, kRgb},
        {2, {.paletteMode = kForcePalette, .translucentBackground = true}, 8, kRgba},
        {2, {.transparentColor = OutputSettings::kUseAlpha}, 8, kRgba},
    };
    for (const auto& c : cases) {
        const std::string file = encoded(noise(20, 20, c.colorCount), kPng, c.settings);
        // Depth and colour type follow 8 bytes of signature, 4 of chunk length, 4 of chunk type
        // and 4 each of width and height: 8 + 4 + 4 + 4 + 4 = 24.
        EXPECT_EQ(std::pair(int{file.at(24)}, int{file.at(25)}), std::pair(c.depth, c.type)) << c.colorCount;
    }
}

TEST(ImageWriters, TransparencyFollowsTheSettingsAndNotThePixels) {
    // The top byte is transparency, not opacity: 0 is opaque and 0xFF fully clear. The middle
    // pixel is translucent, yet a key of 0x445566 matches it, as only its colour counts.
    const Image image = imageOf(3, {0x112233, 0x80445566, 0xFF000001});
    const struct {
        ImageFormat format;
        OutputSettings settings;
        Pixels expected;
    } cases[] = {
        {kPng, {}, {0x112233, 0x445566, 1}},
        {kPng, {.translucentBackground = true}, {0x112233, 0x80445566, kClear}},
        {kPng, {.transparentColor = 0x445566}, {0x112233, kClear, 1}},
        {kPng, {.paletteMode = kNoPalette, .transparentColor = 0x445566}, {0x112233, kClear, 1}},
        {kGif, {.transparentColor = 0x445566}, {0x112233, kClear, 1}},
        {kBmp, {.transparentColor = 0x445566, .translucentBackground = true}, {0x112233, 0x445566, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pixelsOf(decodeIndependently(encoded(image, c.format, c.settings))), c.expected);

    const OutputSettings dithered{.ditherMethod = kOrderedDither, .transparentColor = kBlack};
    // Asking for ordered dithering must not stop the key colour from coming out clear.
    EXPECT_EQ(decodeIndependently(encoded(noise(30, 30, 900), kPng, dithered)).at(0, 0), kClear);
}

TEST(ImageWriters, BmpColourTablesHoldNoTransparency) {
    // The file header takes 14 bytes and the info header 40, so the table starts at 54; the count
    // of colours lies 32 bytes into the info header.
    constexpr std::size_t kColorCountAt = 46, kTableAt = 54;
    // Too many colours to keep, so each quantiser gives the translucent transparent colour an entry of its own.
    for (const int ditherMethod : {kQuantize, kOrderedDither}) {
        const std::string file =
            encoded(noise(30, 30, 900), kBmp, {.ditherMethod = ditherMethod, .transparentColor = 0x80445566});
        // The low two bytes of a little-endian count; 256 already needs the second. Without the
        // casts, a char of 0x80 or more could be negative and its sign bits would spoil the sum.
        const std::size_t colorCount = static_cast<unsigned char>(file.at(kColorCountAt)) |
                                       static_cast<unsigned char>(file.at(kColorCountAt + 1)) << 8;
        ASSERT_GT(colorCount, 200u) << ditherMethod;
        int keys = 0;
        for (std::size_t i = 0; i < colorCount; ++i) {
            // An entry is blue, green, red and a reserved byte, so 0x445566 is stored as 66 55 44
            // 00. The 0x80 of the key must not leak into the last byte.
            const std::string entry = file.substr(kTableAt + 4 * i, 4);
            EXPECT_EQ(entry.back(), '\0') << ditherMethod << ", entry " << i;
            keys += entry.starts_with("\x66\x55\x44");
        }
        EXPECT_EQ(keys, 1) << ditherMethod;
    }
}

TEST(ImageWriters, LoosePixelsBecomeAPngWithAlpha) {
    const int pixels[] = {0x112233, 0x40445566, kTransparent, 0};
    kel::ostrstream out;
    // The two refused calls share `out` with the one that succeeds, so they must write nothing, or
    // the file decoded below would start with their bytes.
    EXPECT_FALSE(DrawArea::encodePNG(out, nullptr, 2, 2));
    EXPECT_FALSE(DrawArea::encodePNG(out, pixels, -2, 2));
    ASSERT_TRUE(DrawArea::encodePNG(out, pixels, 2, 2));
    EXPECT_EQ(pixelsOf(decodeIndependently(out.release())), (Pixels{0x112233, 0x40445566, kClear, 0}));
}

// For JPEG the `interlace` setting selects a progressive file. Neither side of 500 x 301 is a
// multiple of 8, so the last blocks are only partly filled. JPEG is lossy, hence a bound on the
// mean difference instead of equality.
TEST(ImageWriters, JpegIsCloseAndRemembersWhetherItIsProgressive) {
    const Image image = ramp(500, 301);
    for (const bool progressive : {false, true}) {
        const std::string file = encoded(image, kJpeg, {.interlace = progressive});
        ASSERT_EQ(getImageSize(blockOf(file)), (Size{500, 301}));
        EXPECT_LT(meanDifference(image, decodeIndependently(file)), 2);
        const JpegImage read = readJpeg(file).value();
        EXPECT_LT(meanDifference(image, read.image), 2);
        EXPECT_EQ(read.progressive, progressive);
    }
    EXPECT_TRUE(readJpeg(encoded(noise(200, 200, 5000), kJpeg))) << "spans several output buffers";
}

// Code 6 is the first one defined after clear (4) and end (5) and means two pixels of index 0, so
// 0, 6, 0 cover the four pixels. Read from the lowest bit up, 4, 0, 6, 0 and a four-bit 5 pack
// into 84 51. Interlacing is asked for, yet the descriptor's flag byte is 0.
TEST(ImageWriters, GifHasTheExpectedBytes) {
    // The three-bit codes are clear, 0, 6 and 0, and the end code has four bits.
    EXPECT_EQ(encoded(Image(2, 2, 0x010203), kGif, {.interlace = true}),
              "GIF87a\2\0\2\0\x80\0\0\1\2\3\0\0\0,\0\0\0\0\2\0\2\0\0\2\2\x84\x51\0;"s);
    // Neither format can state a width of 65536, so neither writes a file.
    EXPECT_EQ(encoded(Image(65536, 1, kBlack), kGif), "");
    EXPECT_EQ(encoded(Image(65536, 1, kBlack), kJpeg), "");
}

TEST(ImageWriters, WbmpThresholdsOrDithers) {
    Image image(10, 1, 0x808080);
    image.at(1, 0) = 0x7F7F7F;
    const std::string file = encoded(image, kWbmp);
    // After two zero bytes come width 10 and height 1. 0x80 counts as white (bit 1) and 0x7F as
    // black, so the bits are 10111111 and 11, the latter padded with zeros to 0xC0.
    EXPECT_EQ(file, "\0\0\x0A\1\xBF\xC0"s);
    EXPECT_EQ(readWbmp(file)->at(1, 0), kBlack);
    EXPECT_EQ(readWbmp(file)->at(9, 0), kWhite);
    // Sizes are stored in groups of seven bits, with the top bit set on all but the last: 200 = 1
    // * 128 + 72 gives 81 48.
    EXPECT_EQ(encoded(Image(200, 1, kBlack), kWbmp).substr(2, 3), "\x81\x48\1");

    const Image grey(4, 2, 0x808080);
    // Middle grey becomes a checkerboard, 1010 over 0101, with each row starting a new byte.
    EXPECT_EQ(encoded(grey, kWbmp, {.ditherMethod = kOrderedDither}).substr(4), "\xA0\x50");
    EXPECT_EQ(encoded(grey, kWbmp, {.ditherMethod = kErrorDiffusion}).substr(4), "\xA0\x50");
}

/// A PNG file of random samples, written by libpng itself. The first pixel is 0, which is also the tRNS key.
std::string randomPng(int type, int depth, bool interlace, bool withTransparency) {
    constexpr int kSide = 11;
    std::minstd_rand random;
    // Eight bytes a pixel suit the largest kind, RGBA of 16 bits; smaller kinds use only the start
    // of each 88-byte row. The first 8 bytes stay zero, which makes the first pixel 0 in every
    // kind. The generator has its default seed, so a call with the same arguments gives the same
    // file.
    std::vector<png_byte> bytes(kSide * kSide * 8);
    for (std::size_t i = 8; i < bytes.size(); ++i) bytes[i] = static_cast<png_byte>(random() >> 8);
    std::vector<png_bytep> rows;
    for (int y = 0; y < kSide; ++y) rows.push_back(&bytes[y * kSide * 8]);

    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp p, png_bytep data, std::size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(data, data + n);
    };
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_IHDR(png, info, kSide, kSide, depth, type, interlace, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_gAMA(png, info, 1.0);
    // The random bytes from row 1 on double as the palette. At depth 8 it takes 256 * 3 = 768
    // bytes from offset 88, within the 968 there are.
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, reinterpret_cast<png_colorp>(rows[1]), 1 << depth);
    png_color_16 key{};
    // A palette image uses the two alpha bytes from bytes[7]: 0 for index 0, and a random one for
    // index 1. Grey and RGB use the zero `key` instead. Types with an alpha channel may not have
    // this chunk.
    if (withTransparency && !(type & PNG_COLOR_MASK_ALPHA)) png_set_tRNS(png, info, &bytes[7], 2, &key);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

TEST(ImageReaders, ReadEveryKindOfPng) {
    const std::pair<int, std::vector<int>> kinds[] = {
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}}, {PNG_COLOR_TYPE_RGB, {8, 16}},
        {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},  {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
        {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}},
    };
    for (const auto& [type, depths] : kinds) {
        for (const int depth : depths) {
            for (int variant = 0; variant < 4; ++variant) {
                // Bit 0 of the variant asks for interlacing and bit 1 for transparency, so 3 has
                // both.
                const std::string file = randomPng(type, depth, variant & 1, variant & 2);
                EXPECT_EQ(pixelsOf(readPng(file).value()), pixelsOf(decodeIndependently(file)))
                    << "type " << type << ", depth " << depth << ", variant " << variant;
            }
        }
    }
}

TEST(ImageReaders, GifCopesWithOddFiles) {
    // One column of three rows with the local colours 1 and 2, after a stray byte and a comment.
    const auto gif = [](const std::string& flags, const std::string& data, const std::string& control = "") {
        // The screen is 99 x 99 but the frame is 1 x 3 at (5, 5), and the expected pixels cover
        // the frame alone. The local table holds 0x000001 and 0x000002, so a reader that took the
        // global one would give other colours.
        return "GIF89a\x63\0\x63\0\x80\0\0rgbRGB?!\xFE\2hi\0"s + control + ",\5\0\5\0\1\0\3\0"s + flags +
               "\0\0\1\0\0\2"s + data;
    };
    // Three-bit codes from the lowest bit up: 4 (clear), 0, 1, 1, then a four-bit 5 (end).
    // Changing 44 52 to C4 53 makes the second index 7, while 6 is the next free code; C4 52 makes
    // it 3, beyond the two colours.
    const std::string indices011 = "\2\2\x44\x52\0;"s;
    const struct {
        std::string file;
        Pixels expected;
    } cases[] = {
        {gif("\x80", indices011), {1, 2, 2}},
        {gif("\x80", indices011, "!\xF9\4\1\0\0\1\0"s), {1, kClear, kClear}},
        {gif("\xC0", "\2\2\x44\x50\0;"s), {1, 1, 2}},            // Interlaced, with empty passes.
        {gif("\x80", "\2\2\x04"s), {1, kClear, kClear}},         // Cut.
        {gif("\x80", "\2\2\xC4\x53\0;"s), {1, kClear, kClear}},  // A code that is not defined yet.
        {gif("\x80", "\2\2\xC4\x52\0;"s), {1, kClear, 2}},       // An index without a colour.
    };
    for (const auto& c : cases) EXPECT_EQ(pixelsOf(readGif(c.file).value()), c.expected);
    // A starting size of 12 would put the clear code at 4096, past the 12 bits that a GIF code may
    // have.
    EXPECT_FALSE(readGif(gif("\x80", "\x0C\2\0\0\0;"s)));
}

TEST(ImageReaders, RefuseImpossibleSizes) {
    EXPECT_FALSE(readGif("GIF87a\1\0\1\0\0\0\0,\0\0\0\0\xFF\xFF\xFF\xFF\0\2\0;"s));
    // Twenty continuation bytes describe a number far beyond any integer type, so the width must
    // be refused and not wrap round.
    EXPECT_FALSE(readWbmp("\0\0"s + std::string(20, '\xFF') + "\1\1"));
    EXPECT_FALSE(readWbmp("\0\0\1"s));
    EXPECT_FALSE(readWbmp("\0\0\0\x90\x80\x80\0"s)) << "a side of 0 gives a canvas 1 x 2^25";
    // The one data byte fills the first row with black; the missing second row is read as white.
    EXPECT_EQ(pixelsOf(readWbmp("\0\0\1\2\0"s).value()), (Pixels{kBlack, kWhite}));
}

// An empty picture is a successful read that keeps its stated sides, not a refusal. The 5 x 0 GIF
// even carries codes for three pixels, which have no row to go to.
TEST(ImageReaders, ASideOf0GivesNoPixels) {
    const auto gif = [](const std::string& size, const std::string& data) {
        return "GIF89a\1\0\1\0\0\0\0,\0\0\0\0"s + size + "\0\2"s + data + ";";
    };
    const struct {
        std::optional<Image> (*read)(std::string_view);
        std::string file;
        Size size;
    } cases[] = {
        {readWbmp, "\0\0\0\3"s, {0, 3}},
        {readWbmp, "\0\0\2\0"s, {2, 0}},
        {readWbmp, "\0\0\0\0"s, {}},
        {readGif, gif("\0\0\7\0"s, "\0"s), {0, 7}},
        {readGif, gif("\5\0\0\0"s, "\2\2\x44\x52\0"s), {5, 0}},
        {readGif, gif("\0\0\0\0"s, "\0"s), {}},
        {readGif, gif("\0\0\xFF\xFF"s, "\0"s), {0, 65535}},
    };
    for (const auto& c : cases) {
        const Image image = c.read(c.file).value();
        EXPECT_EQ((Size{image.width(), image.height()}), c.size);
        EXPECT_TRUE(image.view().all().empty());
    }
}

TEST(ImageReaders, JpegThatEndsEarlyIsReadWithTheRestMadeUp) {
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const std::string file = encoded(noise(64, 64, 5000), kJpeg, {.interlace = progressive});
        const Image whole = readJpeg(file).value().image;
        // The file ends halfway through the data of its last scan, which a file that ends inside a table would fail
        // in. Four rows of blocks of 16 lines: the first lies in the half that is left, and its top half needs no
        // colour from the second.
        const std::size_t lastScan = file.rfind("\xFF\xDA");
        const JpegImage cut = readJpeg(file.substr(0, (lastScan + file.size()) / 2)).value();
        // Running short within the last scan still counts as complete, and below no pixel may be
        // left clear.
        EXPECT_TRUE(cut.complete);
        EXPECT_EQ(cut.progressive, progressive);
        ASSERT_EQ((Size{cut.image.width(), cut.image.height()}), (Size{64, 64}));
        EXPECT_EQ(std::ranges::count(cut.image.view().all(), kClear), 0);
        EXPECT_NE(pixelsOf(cut.image), pixelsOf(whole));
        if (!progressive) {
            for (int y = 0; y < 8; ++y)
                ASSERT_TRUE(std::ranges::equal(cut.image.view().row(y), whole.view().row(y))) << y;
        }
    }
}

// With hardly any data, a side of 1024 (2048 for JPEG) is still read and one of 16384 (8192) is
// refused. The limits lie somewhere between, and these tests do not pin them down.
TEST(ImageReaders, LoadCutFilesUnlessAFewBytesClaimAVastSize) {
    const auto gif = [](const std::string& side) { return "GIF87a\1\0\1\0\0\0\0,\0\0\0\0"s + side + side + "\0\2"s; };
    EXPECT_EQ(readGif(gif("\0\4"s)).value().height(), 1024);
    EXPECT_FALSE(readGif(gif("\0\x40"s)));  // 16384 x 16384
    EXPECT_EQ(readWbmp("\0\0\x88\0\x88\0"s).value().height(), 1024);
    EXPECT_FALSE(readWbmp("\0\0\x81\x80\0\x81\x80\0"s));

    const auto jpegOfSide = [](int side) {
        std::string file = encoded(Image(8, 8, kBlack), kJpeg);
        const std::size_t frame = file.find("\xFF\xC0");
        // After the two marker bytes come two of length and one of precision, so height is at 5
        // and width at 7, high byte first.
        for (const std::size_t at : {frame + 5, frame + 7})
            file.replace(at, 2, {static_cast<char>(side >> 8), static_cast<char>(side & 0xFF)});
        return file;
    };
    EXPECT_EQ(readJpeg(jpegOfSide(2048)).value().image.height(), 2048);
    EXPECT_FALSE(readJpeg(jpegOfSide(8192)));
}

// Each file is cut at every length and has each byte altered in turn. PNG must refuse both; the
// other formats may accept or refuse, as long as they return and print nothing.
TEST(ImageReaders, SurviveDamageInSilence) {
    testing::internal::CaptureStderr();
    for (const ImageFormat format : {kPng, kJpeg, kGif, kWbmp}) {
        const std::string file = encoded(noise(16, 12, 40), format);
        for (std::size_t i = 0; i < file.size(); ++i) {
            const bool cutFileIsRead = readImage(file.substr(0, i), format).has_value();
            EXPECT_FALSE(cutFileIsRead && format == kPng) << i;

            std::string damaged = file;
            // XOR with a value other than 0 changes the byte whatever it held.
            damaged[i] ^= 0x15;
            const bool damagedFileIsRead = readImage(damaged, format).has_value();
            EXPECT_FALSE(damagedFileIsRead && format == kPng) << i;
            getImageSize(blockOf(damaged.substr(0, i + 1)));
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(ImageInfo, TellsTypeAndSize) {
    // Both are frame headers with height before width: 0x64 = 100 and 0xC8 = 200 give 200 x 100.
    // The thumbnail's 9 bytes and the 2 of the length field make the segment's 0x0B, so its 1 x 1
    // must be skipped.
    const std::string frame = "\xFF\xC0\0\x0B\x08\0\x64\0\xC8"s, thumbnail = "\xFF\xC0\0\x0B\x08\0\1\0\1"s;
    // The other files check where a size stops being known: a frame after the start of scan does
    // not count, 24 bytes of BMP end inside the height at offset 22, and four bytes of PNG tell
    // only the type.
    const struct {
        std::string file;
        const char* type;
        Size size;
    } cases[] = {
        {"\xFF\xD8\xFF\xE1\0\x0B"s + thumbnail + "\xFF" + frame, "image/jpeg", {200, 100}},
        {"\xFF\xD8\xFF\xDA\0\2"s + frame, "image/jpeg", {}},
        {"BM" + std::string(22, '\1'), "image/bmp", {}},
        {"GIF87a\1\2\3\0"s, "image/gif", {513, 3}},
        {"\x89PNG", "image/png", {}},
        {"", "image/unknown", {}},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(getMediaType(blockOf(c.file)), c.type);
        EXPECT_EQ(getImageSize(blockOf(c.file)), c.size) << c.type;
    }
}

}  // namespace
}  // namespace zovella
