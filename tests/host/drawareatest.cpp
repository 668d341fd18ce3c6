
/*
 * Calls a canvas by method name through the host and checks its pictures, files and texts against
 * the wrapper library or against values written out here. The fixture sizes a 60 by 40 canvas for
 * each test, and png() takes the encoded picture that two of the tests compare. Nil and
 * unconstructed arguments, file objects without a route and a text that outlives the test's own
 * reference to its canvas are covered as well.
 */
#include <cstdio>

#include "api/wrappers/drawarea.h"
#include "tests/host/hostfixture.h"
#include "tests/support/bytes.h"
#include "tests/support/tempfile.h"

namespace zovella::test {
namespace {

using standin::Color;
using standin::FileRoute;
using testing::ElementsAre;
using testing::StartsWith;

class HostDrawArea : public HostTest {
protected:
    // The canvas member below is already created when this body runs, because members are
    // initialised before it.
    HostDrawArea() { canvas.call("setSize", 60, 40); }
    std::string png() const { return canvas.call("outPNG").asString(); }

    Object canvas = host.create("ZVDrawAreaRuv");
};

TEST_F(HostDrawArea, DrawsWhatTheWrapperDraws) {
    canvas.call("rect", 2, 3, 50, 30, Color{0x112233}, canvas.call("gradientColor", 0, 1, 55, 9, 0xFF0000, 0x00FF00));
    canvas.call("polygon", {5, 20, 9}, {4, 8, 25}, 0x000080, 0x40FFFF00);
    canvas.call("polygon", {30.5, 52, 41}, {4.25, 8, 25}, 0x800000, 0x4000FFFF);
    canvas.call("text", "Ab", "", 0, 14, 11, 20, false, 30, 22, 0x101010, 5);
    canvas.call("text", "é", "", 9).call("draw", 4, 24, 0x0000FF);
    // The wrapper's call below spells out the six arguments left out here, so equal pictures also
    // pin the declared defaults 0, 0, false, 0xFFFFFF, 2 and 1.
    canvas.call("waveTransform", 17, 2.5);

    abc::DrawArea direct;
    const int x[] = {5, 20, 9}, y[] = {4, 8, 25};
    const double exactX[] = {30.5, 52, 41}, exactY[] = {4.25, 8, 25};
    direct.setSize(60, 40);
    direct.rect(2, 3, 50, 30, 0x112233, direct.gradientColor(0, 1, 55, 9, 0xFF0000, 0x00FF00));
    direct.polygon(IntArray{3, x}, IntArray{3, y}, 0x000080, 0x40FFFF00);
    direct.polygon(DoubleArray{3, exactX}, DoubleArray{3, exactY}, 0x800000, 0x4000FFFF);
    direct.text("Ab", "", 0, 14, 11, 20, false, 30, 22, 0x101010, 5);
    direct.text("é", "", 9)->draw(4, 24, 0x0000FF);
    direct.waveTransform(17, 2.5, 0, 0, false, 0xFFFFFF, 2, 1);

    EXPECT_EQ(png(), bytesOf(direct.outPNG()));
    EXPECT_EQ(canvas.call("outPNG").encoding(), kBinary);
}

TEST_F(HostDrawArea, GivesItsPixelsAsAPicture) {
    canvas = host.create("ZVDrawAreaRuv");
    canvas.call("setSize", 3, 2, 0x336699);
    canvas.call("Pixel", 2, 0, 0xABCDEF);
    for (const int paletteMode : {kForcePalette, kNoPalette}) {
        canvas.call("setPaletteMode", paletteMode);
        // Pixels come row by row from the top, so (2, 0) on a canvas 3 wide is element 0 * 3 + 2 =
        // 2.
        EXPECT_THAT(canvas.call("outPicture").asPicture().pixels,
                    ElementsAre(0x336699, 0x336699, 0xABCDEF, 0x336699, 0x336699, 0x336699));
    }
}

TEST_F(HostDrawArea, WritesAndReadsFiles) {
    const std::string path = test::tempPath("hôte.png");
    EXPECT_TRUE(canvas.call("out", host.file(path, FileRoute::ParentAndName)).asBool());
    const Object copy = host.create("ZVDrawAreaRuv");
    EXPECT_TRUE(copy.call("load", path).asBool());
    EXPECT_EQ(copy.call("getWidth").asInt(), 60);
    std::remove(path.c_str());

    const Object nowhere = host.file(path, FileRoute::None);
    for (const char* name : {"out", "outGIF", "outPNG", "outJPG", "outWMP", "outBMP", "outSVG"}) {
        // A file object without a route is an ordinary failure and gives false, while a nil one
        // raises.
        EXPECT_FALSE(canvas.call(name, nowhere).asBool()) << name;
        EXPECT_EQ(raisedBy([&] { canvas.call(name, nullptr); }), "NilObjectException: folderitem is nil") << name;
    }
    EXPECT_EQ(canvas.call("patternColor", nowhere).asInt(), kTransparent);
    // With a text in place of a file, outSVG returns the data itself. 1F 8B are the bytes that
    // open a gzip stream.
    EXPECT_THAT(canvas.call("outSVG", "compress").asString(), StartsWith("\x1F\x8B"));
}

TEST_F(HostDrawArea, ClonesIntoItsArgumentAndIgnoresMissingCanvases) {
    const std::string before = png();
    // One reference is nil and the other object never had its constructor run. Neither may raise,
    // since an exception would end the test here.
    for (const Object& missing : {Object(), host.instantiate("ZVDrawAreaRuv")}) {
        canvas.call("clone", missing, 0, 0, kTopLeft);
        canvas.call("tile", missing, 0);
        canvas.call("merge", missing, 0, 0, kTopLeft, 0);
    }
    const Object target = host.create("ZVDrawAreaRuv");
    target.call("setSize", 9, 9, 0x0000FF);
    canvas.call("clone", target, 0, 0, kTopLeft);
    // The target started as 0x0000FF, so white at (4, 4) shows that the copy went from the canvas
    // into the argument.
    EXPECT_EQ(target.call("getPixel", 4, 4).asInt(), 0xFFFFFF);
    EXPECT_EQ(png(), before);
}

TEST_F(HostDrawArea, TextsKeepTheirCanvasUntilDestroyed) {
    const Object text = canvas.call("text", "Hello", "", 12);
    canvas = nullptr;
    text.call("draw", 0, 0, 0);
    EXPECT_GT(text.call("getWidth").asInt(), text.call("getHeight").asInt());

    // Destroying the text gives up its hold on the canvas at once, although the text object itself
    // is still referenced.
    text.call("destroy");
    EXPECT_THAT(host.outstanding(), ElementsAre("ZVTTFTextRuv"));
    EXPECT_EQ(raisedBy([&] { text.call("destroy"); }), kNotInitialised);
}

}  // namespace
}  // namespace zovella::test
