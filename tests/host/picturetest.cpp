/*
 * Checks both directions of picture conversion: reading a host picture into pixels with a mask in
 * the top byte, and decoding BMP bytes into a host picture. The probe's "pixels" and "fromBmp" do
 * the work, under options that vary the kind of program, the depth of new pictures and the entry
 * points that the host offers. Bmp builds the input files from a few header fields, so that the
 * tests can state valid and broken files briefly.
 */
#include "tests/host/hostfixture.h"

namespace zovella::test {
namespace {

using standin::Options;
using standin::Picture;
using standin::Program;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The low three bits of each channel are zero, so the colours survive a 16-bit picture with 5 bits
// per channel.
const std::vector<uint32_t> kColors = {0xF80000, 0x00F800, 0x0000F8, 0x102030, 0x405060, 0x788898};

TEST(Pictures, ReadsEveryKindOfPicture) {
    const struct {
        Options options;
        int depth;
    } cases[] = {
        {{}, 32},
        {{}, 24},
        {{}, 16},
        {{.program = Program::Console}, 32},
        {{.program = Program::Web}, 32},
        {{.program = Program::Unknown}, 32},
        {{.program = Program::Unknown, .hiddenEntries = {"DrawPicture"}}, 32},
        {{.program = Program::Unknown, .hiddenEntries = {"lockPictureDescription"}}, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const ProbeHost host(c.options);
        EXPECT_THAT(host.call("pixels", host.picture({3, 2, kColors, {}, c.depth})).asInts(),
                    ElementsAreArray(kColors));
        const Object masked = host.picture({3, 2, kColors, {0, 0x40, 0xFF, 0xFE, 0, 1}, c.depth});
        // The mask becomes the top byte: 0x00F800 with 0x40 gives 0x4000F800. At 0xFF the colour
        // is dropped as well, so 0x0000F8 gives 0xFF000000.
        EXPECT_THAT(host.call("pixels", masked).asInts(),
                    ElementsAre(0xF80000, 0x4000F800, 0xFF000000, 0xFE102030, 0x405060, 0x01788898));
        EXPECT_THAT(host.call("pixels", nullptr).asInts(), IsEmpty());
    }
}

TEST(Pictures, GivesUpOnACopyThatIsUnreadableToo) {
    // A 16-bit picture is readable under the default options above. Here new pictures have 16 bits
    // too, so copying does not help and the result is empty.
    const ProbeHost host({.newPictureDepth = 16});
    EXPECT_THAT(host.call("pixels", host.picture({3, 2, kColors, {}, 16})).asInts(), IsEmpty());
}

TEST(Pictures, ReleasesTheLockThatOldHostsKeepAfterAFailure) {
    for (const double version : {2011.0, 2012.0}) {
        const ProbeHost host({.version = version, .hiddenEntries = {"DrawPicture"}});
        // A desktop picture cannot be locked as an image, so its copy stays black.
        EXPECT_THAT(host.call("pixels", host.picture({1, 1, {0xF80000}, {}, 16})).asInts(), ElementsAre(0));
    }
}

struct Bmp {
    int width, height, depth, compression;
    std::vector<uint32_t> table;  ///< The palette or the masks.
    // The rows as they are stored, including the padding to a multiple of four bytes, which
    // bytes() does not add.
    std::vector<int> rows;

    std::vector<int> bytes() const {
        std::vector<int> file = {'B', 'M'};
        // Appends a word with its low byte first. A height of -2 is converted to unsigned and
        // becomes FE FF FF FF.
        const auto put = [&](uint32_t word) {
            for (int shift = 0; shift < 32; shift += 8) file.push_back(word >> shift & 0xFF);
        };
        // The headers take 14 + 40 = 54 bytes and a table entry four. Five colours and one row of
        // four bytes give offset 74 and size 78.
        const int offset = 54 + 4 * static_cast<int>(table.size()), size = offset + static_cast<int>(rows.size());
        // Two letters and thirteen words make up the 54 bytes. Planes and depth share a word: 24
        // bits are written as 01 00 18 00.
        for (const int word : {size, 0, offset, 40, width, height, 1 | depth << 16, compression, 0, 0, 0, 0, 0})
            put(word);
        for (const uint32_t word : table) put(word);
        file.insert(file.end(), rows.begin(), rows.end());
        return file;
    }
};

TEST(Pictures, DecodesEveryBmpFormatIntoEveryLayout) {
    // The fourth entry has its top byte set, which must not reach the pixels: 0x123456 is
    // expected.
    const std::vector<uint32_t> palette = {0x000001, 0x000100, 0x010000, 0xFF123456, 0x654321};
    const struct {
        Bmp bmp;
        // Pixels from the top row down. A positive height stores the bottom row first and a
        // negative one the top row. In the plain 16-bit case the bytes 43 04 are 0x0443, whose
        // 5-bit channels 1, 2 and 3 become 0x081018.
        std::vector<uint32_t> expected;
    } cases[] = {
        {{9, 1, 1, 0, palette, {0xA0, 0x80, 0, 0}}, {0x100, 1, 0x100, 1, 1, 1, 1, 1, 0x100}},
        {{4, 1, 4, 0, palette, {0x12, 0x34, 0, 0}}, {0x100, 0x10000, 0x123456, 0x654321}},
        {{1, 2, 8, 0, palette, {3, 0, 0, 0, 4, 0, 0, 0}}, {0x654321, 0x123456}},
        {{1, -2, 8, 0, palette, {3, 0, 0, 0, 4, 0, 0, 0}}, {0x123456, 0x654321}},
        {{2, 1, 16, 0, {}, {0xFF, 0x7F, 0x43, 0x04}}, {0xF8F8F8, 0x081018}},
        {{2, 1, 24, 0, {}, {1, 2, 3, 4, 5, 6, 0, 0}}, {0x030201, 0x060504}},
        {{2, 1, 32, 0, {}, {1, 2, 3, 9, 4, 5, 6, 9}}, {0x030201, 0x060504}},
        {{2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {0xFF, 0xFF, 0x20, 0x08}}, {0xF8FCF8, 0x080400}},
        {{1, 1, 32, 3, {0xFF, 0, 0xFFC00000}, {0x12, 0x34, 0xC0, 0xAB}}, {0x1200AB}},
    };
    for (const Options& options : {Options{}, Options{.newPictureDepth = 24}, Options{.program = Program::Console}}) {
        const ProbeHost host(options);
        for (const auto& c : cases) {
            SCOPED_TRACE(&c - cases);
            const Picture picture = host.call("fromBmp", c.bmp.bytes()).asPicture();
            EXPECT_EQ(picture.width, c.bmp.width);
            EXPECT_EQ(picture.pixels, c.expected);
        }
    }
}

TEST(Pictures, RefusesMalformedBmpFiles) {
    const ProbeHost host;
    const std::vector<int> row = {1, 2, 3, 0};
    // These include too few rows for the height, a height that cannot be negated as an int and a
    // width whose row size overflows one. The last has its full row, 32768 / 8 = 4096 bytes, so it
    // is not short of data.
    const Bmp unusable[] = {
        {1, 2, 24, 0, {}, row},       {1, INT_MIN, 24, 0, {}, row},
        {INT_MAX, 1, 32, 0, {}, row}, {1, 0, 24, 0, {}, row},
        {-1, 1, 24, 0, {}, row},      {1, 1, 24, 3, {}, row},
        {1, 1, 8, 1, {}, row},        {32768, 1, 1, 0, {}, std::vector<int>(4096)},
    };
    for (const Bmp& bmp : unusable) EXPECT_TRUE(host.call("fromBmp", bmp.bytes()).isNil()) << &bmp - unusable;

    // The signature, the file's size, the offset of the rows and the number of planes.
    for (const int offset : {0, 2, 13, 26}) {
        std::vector<int> bytes = Bmp{1, 1, 24, 0, {}, row}.bytes();
        // Raises one byte of a fresh file. At 2 the stated size becomes 59 for 58 bytes, at 13 the
        // row offset grows by 2^24, and at 26 the planes become 2.
        ++bytes[offset];
        EXPECT_TRUE(host.call("fromBmp", bytes).isNil()) << offset;
    }
}

}  // namespace
}  // namespace zovella::test
