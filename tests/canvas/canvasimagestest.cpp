/*
 * Checks how canvases are written to files and memory, loaded again, used as tiles and symbols,
 * and scaled or transformed into one another. The file tests share a fixture with a temporary
 * folder and a small canvas: they write a picture, or bytes put together by hand, then load it
 * into a second canvas of another size. That size and its pixels show whether a load took place or
 * left the canvas alone. Output in memory belongs to the canvas until the next output replaces it
 * or the cache takes it over, so the order of those calls matters. Further tests compare drawing
 * times and pass extreme arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/canvas/codec/searchpath.h"
#include "engine/canvas/datasymbol.h"
#include "engine/kel/views.h"
#include "tests/canvas/secondopinion.h"
#include "tests/canvas/testimages.h"
#include "tests/support/bytes.h"
#include "tests/support/picture.h"

namespace zovella {
namespace {

using test::bytesOf;
using test::makeCanvas;
using test::Picture;
using test::picture;
using test::pixelsOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;

class CanvasFiles : public testing::Test {
protected:
    // mkdtemp replaces the six X at the end of the string in place, so folder_ holds the real name
    // from here on. The length stays the same, which makes writing through data() possible.
    void SetUp() override { ASSERT_TRUE(mkdtemp(folder_.data())); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const char* name) const { return folder_ + '/' + name; }

    std::string folder_ = testing::TempDir() + "canvasXXXXXX";
    // The sides differ from each other and from those of the reading canvases, so a width of 7
    // proves that a load took place.
    Owned<DrawArea> canvas_ = makeCanvas(7, 5, 0xFFFFFF);
};

// The extension counts whatever its case, and a name without a dot that is just "png" is still
// written as PNG but not read back. A wireless bitmap begins with a zero byte, which a C string
// cannot hold, so its start is left empty and matches anything.
TEST_F(CanvasFiles, AreWrittenAndReadByTheirExtension) {
    const struct {
        const char *name, *start;
        bool readable;
    } cases[] = {
        {"a.GIF", "GIF87a", true},  {"a.JpEg", "\xFF\xD8", true}, {"a.jpg", "\xFF\xD8", true},
        {"a.png", "\x89PNG", true}, {"a.wbmp", "", true},         {"a.wmp", "", true},
        {"a.bmp", "BM", false},     {"a.svg", "<?xml", false},    {"a.svgz", "\x1F\x8B", false},
        {"png", "\x89PNG", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(canvas_->out(path(c.name).c_str()));
        EXPECT_THAT(readAlongPath(folder_, c.name).value(), StartsWith(c.start));

        const auto reader = makeCanvas(2, 2, 0xFF);
        // The first folder does not exist, so the search has to go on to the second. The blanks
        // put before the name in the next line must be skipped.
        reader->setSearchPath(("/nowhere;" + folder_).c_str());
        EXPECT_EQ(reader->load((std::string(" \t") + c.name).c_str()), c.readable);
        EXPECT_EQ(reader->getWidth(), c.readable ? 7 : 2);
        EXPECT_EQ(reader->getPixel(1, 1), c.readable ? 0xFFFFFF : 0xFF);
    }
}

TEST_F(CanvasFiles, ThatCannotBeWrittenGiveFalse) {
    for (const char* name : {"f.gif", "f.jpg", "f.png", "f.wmp", "f.bmp", "f.svg", "f.svgz"}) {
        // /dev/full can be opened, but writes to it fail for lack of space. Small outputs may stay
        // in a buffer until the file is flushed or closed, so an error at that late point has to
        // be reported too.
        std::filesystem::create_symlink("/dev/full", path(name));
        EXPECT_FALSE(canvas_->out(path(name).c_str())) << name;
    }
    EXPECT_FALSE(canvas_->out(path("missing/a.png").c_str()));
    EXPECT_FALSE(canvas_->out(nullptr));
    EXPECT_FALSE(canvas_->load(nullptr));
    // This file never ends, so a loader that read it whole before looking at its format would not
    // return.
    EXPECT_FALSE(canvas_->load("/dev/zero"));
}

TEST_F(CanvasFiles, ReachTheRecordingOnlyOnceTheyAreDecoded) {
    ASSERT_TRUE(canvas_->out(path("a.bmp").c_str()));
    ASSERT_TRUE(canvas_->out(path("a.png").c_str()));
    ASSERT_TRUE(canvas_->out(path("a.wbmp").c_str()));
    std::filesystem::copy_file(path("a.bmp"), path("bmp.gif"));
    std::filesystem::copy_file(path("a.png"), path("png.jpg"));
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before it is loaded.
    std::ofstream(path("text.gif")) << "GIF? no";
    const struct {
        const char* name;
        bool loads;
        const char* embedded;  ///< Null when the recording holds no image.
    } cases[] = {
        // A file that the decoder refuses leaves the recording as it leaves the picture, though a viewer could show it.
        {"bmp.gif", false, nullptr},
        {"png.jpg", false, nullptr},
        {"a.png", true, "image/png"},
        {"text.gif", false, nullptr},
        // No document embeds a wireless bitmap, so it holds the pixels decoded from it.
        {"a.wbmp", true, "image/png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Owned<DrawArea> reader(DrawArea::create());
        reader->enableVectorOutput();
        reader->setSize(3, 2, 0xFFFFFF);
        // The line serves as a mark: a successful load replaces the drawing and the line leaves
        // the document, while a refused file must leave it there.
        reader->line(0, 0, 2, 1, 0xFF0000, 1);
        EXPECT_EQ(reader->load(path(c.name).c_str()), c.loads);
        EXPECT_EQ(reader->getWidth(), c.loads ? 7 : 3);

        const std::string svg = bytesOf(reader->outSVG());
        EXPECT_EQ(svg.find("<line") != std::string::npos, !c.loads);
        if (c.embedded) {
            EXPECT_THAT(svg, HasSubstr("<image x='0' y='0' width='7' height='5' xlink:href='data:" +
                                       std::string(c.embedded) + ";base64,"));
        } else {
            EXPECT_THAT(svg, Not(HasSubstr("<image")));
        }
    }
}

/// The size of the JPEG segment whose marker stands at `marker`, the marker included.
std::size_t jpegSegmentSize(std::string_view file, std::size_t marker) {
    // The two length bytes, high byte first, count themselves but not the marker, hence the 2.
    // Length bytes of 0 and 12 give 14. The casts keep bytes from 0x80 up from turning negative
    // where char is signed. The file must reach at least three bytes past `marker`.
    return 2 + (static_cast<unsigned char>(file[marker + 2]) << 8 | static_cast<unsigned char>(file[marker + 3]));
}

TEST_F(CanvasFiles, AJpegIsResizedForBeforeItsRowsAreRead) {
    const auto picture = makeCanvas(64, 48, 0x3366CC);
    picture->rect(0, 24, 63, 47, 0xCC6633, 0xCC6633);
    // Interlacing makes the JPEG progressive, with several scans, so the file can be cut in the
    // first scan or in the table before a later one.
    picture->setInterlace(true);
    ASSERT_TRUE(picture->out(path("a.jpg").c_str()));
    const std::string whole = readAlongPath(folder_, "a.jpg").value();
    // It ends two bytes into the data of its first scan.
    const std::size_t scan = whole.find("\xFF\xDA");
    const std::size_t scanData = scan + jpegSegmentSize(whole, scan);
    std::ofstream(path("cut.jpg"), std::ios::binary) << whole.substr(0, scanData + 2);

    const auto reader = makeCanvas(2, 2, 0xFF);
    ASSERT_TRUE(reader->load(path("cut.jpg").c_str()));
    EXPECT_EQ(std::pair(reader->getWidth(), reader->getHeight()), std::pair(64, 48));
    // Byte 28 of a PNG is its interlace flag: 8 bytes of signature, 8 of chunk length and type,
    // then 12 bytes of header fields come before it.
    EXPECT_EQ(reader->outPNG().data[28], 1) << "a progressive file turns interlacing on";
    // The file holds hardly any picture data, yet the load counts as a success and no pixel may be
    // left unset.
    EXPECT_EQ(std::ranges::count(pixelsOf(*reader), kTransparent), 0);

    // Cut inside the table of a later scan, it fails while libjpeg starts, which leaves the canvas as it was.
    std::ofstream(path("table.jpg"), std::ios::binary) << whole.substr(0, whole.find("\xFF\xC4", scan) + 6);
    // The cut keeps the marker, the length and two bytes of the table. Size, pixels and
    // interlacing must survive this failure, unlike the one further down, where the rows have
    // already been stored.
    const auto untouched = makeCanvas(2, 2, 0xFF);
    EXPECT_FALSE(untouched->load(path("table.jpg").c_str()));
    EXPECT_EQ(pixelsOf(*untouched), std::vector<Color>(4, 0xFF));
    EXPECT_EQ(untouched->outPNG().data[28], 0) << "the interlacing is kept";

    // A second frame header after the rows makes libjpeg fail as it finishes.
    picture->setInterlace(false);
    ASSERT_TRUE(picture->out(path("a.jpg").c_str()));
    const std::string baseline = readAlongPath(folder_, "a.jpg").value();
    const std::size_t frame = baseline.find("\xFF\xC0");
    const std::string frameHeader = baseline.substr(frame, jpegSegmentSize(baseline, frame));
    // The last two bytes are the end marker. It is taken off, the copied frame header is added and
    // the marker is put back, so the fault lies behind the complete picture data.
    std::ofstream(path("twice.jpg"), std::ios::binary)
        << baseline.substr(0, baseline.size() - 2) + frameHeader + "\xFF\xD9";

    const auto failed = makeCanvas(2, 2, 0xFF);
    // Turned on beforehand, so that the baseline file visibly turns it off although the load fails
    // in the end.
    failed->setInterlace(true);
    EXPECT_FALSE(failed->load(path("twice.jpg").c_str()));
    EXPECT_EQ(std::pair(failed->getWidth(), failed->getHeight()), std::pair(64, 48));
    EXPECT_EQ(failed->outPNG().data[28], 0) << "the interlacing follows the file";
    const auto sound = makeCanvas(2, 2, 0xFF);
    ASSERT_TRUE(sound->load(path("a.jpg").c_str()));
    EXPECT_EQ(pixelsOf(*failed), pixelsOf(*sound)) << "every row was read";
}

TEST_F(CanvasFiles, AnImageSideOf0BecomesTheCanvasSideOf1) {
    // A GIF with a screen of 1 by 1 and one image whose four size bytes are given, low byte first,
    // followed by an empty data block. The s suffix is needed because the strings contain zero
    // bytes, at which a plain literal would end when converted to std::string.
    const auto gif = [](const std::string& size) { return "GIF89a\1\0\1\0\0\0\0,\0\0\0\0"s + size + "\0\2\0;"s; };
    const struct {
        const char* extension;
        std::string column, row, cut;
    } cases[] = {
        {"wbmp", "\0\0\0\3"s, "\0\0\2\0"s, "\0\0\2"s},
        {"gif", gif("\0\0\3\0"s), gif("\2\0\0\0"s), "GIF89a\1\0\1\0\0\0\0,\0\0\0\0\2\0\0"s},
    };
    const auto write = [this](const std::string& name, const std::string& file) {
        std::ofstream(path(name.c_str()), std::ios::binary) << file;
        return path(name.c_str());
    };
    // The column is 0 wide and 3 high, the row 2 wide and 0 high, and the third file ends within
    // or right after its size. With no pixels in the image, the column resizes the canvas to 1 by
    // 3 and keeps the pixel at (0, 1), while a fresh canvas shows two transparent pixels.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        const auto canvas = makeCanvas(7, 5, 0xFFFFFF);
        canvas->pixel(0, 1, 0x123456);
        ASSERT_TRUE(canvas->load(write("column."s + c.extension, c.column).c_str()));
        EXPECT_EQ(picture(*canvas, {{0x123456, 'x'}}), Picture({".", "x", "."})) << "kept from before";

        const Owned<DrawArea> fresh(DrawArea::create());
        ASSERT_TRUE(fresh->load(write("row."s + c.extension, c.row).c_str()));
        EXPECT_EQ(picture(*fresh), Picture({"  "}));
        EXPECT_FALSE(fresh->load(write("cut."s + c.extension, c.cut).c_str()));
        EXPECT_EQ(fresh->getWidth(), 2);
    }
}

// One semicolon anywhere makes colons ordinary characters, which keeps drive letters whole. Empty
// parts are dropped, and a slash is added unless the folder already ends in a slash or backslash.
TEST(SearchPath, SplitsAtSemicolonsOrElseAtColons) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a;b:c", {"a/", "b:c/"}}, {"C:\\a;D:\\b", {"C:\\a/", "D:\\b/"}}, {";c:\\x\\;;/y/", {"c:\\x\\", "/y/"}},
        {"a:b", {"a/", "b/"}},     {"::/a/:b\\:", {"/a/", "b\\"}},        {"", {}},
    };
    for (const auto& [path, folders] : cases) EXPECT_EQ(splitSearchPath(path), folders) << path;
}

TEST_F(CanvasFiles, AreFoundInAFolderWithAColon) {
    std::filesystem::create_directories(path("b:c"));
    ASSERT_TRUE(canvas_->outGIF(path("b:c/inbc.gif").c_str()));
    const auto reader = makeCanvas(2, 2, 0xFF);
    // The entry for "x" exists for the sake of the semicolon; without one, the path would be split
    // inside "b:c".
    reader->setSearchPath((path("x") + ";" + path("b:c")).c_str());
    ASSERT_TRUE(reader->load("inbc.gif"));
    EXPECT_EQ(reader->getWidth(), 7);
}

TEST(CanvasOutput, InMemoryIsReplacedByTheNextOrMovesToTheCache) {
    const auto canvas = makeCanvas(3, 2, 0x123456);
    EXPECT_FALSE(canvas->cacheOutput("nothing yet"));
    EXPECT_THAT(bytesOf(canvas->outSVG()), HasSubstr("data:image/png;base64,"));

    MemBlock block;
    ASSERT_TRUE(canvas->outBMP(&block.data, &block.len));
    EXPECT_EQ(pixelsOf(decodeIndependently(bytesOf(block))), Pixels(6, 0x123456));
    // A name that is taken is refused, as the last call with it shows, so the start time keeps
    // repeated runs in one process apart.
    const std::string name = "output " + std::to_string(testing::UnitTest::GetInstance()->start_timestamp());
    EXPECT_FALSE(canvas->cacheOutput(nullptr));
    EXPECT_TRUE(canvas->cacheOutput(name.c_str()));
    // The cache has taken the output, so there is nothing left to give. The next BMP must
    // therefore use other memory than the block, which now belongs to the cache.
    EXPECT_FALSE(canvas->cacheOutput("given away"));
    EXPECT_NE(canvas->outBMP().data, block.data);
    EXPECT_FALSE(canvas->cacheOutput(name.c_str()));

    // JPEG stores its sides in 16 bits, so 70000 cannot be written. The failed call must also
    // clear the pointer and length that still describe the earlier BMP.
    canvas->setSize(70000, 1, 0);
    EXPECT_FALSE(canvas->outJPG(&block.data, &block.len, 80));
    EXPECT_TRUE(block.data == nullptr && block.len == 0);
}

// The canvas takes over both pictures, also the second, which it does not keep under the taken
// name; the test deletes neither. Names are compared with their case.
TEST(CanvasImages, NamedOnesAreOwnedAndTheFirstWins) {
    const auto canvas = makeCanvas(1, 1, 0);
    const DrawArea* first = DrawArea::create();
    canvas->putDrawAreaCache("logo", first);
    canvas->putDrawAreaCache("logo", DrawArea::create());
    EXPECT_EQ(canvas->getDrawAreaCache("logo"), first);
    EXPECT_EQ(canvas->getDrawAreaCache("Logo"), nullptr);
    EXPECT_EQ(canvas->getDrawAreaCache(nullptr), nullptr);
}

TEST_F(CanvasFiles, ServeAsPatternsAndSymbols) {
    const auto tile = makeCanvas(2, 1, 0x0000FF);
    tile->pixel(1, 0, 0xFF0000);
    ASSERT_TRUE(tile->out(path("tile.png").c_str()));
    canvas_->setSearchPath(folder_.c_str());

    EXPECT_EQ(canvas_->patternColor("missing.png"), kTransparent);
    // The tile starts at x = 1, so x = 4 is 3 steps in, and 3 modulo the width of 2 reads the red
    // pixel.
    EXPECT_EQ(canvas_->getARGBColor(canvas_->patternColor("tile.png", 1, 0), 4, 3), 0xFF0000);

    DataSymbol symbol;
    symbol.setSymbol("tile.png");
    symbol.layoutLegend(canvas_.get());
    // Centred on x = 2 with a width of 4, the symbol begins at x = 0. Its second pixel falls
    // halfway between blue and red.
    symbol.paint(canvas_.get(), 2, 2, 4, 1);
    EXPECT_EQ(canvas_->getPixel(0, 2), 0x0000FF) << "scaled with the linear filter";
    EXPECT_EQ(canvas_->getPixel(1, 2), 0x800080);

    // A vector drawing embeds the file itself, at four times the size that its header gives, scaled back.
    const Owned<DrawArea> recorded(DrawArea::create());
    recorded->enableVectorOutput();
    recorded->setSize(7, 5, 0xFFFFFF);
    recorded->setSearchPath(folder_.c_str());
    const int pattern = recorded->patternColor("tile.png", 1, 0);
    recorded->rect(0, 0, 6, 4, pattern, pattern);
    EXPECT_THAT(
        bytesOf(recorded->outSVG()),
        HasSubstr("patternUnits='userSpaceOnUse' x='0' y='0' width='8' height='4' patternTransform='translate(1,0) "
                  "scale(0.25)'><image x='0' y='0' width='8' height='4' xlink:href='data:image/png;base64,"));
}

TEST(CanvasImages, LoadWholeRowsOfWords) {
    const auto canvas = makeCanvas(9, 9, 0);
    // Five words in rows of 2 fill two rows, and the fifth is dropped. A width of 0 makes no rows
    // and leaves the canvas as it was.
    const int words[] = {1, 2, kSameAsMainColor, 4, 5};
    canvas->load(kel::view(words), 0);
    EXPECT_EQ(canvas->getWidth(), 9);
    canvas->load(kel::view(words), 2);
    EXPECT_EQ(canvas->getHeight(), 2);
    EXPECT_EQ(canvas->getPixel(0, 1), kTransparent);
    EXPECT_EQ(canvas->getPixel(1, 1), 4);
}

TEST(CanvasImages, CloneIsAlignedCompositedAndClipped) {
    const auto source = makeCanvas(2, 2, static_cast<int>(0x80000000)), target = makeCanvas(20, 20, 0xFFFFFF);
    target->setClipRect(0, 0, 12, 19);
    // The height of -1 keeps the 2 rows of the source. Centred on (10, 10), the width of 10 covers
    // x from 5 to 14, of which the clip leaves 5 to 12, and the height covers y 9 and 10.
    // Half-transparent black over white gives 0x808080.
    source->clone(target.get(), 10, 10, kCenter, 10, -1, kLinearFilter, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(target->getPixel(x, y), (Rect{5, 9, 12, 10}.contains(x, y)) ? 0x808080 : 0xFFFFFF);

    target->resize(40, 10, kLinearFilter, 1);
    int clip[4];
    // Resizing drops the old clip of 12 by 19 and opens the whole new canvas.
    target->getClipRect(clip);
    EXPECT_THAT(clip, ElementsAre(0, 0, 39, 9));
}

TEST(CanvasImages, PicturesEnlargedPastTheCanvasCostNoMoreThanTheyShow) {
    // Symbols scaled by their data can each be many thousand pixels wide and cover the whole canvas: a picture with
    // a line across it, one of a single colour and a clear one, as a layer's symbols and a failed picture file give.
    const auto lined = makeCanvas(11, 6, 0x5143A7), plain = makeCanvas(7, 5, 0xE8684A);
    const auto clear = makeCanvas(1, 1, kTransparent);
    lined->line(0, 0, 11, 6, 0xF2B134, 2);
    // Against as many pictures of many colours, each pixel of which is filtered on its own, on the same machine.
    const auto speckled = makeCanvas(11, 6);
    // The factor gives each of the 66 pixels a colour of its own, so no two neighbours can be
    // filled as one run.
    for (int i = 0; i < 66; ++i) speckled->pixel(i % 11, i / 11, 0x10305 * i);
    const auto target = makeCanvas(320, 380, 0xFFFFFF);
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kSizes = 35;
    // Checked loads and stores weigh rows filled at once otherwise than the filter's arithmetic, so the times say
    // nothing here; the pictures are still drawn for the sanitizer to watch.
    constexpr bool kTimed = false;
#else
    constexpr int kSizes = 200;
    constexpr bool kTimed = true;
#endif
    // The quickest of three rounds, which a burst of load on a shared machine leaves to the others.
    const auto quickest = [&](const std::vector<const DrawArea*>& pictures, int filter, int least) {
        double seconds = INFINITY;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            // The rounds continue the count of i, so each drawing in a series has another side,
            // from `least` upwards in steps of 97, and no result of an equal size can be used
            // again.
            for (int i = round * kSizes; i < (round + 1) * kSizes; ++i) {
                const int side = least + 97 * i;
                for (const DrawArea* picture : pictures)
                    picture->clone(target.get(), 160 + i % 50, 190 - i % 40, kCenter, side, side, filter);
            }
            seconds =
                std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        return seconds;
    };
    const double enlarged = quickest({lined.get(), plain.get(), clear.get()}, kLinearFilter, 20'000);
    const double speckles = quickest({speckled.get()}, kCatromFilter, 400);
    // Filtering each pixel of the enlarged pictures on its own would cost about twice the speckled ones.
    if constexpr (kTimed) {
        // The limit is a ratio of two measurements on the same machine and not a number of
        // seconds, so it holds on slow and fast machines alike.
        EXPECT_LT(enlarged, speckles);
    }
    // Shows that the timed calls did paint as far as the corner.
    EXPECT_NE(target->getPixel(0, 0), 0xFFFFFF);
}

// An offset of 5 and a blur of 5 add 10 to each side. The corner at (109, 0) gets just a trace of
// shadow: over white it is blended to 0xFEFEFE, over transparency it keeps the shadow's colour and
// carries the faintness in its alpha. Right beside the picture, at (100, 40), the shadow is nearly
// at full strength.
TEST(CanvasImages, ShadowOverATransparentPageAsksForAlpha) {
    for (const int outer : {0xFFFFFF, kTransparent}) {
        const auto canvas = makeCanvas(100, 80, 0xFFFFFF);
        canvas->addDropShadow(0xAAAAAA, 5, 5, 5, outer);
        const Image image = decodeIndependently(bytesOf(canvas->outPNG()));
        ASSERT_EQ(image.bounds(), Rect::at({}, {110, 90}));
        EXPECT_EQ(image.at(99, 79), kWhite);
        EXPECT_EQ(image.at(109, 0), outer == kTransparent ? 0xFEAAAAAA : 0xFEFEFE);
        EXPECT_LT(blueOf(image.at(100, 40)), 0xB0);
    }
}

TEST(CanvasImages, WildArgumentsDoNoHarm) {
    for (const double d : {0.0, -1.0, 1e-300, 3e3, 1e18, double{INFINITY}, -double{INFINITY}, double{NAN}}) {
        for (const int i : {0, -1, 1, INT_MAX, INT_MIN}) {
            const auto canvas = makeCanvas(6, 5, 0x336699);
            // The first pass uses an ordinary blur, so the other arguments are tried by themselves
            // before the blur becomes extreme as well.
            for (const double blur : {1.0, d}) {
                canvas->pixel(2, 2, 0xFF0000);
                canvas->getSubPixel(d, 1, i, blur, -blur);
                // Source and target are the same canvas here, so pixels are read from the picture
                // that is being written.
                canvas->clone(canvas.get(), i, 0, i, i, i, i, blur);
                canvas->clone(canvas.get(), 0, 0, kTopLeft, i, 3, kSincFilter, blur);
                canvas->move(d, -d, i, i, blur);
                canvas->rotate(90, i, d, i, i, blur);
                canvas->rotate(d, i, -1, -1, i, blur);
                canvas->affineTransform(d, 1, i, 0, d, 0, i, i, blur);
                canvas->shearTransform(d, i, i, i, blur);
                canvas->sphereTransform(i, i, i, i, blur);
                canvas->hTriangleTransform(i, i, i, blur);
                canvas->vTriangleTransform(i, i, i, blur);
                canvas->waveTransform(i, d, d, d, i < 2, i, i, blur);
            }
            canvas->addDropShadow(i, i, i, i, i);
            canvas->resize(i, i, i, d);
            canvas->resize(i, 1, i, d);
            // Sizes that cannot be met must be refused and not partly applied; otherwise the
            // canvas would have grown far beyond its 6 columns.
            EXPECT_LT(canvas->getWidth(), 10);
        }
    }
}

}  // namespace
}  // namespace zovella
