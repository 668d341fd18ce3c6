#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <zovella/chart.h>
#include <zovella/lineobj.h>
#include <zovella/owned.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/kel/convert.h"
#include "engine/kel/views.h"
#include "tests/support/bytes.h"
#include "tests/support/commalocale.h"
#include "tests/support/picture.h"
#include "tests/support/svgcheck.h"
#include "tests/support/svgpaint.h"
#include "tests/support/tempfile.h"

namespace zovella {
namespace {

using testing::HasSubstr;

constexpr int kRed = 0xFF0000, kBlue = 0x0000FF;

Owned<DrawArea> vectorCanvas(int width = 200, int height = 100, int bgColor = kTransparent) {
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->enableVectorOutput();
    canvas->setSize(width, height, bgColor);
    return canvas;
}

DrawSVG& recorderOf(DrawArea& canvas) { return *DrawAreaImpl::of(canvas).recorder(); }

/// The checked and renumbered document.
std::string svgOf(DrawArea& canvas) {
    const MemBlock svg = canvas.outSVG();
    EXPECT_TRUE(isSoundSvg(svg));
    return renumberIds(test::bytesOf(svg));
}

/// What stands inside the drawing group.
std::string drawingOf(DrawArea& canvas) {
    const std::string svg = svgOf(canvas);
    const std::size_t start = svg.find('>', svg.find("<g font-family")) + 1;
    return renumberIds(svg.substr(start, svg.rfind("</g>") - start));
}

int countOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

void fillBox(DrawArea& canvas, int color) { canvas.rect(0, 0, 9, 9, kTransparent, color); }

struct Case {
    std::function<void(DrawArea&)> draw;
    std::string expected;
};

struct HorizontalSplit : SplitLine {
    explicit HorizontalSplit(const double& position) : y(position) {}
    bool isVertical() override { return true; }
    bool isReversed() override { return true; }
    double getCoor() override { return y; }

    const double& y;
};

/// The same across x.
struct VerticalSplit : HorizontalSplit {
    using HorizontalSplit::HorizontalSplit;
    bool isVertical() override { return false; }
};

/// Red below 10 and blue from there on.
template <class Base>
struct RedThenBlue : Base {
    int getColor(int, int) override { return kRed; }
    int getColor(double value) override { return value < 10 ? kRed : kBlue; }
    DoubleArray getThresholds() override { return kel::view(thresholds); }
    bool isSmooth() override { return false; }

    std::vector<double> thresholds = {0, 10, 20};
};

struct UprightScale : RedThenBlue<DynamicGradient> {
    double getCoor(double value) override { return value * 12.7; }
    double getValue(double coor) override { return coor / 12.7; }
    bool isHorizontal() override { return false; }
    int getPos() override { return 300; }
};

struct FacetScale : RedThenBlue<TransformableGradient> {
    bool getParam(double* a, double* b, double* c, double* brightness) override {
        *a = slope, *b = 0, *c = offset, *brightness = 1024;
        return std::exchange(changed, false);
    }

    double slope = 0, offset = 0;
    bool changed = true;
};

struct SampledLine : LineObj {
    SampledLine(std::vector<double> samples, int gapStart = INT_MAX) : values(std::move(samples)), gapFrom(gapStart) {}
    double getY(double x) override {
        inGap_ = x >= gapFrom;
        return kel::valueAt(values, static_cast<int>(x));
    }

    std::vector<double> values;
    int gapFrom;
};

TEST(SvgCheck, FindsWhatIsWrong) {
    const auto inRoot = [](const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>" + body + "</svg>";
    };
    EXPECT_TRUE(isSoundSvg(inRoot("<g id='a'/><use xlink:href='#a' fill='url(#a)'/>")));
    for (const char* body : {"</g>", "<g id='a'/><g id='a'/>", "<use xlink:href='#a'/>", "<g fill='url(#a)'/>"}) {
        EXPECT_FALSE(isSoundSvg(inRoot(body))) << body;
    }
}

TEST(SvgPainting, MeasuresHowFarAViewerIsFromTheCanvas) {
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(60, 60, 0xFFFFFF);
    canvas->rect(0, 0, 29, 59, kRed, kRed);
    const auto document = [](const char* body) {
        return std::string("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 60 60'>") + body + "</svg>";
    };
    const struct {
        const char* body;
        double blocksApart;
    } cases[] = {
        {"<rect x='0' y='0' width='30' height='60' fill='#ff0000'/>", 0},
        {"<rect x='0' y='0' width='30' height='30' fill='#ff0000'/>", 25},
        {"", 50},
        {"<rect x='0' y='0' width='60' height='60' fill='#ff0000'/>", 50},
    };
    for (const auto& c : cases) {
        const test::Likeness likeness = test::likenessOf(*canvas, document(c.body));
        EXPECT_DOUBLE_EQ(likeness.blocksApart, c.blocksApart) << c.body;
        EXPECT_NEAR(likeness.meanDifference, 255 * c.blocksApart / 100, 0.01) << c.body;
    }

    // A document that the viewer refuses fails the test that measures it, whatever bound the test sets.
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        EXPECT_EQ(test::likenessOf(*canvas, std::string_view("<svg")).blocksApart, -1);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("librsvg refused the document"));
}

TEST(SvgPainting, ShowsWhatTheCanvasDrewWhateverTheCall) {
    const struct {
        const char* call;
        std::function<void(DrawArea&)> draw;
    } cases[] = {
        {"rows",
         [](DrawArea& d) {
             for (int y = 100; y < 180; y += 3) d.hline(170, 10, y, kRed);
         }},
        {"columns",
         [](DrawArea& d) {
             for (int x = 10; x < 180; x += 3) d.vline(180, 100, x, kBlue);
         }},
        {"pixels",
         [](DrawArea& d) {
             for (int y = 0; y < 20; ++y)
                 for (int x = 0; x < 40; ++x) d.pixel(30 + x, 150 + y, (x * 6) << 16 | y * 12);
         }},
        {"covered pixels",
         [](DrawArea& d) {
             for (int x = 0; x < 60; ++x) d.pixel(30 + x, 150, 0x000080, x / 60.0);
         }},
        {"translucent rows",
         [](DrawArea& d) {
             for (int y = 60; y < 90; ++y) d.hline(0, 299, y, 0x80FF0000);
         }},
        {"without anti-aliasing",
         [](DrawArea& d) {
             d.setAntiAlias(false, kAutoAntiAlias);
             const int x[] = {10, 90, 50}, y[] = {190, 190, 110};
             d.polygon(x, y, 3, 0x000000, 0xFF00FF);
             d.circle(140, 150, 40, 25, kBlue, 0x00FFFF);
             d.ring(60, 60, 30, 30, 15, 15, kRed, 0xFFFF00);
             d.line(0, 100, 299, 199, kRed, 2);
             d.arc(200, 150, 40, 30, 0, 200, 0x008000);
         }},
        {"replace fill", [](DrawArea& d) { d.fill(0, 0, 0xFFFF00); }},
        {"border fill", [](DrawArea& d) { d.fill(70, 50, 0xFF00FF, 0x000000); }},
        {"fill in a clip", [](DrawArea& d) { d.setClipRect(0, 0, 150, 100), d.fill(0, 0, 0xFFFF00); }},
        {"flips", [](DrawArea& d) { d.hFlip(), d.vFlip(); }},
        {"turn", [](DrawArea& d) { d.rotate(30, 0xFFFFFF, -1, -1, 2, 1); }},
        {"quarter turn", [](DrawArea& d) { d.rotate(90, 0xC0C0C0, -1, -1, 1, 1); }},
        {"move", [](DrawArea& d) { d.move(30, 20, 0xFFFFFF, 2, 1); }},
        {"maps",
         [](DrawArea& d) {
             d.rAffineTransform(1, 0.1, 0, 0, 1, 5, 0xFFFFFF, 2, 1);
             d.affineTransform(0.8, 0.2, 10, -0.1, 0.9, 20, 0xFFFFFF, 2, 1);
             d.shearTransform(0.3, 0, 0xFFFFFF, 2, 1);
         }},
        {"wraps",
         [](DrawArea& d) {
             d.sphereTransform(300, 200, 0xFFFFFF, 2, 1);
             d.hCylinderTransform(200, 0xFFFFFF, 2, 1);
             d.vCylinderTransform(300, 0xFFFFFF, 2, 1);
         }},
        {"tapers",
         [](DrawArea& d) { d.vTriangleTransform(-1, 0xFFFFFF, 2, 1), d.hTriangleTransform(250, 0xFFFFFF, 2, 1); }},
        {"wave", [](DrawArea& d) { d.waveTransform(40, 8, 0, 0, false, 0xFFFFFF, 2, 1); }},
        {"warp in a clip",
         [](DrawArea& d) { d.setClipRect(50, 20, 250, 180), d.waveTransform(30, 6, 45, 0, true, 0xFFFFFF, 2, 1); }},
        // Thicker lines fill the outside of each turn, which moves the dash pattern on by some pixels.
        {"dashed polyline",
         [](DrawArea& d) {
             const int dashed = d.dashLineColor(0xFF0000, kDashLine);
             d.lineTo(20, 20, 220, 173, dashed, 1), d.lineTo(220, 173, 280, 40, dashed, 1);
             d.lineTo(280, 40, 20, 190, dashed, 1), d.lineTo(20, 190, 20, 100, dashed, 1);
         }},
        {"fewer colours", [](DrawArea& d) { d.reduceColors(4, false); }},
        {"after a shadow", [](DrawArea& d) { d.addDropShadow(0x808080, 5, 5, 5, 0xFFFFFF), d.vFlip(); }},
        {"after a translucent solid",
         [](DrawArea& d) {
             d.gouraudShading(100, 100, 1, 200, 100, 0.5, 150, 180, 2, 0x80FF0000);
             d.gouraudShading(100, 100, 1, 150, 180, 2, 60, 170, 1.5, 0x80FF0000);
             d.vFlip();
         }},
        // A background replaces what was drawn inside the clip.
        {"background", [](DrawArea& d) { d.setBgColor(0xE0E0FF); }},
        {"translucent background", [](DrawArea& d) { d.setBgColor(0x80FF0000); }},
        {"background in a clip", [](DrawArea& d) { d.setClipRect(50, 50, 200, 150), d.setBgColor(0xE0E0FF); }},
        {"translucent background in a clip",
         [](DrawArea& d) { d.setClipRect(50, 50, 200, 150), d.setBgColor(0x80FF0000); }},
        {"background in an empty clip", [](DrawArea& d) { d.setClipRect(150, 0, 100, 99), d.setBgColor(0xFF0000); }},
        // A dynamic layer takes back what was drawn on it.
        {"layer again",
         [](DrawArea& d) { d.initDynamicLayer(), d.rect(10, 100, 100, 190, 0, 0xFF0000, 0), d.initDynamicLayer(); }},
        {"layer removed",
         [](DrawArea& d) {
             d.initDynamicLayer(), d.rect(10, 100, 100, 190, 0, 0xFF0000, 0), d.initDynamicLayer();
             d.circle(60, 150, 30, 30, 0, 0x0000FF), d.removeDynamicLayer(true);
         }},
        {"layer over a flip",
         [](DrawArea& d) { d.hFlip(), d.initDynamicLayer(), d.hline(0, 299, 150, 0), d.removeDynamicLayer(false); }},
        {"pixels loaded",
         [](DrawArea& d) {
             std::vector<int> words(40 * 30);
             for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<int>(i % 40 * 6 << 16 | i / 40 * 8);
             d.load(IntArray{static_cast<int>(words.size()), words.data()}, 40);
         }},
        // A canvas that grows or shrinks keeps its pixels, and the new ones take the colour.
        {"grown", [](DrawArea& d) { d.circle(300, 100, 40, 40, 0, 0xFF0000), d.setSize(350, 250, 0x808080); }},
        {"shrunk", [](DrawArea& d) { d.setSize(200, 100, 0x808080); }},
        {"grown in a translucent colour", [](DrawArea& d) { d.setSize(350, 250, 0x80808080); }},
        {"grown after a shadow",
         [](DrawArea& d) { d.addDropShadow(0x808080, 5, 5, 5, 0xFFFFFF), d.setSize(350, 250, 0x808080); }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(300, 200, 0xFFFFFF);
        canvas->rect(20, 20, 120, 80, 0x000000, 0x80C0FF, 0);
        canvas->circle(220, 120, 50, 30, 0x008000, 0xFFC000);
        c.draw(*canvas);
        canvas->rect(200, 20, 280, 60, 0x800000, 0x40FF40, 0);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.call;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << c.call;
    }
}

/// A colour scale up the canvas whose pixels take the colours of the values at their centres.
struct ScaleUpTheCanvas : UprightScale {
    using UprightScale::getColor;
    int getColor(int /*x*/, int y) override { return getColor(getValue(getPos() - (y + 0.5))); }
};

TEST(SvgPainting, ShowsColoursMadeBeforeVectorOutputWasEnabled) {
    static const int stops[] = {0, kRed, 128, static_cast<int>(0x80FFFF00), 256, kBlue};
    static const int light[] = {0, 2048, 128, 1024, 256, 512};
    static const int tile[] = {kRed, kBlue, 0x00FF00, 0xFFFF00, 0xFF00FF, 0x00FFFF};
    static const double split = 90;
    const std::string tileFile = test::tempPath("earlypattern.png");
    {
        const Owned<DrawArea> picture(DrawArea::create());
        picture->load(kel::view(tile), 3);
        ASSERT_TRUE(picture->outPNG(tileFile.c_str()));
    }
    const auto gradient = [](DrawArea& d) { return d.linearGradientColor(0, 0, 300, 0, 0x2060C0, 0xC06020, false); };
    const auto made = [](DrawArea& d, int metal) {
        d.getARGBColor(metal);
        return metal;
    };
    constexpr int kTextured = 1 << 18;
    const struct {
        const char* kind;
        std::function<int(DrawArea&)> make;
    } cases[] = {
        {"dashes", [](DrawArea& d) { return d.dashLineColor(kRed, kDashLine); }},
        {"pattern of pixels", [](DrawArea& d) { return d.patternColor(tile, 3, 2, 5, 7); }},
        {"pattern from a file", [&](DrawArea& d) { return d.patternColor(tileFile.c_str(), 5, 7); }},
        {"gradient at an angle", [](DrawArea& d) { return d.gradientColor(kel::view(stops), 30, 0.5, 50, 40); }},
        {"gradient between points", [](DrawArea& d) { return d.gradientColor(0, 0, 300, 200, kRed, kBlue); }},
        {"linear gradient", gradient},
        {"linear gradient of stops",
         [](DrawArea& d) { return d.linearGradientColor(0, 20, 0, 190, kel::view(stops), false); }},
        {"radial gradient", [](DrawArea& d) { return d.radialGradientColor(150, 100, 120, 60, kRed, kBlue, false); }},
        {"radial gradient of stops",
         [](DrawArea& d) { return d.radialGradientColor(150, 100, 90, 90, kel::view(stops), false); }},
        {"lighting", [](DrawArea& d) { return d.lightingColor(kel::view(light), {}, 0x4080C0, 45, 1, 20, 10); }},
        {"lighting of a gradient",
         [&](DrawArea& d) { return d.lightingColor(kel::view(light), {}, gradient(d), 90, 0.8, 0, 0); }},
        {"lighting across the canvas",
         [&](DrawArea& d) {
             return d.lightingColor(kel::view(light), {}, gradient(d), 30, 1, DrawArea::kRelativePosition, 300);
         }},
        {"linear lighting of a gradient",
         [&](DrawArea& d) { return d.linearLightingColor(kel::view(light), {}, gradient(d), 0, 0, 0, 200); }},
        {"radial lighting of a gradient",
         [&](DrawArea& d) { return d.radialLightingColor(kel::view(light), {}, gradient(d), 150, 100, 90, 90); }},
        {"brighter gradient", [&](DrawArea& d) { return d.adjustBrightness(gradient(d), 1.6); }},
        {"darker gradient", [&](DrawArea& d) { return d.halfColor(gradient(d)); }},
        {"metal", [&](DrawArea& d) { return made(d, Chart::metalColor(0x8899CC, 45)); }},
        {"textured metal", [&](DrawArea& d) { return made(d, Chart::metalColor(0x8899CC) | kTextured); }},
        {"palette entry",
         [](DrawArea& d) {
             const int entry = Chart::metalColor(0xCC9988) | kTextured;
             d.setColorTable(&entry, 1, 9);
             return kPalette + 9;
         }},
        {"zones", [](DrawArea& d) { return d.zoneColor(new HorizontalSplit(split), kRed, kBlue); }},
        {"colour scale", [](DrawArea& d) { return d.zColor(new ScaleUpTheCanvas); }},
    };
    for (const auto& c : cases) {
        const Owned<DrawArea> canvas(DrawArea::create());
        canvas->setSize(300, 200, 0xFFFFFF);
        const int color = c.make(*canvas);
        canvas->enableVectorOutput();
        // The row of a zone's split is left out: the document gives it to the other zone (the gallery holds it so).
        canvas->rect(10, 10, 290, 89, kTransparent, color, 0);
        canvas->rect(10, 91, 290, 190, kTransparent, color, 0);
        canvas->line(10, 150, 290, 120, color, 3);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.kind;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << c.kind;
    }
    std::remove(tileFile.c_str());
}

void drawSome(DrawArea& canvas) {
    canvas.rect(20, 20, 120, 80, 0x000000, 0x80C0FF, 0);
    canvas.circle(220, 120, 50, 30, 0x008000, 0xFFC000);
}

void drawMore(DrawArea& canvas) {
    const int x[] = {30, 150, 90}, y[] = {190, 170, 100};
    canvas.polygon(x, y, 3, 0x800000, 0x40FF40);
    canvas.line(0, 0, 299, 199, kBlue, 2);
}

TEST(SvgPainting, StartsFromWhatTheCanvasHeldWhenVectorOutputWasEnabled) {
    const auto nothing = [](DrawArea&) {};
    const struct {
        const char* before;
        std::function<void(DrawArea&)> draw, drawAfter;
        bool asPixels;
    } cases[] = {
        {"white", nothing, drawMore, false},
        {"a plain colour", [](DrawArea& d) { d.setBgColor(0xE0E8FF); }, drawMore, false},
        {"a translucent plain colour", [](DrawArea& d) { d.setBgColor(0x80FF8000); }, drawMore, false},
        {"a clip", [](DrawArea& d) { d.setClipRect(40, 30, 220, 160); }, drawMore, false},
        {"anti-aliasing off", [](DrawArea& d) { d.setAntiAlias(false, kAutoAntiAlias); }, drawMore, false},
        {"a drawing", drawSome, nothing, true},
        {"a drawing, and more after", drawSome, drawMore, true},
        {"a drawing on a plain colour", [](DrawArea& d) { d.setBgColor(0xE0E8FF), drawSome(d); }, drawMore, true},
        {"a drawing in a clip", [](DrawArea& d) { d.setClipRect(40, 30, 220, 160), drawSome(d); }, drawMore, true},
        {"a shaded solid",
         [](DrawArea& d) {
             d.gouraudShading(100, 100, 1, 200, 100, 0.5, 150, 180, 2, 0x80FF0000);
             d.commitAllSuperPixels();
         },
         drawMore, true},
        {"a dynamic layer",
         [](DrawArea& d) { drawSome(d), d.initDynamicLayer(), d.rect(10, 100, 100, 190, 0, 0xFF0000, 0); },
         [](DrawArea& d) { drawMore(d), d.removeDynamicLayer(false); }, true},
    };
    for (const auto& c : cases) {
        const Owned<DrawArea> canvas(DrawArea::create());
        canvas->setSize(300, 200, 0xFFFFFF);
        c.draw(*canvas);
        canvas->enableVectorOutput();
        c.drawAfter(*canvas);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.before;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << c.before;
        EXPECT_EQ(test::bytesOf(svg).find("<image") != std::string::npos, c.asPixels) << c.before;
    }
}

TEST(SvgPainting, KeepsTheColourThatABackgroundTookWhenItsPaletteEntryChangesLater) {
    // The pixels take the entry's colour when they are filled; the document shows them so, whatever the entry becomes.
    static constexpr int kFirst[] = {0x2F6DB5}, kLater[] = {0xF2B134};
    for (const bool clipped : {false, true}) {
        const Owned<DrawArea> canvas(DrawArea::create());
        canvas->enableVectorOutput();
        canvas->setSize(240, 160, kBackgroundColor);
        if (clipped) {
            canvas->setColorTable(kel::view(kFirst), 0);
            canvas->setClipRect(40, 30, 200, 130);
            canvas->setBgColor(kBackgroundColor);
        }
        canvas->setColorTable(kel::view(kLater), 0);
        canvas->rect(90, 60, 150, 100, 0x000000, kBackgroundColor);
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.8) << clipped;
    }
}

TEST(SvgPainting, KeepsItsDrawingWhenAFileIsRefused) {
    // The canvas reads no BMP file, though a viewer would show one, and no file of garbage.
    const Owned<DrawArea> source(DrawArea::create());
    source->setSize(60, 40, 0xE8684A);
    const std::string bmp = test::tempPath("refused.bmp"), garbage = test::tempPath("refused.png");
    ASSERT_TRUE(source->out(bmp.c_str()));
    std::ofstream(garbage, std::ios::binary) << "\x89PNG, but no image";
    for (const std::string& file : {bmp, garbage}) {
        const Owned<DrawArea> canvas(DrawArea::create());
        canvas->enableVectorOutput();
        canvas->setSize(120, 80, 0xFFFFFF);
        canvas->rect(20, 20, 100, 60, 0x000000, 0x2F6DB5);
        EXPECT_FALSE(canvas->load(file.c_str())) << file;
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.8) << file;
    }
    std::remove(bmp.c_str()), std::remove(garbage.c_str());
}

TEST(SvgDocument, OfAPlainCanvasIsTheSameWhenVectorOutputComesAfterItsSize) {
    const auto drawn = [](bool recordFirst) {
        const Owned<DrawArea> canvas(DrawArea::create());
        if (recordFirst) canvas->enableVectorOutput();
        canvas->setSize(300, 200, 0xE0E8FF);
        const int gradient = canvas->linearGradientColor(0, 0, 300, 0, kRed, kBlue, false);
        if (!recordFirst) canvas->enableVectorOutput();
        drawMore(*canvas);
        canvas->rect(10, 10, 290, 40, gradient, gradient, 0);
        return svgOf(*canvas);
    };
    EXPECT_EQ(drawn(false), drawn(true));
}

TEST(SvgPaints, StretchALightingAcrossTheCanvasAsThePictureDoes) {
    static const int light[] = {0, 2048, 128, 1024, 256, 512};
    const auto across = [](int base, double angle, double scale, int offset) {
        return [=](DrawArea& d) {
            const int color = base == kRed ? d.linearGradientColor(0, 0, 300, 0, 0x2060C0, 0xC06020, false) : base;
            return d.lightingColor(kel::view(light), {}, color, angle, scale, DrawArea::kRelativePosition, offset);
        };
    };
    const struct {
        const char* lighting;
        std::function<int(DrawArea&)> make;
    } cases[] = {
        {"metal, upright", [](DrawArea&) { return Chart::metalColor(0x8899CC, 0); }},
        {"metal, level", [](DrawArea&) { return Chart::metalColor(0x8899CC, 90); }},
        {"metal, slanted", [](DrawArea&) { return Chart::metalColor(0x8899CC, 45); }},
        {"metal, slanted back", [](DrawArea&) { return Chart::metalColor(0x8899CC, 135); }},
        {"a plain colour", across(0x4080C0, 0, 1, 0)},
        {"a plain colour, slanted and moved on", across(0x4080C0, 30, 1, 300)},
        {"a plain colour, twice over", across(0x4080C0, 0, 0.5, 0)},
        {"a gradient, slanted and moved on", across(kRed, 30, 1, 300)},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(300, 200, 0xFFFFFF);
        canvas->rect(10, 10, 290, 190, kTransparent, c.make(*canvas), 0);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2) << c.lighting;
    }
}

TEST(SvgPaints, StretchALightingAcrossTheCanvasAsItWasWhenItFirstPainted) {
    static const int light[] = {0, 2048, 128, 1024, 256, 512};
    const struct {
        const char* lighting;
        int angle;
        bool paintedBeforeResize;
    } cases[] = {
        {"upright, then grown taller", 0, true},
        {"level, then grown wider", 90, true},
        {"slanted, then grown", 45, true},
        {"made, but first painted once grown", 0, false},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(160, 100, 0xFFFFFF);
        const int metal = Chart::metalColor(0x8899CC, c.angle);
        const int lit =
            canvas->lightingColor(kel::view(light), {}, canvas->linearGradientColor(0, 0, 160, 0, kRed, kBlue), c.angle,
                                  1, DrawArea::kRelativePosition, 0);
        if (c.paintedBeforeResize) canvas->rect(0, 0, 159, 99, kTransparent, metal, 0);
        if (c.paintedBeforeResize) canvas->rect(0, 0, 159, 99, kTransparent, lit, 0);
        canvas->setSize(c.angle == 0 ? 160 : 330, c.angle == 90 ? 100 : 250, 0xFFFFFF);
        canvas->rect(0, 0, 329, 249, kTransparent, metal, 0);
        canvas->rect(0, 120, 329, 249, kTransparent, lit, 0);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2) << c.lighting;
    }
}

TEST(SvgPaints, StretchALightingFromAnotherCanvasAsItWasWhenItFirstPainted) {
    // A metal painted, then the canvas grown and painted again, reaches the document through a child or a copy.
    const auto paintAndGrow = [](DrawArea& d, int metal) {
        d.rect(0, 0, 159, 99, kTransparent, metal, 0);
        d.setSize(330, 250, 0xFFFFFF);
        d.rect(0, 120, 329, 249, kTransparent, metal, 0);
    };
    {
        const auto parent = vectorCanvas(160, 100, 0xFFFFFF);
        const int metal = parent->getARGBColor(Chart::metalColor(0x8899CC, 0));
        {
            const Owned<DrawArea> child(parent->subDrawArea(100, 80));
            child->rect(0, 0, 99, 79, kTransparent, metal, 0);
            child->mergeParent(10, 10, 0);
        }
        paintAndGrow(*parent, metal);
        EXPECT_LE(test::likenessOf(*parent, parent->outSVG()).blocksApart, 0.2) << "its child";
    }
    // The copy outlives the canvas it was made from.
    for (const int side : {-1, 200}) {
        const auto target = vectorCanvas(400, 300, 0xFFFFFF);
        {
            const auto source = vectorCanvas(160, 100, 0xFFFFFF);
            paintAndGrow(*source, Chart::metalColor(0x8899CC, 45));
            source->clone(target.get(), 10, 10, kTopLeft, side, side);
        }
        EXPECT_LE(test::likenessOf(*target, target->outSVG()).blocksApart, 0.2) << "a copy " << side;
    }
}

TEST(SvgPaints, RepeatALightingAcrossTheCanvasOnAChildThatReachesBeyondIt) {
    // A lighting spans the canvas once and repeats past it, where a long child turned onto the canvas, as a title
    // turned up its side is, can reach.
    for (const int angle : {0, 90}) {
        const auto canvas = vectorCanvas(200, 150, 0xFFFFFF);
        const int metal = Chart::metalColor(0x8899CC, angle);
        const Owned<DrawArea> child(canvas->subDrawArea(600, 60));
        child->rect(0, 0, 599, 59, kTransparent, metal, 0);
        child->mergeParent(20, -300, 90);
        child->mergeParent(-250, 80, 0);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2) << angle;
    }
}

TEST(SvgPaints, LayGradientsOnShearedAndShadedFacesAsThePictureDoes) {
    static const double rowOfSplit = 60, columnOfSplit = 90, columnOnWall = 30;
    static const int lighting[] = {0, 2048, 256, 512};
    const auto farGradient = [](DrawArea& d, int from) {
        return d.linearGradientColor(-9'000'000, 0, 0, 0, from, kBlue);
    };
    const auto shaded = [](DrawArea& d, double brightness, int color) {
        d.gouraudShading(10, 10, brightness, 190, 30, brightness, 60, 140, brightness / 2, color);
    };
    const struct {
        const char* name;
        std::function<void(DrawArea&)> draw;
    } cases[] = {
        {"an elliptic gradient on a face swept along its depth",
         [](DrawArea& d) {
             d.surface(20, 130, 120, 120, 50, 90, kTransparent, d.radialGradientColor(80, 70, 60, 20, kRed, kBlue));
         }},
        {"an elliptic lighting on a face swept along its depth",
         [](DrawArea& d) {
             const int lit = d.radialLightingColor(kel::view(lighting), {}, 0x3080C0, 80, 70, 20, 60);
             d.surface(20, 130, 120, 120, 50, 90, kTransparent, lit);
         }},
        {"a gradient repeating every few pixels on a face swept along its depth",
         [](DrawArea& d) {
             d.surface(20.3, 120.6, 150.2, 118.1, 40, 80, kTransparent,
                       d.linearGradientColor(0, 0, 7, 0, kRed, kBlue, true));
         }},
        {"a translucent gradient from far off, shaded darker than black",
         [&](DrawArea& d) { shaded(d, -1, farGradient(d, 0x60FF0000)); }},
        {"a gradient from far off of varying transparency, shaded",
         [&](DrawArea& d) { shaded(d, 0.4, farGradient(d, 0xC000FF00)); }},
        {"a translucent tile, shaded",
         [&](DrawArea& d) {
             static const int tile[] = {0x40FF0000, 0x40FF0000, 0x400000FF, 0x40FFFF00};
             shaded(d, 0.3, d.patternColor(kel::view(tile), 2, 0, 0));
         }},
        {"a zone split on a row",
         [](DrawArea& d) {
             d.rect(10, 10, 190, 140, kTransparent, d.zoneColor(new HorizontalSplit(rowOfSplit), kRed, kBlue));
         }},
        {"a zone split on a column",
         [](DrawArea& d) {
             d.rect(10, 10, 190, 140, kTransparent, d.zoneColor(new VerticalSplit(columnOfSplit), kRed, kBlue));
         }},
        // The split leans with the face, as the colour behind it does.
        {"a zone split on a column, on a floor swept along its depth",
         [](DrawArea& d) {
             d.surface(20, 130, 150, 130, 40, 80, kTransparent,
                       d.zoneColor(new VerticalSplit(columnOfSplit), kRed, kBlue));
         }},
        {"quadrants on a side wall swept along its depth",
         [](DrawArea& d) {
             const int below = d.zoneColor(new VerticalSplit(columnOnWall), kRed, kBlue);
             const int above = d.zoneColor(new VerticalSplit(columnOnWall), 0x30A030, 0xE0C020);
             d.surface(20, 140, 20, 50, 60, 40, kTransparent,
                       d.zoneColor(new HorizontalSplit(rowOfSplit), below, above));
         }},
        // Dashes start each row at the first pixel that they paint.
        {"dashes past a zone's split on a column",
         [](DrawArea& d) {
             const int dashes = d.dashLineColor(kBlue, 0x0A1E141E);
             d.rect(10, 10, 190, 70, kTransparent, d.zoneColor(new VerticalSplit(columnOfSplit), dashes, kRed));
             d.rect(10, 80, 190, 140, kTransparent, d.zoneColor(new VerticalSplit(columnOfSplit), kRed, dashes));
         }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 150, kWhite);
        c.draw(*canvas);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << c.name;
    }
}

TEST(SvgPaints, LightAFillThatIsTranslucentInPlacesWithoutShadingWhatLiesUnderIt) {
    static constexpr double kZoneSplit = 100;
    const struct {
        const char* name;
        std::function<int(DrawArea&)> fill;
    } fills[] = {
        {"a gradient into transparency",
         [](DrawArea& d) { return d.linearGradientColor(0, 0, 200, 0, 0xC0308030, kTransparent); }},
        {"a ramp that fades out and back in",
         [](DrawArea& d) {
             const int stops[] = {0, 0x9CD137, 85, kTransparent, 256, 0x3C59F1};
             return d.linearGradientColor(0, 0, 220, 0, IntArray{6, stops});
         }},
        {"rings that fade out and back in",
         [](DrawArea& d) {
             const int stops[] = {0, 0x9CD137, 100, kTransparent, 256, 0x3C59F1};
             return d.radialGradientColor(110, 80, 60, 40, IntArray{6, stops}, true);
         }},
        {"repeating stripes",
         [](DrawArea& d) { return d.linearGradientColor(0, 0, 25, 0, 0x7F2F6DB5, 0xE8684A, true); }},
        {"a pattern with holes",
         [](DrawArea& d) {
             const int pixels[] = {0x2F6DB5, kTransparent, kTransparent, 0x60E8684A};
             return d.patternColor(pixels, 2, 2, 0, 0);
         }},
        {"zones, one of them translucent",
         [](DrawArea& d) { return d.zoneColor(new HorizontalSplit(kZoneSplit), 0xD0E6344A, 0x6666FF); }},
        {"a metal of a translucent colour", [](DrawArea&) { return Chart::metalColor(static_cast<int>(0xBBDD5577)); }},
    };
    const std::pair<const char*, int> effects[] = {
        {"soft lighting", Chart::softLighting(kTop, 4)},
        {"glass", Chart::glassEffect(kNormalGlare, kLeft, 5)},
        {"cylinder", cylinderEffect(kCenter, 0.5, 0.5, 0.75, 8)},
    };
    for (const auto& fill : fills) {
        for (const auto& [effect, code] : effects) {
            const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
            canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
            const int color = fill.fill(*canvas);
            canvas->rect(10, 10, 209, 69, kTransparent, color, code);
            // Boxes give the edge their fill's colour.
            canvas->rect(10, 90, 209, 149, color, color, code);
            // Thin boxes are mostly border, which their fill leaves as it is.
            for (int y = 74; y < 86; y += 4) canvas->rect(10, y, 209, y + 2, color, color, code);
            // Viewers read a mask otherwise, so none lends the fill its opacity.
            const MemBlock svg = canvas->outSVG();
            EXPECT_EQ(test::bytesOf(svg).find("<mask"), std::string::npos) << fill.name << ", " << effect;
            EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << fill.name << ", " << effect;
        }
        // The shaded side of a solid darkens its colour alone, as a lighting does.
        const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
        canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
        const int darker = canvas->halfColor(fill.fill(*canvas));
        const double x[] = {10, 209, 180, 30}, y[] = {10, 30, 149, 120};
        canvas->polygon(DoubleArray{4, x}, DoubleArray{4, y}, kTransparent, darker);
        canvas->rect(10, 74, 209, 86, darker, darker, 0);
        canvas->line(10, 152, 209, 157, darker, 1);
        canvas->line(10, 4, 209, 2, darker, 3);
        const MemBlock svg = canvas->outSVG();
        EXPECT_EQ(test::bytesOf(svg).find("<mask"), std::string::npos) << fill.name << ", darker";
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << fill.name << ", darker";
    }
}

TEST(SvgShapes, ShowShapesShrunkToAPointAsThePictureDoes) {
    // The picture paints the one pixel of such a shape, and a glass box's glare beside it; a path of no length shows
    // in no viewer.
    const struct {
        const char* name;
        std::function<void(DrawArea&, int, int)> draw;
    } cases[] = {
        {"a circle of no radius", [](DrawArea& d, int x, int y) { d.circle(x, y, 0, 0, 0x6666FF, 0xE1AE45); }},
        {"a translucent ring of no radius",
         [](DrawArea& d, int x, int y) { d.ringEx(x, y, 0, 0, 0, 0, 0x60FFFFFF, 0x60FFFFFF, 1, 0x60FFFFFF, true); }},
        // A row out to the ends of the ellipse, which the document's arcs between its centre and itself miss.
        {"an ellipse of no height", [](DrawArea& d, int x, int y) { d.circle(x, y, 3, 0, 0x6666FF, 0xE1AE45); }},
        {"a polygon of one corner",
         [](DrawArea& d, int x, int y) {
             const int xs[] = {x, x, x}, ys[] = {y, y, y};
             d.polygon(IntArray{3, xs}, IntArray{3, ys}, 0x6666FF, 0xE1AE45);
         }},
        {"a box of one pixel", [](DrawArea& d, int x, int y) { d.rect(x, y, x, y, 0x6666FF, 0xE1AE45, 0); }},
        {"a softly lit box of one pixel",
         [](DrawArea& d, int x, int y) { d.rect(x, y, x, y, 0x6666FF, 0xE1AE45, Chart::softLighting(kTop, 4)); }},
        {"a glass box of one pixel",
         [](DrawArea& d, int x, int y) {
             d.rect(x, y, x, y, 0x6666FF, 0xE1AE45, Chart::glassEffect(kNormalGlare, kTop, 5));
         }},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(120, 40, 0xB53B9E);
        // Many together, as the bars or symbols of a long series are.
        for (int y = 8; y < 30; y += 2)
            for (int x = 8; x < 112; ++x) c.draw(*canvas, x, y);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << c.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << c.name;
    }
}

TEST(SvgPaints, WriteEdgesDepthFacesAndPolylinesLitOverAColourWhoseOpacityVariesAsTheirPixels) {
    // The edge of a shape, the sides of a box, a face seen along a depth and a polyline take a veil over such a colour
    // as a fill does, which no mask may lend a viewer.
    const struct {
        const char* name;
        std::function<void(DrawArea&, int)> draw;
    } shapes[] = {
        {"a polygon's edge",
         [](DrawArea& d, int darker) {
             const double x[] = {20, 200, 120}, y[] = {20, 40, 140};
             d.polygon(DoubleArray{3, x}, DoubleArray{3, y}, darker, 0x6666FF);
         }},
        {"a box's sides", [](DrawArea& d, int darker) { d.rect(20, 20, 200, 140, darker, 0x6666FF); }},
        {"a face along a depth", [](DrawArea& d, int darker) { d.surface(20, 120, 180, 140, 20, 90, darker, darker); }},
        {"polylines",
         [](DrawArea& d, int darker) {
             for (const int width : {1, 4}) {
                 d.initLineTo();
                 for (int x = 20; x < 200; x += 30)
                     d.lineTo(x, 30 + 15 * width, x + 30, 60 + 15 * width, darker, width);
             }
         }},
    };
    for (const auto& shape : shapes) {
        const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
        canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
        shape.draw(*canvas, canvas->halfColor(canvas->linearGradientColor(0, 0, 220, 0, 0xC0308030, kTransparent)));
        canvas->commitAllSuperPixels();
        const std::string svg = svgOf(*canvas);
        EXPECT_EQ(svg.find("<mask"), std::string::npos) << shape.name;
        // A line one pixel wide moves no block past its threshold, but shows in the mean difference.
        const test::Likeness likeness = test::likenessOf(*canvas, svg);
        EXPECT_LE(likeness.blocksApart, 0.2) << shape.name;
        EXPECT_LE(likeness.meanDifference, 0.1) << shape.name;
    }
}

TEST(SvgPaints, WriteAnExactFaceLitOverAColourWhoseOpacityVariesAsItsPixels) {
    const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
    canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
    const int darker = canvas->halfColor(canvas->linearGradientColor(0, 0, 220, 0, 0xC0308030, kTransparent));
    const double x[] = {20, 200, 120}, y[] = {20, 40, 140};
    canvas->exactPolygon(DoubleArray{3, x}, DoubleArray{3, y}, darker);
    canvas->commitAllSuperPixels();
    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(svg.find("<mask"), std::string::npos);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2);
}

TEST(SvgPaints, LendEachSideOfATranslucentZoneItsOpacityWithoutAMask) {
    // Viewers differ in how they read a mask, so a veil or a lighting over a zone whose sides each keep one opacity is
    // written in a group for each side, and one over a side whose opacity varies as its pixels.
    static constexpr double kSplit = 80, kOddSplit = 111.5;
    const struct {
        const char* name;
        std::function<int(DrawArea&)> fill;
        bool asPixels;
    } zones[] = {
        {"translucent over opaque",
         [](DrawArea& d) { return d.zoneColor(new HorizontalSplit(kSplit), 0xD0E6344A, 0x6666FF); }, false},
        {"clear over translucent",
         [](DrawArea& d) { return d.zoneColor(new VerticalSplit(kSplit), kTransparent, 0x606666FF); }, false},
        {"translucent on both sides of a split at an odd column",
         [](DrawArea& d) { return d.zoneColor(new VerticalSplit(kOddSplit), 0x40E6344A, 0xA02F6DB5); }, false},
        {"a translucent gradient over a translucent colour",
         [](DrawArea& d) {
             return d.zoneColor(new HorizontalSplit(kSplit), 0x40E6344A,
                                d.linearGradientColor(0, 0, 200, 0, 0x80308030, 0x802F6DB5));
         },
         false},
        {"a gradient into transparency over opaque",
         [](DrawArea& d) {
             return d.zoneColor(new HorizontalSplit(kSplit),
                                d.linearGradientColor(0, 0, 200, 0, 0xC0308030, kTransparent), 0x6666FF);
         },
         true},
    };
    for (const auto& zone : zones) {
        const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
        canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
        const int color = zone.fill(*canvas);
        canvas->rect(10, 10, 209, 59, kTransparent, color, Chart::softLighting(kTop, 4));
        canvas->rect(10, 64, 209, 89, color, color, Chart::glassEffect(kNormalGlare, kLeft, 5));
        // The shaded faces of a solid, which lie in one group.
        const int darker = canvas->halfColor(color);
        const double x[] = {10, 110, 110, 10}, y[] = {100, 95, 150, 150};
        const double x2[] = {110, 209, 209, 110}, y2[] = {95, 100, 150, 150};
        canvas->polygon(DoubleArray{4, x}, DoubleArray{4, y}, kTransparent, darker);
        canvas->polygon(DoubleArray{4, x2}, DoubleArray{4, y2}, kTransparent, darker);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << zone.name;
        const std::string text = test::bytesOf(svg);
        EXPECT_EQ(text.find("<mask"), std::string::npos) << zone.name;
        EXPECT_EQ(text.find("<image") != std::string::npos, zone.asPixels) << zone.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << zone.name;
    }
}

TEST(SvgPaints, LightADashedColourOnlyInItsDashes) {
    // The picture lights the dashes and leaves the gaps clear, whichever column each row of the fill starts in.
    for (const int effect : {Chart::softLighting(kTop, 4), Chart::glassEffect(kNormalGlare, kLeft, 5),
                             cylinderEffect(kCenter, 0.5, 0.5, 0.75, 8)}) {
        const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
        canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
        const int dashed = canvas->dashLineColor(0x901643, kDashLine);
        canvas->rect(10, 10, 209, 69, kTransparent, dashed, effect);
        canvas->rect(11, 90, 209, 149, dashed, dashed, effect);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2) << effect;
    }
}

TEST(SvgPaints, TileAPatternFromAFileOfAnyKindAsThePictureDoes) {
    static const int tile[] = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF};
    const Owned<DrawArea> source(DrawArea::create());
    source->load(kel::view(tile), 3);
    for (const char* kind : {".png", ".jpg", ".gif", ".bmp", ".wbmp"}) {
        const std::string file = test::tempPath(std::string("tile") + kind);
        ASSERT_TRUE(source->out(file.c_str())) << kind;
        const auto canvas = vectorCanvas(120, 80, 0xFFFF00);
        canvas->rect(10, 10, 109, 69, kTransparent, canvas->patternColor(file.c_str(), 1, 2), 0);
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << kind;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << kind;
        std::remove(file.c_str());
    }
}

/// A line of `count` segments from (10, `top`) on that zigzags down to `top` + 40 and back, or climbs in steps when
/// `steps`.
void drawLongLine(DrawArea& d, int dashed, int width, double top, int count, bool steps) {
    double x = 10, y = top;
    for (int i = 0; i < count; ++i) {
        const bool up = i % 2 != 0;
        const PointF to = steps ? PointF{up ? x : x + 14, up ? y - 4 : y} : PointF{x + 4.5, up ? top : top + 40};
        d.lineTo(x, y, to.x, to.y, dashed, width);
        std::tie(x, y) = std::pair{to.x, to.y};
    }
}

/// A line of `count` segments from x = 10 rightwards, each to a random height.
void drawNoise(DrawArea& d, int dashed, int width, int count, std::mt19937& random) {
    std::uniform_real_distribution across(10.0, 190.0);
    const double step = 280.0 / count;
    double y = across(random);
    for (int i = 0; i < count; ++i) {
        const double next = across(random);
        d.lineTo(10 + i * step, y, 10 + (i + 1) * step, next, dashed, width);
        y = next;
    }
}

TEST(SvgPaints, WriteDashesInAPlainColourAsTheShapesThatThePicturePaints) {
    // A viewer may cap each dash of a stroke beyond its length, while the dashes' own shapes read alike.
    const int patterns[] = {kDashLine, kDotLine, kDotDashLine, kAltDashLine};
    const std::function<void(DrawArea&, int)> draws[] = {
        // Long lines keep their form to their ends.
        [](DrawArea& d, int dashed) {
            for (int width = 1; width <= 3; ++width) drawLongLine(d, dashed, width, width * 60 - 50, 60, false);
        },
        [](DrawArea& d, int dashed) { drawLongLine(d, dashed, 2, 180, 38, true); },
        // A chart's line through a hundred points of noise walks far, but each dash is still its own.
        [](DrawArea& d, int dashed) {
            for (int i = 0; i < 95; ++i)
                d.lineTo(10 + i * 3, i % 2 ? 20 : 170, 13 + i * 3, i % 2 ? 170 : 20, dashed, 3);
        },
        // Through hundreds, it walks past what its dashes may take as areas, and goes on as its picture.
        [](DrawArea& d, int dashed) {
            std::mt19937 random(3);
            for (int width = 1; width <= 3; ++width) drawNoise(d, dashed, width, 560, random);
        },
        [](DrawArea& d, int dashed) {
            for (int width = 1; width <= 3; ++width) {
                d.line(10, width * 20, 290, width * 20, dashed, width);
                d.line(10, 80 + width * 20, 290, 110 + width * 20, dashed, width);
                d.line(width * 40 + 150, 10, width * 40 + 175, 190, dashed, width);
            }
        },
        [](DrawArea& d, int dashed) {
            const double x[] = {10, 60, 110, 160, 200, 250}, y[] = {150, 40, 120, 30, 180, 60};
            for (int i = 0; i < 5; ++i) d.lineTo(x[i], y[i], x[i + 1], y[i + 1], dashed, 2);
        },
        [](DrawArea& d, int dashed) { d.rect(20, 20, 180, 170, dashed, 0xC0E0FF); },
    };
    for (const int pattern : patterns) {
        for (const Color color : {Color{0x204080}, Color{0x80C02020}, kClear}) {
            for (const auto& draw : draws) {
                const auto canvas = vectorCanvas(300, 200, 0xFFFFFF);
                draw(*canvas, canvas->dashLineColor(static_cast<int>(color), pattern));
                const std::string svg = svgOf(*canvas);
                EXPECT_EQ(svg.find(" stroke="), std::string::npos) << std::hex << pattern;
                EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.1) << std::hex << pattern;
            }
        }
    }
}

TEST(SvgPaints, JoinTheDashesOfAnOpaqueLineThatWandersInOnePath) {
    // A walk of short steps lays few dashes in each segment; where their colour is opaque, where they overlap shows
    // nothing, and one path holds them all.
    const auto canvas = vectorCanvas(300, 200, 0xFFFFFF);
    const int dashed = canvas->dashLineColor(0x204080, kDashLine);
    std::mt19937 random(9);
    std::uniform_real_distribution step(-2.0, 2.0);
    double y = 100;
    for (int i = 0; i < 400; ++i) {
        const double next = std::clamp(y + step(random), 10.0, 190.0);
        canvas->lineTo(10 + i * 0.5, y, 10.5 + i * 0.5, next, dashed, 1);
        y = next;
    }
    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(countOf(drawingOf(*canvas), "<path"), 1);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.1);
}

TEST(SvgPaints, PaintNothingForTheDashesOfAnInvisibleColour) {
    // An area's fill is black unless it says otherwise, where a stroke's is none.
    const std::function<void(DrawArea&, int)> draws[] = {
        [](DrawArea& d, int dashed) {
            for (const int width : {1, 3, 6}) d.line(10, width * 20, 290, width * 25, dashed, width);
        },
        [](DrawArea& d, int dashed) { drawLongLine(d, dashed, 2, 100, 60, false); },
        [](DrawArea& d, int dashed) { d.line(10, 180, 290, 180, dashed, 1); },
        [](DrawArea& d, int dashed) { d.rect(20, 20, 180, 170, dashed, 0xC0E0FF); },
    };
    for (const auto& draw : draws) {
        const auto canvas = vectorCanvas(300, 200, 0xFFFFFF);
        draw(*canvas, canvas->dashLineColor(static_cast<int>(kTransparent), kDashLine));
        EXPECT_EQ(test::likenessOf(*canvas, svgOf(*canvas)).blocksApart, 0);
    }
}

TEST(SvgPaints, WriteDashesInABrushAsTheShapesThatThePicturePaints) {
    // The dashes of a gradient, a tile of pixels or a zone lie along the longer axis as a plain colour's do, and the
    // brush fills them: a viewer may cap each dash of a stroke.
    const int tile[] = {kRed, kBlue, 0x00A000, 0x202020};
    const std::function<int(DrawArea&)> brushes[] = {
        [](DrawArea& d) { return d.linearGradientColor(0, 0, 100, 0, kRed, kBlue, false); },
        [&](DrawArea& d) { return d.patternColor(tile, 2, 2, 0, 0); },
        [](DrawArea& d) { return d.zoneColor(new HorizontalSplit(60), kRed, kBlue); },
    };
    const std::function<void(DrawArea&, int)> draws[] = {
        [](DrawArea& d, int dashed) {
            const PointF ends[][2] = {{{20, 20}, {220, 170}}, {{220, 170}, {20, 20}}, {{10, 0}, {40, 40}},
                                      {{0, 5}, {199, 5}},     {{5, 0}, {5, 99}},      {{0, 0}, {99, 99}}};
            for (const auto& [from, to] : ends) d.line(from.x, from.y, to.x, to.y, dashed, 1);
        },
        [](DrawArea& d, int dashed) {
            const double x[] = {0, 7, 17, 27, 27, 150}, y[] = {0, 0, 7, 14, 40, 90};
            for (int i = 0; i < 5; ++i) d.lineTo(x[i], y[i], x[i + 1], y[i + 1], dashed, 1);
        },
        [](DrawArea& d, int dashed) { drawLongLine(d, dashed, 2, 100, 60, false); },
        // Past what its dashes may take as areas, it goes on as its picture, in the brush's colours.
        [](DrawArea& d, int dashed) {
            std::mt19937 random(5);
            drawNoise(d, dashed, 1, 560, random);
            drawNoise(d, dashed, 1, 20'000, random);
        },
    };
    for (const auto& brush : brushes) {
        for (const auto& draw : draws) {
            const auto canvas = vectorCanvas(300, 200, 0xFFFFFF);
            draw(*canvas, canvas->dashLineColor(brush(*canvas), kDashLine));
            const std::string svg = svgOf(*canvas);
            const std::string which = std::to_string(&brush - brushes) + ", " + std::to_string(&draw - draws);
            EXPECT_EQ(svg.find(" stroke="), std::string::npos) << which;
            EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.1) << which;
        }
    }
    // A wide line's too, where its gradient changes little across the width.
    const auto canvas = vectorCanvas(300, 200, 0xFFFFFF);
    const int dashed = canvas->dashLineColor(canvas->linearGradientColor(0, 0, 900, 0, kRed, kBlue, false), kDashLine);
    for (const int width : {4, 6, 8}) canvas->line(10, width * 20, 290, width * 20 + 20, dashed, width);
    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(svg.find(" stroke="), std::string::npos);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.1);
}

TEST(SvgPaints, KeepAPlainPolylineInOneStroke) {
    const double x[] = {0, 7, 17, 27, 27}, y[] = {0, 0, 7, 14, 40};

    const auto plain = vectorCanvas();
    for (int i = 0; i < 4; ++i) plain->lineTo(x[i], y[i], x[i + 1], y[i + 1], kRed, 1);
    EXPECT_EQ(countOf(drawingOf(*plain), "<polyline"), 1);
}

TEST(SvgPaints, StrokeEachStretchOfACrispLineBetweenTheTurnsWhereItRunsBack) {
    // Down one column and up the next, over a wave: some viewers fill between the sides of each turn back where
    // they lie within a pixel or so of each other, as no stroke of a stretch between turns does. A translucent line
    // darkens where it runs back over itself.
    for (const auto& [color, width] : {std::pair{0xB01FE2, 1},
                                       {static_cast<int>(0x80B01FE2), 1},
                                       {0xB01FE2, 2},
                                       {static_cast<int>(0x80B01FE2), 2}}) {
        const auto canvas = vectorCanvas(160, 100, 0x707070);
        canvas->setAntiAlias(false, kAutoAntiAlias);
        double lastX = 5, lastY = 50;
        // Few enough turns back that the line stays strokes rather than the image of its pixels.
        for (int i = 1; i < 300; ++i) {
            const double x = 5 + i / 6, y = 50 + 42 * std::sin(i * 0.55);
            canvas->lineTo(lastX, lastY, x, y, color, width);
            lastX = x, lastY = y;
        }
        // A turn by no more than a right angle leaves the stroke in one piece.
        canvas->initLineTo();
        canvas->lineTo(10, 95, 80, 95, kRed, width), canvas->lineTo(80, 95, 80, 60, kRed, width);
        const std::string svg = svgOf(*canvas);
        // An even width's extra pixel lies above the rightward stretch and to the left of the upward one.
        const char* const corner = width == 1 ? "points='10.5 95.5 80.5 95.5 80.5 60.5' stroke='#ff0000'/>"
                                              : "points='10.5 95 80 95 80 60.5' stroke='#ff0000'/>";
        EXPECT_EQ(countOf(svg, corner), 1) << width;
        // One pixel wide, the line is written as its pixels, as a crisp line of its own is.
        EXPECT_EQ(countOf(svg, "<polyline") == 1, width == 1) << width;
        const test::Likeness likeness = test::likenessOf(*canvas, svg);
        EXPECT_LE(likeness.blocksApart, 0.2) << std::hex << color << " " << width << " " << likeness;
    }
}

TEST(SvgPaints, StrokeAThickLineInAGradientUnlessItsColourChangesAcrossTheWidth) {
    // The picture takes a thick line's colour once across its width; where the brush changes little across it, the
    // line keeps its stroke.
    const int tile[] = {kRed, kBlue, kBlue, kRed};
    const std::string tileFile = test::tempPath("thick-line-tile.png");
    {
        const Owned<DrawArea> file(DrawArea::create());
        file->load(IntArray{4, tile}, 2);
        ASSERT_TRUE(file->out(tileFile.c_str()));
    }
    const struct {
        const char* name;
        std::function<int(DrawArea&)> color;
        int width;
        bool asPixels;
    } cases[] = {
        {"a long linear gradient", [](DrawArea& d) { return d.linearGradientColor(0, 0, 0, 150, kRed, kBlue); }, 5,
         false},
        {"a wide radial gradient", [](DrawArea& d) { return d.radialGradientColor(100, 75, 120, 90, kRed, kBlue); }, 3,
         false},
        {"a long gradient with a sudden stop",
         [](DrawArea& d) {
             const int stops[] = {0, kRed, 128, kRed, 130, kBlue, 255, kBlue};
             return d.linearGradientColor(0, 0, 200, 0, kel::view(stops));
         },
         3, true},
        {"a short ramp", [](DrawArea& d) { return d.linearGradientColor(90, 0, 100, 0, kRed, kBlue); }, 6, true},
        {"a long gradient that repeats",
         [](DrawArea& d) { return d.linearGradientColor(0, 0, 150, 0, kRed, kBlue, true); }, 2, true},
        {"a tile of pixels", [&](DrawArea& d) { return d.patternColor(tile, 2, 2, 0, 0); }, 2, true},
        {"a tile read from a file", [&](DrawArea& d) { return d.patternColor(tileFile.c_str(), 0, 0); }, 8, true},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 150);
        const int color = c.color(*canvas);
        canvas->initLineTo();
        const double x[] = {10, 60, 110, 190}, y[] = {20, 130, 30, 120};
        for (int i = 0; i < 3; ++i) canvas->lineTo(x[i], y[i], x[i + 1], y[i + 1], color, c.width);
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.8) << c.name;
        const std::string text = test::bytesOf(svg);
        // The tile read from a file is itself an image in the document.
        const std::size_t lineImage = text.find("<image", text.find("</defs>"));
        EXPECT_EQ(lineImage != std::string::npos, c.asPixels) << c.name;
    }
    std::remove(tileFile.c_str());
}

TEST(SvgPaints, ColourAThickLineInAZoneOnceAcrossItsWidthWhereThePictureDoes) {
    // The picture takes a zone's colour at the middle of each cross-section of a thick line: a column of one that runs
    // along x, a row of one that runs along y. Only a split across those cross-sections needs the line's pixels.
    static constexpr double kSplit = 75.4, kFarSplit = 148;
    const auto onRow = [](DrawArea& d) { return d.zoneColor(new HorizontalSplit(kSplit), 0x8EB817, 0x25D0E7); };
    const auto onColumn = [](DrawArea& d) { return d.zoneColor(new VerticalSplit(kSplit), 0x8EB817, 0x25D0E7); };
    const struct {
        const char* name;
        std::function<int(DrawArea&)> color;
        std::vector<PointF> points;
        bool asPixels;
    } cases[] = {
        {"a flat line across a row's split", onRow, {{10, 70}, {100, 78}, {190, 73}}, true},
        {"a line along a row's split", onRow, {{10, 75}, {190, 76}}, true},
        {"an upright line across a column's split", onColumn, {{70, 10}, {78, 80}, {73, 140}}, true},
        {"an upright line across the split of a zone within a zone",
         [&](DrawArea& d) { return d.zoneColor(new HorizontalSplit(kFarSplit), kRed, onColumn(d)); },
         {{70, 10}, {78, 80}, {73, 140}},
         true},
        {"a steep line across a row's split", onRow, {{40, 10}, {60, 140}}, false},
        {"a flat line across a column's split", onColumn, {{10, 60}, {190, 90}}, false},
        {"a flat line clear of a row's split", onRow, {{10, 20}, {190, 30}}, false},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(200, 150);
        const int color = c.color(*canvas);
        canvas->initLineTo();
        for (std::size_t i = 0; i + 1 < c.points.size(); ++i)
            canvas->lineTo(c.points[i].x, c.points[i].y, c.points[i + 1].x, c.points[i + 1].y, color, 5);
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << c.name;
        EXPECT_EQ(test::bytesOf(svg).find("<image") != std::string::npos, c.asPixels) << c.name;
    }
}

TEST(SvgPaints, DashAThickLineInATileAsThePictureColoursItOnceAcrossItsWidth) {
    const int tile[] = {kRed, kBlue, 0x00A000, 0x202020};
    for (const int width : {2, 3, 4}) {
        const auto canvas = vectorCanvas(200, 60, kWhite);
        const int dashes = canvas->dashLineColor(canvas->patternColor(tile, 2, 2, 0, 0), kDotDashLine);
        canvas->line(10, 20, 190, 40, dashes, width);
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2) << width;
    }
}

TEST(SvgBuilder, WritesNumbersAlikeInEveryLocale) {
    const CommaLocale locale;
    const std::pair<double, const char*> cases[] = {
        {12.3456, "12.346"}, {2.0004, "2"},         {2.0006, "2.001"},        {-0.0006, "-0.001"},
        {-0.0004, "0"},      {123456.78, "123457"}, {1234567, "1.23457e+06"}, {NAN, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(SVGBuilder().coor(value).text(), text);
    EXPECT_EQ(SVGBuilder().tag("g").tag("rect", SVGId{0}).xywh(0.0004, 1.5, 0.1234567, 100).toString(),
              "<g><rect id='b0' x='0' y='1.5' width='0.123457' height='100'/></g>");
}

TEST(SvgDocument, FramesAnEmptyDrawing) {
    EXPECT_EQ(
        svgOf(*vectorCanvas(200, 100, 0xFFFFFF)),
        "<?xml version='1.0' encoding='UTF-8' standalone='no'?><!DOCTYPE svg PUBLIC '-//W3C//DTD SVG "
        "20010904//EN' 'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'><svg viewBox='0 0 200 100' "
        "width='200' height='100' "
        "xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' xml:space='preserve'>"
        "<g font-family='Arial, sans-serif' font-size='11px' fill='none' fill-rule='evenodd' stroke-linecap='square'>"
        "<rect x='0' y='0' width='200' height='100' fill='#ffffff'/></g></svg>");
}

TEST(SvgShapes, AreWrittenOncePaintedInPlaceOrByReference) {
    static const double x[] = {0, 10, 10}, y[] = {0, 0, 10};
    const Case cases[] = {
        // Its square caps are drawn in by a pixel, to end half a pixel beyond its ends as the picture does.
        {[](DrawArea& d) { d.line(0, 0, 5, 6.25, 0x80FF0000, 3); },
         "<line x1='1.125' y1='1.281' x2='4.875' y2='5.969' stroke-width='3' stroke='#ff0000' "
         "stroke-opacity='0.498'/>"},
        {[](DrawArea& d) {
             d.initLineTo();
             d.lineTo(0, 0, 10, 0, kRed, 1), d.lineTo(10, 0, 10, 10, kRed, 1);
             d.lineTo(20, 20, 30, 20, kRed, 1), d.lineTo(30, 20, 30, 30, kRed, 1), d.lineTo(30, 30, 20, 20, kRed, 1);
         },
         "<polyline points='0.5 0.5 10.5 0.5 10.5 10.5' stroke='#ff0000'/>"
         "<polygon points='20.5 20.5 30.5 20.5 30.5 30.5' stroke='#ff0000'/>"},
        // Its edges run along rows, columns and diagonals of pixel centres, which the picture paints as whole pixels.
        {[](DrawArea& d) { d.polygon(kel::view(x), kel::view(y), kRed, kBlue); },
         "<g shape-rendering='crispEdges'><path stroke-linecap='butt' d='M10.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 Z' "
         "fill='#0000ff' stroke='#ff0000'/></g>"},
        // Painted twice, a short shape is written twice.
        {[](DrawArea& d) {
             d.polygon(kel::view(x), kel::view(y), d.linearGradientColor(0, 0, 10, 0, kRed, kBlue),
                       d.linearGradientColor(0, 0, 0, 10, kBlue, kRed));
         },
         "<g shape-rendering='crispEdges'><path stroke-linecap='butt' d='M10.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 Z' "
         "fill='url(#b0)'/><path stroke-linecap='butt' d='M10.5,10.5 L0.5,0.5 L10.5,0.5 L10.5,10.5 Z' "
         "stroke='url(#b1)'/></g>"},
        {[](DrawArea& d) { d.arc(50, 50, 20, 10, 0, 270, kRed); },
         "<path stroke-linecap='butt' d='M50.5,40.5 A20,10 0 1 1 30.5,50.5' stroke='#ff0000'/>"},
        {[](DrawArea& d) { d.arc(50, 50, 20, 10, 0, 359.9999999, kRed); },
         "<path stroke-linecap='butt' d='M50.5,40.5 A20,10 0 0 1 70.5,50.5 A20,10 0 1 1 50.5,40.5 Z' "
         "stroke='#ff0000'/>"},
        {[](DrawArea& d) { d.rect(0, 0, 9, 9, kRed, kRed); },
         "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"},
        {[](DrawArea& d) { d.roundedRect(0, 0, 9, 9, 3, 3, 3, 3, kTransparent, kRed); },
         "<rect x='1' y='1' width='8' height='8' rx='3' fill='#ff0000'/>"},
        {[](DrawArea& d) { d.roundedRect(0, 0, 20, 20, 5, 0, 5, 0, kRed, kTransparent); },
         "<path d='M0.5,20.5 L0.5,5.5 A5,5 0 0 1 5.5,0.5 L20.5,0.5 L20.5,15.5 A5,5 0 0 1 15.5,20.5 L0.5,20.5' "
         "stroke='#ff0000'/>"},
        {[](DrawArea& d) {
             d.setAntiAlias(false, kAutoAntiAlias);
             d.circle(20, 20, 5, 5, kRed, kBlue), d.hline(0, 9, 0, kRed);
         },
         // Without anti-aliasing, a circle covers the pixels that the picture traces for it; an opaque fill is laid
         // over the whole outline.
         "<g shape-rendering='crispEdges'><path "
         "d='M18,15h5v1h1v1h1v1h1v5h-1v1h-1v1h-1v1h-5v-1h-1v-1h-1v-1h-1v-5h1v-1h1v-1h1z' "
         "fill='#ff0000'/><path d='M18,16h5v1h1v1h1v5h-1v1h-1v1h-5v-1h-1v-1h-1v-5h1v-1h1z' fill='#0000ff'/></g><rect "
         "x='0' y='0' width='10' height='1' fill='#ff0000'/>"},
    };
    for (const Case& c : cases) {
        const auto canvas = vectorCanvas();
        c.draw(*canvas);
        EXPECT_EQ(drawingOf(*canvas), c.expected);
    }
}

TEST(SvgShapes, DrawALineOfNoLengthAsTheCrossSectionThroughItsPixel) {
    // Some viewers draw no cap on a line of no length, where the picture paints a cross-section of its width.
    for (const bool crisp : {false, true}) {
        const auto canvas = vectorCanvas(120, 60, 0xFFFFFF);
        canvas->setAntiAlias(!crisp, kAutoAntiAlias);
        for (int width = 1; width <= 3; ++width)
            for (int x = 4; x < 116; x += 4) canvas->line(x, 10 + 15 * width, x, 10 + 15 * width, 0x000000, width);
        const std::string svg = svgOf(*canvas);
        EXPECT_EQ(countOf(svg, "<rect x="), 3 * 28 + 1) << crisp;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << crisp;
    }
}

TEST(SvgShapes, DrawAThinDiagonalThroughThePixelCentresAsWholePixels) {
    // A hatch of both diagonals over black, drawn again and again as a grid is for each layer: each stroke of it that
    // some viewers spread over the pixels beside it adds to the last.
    const auto canvas = vectorCanvas(120, 80, 0x000000);
    for (int again = 0; again < 4; ++again) {
        for (int x = -54; x < 120; x += 6) canvas->line(x, 70, x + 60, 10, 0xC0C0C0, 1);
        for (int x = 0; x < 120; x += 10) canvas->line(x, 0, x + 30, 30, 0xC0C0C0, 1);
    }
    // Off the centres, or at another slope, a line keeps its soft edges.
    canvas->line(0, 75.5, 119, 75.5, 0xC0C0C0, 1), canvas->line(0, 79, 119, 40, 0xC0C0C0, 1);
    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(countOf(svg, "<g shape-rendering='crispEdges'>"), 4 * (29 + 12));
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2);
}

TEST(SvgShapes, DrawAWiderDiagonalThroughThePixelCentresAsItsWholePixels) {
    // The picture paints such a line its width in whole pixels a column, where a stroke reaches farther across, by
    // half as much again, and softly unless crisp. Both ways, drawn either way, of even and odd widths, and from far
    // off the canvas.
    for (const bool smooth : {true, false})
        for (const int width : {2, 3}) {
            const auto canvas = vectorCanvas(120, 80, 0x000000);
            canvas->setAntiAlias(smooth);
            for (int x = -60; x < 120; x += 9) {
                canvas->line(x, 80, x + 80, 0, 0xC0C0C0, width);
                canvas->line(x + 84, 80, x + 4, 0, 0x80C0C0C0, width);
            }
            canvas->line(-1e6, -1e6, 40, 40, 0x38DC0F, width);
            const test::Likeness likeness = test::likenessOf(*canvas, svgOf(*canvas));
            EXPECT_LE(likeness.blocksApart, 0.2) << smooth << width << likeness;
        }
}

TEST(SvgShapes, KeepASmoothedLineNearlyAlongTheDiagonalSoft) {
    // Off the diagonal by a fiftieth of a pixel, in slope or in place, the picture smooths a line, which whole pixels
    // would show as a staircase: the viewer must paint partly covered pixels along its sides as the picture does.
    const struct {
        double shift, rise;
    } cases[] = {{0, 0.02}, {0.02, 0}};
    for (const auto& c : cases)
        for (const int width : {2, 3}) {
            const auto canvas = vectorCanvas(120, 80, 0x000000);
            canvas->line(10 + c.shift, 70, 70 + c.shift, 10 - c.rise, 0xFFFFFF, width);
            const std::vector<Color> painted = test::paintSvg(test::bytesOf(canvas->outSVG()), 120, 80);
            const auto soft = [](const std::vector<Color>& pixels) {
                return std::ranges::count_if(pixels, [](Color p) { return (p & 0xFF) > 0x20 && (p & 0xFF) < 0xE0; });
            };
            EXPECT_GE(soft(painted), soft(test::pixelsOf(*canvas)) / 2) << c.shift << ' ' << c.rise << ' ' << width;
        }
}

TEST(SvgShapes, OutlineTheEdgesAlongADiagonalAsWholePixels) {
    // The sides of a row of boxes in depth, each a face with no width: its outline runs along the diagonal and back.
    const auto canvas = vectorCanvas(120, 80, 0x000000);
    for (int x = 10; x < 110; x += 2) {
        const double xs[] = {x + 8.0, double(x), x + 8.0}, ys[] = {20, 28, 20};
        canvas->polygon(kel::view(xs), kel::view(ys), 0xC0C0C0, 0x2F1D61);
    }
    // Diamonds, open and filled, outlined again as a grid is for each layer: the picture paints every such edge as
    // whole pixels, whatever the outline encloses.
    for (int again = 0; again < 6; ++again)
        for (int x = 6; x < 110; x += 10) {
            const double xs[] = {x + 4.0, x + 8.0, x + 4.0, double(x)}, ys[] = {36, 40, 44, 40};
            canvas->polygon(kel::view(xs), kel::view(ys), 0xC0C0C0, x % 20 ? 0x2F1D61 : kTransparent);
        }
    // An outline with an edge at another slope keeps its soft edges.
    const double xs[] = {60, 70, 52}, ys[] = {55, 65, 72};
    canvas->polygon(kel::view(xs), kel::view(ys), 0xC0C0C0, 0x2F1D61);
    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(countOf(svg, "<g shape-rendering='crispEdges'>"), 50 + 6 * 11);
    const test::Likeness likeness = test::likenessOf(*canvas, svg);
    EXPECT_LE(likeness.blocksApart, 0.2) << likeness;
}

TEST(SvgShapes, OutlineAFaceOfLevelEdgesAndDiagonalsAsWholePixels) {
    // The faces of boxes and ribbons in depth at 45 degrees, each outlined along rows and diagonals of pixel centres,
    // overlapping as the boxes of a line in depth do.
    const auto canvas = vectorCanvas(160, 120, 0xF2E8A0);
    int faces = 0;
    for (int x = 8; x < 130; x += 7)
        for (int y = 40 + x % 3 * 9; y < 110; y += 23, ++faces) {
            const double xs[] = {x + 3.0, double(x), x + 18.0, x + 21.0},
                         ys[] = {double(y), double(y), y - 18.0, y - 18.0};
            canvas->polygon(kel::view(xs), kel::view(ys), 0x000000, x % 2 ? 0xD02020 : kTransparent);
        }
    // Off the centres, an outline keeps its soft edges.
    const double xs[] = {20.5, 17.5, 35.5, 38.5}, ys[] = {20, 20, 2, 2};
    canvas->polygon(kel::view(xs), kel::view(ys), 0x000000, kTransparent);
    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(countOf(svg, "<g shape-rendering='crispEdges'>"), faces);
    const test::Likeness likeness = test::likenessOf(*canvas, svg);
    EXPECT_LE(likeness.blocksApart, 0.2) << likeness;
}

TEST(SvgShapes, WriteARibbonsFacesOfNoWidthOnceWhereTheyRepeat) {
    // A ribbon in depth through many points a pixel: the face between two of them has no width, and its outline
    // runs into the depth and back as often as points share the pixel.
    struct Ribbon {
        const char* name;
        int depthX, depthY, edge, fill;
        int paths;  ///< How many the drawing holds.
    };
    const auto gradient = [](DrawArea& d) { return d.linearGradientColor(0, 0, 150, 0, 0x2050C0, 0xC05020); };
    const Ribbon cases[] = {
        // Each face painted again at once over itself paints no pixel anew in a crisp outline of opaque colours.
        {"crisp, opaque", 8, 8, 0x000000, 0x306FF1, 20},
        // Painted again, a translucent outline darkens, as the picture's does.
        {"crisp, translucent", 8, 8, 0x40000000, 0x306FF1, 20 * 30},
        // The fill of a face with no width paints nothing, and takes no paint of its own.
        {"level, in a gradient", 10, 0, kTransparent, -1, 0},
    };
    for (const Ribbon& c : cases) {
        const auto canvas = vectorCanvas(150, 80, 0xFFFFFF);
        const int fill = c.fill == -1 ? gradient(*canvas) : c.fill;
        for (int x = 10; x < 130; x += 6)
            for (int again = 0; again < 30; ++again) canvas->surface(x, 50, x, 50, c.depthX, c.depthY, c.edge, fill);
        const std::string svg = svgOf(*canvas);
        EXPECT_EQ(countOf(drawingOf(*canvas), "<path"), c.paths) << c.name;
        EXPECT_LE(countOf(svg, "Gradient id="), 1) << c.name << ": the brush alone";
        const test::Likeness likeness = test::likenessOf(*canvas, svg);
        EXPECT_LE(likeness.blocksApart, 0.2) << c.name << likeness;
    }
}

TEST(SvgShapes, WriteAShapeAgainWhereItsRepeatWouldShowAnew) {
    // An outlined diamond, crisp and opaque, painted twice with something between that changes what the second shows.
    struct Between {
        const char* name;
        bool narrowFirst;  ///< Whether the first is clipped to the left half of the diamond.
        std::function<void(DrawArea&)> draw;
    };
    const Between cases[] = {
        {"a square over the first", false, [](DrawArea& d) { d.rect(32, 32, 48, 48, kTransparent, kRed); }},
        {"the clip widened", true, [](DrawArea& d) { d.setClipRect(0, 0, 149, 79); }},
    };
    for (const Between& c : cases) {
        const auto canvas = vectorCanvas(150, 80, 0xFFFFFF);
        if (c.narrowFirst) canvas->setClipRect(0, 0, 39, 79);
        const double xs[] = {20, 40, 60, 40}, ys[] = {40, 20, 40, 60};
        canvas->polygon(kel::view(xs), kel::view(ys), 0x000000, kBlue);
        c.draw(*canvas);
        canvas->polygon(kel::view(xs), kel::view(ys), 0x000000, kBlue);
        const std::string svg = svgOf(*canvas);
        EXPECT_EQ(countOf(svg, "L60.5,40.5 L40.5,60.5"), 2) << c.name;
        const test::Likeness likeness = test::likenessOf(*canvas, svg);
        EXPECT_LE(likeness.blocksApart, 0.2) << c.name << likeness;
    }
}

TEST(SvgShapes, StrokeEachSideInItsColourAndBlendTheCorners) {
    const auto canvas = vectorCanvas();
    recorderOf(*canvas).drawRoundedRect({0, 0, 20, 20}, {0, 4, 0, 0}, {kRed, kRed, kBlue, kBlue}, kClear);
    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(countOf(svg, "<path"), 5);
    EXPECT_THAT(svg, HasSubstr("<linearGradient id='b0' x1='0.5' y1='0.5' x2='0.5' y2='4.5' spreadMethod='pad' "
                               "gradientUnits='userSpaceOnUse'><stop offset='0' stop-color='#ff0000'/>"));
    EXPECT_THAT(svg, HasSubstr("d='M16.5,0.5 A4,4 0 0 1 20.5,4.5' stroke='url(#b0)'/>"));
}

TEST(SvgShapes, RunARingsHoleTheOtherWaySoThatEitherFillRuleLeavesItOpen) {
    const auto canvas = vectorCanvas(200, 100, 0xFFFFFF);
    canvas->ring(50, 50, 40, 40, 20, 20, 0x000000, canvas->linearGradientColor(10, 0, 90, 0, kRed, kBlue));
    canvas->ring(150, 50, 40, 30, 20, 10, kTransparent, 0x00FF00);
    const std::string drawing = drawingOf(*canvas);
    EXPECT_THAT(drawing,
                HasSubstr("d='M50.5,10.5 A40,40 0 0 1 50.5,90.5 A40,40 0 0 1 50.5,10.5 M50.5,30.5 A20,20 0 0 0 "
                          "50.5,70.5 A20,20 0 0 0 50.5,30.5 Z'"));
    EXPECT_THAT(drawing, HasSubstr("M150.5,40.5 A20,10 0 0 0 150.5,60.5 A20,10 0 0 0 150.5,40.5 Z'"));
    EXPECT_THAT(drawing, testing::Not(HasSubstr("fill-rule='nonzero'")));
    EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2);
}

TEST(SvgShapes, CoverThePixelsOfAnEllipseWithoutAntiAliasingThatThePictureTraces) {
    // The picture fills only between the pixels that it traces for the outline, and paints those in the edge's colour
    // alone, which a faint edge shows.
    const struct {
        int rx, ry;
    } sizes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {13, 13}, {5, 2}, {2, 6}, {1, 4}};
    for (const int edge : {int(kTransparent), int(0xF0FF0000), int(0x80FF0000), int(kRed)})
        for (const int fill : {int(kBlue), int(0x600000FF)}) {
            const auto canvas = vectorCanvas(240, 40, kWhite);
            canvas->setAntiAlias(false, 0);
            for (int x = 6; const auto [rx, ry] : sizes) {
                x += rx;
                canvas->circle(x, 20, rx, ry, edge, fill);
                x += rx + 4;
            }
            // The outline's hole goes round the other way, so that a viewer that fills it by the nonzero rule
            // leaves it open too.
            const std::string svg = test::bytesOf(canvas->outSVG());
            for (const std::string& document : {svg, std::regex_replace(svg, std::regex("evenodd"), "nonzero")}) {
                const test::Likeness likeness = test::likenessOf(*canvas, document);
                EXPECT_EQ(likeness.blocksApart, 0) << std::hex << edge << " " << fill;
                EXPECT_LT(likeness.meanDifference, 0.05) << std::hex << edge << " " << fill;
            }

            // A ring whose hole is as large as its outline goes round the ellipse twice, and fills nothing.
            const auto ring = vectorCanvas(40, 40, kWhite);
            ring->setAntiAlias(false, 0);
            ring->ring(20, 20, 12, 12, 12, 12, edge, fill);
            EXPECT_EQ(test::likenessOf(*ring, ring->outSVG()).blocksApart, 0) << std::hex << edge << " " << fill;
        }
}

TEST(SvgShapes, WriteNoBoxWithoutAnInside) {
    // A flat candle: its sides in two colours, its body without height.
    const auto canvas = vectorCanvas();
    recorderOf(*canvas).drawRoundedRect({10, 20, 30, 20}, {}, {kRed, kRed, kBlue, kBlue}, 0x00FF00);
    const std::string drawing = drawingOf(*canvas);
    EXPECT_EQ(countOf(drawing, "<rect"), 0) << drawing;
    EXPECT_EQ(countOf(drawing, "<path"), 4) << "each of its sides, and no fill of no area";
}

TEST(SvgShapes, KeepWhatIsClippedNearTheClip) {
    // Drawn across a plot area that shows a small part of it, as when a chart is zoomed in.
    const auto canvas = vectorCanvas(200, 100, 0xFFFFFF);
    canvas->setClipRect(20, 10, 179, 89);
    const double xs[] = {-1361, -600, 60, 120, 2000}, ys[] = {50, 20, 80, 30, 70};
    for (std::size_t i = 0; i + 1 < std::size(xs); ++i) canvas->lineTo(xs[i], ys[i], xs[i + 1], ys[i + 1], kRed, 3);
    canvas->line(-900, -400, 1500, 600, kBlue, 5);
    const double area[] = {-1361, 2000, 2000, -1361}, heights[] = {60, 40, 90, 90};
    canvas->polygon(DoubleArray{4, area}, DoubleArray{4, heights}, kTransparent, 0x8000FF00);
    // Arcs whose ends lie near the clip, or far from it, but which bulge far past it.
    canvas->circle(100, 50, 3000, 20, kBlue, 0x80FF8000);
    canvas->circle(100, -900, 1000, 1000, kRed, 0xC0FFA000);
    canvas->sector(-600, 400, 1200, 1200, 20, 70, kBlue, 0x808080FF);
    const MemBlock svg = canvas->outSVG();
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2);

    // A quarter of the canvas past the clip at most: no viewer drops the group then.
    const std::string drawing = drawingOf(*canvas);
    const std::regex number("(?:^|[^#\\w.])(-?[0-9]+(?:\\.[0-9]+)?)");
    for (auto it = std::sregex_iterator(drawing.begin(), drawing.end(), number); it != std::sregex_iterator(); ++it) {
        const double value = std::stod((*it)[1]);
        EXPECT_TRUE(value >= -30 && value <= 230) << (*it)[1] << " in " << drawing;
    }
}

TEST(SvgShapes, KeepTheDashesOfALineCutNearAClipWhereTheRasterHasThem) {
    // Cut near the clip, each line starts within the canvas, after the pixel where the raster began its dashes.
    const auto canvas = vectorCanvas(200, 100, 0xFFFFFF);
    canvas->setClipRect(70, 30, 129, 69);
    const int patterns[] = {kDashLine, kDotLine, kDotDashLine};
    for (const int width : {1, 3, 6, 10}) {
        const int color = canvas->dashLineColor(kBlue, patterns[width % 3]);
        canvas->line(-3000, 20 + width * 6, 3000, 30 + width * 5, color, width);
        canvas->line(3000, 35 + width * 3, -3000, 25 + width * 4, color, width);
        canvas->line(60 + width * 6, -2000, 80 + width * 5, 2000, color, width);
    }
    const double xs[] = {-2000, 100, 2500}, ys[] = {40, 55, 45};
    for (int i = 0; i < 2; ++i) canvas->lineTo(xs[i], ys[i], xs[i + 1], ys[i + 1], canvas->dashLineColor(kRed), 2);
    EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2);
}

TEST(SvgShapes, CloseTheSeamsOfAShadedSolidButNotItsOutline) {
    const auto triangle = [](DrawArea& d, std::array<double, 6> at, int color) {
        d.gouraudShading(at[0], at[1], 1, at[2], at[3], 1, at[4], at[5], 1, color);
    };
    const auto square = [&](int color) {
        return [=](DrawArea& d) {
            triangle(d, {0, 0, 10, 0, 0, 10}, color);
            triangle(d, {10, 0, 10, 10, 0, 10}, color);
        };
    };
    // The second triangle moves its shared edge out by half a pixel, 0.5 / sqrt(2) = 0.354 along each axis; its other
    // corners slide along the sides at x = 10 and y = 10.
    const char* reaching = "d='M-0.207,10.5 L10.5,-0.207 L10.5,10.5 L-0.207,10.5 Z'";
    const char* staying = "d='M0.5,10.5 L10.5,0.5 L10.5,10.5 L0.5,10.5 Z'";
    const Case cases[] = {
        {square(kRed), reaching},
        {[&](DrawArea& d) {
             triangle(d, {0, 0, 10, 0, 0, 10}, kRed);
             triangle(d, {10, 0, 10, 10, 0, 10}, d.adjustBrightness(kBlue, 0.5));
         },
         reaching},
        // A translucent solid is painted opaque in a group, so its faces may overlap too.
        {square(0x80FF0000), reaching},
        {[&](DrawArea& d) {
             triangle(d, {0, 0, 10, 0, 0, 10}, kRed);
             d.line(0, 20, 10, 20, kBlue, 1);
             triangle(d, {10, 0, 10, 10, 0, 10}, kRed);
         },
         staying},
        {[&](DrawArea& d) {
             triangle(d, {0, 0, 10, 0, 0, 9}, kRed);
             triangle(d, {10, 0, 10, 10, 0, 10}, kRed);
         },
         staying},
        // Along a sliver the moved edges meet far off, so the corner at the narrow end becomes two: one moved square
        // to the shared edge by (-20, -1) / sqrt(401) / 2, and the corner itself.
        {[&](DrawArea& d) {
             triangle(d, {0, 0, 1, 0, 0, 20}, kRed);
             triangle(d, {1, 0, 1, 20, 0, 20}, kRed);
         },
         "d='M-0.001,20.5 L1.001,0.475 L1.5,0.5 L1.5,20.5 L-0.001,20.5 Z'"},
    };
    for (const Case& c : cases) {
        const auto canvas = vectorCanvas();
        c.draw(*canvas);
        EXPECT_THAT(drawingOf(*canvas), HasSubstr(c.expected)) << c.expected;
    }
}

TEST(SvgShapes, PaintATranslucentSolidOpaqueInAGroupOfItsOpacity) {
    const auto shaded = [](DrawArea& d, std::array<double, 6> at, int color) {
        d.gouraudShading(at[0], at[1], 0.5, at[2], at[3], 1, at[4], at[5], 2, color);
    };
    const auto groups = [](const std::string& svg) { return countOf(svg, "<g opacity="); };
    const auto draw = [](const std::function<void(DrawArea&)>& paint) {
        const auto canvas = vectorCanvas();
        paint(*canvas);
        return drawingOf(*canvas);
    };

    // The veil that shades a face lies inside the group, so it is seen through as the face is.
    const std::string solid = draw([&](DrawArea& d) {
        shaded(d, {0, 0, 20, 0, 0, 20}, 0x80FF0000);
        shaded(d, {20, 0, 20, 20, 0, 20}, 0x80FF0000);
    });
    EXPECT_EQ(groups(solid), 1);
    EXPECT_THAT(solid, testing::StartsWith("<g opacity='0.498'>"));
    EXPECT_THAT(solid, testing::EndsWith("</g>"));
    EXPECT_EQ(countOf(solid, "fill='#ff0000'/>"), 2);
    EXPECT_EQ(countOf(solid, "fill-opacity"), 0);
    EXPECT_EQ(countOf(solid, "fill='url("), 2);

    const struct {
        std::function<void(DrawArea&)> paint;
        int groups;
    } cases[] = {
        // A face that lies over one before it is seen through it, as on the canvas.
        {[&](DrawArea& d) {
             shaded(d, {0, 0, 20, 0, 0, 20}, 0x80FF0000);
             shaded(d, {2, 2, 20, 2, 2, 20}, 0x80FF0000);
         },
         2},
        {[&](DrawArea& d) {
             shaded(d, {0, 0, 20, 0, 0, 20}, 0x80FF0000);
             shaded(d, {20, 0, 20, 20, 0, 20}, 0x400000FF);
         },
         2},
        {[&](DrawArea& d) {
             shaded(d, {0, 0, 20, 0, 0, 20}, 0x80FF0000);
             d.line(0, 30, 10, 30, kBlue, 1);
             shaded(d, {20, 0, 20, 20, 0, 20}, 0x80FF0000);
         },
         2},
        {[&](DrawArea& d) {
             shaded(d, {0, 0, 20, 0, 0, 20}, kRed);
             shaded(d, {20, 0, 20, 20, 0, 20}, kRed);
         },
         0},
    };
    for (const auto& c : cases) EXPECT_EQ(groups(draw(c.paint)), c.groups);

    // A line that follows the faces is drawn over them, after the group has ended.
    const std::string lined = draw([&](DrawArea& d) {
        shaded(d, {0, 0, 20, 0, 0, 20}, 0x80FF0000);
        d.lineTo(0, 30, 10, 30, kBlue, 1);
    });
    EXPECT_LT(lined.find("</g>"), lined.find("<polyline"));
}

TEST(SvgPaints, MirrorTheBrushes) {
    static const int fading[] = {0, kRed, 128, kTransparent, 256, kBlue};
    static const int light[] = {0, 2048, 128, 1024, 256, 768};
    static const int across[] = {0, 1536, 256, 512};
    static const int tile[] = {kRed, kBlue};
    const auto gradient = [](DrawArea& d) { return d.linearGradientColor(0, 0, 100, 0, kRed, kBlue, false); };
    // Dashes over a gradient are the shapes that the picture paints, filled with it.
    const auto strokeWith = [&](int dash) {
        return [=](DrawArea& d) { d.line(0, 0, 9, 0, d.dashLineColor(gradient(d), dash), 1); };
    };
    const Case cases[] = {
        {strokeWith(0x05050000), "<path fill-rule='nonzero' d='M0,0 h5 v1 h-5 Z' fill='url(#b0)'/>"},
        {strokeWith(0x01020304), "d='M0,0 h1 v1 h-1 Z M3,0 h3 v1 h-3 Z' fill='url(#b0)'/>"},
        {strokeWith(0x05000000), "stroke='url(#b0)'/>"},
        {[&](DrawArea& d) { d.line(0, 0, 9, 0, d.adjustBrightness(d.dashLineColor(gradient(d), 0x0203), 2), 1); },
         "stroke='url(#b0)' stroke-linecap='butt' stroke-dasharray='2,3'/><line x1='0.5' y1='0.5' x2='9.5' y2='0.5' "
         "stroke='#ffffff' stroke-opacity='0.498' stroke-linecap='butt' stroke-dasharray='2,3'/>"},
        // A repeating gradient spans the 256 table positions of the picture's period: 512 pixels at scale 2.
        {[](DrawArea& d) { d.gradientColor(kel::view(fading), 90, 2, 600, 0); },
         "x1='600.5' y1='0.5' x2='88.5' y2='0.5' spreadMethod='repeat' gradientUnits='userSpaceOnUse'>"
         "<stop offset='0' stop-color='#ff0000'/><stop offset='0.5' stop-color='#ff0000' stop-opacity='0'/>"
         "<stop offset='0.50001' stop-color='#0000ff' stop-opacity='0'/><stop offset='1' stop-color='#0000ff'/>"},
        // A wide ellipse is a circle as high as it, stretched across.
        {[](DrawArea& d) { d.radialGradientColor(10, 20, 50, 25, kRed, kBlue, false); },
         "cx='5' cy='20' r='25' spreadMethod='pad' gradientUnits='userSpaceOnUse' gradientTransform='scale(2,1)'>"},
        {[&](DrawArea& d) { d.lightingColor(kel::view(light), {}, gradient(d), 90, 2, 0, 0); },
         "x1='0' y1='0' x2='512' y2='0' spreadMethod='pad' gradientUnits='userSpaceOnUse'>"
         "<stop offset='0' stop-color='#ffffff' stop-opacity='0.5'/>"
         "<stop offset='0.5' stop-color='#ffffff' stop-opacity='0.000999'/>"
         "<stop offset='0.50001' stop-color='#000000' stop-opacity='0.001'/>"
         "<stop offset='1' stop-color='#000000' stop-opacity='0.25'/>"},
        // From a white veil straight to a black one the picture runs the white added and the colour kept straight, so
        // the veil greys as it thickens.
        {[&](DrawArea& d) { d.lightingColor(kel::view(across), {}, gradient(d), 90, 2, 0, 0); },
         "<stop offset='0' stop-color='#ffffff' stop-opacity='0.333'/>"
         "<stop offset='0.0625' stop-color='#e8e8e8' stop-opacity='0.344'/>"},
        // A metal made before the canvas grows spans the size it has when first painted.
        {[](DrawArea& d) {
             const int metal = d.getARGBColor(Chart::metalColor(0x888888, 90));
             d.setSize(400, 100, 0), fillBox(d, metal);
         },
         "x1='400' y1='0' x2='0' y2='0' spreadMethod='repeat'"},
        {[](DrawArea& d) { d.patternColor(kel::view(tile), 1, 3, 4); },
         "<pattern id='b0' patternUnits='userSpaceOnUse' x='0' y='0' width='8' height='4' "
         "patternTransform='translate(3,4) scale(0.25)'><image x='0' y='0' width='8' height='4' "
         "xlink:href='data:image/png;base64,iVBORw0KGgo"},
        // A tile drawn large and scaled back, without smoothing.
        {[](DrawArea& d) { d.patternColor(kel::view(tile), 1, 3, 4); },
         "' image-rendering='optimizeSpeed'/></pattern>"},
        // Dashes in a plain colour are their own shapes.
        {[](DrawArea& d) { d.line(0, 5, 90, 5, d.dashLineColor(kRed, 0x05050000), 6); },
         "d='M0,2 h5 v6 h-5 Z M10,2 h5 v6 h-5 Z M20,2 h5 v6 h-5 Z M30,2 h5 v6 h-5 Z M40,2 h5 v6 h-5 Z M50,2 h5 v6 "
         "h-5 Z M60,2 h5 v6 h-5 Z M70,2 h5 v6 h-5 Z M80,2 h5 v6 h-5 Z M90,2 h1 v6 h-1 Z' fill='#ff0000'/>"},
        // Along a long run, the area that they cover is shorter, filled with the pattern's stripes.
        {[](DrawArea& d) { d.line(0, 5, 190, 5, d.dashLineColor(kRed, 0x02020000), 6); },
         "<pattern id='b0' patternUnits='userSpaceOnUse' x='0' y='0' width='16' height='4' "
         "patternTransform='scale(0.25)'><rect x='0' y='0' width='8' height='4' fill='#ff0000'/></pattern>"},
        {[&](DrawArea& d) {
             SVGPaints& paints = recorderOf(d).paints();
             paints.transformedColor(0xFFFE0100, gradient(d), {2, 1, 1, 1, 1, 0});
             paints.transformedColor(0xFFFE0101, 0xFFFE0100, {1, 1, 0, -1, 1, 2});
             recorderOf(d).line({0, 0}, {9, 9}, 0xFFFE0101, 1, std::nullopt);
         },
         "<linearGradient id='b1' xlink:href='#b0' x1='0.5' y1='0.5' x2='100.5' y2='0.5' spreadMethod='pad' "
         "gradientUnits='userSpaceOnUse' "
         "gradientTransform='matrix(1,-1,-1,2,-0.5,1) matrix(0.5,0.5,-0.5,0.5,1.5,-1)'/>"},
        {[](DrawArea& d) { d.zColor(new UprightScale); },
         "x1='0' y1='301' x2='0' y2='45' spreadMethod='pad' gradientUnits='userSpaceOnUse'>"
         "<stop offset='0' stop-color='#ff0000'/><stop offset='0.00390234' stop-color='#ff0000'/>"
         "<stop offset='0.00390625' stop-color='#ff0000'/><stop offset='0.499996' stop-color='#ff0000'/>"
         "<stop offset='0.5' stop-color='#0000ff'/><stop offset='0.999996' stop-color='#0000ff'/>"},
        // A plain colour is lit in one paint: a veil over it would be smoothed again along the face's edges.
        {[](DrawArea& d) { d.gouraudShading(0, 0, 2, 10, 0, 2, 0, 10, 2, kRed); },
         "<path stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L0.5,10.5 Z' fill='#ff8080'/>"},
        // A sliver gets its middle brightness in place of a gradient.
        {[](DrawArea& d) { d.gouraudShading(0, 0, 1, 0.01, 0, 3, 0, 10, 1, kRed); },
         "<path stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L0.51,0.5 L0.5,10.5 Z' fill='#ff8080'/>"},
        // A brush has no one colour to light, and is veiled.
        {[&](DrawArea& d) { d.gouraudShading(0, 0, 2, 10, 0, 2, 0, 10, 2, gradient(d)); },
         "fill='url(#b0)'/><path stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 L0.5,10.5 Z' fill='#ffffff' "
         "fill-opacity='0.498'/>"},
        {[](DrawArea& d) { d.gouraudShading(0, 0, 0.5, 64, 0, 1.5, 0, 10, 0.5, kRed); },
         "<linearGradient id='b1' xlink:href='#b0' x1='0.5' y1='0.5' x2='2048.5' y2='0.5' spreadMethod='pad' "
         "gradientUnits='userSpaceOnUse' gradientTransform='matrix(0.25,0,-0,1,-32,-0)'/>"},
        // Between whole brightnesses the ramp follows 1 - 1 / brightness as the raster's does: 29 levels to white at
        // 1.125 and 51 at 1.25, not the straight line from 0 to 128 between 1 and 2.
        {[](DrawArea& d) { d.gouraudShading(0, 0, 0.5, 64, 0, 1.5, 0, 10, 0.5, kRed); },
         "<stop offset='0.140625' stop-color='#ff1d1d'/><stop offset='0.15625' stop-color='#ff3333'/>"},
    };
    for (const Case& c : cases) {
        const auto canvas = vectorCanvas();
        c.draw(*canvas);
        EXPECT_THAT(svgOf(*canvas), HasSubstr(c.expected));
    }
}

TEST(SvgPaints, TakeAnIdOnlyForAPaintServer) {
    const auto canvas = vectorCanvas();
    const int gradient = canvas->linearGradientColor(0, 0, 100, 0, kRed, kBlue, false);
    const SVGId before = getUniqueId();
    canvas->adjustBrightness(canvas->dashLineColor(gradient, 0x0203), 2);
    canvas->gradientColor(0, 0, 0, 9, kRed, kBlue);
    EXPECT_EQ(getUniqueId(), before + 2);
}

TEST(SvgPaints, FollowEachFacetOfAColourScale) {
    const auto canvas = vectorCanvas();
    auto* scale = new FacetScale;
    const int color = canvas->zColor(scale);
    scale->slope = 20.0 / 254;
    fillBox(*canvas, color), fillBox(*canvas, color);
    scale->slope = 1e6, scale->offset = -1e8, scale->changed = true;
    fillBox(*canvas, color);
    scale->slope = 0, scale->offset = 15, scale->changed = true;
    fillBox(*canvas, color);

    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(countOf(svg,
                      "xlink:href='#b0' x1='0' y1='0' x2='256' y2='0' spreadMethod='pad' "
                      "gradientUnits='userSpaceOnUse' gradientTransform='matrix(1,"),
              2);
    EXPECT_THAT(svg, HasSubstr("matrix(0.0009766,0,-0,0.5,")) << "the steepest gradient is a quarter of a pixel long";
    EXPECT_THAT(svg, testing::EndsWith("fill='#0000ff'/></g></svg>")) << "a level facet has one colour";
}

/// A smooth scale from 0 to 20 whose colours follow a list of their own, as a colour axis's do: they bend between its
/// two thresholds and pass through a translucent one.
template <class Base>
struct BendingScale : Base {
    int getColor(double value) override {
        static constexpr Color kList[] = {0xE02020, 0x8020C020, 0x2020E0, 0xE0E020, 0x20A0A0};
        const double at = std::clamp(value, 0.0, 20.0) / 5;
        const int index = std::min(static_cast<int>(at), 3);
        const double share = at - index;
        Color mixed = 0;
        for (const int shift : {0, 8, 16, 24}) {
            const double from = kList[index] >> shift & 0xFF, to = kList[index + 1] >> shift & 0xFF;
            mixed |= static_cast<Color>(from + (to - from) * share + 0.5) << shift;
        }
        return static_cast<int>(mixed);
    }
    DoubleArray getThresholds() override { return kel::view(thresholds); }
    bool isSmooth() override { return true; }

    std::vector<double> thresholds = {0, 20};
};

struct BendingBar : BendingScale<DynamicGradient> {
    int getColor(int x, int /*y*/) override { return getColor(getValue(x)); }
    using BendingScale::getColor;
    double getCoor(double value) override { return 10 + value * 9; }
    double getValue(double coor) override { return (coor - 10) / 9; }
    bool isHorizontal() override { return true; }
    int getPos() override { return 0; }
};

struct BendingFacets : BendingScale<TransformableGradient> {
    int getColor(int x, int y) override { return getColor(slope * x + 0.05 * y); }
    using BendingScale::getColor;
    bool getParam(double* a, double* b, double* c, double* brightness) override {
        *a = slope, *b = 0.05, *c = 0, *brightness = 1024;
        return std::exchange(changed, false);
    }

    double slope = 0.1;
    bool changed = true;
};

TEST(SvgPaints, FollowASmoothScaleThroughTheBendsAndTranslucencyOfItsColours) {
    const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
    canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
    canvas->rect(0, 10, 219, 50, kTransparent, canvas->zColor(new BendingBar));
    // Lit faces, whose veil must not darken what shows through their translucent colours.
    auto* facets = new BendingFacets;
    const int faces = canvas->zColor(facets);
    canvas->gouraudShading(5, 60, 0.6, 215, 60, 1.4, 5, 155, 1, faces);
    facets->slope = 0.08, facets->changed = true;
    canvas->gouraudShading(215, 60, 1.4, 215, 155, 0.7, 5, 155, 1, faces);
    canvas->commitAllSuperPixels();
    const MemBlock svg = canvas->outSVG();
    EXPECT_TRUE(isSoundSvg(svg));
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2);
}

/// A scale of the one value 10, red below it and blue from there on, across a canvas 200 pixels wide.
template <class Base>
struct OneValueScale : RedThenBlue<Base> {
    OneValueScale() { this->thresholds = {10}; }
    int getColor(int x, int /*y*/) override { return getColor(x * 0.1); }
    using RedThenBlue<Base>::getColor;
    bool isSmooth() override { return smooth; }

    bool smooth = false;
};

struct OneValueFacets : OneValueScale<TransformableGradient> {
    bool getParam(double* a, double* b, double* c, double* brightness) override {
        *a = 0.1, *b = 0, *c = 0, *brightness = 1024;
        return std::exchange(changed, false);
    }

    bool changed = true;
};

struct OneValueBar : OneValueScale<DynamicGradient> {
    double getCoor(double value) override { return value * 10; }
    double getValue(double coor) override { return coor / 10; }
    bool isHorizontal() override { return true; }
    int getPos() override { return 0; }
};

TEST(SvgPaints, StepAtAScaleOfOneValueAsThePictureDoes) {
    // Widened about its value, such a scale once ramped to the colour past it over half the gradient.
    for (const bool smooth : {false, true}) {
        const auto canvas = vectorCanvas(200, 60, 0xFFFFFF);
        auto* facets = new OneValueFacets;
        auto* bar = new OneValueBar;
        facets->smooth = bar->smooth = smooth;
        canvas->rect(0, 0, 199, 29, kTransparent, canvas->zColor(facets));
        canvas->rect(0, 30, 199, 59, kTransparent, canvas->zColor(bar));
        canvas->commitAllSuperPixels();
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << smooth;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.8) << smooth;
    }
}

/// A scale of one value, at the middle of a canvas 200 pixels wide, whose values grow by `perPixel` a pixel.
struct SmallValueFacets : TransformableGradient {
    int getColor(int x, int /*y*/) override { return getColor(x * perPixel); }
    int getColor(double value) override { return value < threshold[0] ? kRed : kBlue; }
    DoubleArray getThresholds() override { return kel::view(threshold); }
    bool isSmooth() override { return false; }
    bool getParam(double* a, double* b, double* c, double* brightness) override {
        *a = perPixel, *b = 0, *c = 0, *brightness = 1024;
        return std::exchange(changed, false);
    }

    double perPixel;
    std::vector<double> threshold = {100 * perPixel};
    bool changed = true;

    explicit SmallValueFacets(double values) : perPixel(values) {}
};

TEST(SvgPaints, StepAtAScaleOfOneValueWhateverTheSizeOfTheValues) {
    // The scale is widened by a unit either side; where that spans hundreds of pixels, a step a position late once
    // lay pixels past the picture's.
    for (const double perPixel : {0.01, 0.001, 0.0001}) {
        const auto canvas = vectorCanvas(200, 30, 0xFFFFFF);
        canvas->rect(0, 0, 199, 29, kTransparent, canvas->zColor(new SmallValueFacets(perPixel)));
        canvas->commitAllSuperPixels();
        const MemBlock svg = canvas->outSVG();
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.8) << perPixel;
    }
}

/// A scale whose every colour is clear, as a colour axis given clear colours is.
struct ClearFacets : BendingFacets {
    using BendingFacets::getColor;
    int getColor(double /*value*/) override { return static_cast<int>(kTransparent); }
};

TEST(SvgPaints, LightNothingOfAFaceInAClearColour) {
    // The picture lights a clear colour as clear, so neither the face nor its veil may hide what lies under it.
    for (const bool onScale : {false, true}) {
        const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
        canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
        const int color = onScale ? canvas->zColor(new ClearFacets) : static_cast<int>(kTransparent);
        canvas->gouraudShading(5, 5, 0.3, 215, 5, 1.6, 5, 155, 0.8, color);
        canvas->gouraudShading(215, 5, 1.6, 215, 155, 0.5, 5, 155, 0.8, color);
        canvas->commitAllSuperPixels();
        const MemBlock svg = canvas->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << onScale;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << onScale;
    }
}

TEST(SvgPaints, WriteLitFacesWhoseOpacityVariesOverThemAsTheirPixels) {
    // A group could lend such faces their opacity only through a mask, which viewers read otherwise; one opacity, or
    // one for each side of a zone, a group lends as it is.
    static constexpr double kSplit = 100;
    const struct {
        const char* name;
        std::function<int(DrawArea&)> fill;
        bool asPixels;
    } fills[] = {
        {"a gradient into transparency",
         [](DrawArea& d) { return d.linearGradientColor(0, 0, 220, 0, 0xC0308030, kTransparent); }, true},
        {"one transparency", [](DrawArea&) { return 0x80308030; }, false},
        {"zones, one of them translucent",
         [](DrawArea& d) { return d.zoneColor(new VerticalSplit(kSplit), 0xD0E6344A, 0x6666FF); }, false},
    };
    for (const auto& fill : fills) {
        const auto canvas = vectorCanvas(220, 160, 0xFFFFFF);
        canvas->rect(0, 0, 219, 159, 0xFFFF00, 0xFFFF00);
        const int color = fill.fill(*canvas);
        canvas->gouraudShading(5, 10, 0.6, 215, 10, 1.4, 5, 155, 1, color);
        canvas->gouraudShading(215, 10, 1.4, 215, 155, 0.7, 5, 155, 1, color);
        canvas->commitAllSuperPixels();
        const std::string svg = svgOf(*canvas);
        EXPECT_EQ(svg.find("<mask"), std::string::npos) << fill.name;
        EXPECT_EQ(svg.find("<image") != std::string::npos, fill.asPixels) << fill.name;
        EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << fill.name;
    }
}

TEST(SvgPaints, ZonesNestAndKeepTheirDashes) {
    const auto canvas = vectorCanvas();
    double y = 0;
    int color = kRed;
    for (int i = 0; i < 6; ++i) color = canvas->zoneColor(new HorizontalSplit(y), color, kBlue);
    canvas->line(0, 0, 50, 90, canvas->dashLineColor(color, 0x0404), 1);
    y = 30.7;

    const std::string svg = svgOf(*canvas);
    EXPECT_EQ(svg.find(" stroke="), std::string::npos);
    EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2);
    EXPECT_THAT(svg, HasSubstr("<clipPath id='ucp0'><rect x='0' y='0' width='200' height='31'/></clipPath>"
                               "<clipPath id='lcp0'><rect x='0' y='31' width='200' height='100'/></clipPath>"));
}

TEST(SvgPaints, KeepAZoneSplitFarOffTheCanvasWithinIt) {
    const struct {
        double split;
        bool acrossX;
        const char *above, *below;
    } cases[] = {
        {-1e300, false, "x='0' y='0' width='200' height='0'", "x='0' y='0' width='200' height='100'"},
        {-7, false, "x='0' y='0' width='200' height='0'", "x='0' y='0' width='200' height='100'"},
        // The picture takes a split that is not a number for row 0.
        {NAN, false, "x='0' y='0' width='200' height='1'", "x='0' y='1' width='200' height='100'"},
        {100, false, "x='0' y='0' width='200' height='100'", "x='0' y='100' width='200' height='100'"},
        {1e9, false, "x='0' y='0' width='200' height='100'", "x='0' y='100' width='200' height='100'"},
        {1e300, false, "x='0' y='0' width='200' height='100'", "x='0' y='100' width='200' height='100'"},
        {-1e300, true, "x='0' y='0' width='0' height='100'", "x='0' y='0' width='200' height='100'"},
        {1e300, true, "x='0' y='0' width='200' height='100'", "x='200' y='0' width='200' height='100'"},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas();
        SplitLine* const split = c.acrossX ? new VerticalSplit(c.split) : new HorizontalSplit(c.split);
        fillBox(*canvas, canvas->zoneColor(split, kRed, kBlue));
        const std::string svg = svgOf(*canvas);
        EXPECT_THAT(svg, HasSubstr(std::string("<clipPath id='ucp0'><rect ") + c.above +
                                   "/></clipPath><clipPath "
                                   "id='lcp0'><rect " +
                                   c.below + "/></clipPath>"))
            << c.split;
    }
}

TEST(SvgPaints, EndWhenAColourRefersToItself) {
    const auto canvas = vectorCanvas();
    const double y = 5;
    const int color = canvas->zoneColor(new HorizontalSplit(y), kSameAsMainColor, kSameAsMainColor);
    canvas->setColorTable(&color, 1, 7);
    fillBox(*canvas, color);
    EXPECT_LT(svgOf(*canvas).size(), 100'000u);
}

TEST(SvgPaints, OutliveTheBrushesOfTheCanvas) {
    const auto target = vectorCanvas();
    {
        const double y = 40;
        const auto source = vectorCanvas();
        const int freed = source->zColor(new UprightScale);
        source->initLineTo(), source->lineTo(0, 0, 9, 9, freed, 1);
        source->freeColor(freed);
        source->initDynamicLayer();
        fillBox(*source, source->zColor(new FacetScale));
        source->removeDynamicLayer(false);
        fillBox(*source, source->zoneColor(new HorizontalSplit(y), kRed, kBlue));
        target->merge(source.get(), 0, 0, kTopLeft, 0);
    }
    const std::string svg = svgOf(*target);
    EXPECT_THAT(svg, HasSubstr("stroke='url(#b0)'"));
    EXPECT_THAT(svg, HasSubstr("width='200' height='41'"));
}

TEST(SvgPaints, OfTheBackgroundOutliveTheirColour) {
    const auto canvas = vectorCanvas();
    const int gradient = canvas->linearGradientColor(0, 0, 100, 0, kRed, kBlue);
    canvas->setBgColor(gradient);
    canvas->freeColor(gradient);
    canvas->dashLineColor(kRed, kDashLine);  // Takes the same colour word.
    EXPECT_THAT(drawingOf(*canvas), HasSubstr("<rect x='0' y='0' width='200' height='100' fill='url(#b0)'/>"));
}

TEST(SvgMerging, DefinesEachDrawingOnceAndLeavesItWhole) {
    const auto source = vectorCanvas(20, 10), middle = vectorCanvas(), target = vectorCanvas();
    source->setBgColor(source->linearGradientColor(0, 0, 20, 0, kRed, kBlue, false));
    fillBox(*source, kRed);
    const std::string alone = svgOf(*source);

    middle->merge(source.get(), 0, 0, kTopLeft, 0);
    target->merge(source.get(), 5, 6, kTopLeft, 0);
    target->merge(source.get(), 50, 6, kTopLeft, 128);
    target->merge(middle.get(), 0, 0, kTopLeft, 0);

    const std::string svg = svgOf(*target);
    EXPECT_EQ(countOf(svg, "viewBox='0 0 20 10' preserveAspectRatio='none'>"), 1);
    EXPECT_EQ(countOf(svg, "width='20' height='10' xlink:href='#g2'"), 3);
    EXPECT_THAT(svg, HasSubstr("values='1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 0.498 0'"));
    EXPECT_EQ(svgOf(*source), alone);

    // Arriving inside the other drawing first, it is still defined once, and every id of the document is unique.
    const auto later = vectorCanvas();
    later->merge(middle.get(), 0, 0, kTopLeft, 0);
    later->merge(source.get(), 5, 6, kTopLeft, 0);
    const std::string nestedFirst = test::bytesOf(later->outSVG());
    EXPECT_TRUE(isSoundSvg(nestedFirst));
    EXPECT_EQ(countOf(nestedFirst, "viewBox='0 0 20 10' preserveAspectRatio='none'>"), 1);
    EXPECT_FALSE(isSoundSvg("<svg xmlns='http://www.w3.org/2000/svg'><g id='g1'/><g><g id='g1'/></g></svg>"));
}

TEST(SvgMerging, ShowsTheShadowOfADrawingPastTheEdgeAsThePictureDoes) {
    // Placed past an edge of its parent, a shadowed drawing loses in some viewers what its filter finds past it.
    struct Placing {
        const char* name;
        int x, y, page;
        bool filtered;
    };
    const Placing placings[] = {
        {"within", 40, 20, 0xFFFFFF, true},
        {"past the top", 40, -11, 0xFFFFFF, false},
        {"past the left", -15, 20, 0xFFFFFF, false},
        {"past the right and bottom", 110, 60, 0xFFFFFF, false},
        {"over a translucent page", 40, -11, static_cast<int>(0x80FFFFFF), false},
    };
    for (const Placing& p : placings) {
        const auto source = vectorCanvas(120, 80, 0xFFFFFF);
        source->rect(10, 10, 60, 40, 0x000000, 0x80C0FF, 0);
        source->circle(90, 50, 20, 20, 0x008000, 0xFFC000);
        source->addDropShadow(0x667700, 4, -8, 7, p.page);
        const auto target = vectorCanvas(200, 120, 0xE07060);
        target->merge(source.get(), p.x, p.y, kTopLeft, 0);
        const std::string svg = test::bytesOf(target->outSVG());
        EXPECT_TRUE(isSoundSvg(svg)) << p.name;
        EXPECT_EQ(svg.find("<feGaussianBlur") != std::string::npos, p.filtered) << p.name;
        EXPECT_LE(test::likenessOf(*target, svg).blocksApart, 0.2) << p.name;
    }
    // Placed again, within and past the edges, the drawing is defined once, in the form that it took first.
    const auto source = vectorCanvas(120, 80, 0xFFFFFF);
    source->addDropShadow(0x667700, 4, -8, 7, 0xFFFFFF);
    for (const bool pastFirst : {true, false}) {
        const auto tiled = vectorCanvas(200, 120, 0xE07060);
        tiled->merge(source.get(), pastFirst ? -15 : 40, 20, kTopLeft, 0);
        tiled->tile(source.get(), 0);
        const std::string svg = test::bytesOf(tiled->outSVG());
        EXPECT_TRUE(isSoundSvg(svg)) << pastFirst;
        EXPECT_EQ(countOf(svg, "<symbol"), 1) << pastFirst;
        EXPECT_EQ(svg.find("<feGaussianBlur") == std::string::npos, pastFirst) << pastFirst;
    }
    // A translucent drawing would show the pixels under it twice, so it keeps the filter.
    const auto translucent = vectorCanvas(120, 80, static_cast<int>(0x80FFFFFF));
    translucent->addDropShadow(0x667700, 4, -8, 0, 0xFFFFFF);
    const auto target = vectorCanvas(200, 120, 0xE07060);
    target->merge(translucent.get(), 40, -11, kTopLeft, 0);
    EXPECT_THAT(svgOf(*target), HasSubstr("<feOffset result='ofA' in='SourceAlpha' dx='4' dy='0'/>"));
}

TEST(SvgMerging, EmbedsAPictureWithoutVectorOutputAsItsPixels) {
    const Owned<DrawArea> icon(DrawArea::create());
    icon->setSize(16, 8, kBlue);
    const auto image = [](int x, int y, int width, int height, bool stretched = false) {
        return "<image x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(width) +
               "' height='" + std::to_string(height) + (stretched ? "' preserveAspectRatio='none" : "") +
               "' xlink:href='data:image/png;base64,";
    };
    const Case cases[] = {
        {[&](DrawArea& d) { icon->clone(&d, 3, 4, kTopLeft, -1, -1); }, image(3, 4, 16, 8)},
        // Scaled, it is embedded as the pixels that the raster copy made, which need no stretching.
        {[&](DrawArea& d) { icon->clone(&d, 3, 4, kTopLeft, 32, 16); }, image(3, 4, 32, 16)},
        {[&](DrawArea& d) { icon->clone(&d, 3, 4, kTopLeft, 32, 4); }, image(3, 4, 32, 4)},
        // The raster copy takes a negative side as the picture's own too.
        {[&](DrawArea& d) { icon->clone(&d, 3, 4, kTopLeft, -5, 4); }, image(3, 4, 16, 4)},
        {[&](DrawArea& d) { icon->clone(&d, -10, 2, kTopLeft, 32, 16); }, image(0, 2, 22, 16)},
        {[&](DrawArea& d) { d.merge(icon.get(), 3, 4, kTopLeft, 0); }, image(3, 4, 16, 8)},
        {[&](DrawArea& d) { d.tile(icon.get(), 0); }, image(0, 0, 16, 8)},
    };
    for (const Case& c : cases) {
        const auto canvas = vectorCanvas();
        c.draw(*canvas);
        EXPECT_THAT(drawingOf(*canvas), testing::StartsWith(c.expected)) << c.expected;
    }

    const auto tiled = vectorCanvas();
    tiled->tile(icon.get(), 0);
    EXPECT_THAT(drawingOf(*tiled), HasSubstr(image(192, 96, 16, 8)));

    // A translucent merge shows the pixels as they are painted on the raster.
    const Owned<DrawArea> translucentIcon(DrawArea::create());
    translucentIcon->setSize(16, 8, 0x800000FF);
    const auto faded = vectorCanvas(), alreadyFaded = vectorCanvas();
    faded->merge(icon.get(), 3, 4, kTopLeft, 128);
    alreadyFaded->merge(translucentIcon.get(), 3, 4, kTopLeft, 0);
    EXPECT_EQ(drawingOf(*faded), drawingOf(*alreadyFaded));
    EXPECT_EQ(faded->getPixel(3, 4), alreadyFaded->getPixel(3, 4));
}

TEST(SvgMerging, RecordsADenseDrawingAsTheImageOfThePixelsThatItChanged) {
    const auto canvas = vectorCanvas(120, 60, 0xFFFFFF);
    // Painted on the pixels alone: the image must not carry it into the document.
    DrawAreaImpl::of(*canvas).raster().hline(0, 119, 30, kBlue);
    canvas->rect(0, 0, 9, 9, kBlue, kBlue);
    {
        RecordAsImage image(*canvas);
        canvas->rect(20, 10, 29, 19, kRed, kRed);
        // A shape that would be an image of its own is part of this one, and leaves the recorder paused.
        canvas->circle(60, 30, 8, 8, kRed, canvas->dashLineColor(kBlue, kDashLine));
        canvas->rect(90, 40, 99, 49, kRed, kRed);
        canvas->line(20, 50, 99, 50, kRed, 1);
        image.finish();
    }
    canvas->rect(110, 0, 119, 9, kBlue, kBlue);

    const std::string drawing = drawingOf(*canvas);
    EXPECT_EQ(countOf(drawing, "<image"), 1);
    EXPECT_EQ(countOf(drawing, "<rect"), 3);  // with the background
    EXPECT_EQ(countOf(drawing, "<line"), 0);
    const std::size_t image = drawing.find("<image x='20' y='10' width='80' height='41'");
    ASSERT_NE(image, drawing.npos);
    EXPECT_LT(drawing.find("<rect"), image);
    EXPECT_GT(drawing.rfind("<rect"), image);

    const std::vector<Color> painted = test::paintSvg(test::bytesOf(canvas->outSVG()), 120, 60);
    ASSERT_EQ(painted.size(), 120u * 60);
    const auto at = [&](int x, int y) { return painted[static_cast<std::size_t>(y) * 120 + x]; };
    EXPECT_EQ(at(25, 15), static_cast<Color>(kRed));
    EXPECT_EQ(at(50, 30), kWhite);
    EXPECT_EQ(at(50, 50), static_cast<Color>(kRed));

    // Without `finish` nothing of the drawing is recorded, and what follows is.
    const auto unfinished = vectorCanvas();
    {
        const RecordAsImage dropped(*unfinished);
        unfinished->rect(0, 0, 9, 9, kRed, kRed);
    }
    unfinished->rect(20, 0, 29, 9, kRed, kRed);
    EXPECT_EQ(countOf(drawingOf(*unfinished), "<rect"), 1);
    EXPECT_EQ(countOf(drawingOf(*unfinished), "<image"), 0);

    Owned<DrawArea> raster(DrawArea::create());
    raster->setSize(20, 20, 0xFFFFFF);
    RecordAsImage(*raster).finish();
}

TEST(SvgMerging, DefinesOnlyThosePaintsMadeUnderAnImageThatTheDrawingUses) {
    const auto canvas = vectorCanvas(120, 60, 0xFFFFFF);
    int later = 0;
    {
        RecordAsImage image(*canvas);
        // A thousand shadings of slivers that only the image shows.
        for (int i = 0; i < 1'000; ++i)
            canvas->rect(i % 100, 0, i % 100, 9, kRed, canvas->linearGradientColor(0, 0, 10, 0, kRed, kBlue + i));
        later = canvas->linearGradientColor(0, 20, 0, 40, 0x00FF00, kBlue);
        image.finish();
    }
    canvas->rect(10, 20, 50, 40, kRed, later);
    const std::string document = test::bytesOf(canvas->outSVG());
    EXPECT_TRUE(isSoundSvg(document));
    EXPECT_EQ(countOf(document, "<linearGradient"), 1);
    EXPECT_LE(test::likenessOf(*canvas, document).blocksApart, 0.8);
}

TEST(SvgMerging, LeavesOutOnlyTheChildrenThatPaintNothingOnTheCanvas) {
    // Each child is placed at the edge of the canvas, or of its clip, and a pixel on: where its document leaves the
    // child out, the picture must be the one drawn without it.
    struct Placing {
        int x, y;
        double angle;
        bool clipped;
    };
    std::vector<Placing> placings;
    for (const double angle : {0.0, 30.0, 90.0, 135.0, 180.0, 270.0, 333.0})
        for (const bool clipped : {false, true})
            for (const int on : {0, 1, 2}) {
                const int left = clipped ? 30 : 0, top = clipped ? 20 : 0, right = clipped ? 170 : 200;
                const int bottom = clipped ? 80 : 100;
                placings.push_back({left - 50 + on, 30, angle, clipped});
                placings.push_back({right - on, 30, angle, clipped});
                placings.push_back({80, top - 50 + on, angle, clipped});
                placings.push_back({80, bottom - on, angle, clipped});
            }
    const auto draw = [](const Placing& p, bool withChild, bool asMerge) {
        Owned<DrawArea> parent = vectorCanvas(200, 100, 0xFFFFFF);
        if (p.clipped) parent->setClipRect(30, 20, 169, 79);
        if (!withChild) return parent;
        const Owned<DrawArea> child(parent->subDrawArea(40, 20));
        child->rect(0, 0, 39, 19, kRed, 0xFFC000, 0);
        child->addDropShadow(0x667700, 6, 6, 5, 0xFFFFFF);
        if (asMerge)
            parent->merge(child.get(), p.x, p.y, kTopLeft, 0);
        else
            child->mergeParent(p.x, p.y, p.angle);
        return parent;
    };
    int leftOut = 0;
    for (const Placing& p : placings)
        for (const bool asMerge : {false, true}) {
            if (asMerge && p.angle != 0) continue;
            const std::string name = std::to_string(p.x) + "," + std::to_string(p.y) + " turned " +
                                     std::to_string(p.angle) + (p.clipped ? " clipped" : "") +
                                     (asMerge ? " merged" : "");
            const Owned<DrawArea> canvas = draw(p, true, asMerge);
            const std::string svg = test::bytesOf(canvas->outSVG());
            EXPECT_TRUE(isSoundSvg(svg)) << name;
            EXPECT_LE(test::likenessOf(*canvas, svg).blocksApart, 0.2) << name;
            if (svg.find("<use") != std::string::npos) continue;
            ++leftOut;
            EXPECT_EQ(test::pixelsOf(*canvas), test::pixelsOf(*draw(p, false, asMerge))) << name;
        }
    // The placings a pixel short of the edge leave out at least the children that are not turned.
    EXPECT_GE(leftOut, 16);
}

TEST(SvgMerging, ShowsAChildMadeBeforeVectorOutputWasEnabled) {
    for (const double angle : {0.0, 90.0, 30.0}) {
        const Owned<DrawArea> parent(DrawArea::create());
        parent->setSize(300, 200, 0xFFFFFF);
        const Owned<DrawArea> child(parent->subDrawArea(120, 60));
        child->circle(60, 30, 55, 25, 0x000080, 0xFFC000);
        parent->enableVectorOutput();
        child->mergeParent(100, 70, angle);
        const MemBlock svg = parent->outSVG();
        EXPECT_TRUE(isSoundSvg(svg)) << angle;
        EXPECT_LE(test::likenessOf(*parent, svg).blocksApart, 0.2) << angle;
    }
}

TEST(SvgMerging, TurnsAChildThatPaintsInItsParentsColours) {
    const auto canvas = vectorCanvas();
    const int gradient = canvas->linearGradientColor(0, 0, 20, 0, kRed, kBlue, false);
    const Owned<DrawArea> child(canvas->subDrawArea(30, 10));
    fillBox(*child, gradient);
    child->mergeParent(5, 6, 90);

    const std::string svg = svgOf(*canvas);
    EXPECT_THAT(svg, HasSubstr("fill='url(#b0)'"));
    EXPECT_THAT(
        svg, HasSubstr("<use x='5' y='36' width='30' height='10' xlink:href='#g1' transform='rotate(-90,5.5,36.5)'/>"));
}

TEST(SvgDocument, ShowsTheShadowOfABrushAsTheCanvasMadeIt) {
    // A viewer's filter blurs in one colour: the canvas's own shadow is laid under the drawing, which needs no filter.
    const auto canvas = vectorCanvas(200, 100, 0xE0E8F0);
    canvas->line(0, 50, 199, 50, kRed, 1);
    canvas->clipRoundedCorners(10, 10, 10, 10, 0xFFFFFF);
    canvas->addDropShadow(canvas->linearGradientColor(0, 0, 100, 0, kRed, kBlue, false), 5, 5, 4, 0xFFFFFF);

    const std::string svg = svgOf(*canvas);
    EXPECT_THAT(svg, testing::Not(HasSubstr("<filter")));
    EXPECT_THAT(svg, HasSubstr("<rect x='0%' y='0%' width='100%' height='100%' fill='#ffffff'/><image x='0' y='0' "
                               "width='209' height='109' xlink:href='data:image/png;base64,"));
    EXPECT_THAT(svg, HasSubstr("'/><g transform='translate(0,0)'><clipPath id='p1'>"));
}

TEST(SvgDocument, ShowsAsPixelsOnlyTheShadowsThatTheFilterDrawsOtherwise) {
    // The canvas keeps the shadow alone only where the document asks for it, and the document shows it exactly there.
    constexpr int kTranslucent = static_cast<int>(0x80E0E8F0);
    struct ShadowCase {
        int background, radius[4], blur;
        bool brush, pixels;
        const char* name;
    };
    const ShadowCase cases[] = {
        {0xE0E8F0, {10, 10, 10, 10}, 4, false, false, "a plain shadow under an opaque rounded picture"},
        {0xE0E8F0, {0, 0, 0, 0}, 4, true, true, "a shadow in a brush under an opaque picture"},
        {kTranslucent, {10, 6, 10, 6}, 4, false, true, "under a translucent picture, corners alike"},
        {kTranslucent, {0, 0, 0, 0}, 4, false, true, "under a translucent picture, square corners"},
        {kTranslucent, {4, 6, 8, 10}, 4, false, false, "under a translucent picture, corners all apart"},
        {kTranslucent, {10, 10, 10, 10}, 0, false, false, "unblurred under a translucent picture"},
        {kTransparent, {0, 0, 0, 0}, 4, true, true, "a shadow in a brush under a clear picture"},
    };
    for (const ShadowCase& c : cases) {
        const auto canvas = vectorCanvas(200, 100, c.background);
        canvas->line(0, 50, 199, 50, kRed, 1);
        const auto [topLeft, topRight, bottomRight, bottomLeft] = c.radius;
        canvas->clipRoundedCorners(topLeft, topRight, bottomRight, bottomLeft, 0xFFFFFF);
        const int color = c.brush ? canvas->linearGradientColor(0, 0, 100, 0, kRed, kBlue, false) : 0x80808080;
        canvas->addDropShadow(color, 5, 5, c.blur, 0xFFFFFF);
        const std::string svg = svgOf(*canvas);
        EXPECT_EQ(svg.find("<filter") == std::string::npos, c.pixels) << c.name;
        EXPECT_EQ(svg.find("<image x='0' y='0' width='") != std::string::npos, c.pixels) << c.name;
    }
}

TEST(SvgDocument, ClipsScalesAndShadowsWhatWasDrawnBefore) {
    const auto canvas = vectorCanvas();
    canvas->setClipRect(1, 2, 50, 60);
    canvas->line(0, 0, 9, 0, kRed, 1);
    canvas->clipRoundedCorners(10, 12, 0, 4, 0xFFFFFF);
    canvas->setClipRect(0, 0, 199, 99);
    canvas->line(0, 0, 9, 0, kBlue, 1);
    canvas->resize(400, 200, kLinearFilter, 1);
    canvas->addDropShadow(0x80808080, 5, 5, 10, 0xFFFFFF);

    const std::string svg = svgOf(*canvas);
    for (const char* part : {
             "<svg viewBox='0 0 420 220' width='420' height='220'",
             "<clipPath id='b0'><rect x='1' y='2' width='50' height='59'/></clipPath>",
             "</defs><rect x='0%' y='0%' width='100%' height='100%' fill='#ffffff'/>",
             // The shadow's region is the grown canvas, as it reaches past a tenth of the picture's size.
             "<filter id='s1' filterUnits='userSpaceOnUse' x='0' y='0' width='420' height='220' "
             "color-interpolation-filters='sRGB'><feOffset result='ofG' dx='5' dy='5'/><feOffset "
             "result='ofA' in='SourceAlpha' dx='10' dy='10'/>",
             // The rim is blurred from the whole picture's rectangle, however clear its pixels are.
             "<feFlood result='pcF' x='10' y='10' width='400' height='200'/><feMerge result='opA'>",
             // The picture isn't opaque, so its shadow follows its own transparency inside the blurred rim.
             "<feFlood result='c1R' x='0' y='0' width='30' height='30'/>",
             "<feFlood result='c3R' x='400' y='200' width='20' height='20'/>",
             "<feFlood result='inF' x='20' y='20' width='380' height='180'/>",
             "<feColorMatrix type='matrix' result='cmR' in='shA' values='0 0 0 0 0.501961 0 0 0 0 0.501961 0 0 0 0 "
             "0.501961 0 0 0 0.498039 0'/><feBlend in='ofG' in2='cmR'/></filter><g filter='url(#s1)'>",
             "<clipPath id='p1'><path d='M0,196 L0,10 A10,10 0 0 1 10,0 L388,0 A12,12 0 0 1 400,12 L400,200 L4,200 "
             "A4,4 0 0 "
             "1 0,196'/>",
             "<g clip-path='url(#p1)'><g transform='scale(2,2)'><g clip-path='url(#b0)'><line",
             "stroke='#ff0000'/></g></g></g><g transform='scale(2,2)'>",
         }) {
        EXPECT_THAT(svg, HasSubstr(part));
    }
}

TEST(SvgDocument, RunsThePageOutsideRoundedCornersAgainstTheirOutlineSoThatEitherFillRuleLeavesTheInsideOpen) {
    const auto canvas = vectorCanvas(100, 60);
    canvas->clipRoundedCorners(10, 10, 10, 10, canvas->linearGradientColor(0, 0, 100, 0, kRed, kBlue));
    EXPECT_THAT(svgOf(*canvas), HasSubstr("fill-rule='evenodd' d='M0,0 V60 H100 V0 Z M0,50 L0,10 A10,10 0 0 1 10,0 "));
    EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.2);
}

/// The canvas's picture as its PNG file holds it, which may show each pixel without its transparency.
Owned<DrawArea> writtenPicture(DrawArea& canvas) {
    const MemBlock png = canvas.outPNG();
    Owned<DrawArea> picture = test::pictureOfPng({png.data, static_cast<std::size_t>(png.len)});
    EXPECT_TRUE(picture);
    return picture ? std::move(picture) : Owned<DrawArea>(DrawArea::create());
}

TEST(SvgDocument, ShowsAPageThatFadesInPlacesAsThePictureWithoutTransparencyShowsIt) {
    // A page in a brush leaves the picture written without its transparency, so the page's translucent colours show
    // opaque and its clear pixels and gaps black, with a shadow over it or without, and whether or not its brush is
    // freed before the picture is written.
    static const int tile[] = {static_cast<int>(0x60FF0000), kTransparent, 0x00FF00, static_cast<int>(0xA00000FF)};
    struct PageCase {
        const char* name;
        std::function<int(DrawArea&)> page;
        bool freed = false;
        int radius = 20;
        int shade = 0x808080;
    };
    const PageCase pages[] = {
        {"gradient", [](DrawArea& d) { return d.linearGradientColor(0, 0, 120, 0, 0x2F6DB5, int(0xE0E8684A)); }},
        {"tile", [](DrawArea& d) { return d.patternColor(tile, 2, 2, 0, 0); }},
        // Square corners, as a viewer's corner edge over the black of a gap never quite shows as the picture's does,
        // and a shadow that shows nothing, so that the page shows in all of the margins.
        {"dashes", [](DrawArea& d) { return d.dashLineColor(int(0x8000A0FF), 0x0F0F); }, false, 0, kTransparent},
        {"freed gradient", [](DrawArea& d) { return d.linearGradientColor(0, 0, 120, 0, 0x2F6DB5, int(0xE0E8684A)); },
         true},
    };
    for (const PageCase& c : pages) {
        for (const bool shadow : {false, true}) {
            const auto canvas = vectorCanvas(120, 80, 0xE0E8F0);
            canvas->line(0, 40, 119, 40, kRed, 1);
            const int page = c.page(*canvas);
            canvas->clipRoundedCorners(c.radius, c.radius, c.radius, c.radius, page);
            if (shadow) canvas->addDropShadow(c.shade, 4, 4, 0, page);
            if (c.freed) canvas->freeColor(page);
            const Owned<DrawArea> picture = writtenPicture(*canvas);
            EXPECT_LE(test::likenessOf(*picture, canvas->outSVG()).blocksApart, 0.8)
                << c.name << (shadow ? ", shadow" : "");
        }
    }
}

TEST(SvgDocument, ColoursAPageInABrushWhereThePictureLayBeforeItsShadowGrewIt) {
    // A shadow up and to the left grows the canvas there, and the page's brush moves with the picture.
    const std::pair<const char*, std::function<int(DrawArea&)>> pages[] = {
        {"gradient", [](DrawArea& d) { return d.linearGradientColor(0, 0, 30, 20, 0x006622, 0xE0F0E0, true); }},
        {"metal", [](DrawArea&) { return Chart::metalColor(0x006622, 45); }},
    };
    for (const auto& [name, makePage] : pages) {
        for (const Point offset : {Point{-10, -4}, Point{6, 6}}) {
            const auto canvas = vectorCanvas(170, 210, 0xE0E8F0);
            canvas->line(0, 40, 169, 40, kRed, 1);
            const int page = makePage(*canvas);
            canvas->clipRoundedCorners(20, 20, 20, 20, page);
            canvas->addDropShadow(0x808080, offset.x, offset.y, 12, page);
            EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.8) << name << ", " << offset.x;
        }
    }
}

TEST(SvgDocument, DashesAPageUnderAShadowAfreshAfterEachPixelThatThePictureCovers) {
    // A picture of lines alone lets the page through between them, and each row of the page's dashes starts again past
    // a line; a translucent shadow or none lies over them. A translucent box blends with what lies under it before the
    // picture is written without its transparency.
    for (const int shade : {static_cast<int>(0x6D0EF999), kTransparent}) {
        const auto canvas = vectorCanvas(300, 80, kTransparent);
        canvas->rect(150, 5, 290, 75, kTransparent, static_cast<int>(0xC81D31D4));
        canvas->line(0, 40, 299, 40, kRed, 1);
        canvas->line(30, 0, 30, 79, 0x0000FF, 1);
        canvas->line(75, 10, 200, 70, 0x0000FF, 2);
        const int page = canvas->dashLineColor(0x8CF14B, 0x0F0F);
        canvas->addDropShadow(shade, -5, 12, 3, page);
        const Owned<DrawArea> picture = writtenPicture(*canvas);
        EXPECT_LE(test::likenessOf(*picture, canvas->outSVG()).blocksApart, 0.8) << std::hex << shade;
    }
}

TEST(SvgDocument, StaysWellFormedInAnyOrderOfCalls) {
    const std::function<void(DrawArea&)> calls[] = {
        [](DrawArea& d) { d.setClipRect(1, 1, 5, 5); },
        [](DrawArea& d) { d.clipRoundedCorners(3, 3, 3, 3, kRed); },
        [](DrawArea& d) { d.clipRoundedCorners(0, 0, 0, 0, kRed); },
        [](DrawArea& d) { d.resize(12, 12, kLinearFilter, 1); },
        [](DrawArea& d) { d.addDropShadow(0, 2, 2, 0, kTransparent); },
        [](DrawArea& d) {
            recorderOf(d).load({10, "GIF89a\2\0\2\0"});
        },
    };
    constexpr int n = std::size(calls);
    for (int order = 0; order < n * n * n; ++order) {
        const auto canvas = vectorCanvas(10, 10);
        for (int call : {order % n, order / n % n, order / n / n}) {
            calls[call](*canvas);
            canvas->lineTo(0, 0, 5, 5, kRed, 1);
        }
        EXPECT_TRUE(isSoundSvg(canvas->outSVG())) << order;
    }
}

TEST(SvgDocument, StaysSoundWithAbsurdArguments) {
    for (double v : {double{NAN}, -double{INFINITY}, NoValue, double{INT_MAX}, double{INT_MIN}, 0.0}) {
        const int n = kel::toInt(v), stops[] = {n, n, 0, kTransparent, n};
        const double corners[] = {v, 1, -v};
        const auto canvas = vectorCanvas();
        DrawSVG& svg = recorderOf(*canvas);
        SampledLine line({v, v, v}), other({0, 1, -v});
        svg.paints().lightingColorR(kDynamicBase, kel::view(stops), kRed, v, v, v);
        svg.paints().transformedColor(kDynamicBase + 1, kDynamicBase, {v, 1, v, -v, v, 0});
        svg.paints().adjustBrightness(kDynamicBase + 2, kDynamicBase + 1, v);
        svg.setClipRect({n, n, n, n});
        svg.lineTo({v, v}, {v, 0}, kDynamicBase + 2, n, std::nullopt);
        svg.polygon(kel::view(corners), {2, corners}, kRed, n);
        svg.gouraudShading({0, 0}, v, {9, v}, 1, {1, 9}, -v, kRed);
        svg.vFill(true, &line, &other, 1, 2, 3, 4, n, n, INT_MAX, n);
        svg.addDropShadow(kDynamicBase + 2, n, n, n, kBlue, CornerRadii{n, n, n, n}, {});
        svg.merge(&recorderOf(*vectorCanvas()), PointF{v, v}, v);
        svg.resize(n, n);
        EXPECT_THAT(svgOf(*canvas), testing::Not(testing::ContainsRegex("nan|inf"))) << v;
    }
}

TEST(SvgDocument, TakesTheSizeOfACanvasThatAlreadyHasOne) {
    const Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(300, 20, kRed);
    canvas->enableVectorOutput();
    EXPECT_THAT(svgOf(*canvas), HasSubstr("<svg viewBox='0 0 300 20' width='300' height='20' "));
}

TEST(SvgBands, BreakAtCrossingsGapsAndFlags) {
    const auto canvas = vectorCanvas();
    SampledLine level(std::vector<double>(9, 10), 7), line({26, 22, 18, 6, NoValue, 500, NoValue, 20, 20});
    recorderOf(*canvas).vFill(false, &level, &line, 1, 2, 3, 4, 100, 1, 9, 50);
    const auto band = [](const std::string& path, int color) {
        return "<path stroke-linecap='butt' d='" + path + " Z' fill='#00000" + std::to_string(color) + "'/>";
    };
    EXPECT_EQ(drawingOf(*canvas), band("M101,25.5 L101,11.5 L103,11.5 L103,17.5 L101,25.5", 1) +
                                      band("M103,7.5 L103,11.5 L104,11.5 L104,7.5 L103,7.5", 2) +
                                      band("M105,51 L105,11.5 L106,11.5 L106,51 L105,51", 1) +
                                      band("M107,21.5 L107,11.5 L109,11.5 L109,21.5 L107,21.5", 3));
}

TEST(SvgText, EscapesWhatXmlCannotHold) {
    const auto canvas = vectorCanvas();
    const SVGTextSpan spans[] = {
        {"O'Font", 12, 1, true, true, 4, 0x40FF0000, U"a<&\1\u00E9\U0001F600", {3, 10, 17, 24, 31, 38}, {}},
        {"Plain", 9, 1, false, false, 4, -1, {0xD83D, 0xDE00, 0xD83D, 0xFFFF}, {50, 51, 60, 70}, {}},
        // Viewers draw these as boxes, as spaces or as nothing, while the picture shows nothing.
        {"Plain", 9, 1, false, false, 4, -1, U"\t\r\n\x7F\x85\uFEFFz", {80, 81, 82, 83, 84, 85, 86}, {}},
    };
    recorderOf(*canvas).text(spans, kBlue);
    EXPECT_EQ(
        drawingOf(*canvas),
        "<text xml:space='preserve' fill='#0000ff'><tspan font-style='italic' font-weight='bold' font-size='12px' "
        "font-family='\"O&#39;Font\", sans-serif' x='3' y='4' "
        "fill='#ff0000' fill-opacity='0.749'>a<tspan x='10'>&#60;</tspan><tspan x='17'>&#38;</tspan>"
        "<tspan x='31'>\u00E9</tspan><tspan x='38'>\U0001F600</tspan></tspan><tspan font-size='9px' "
        "font-family='Plain, sans-serif' "
        "x='50' y='4'>\U0001F600</tspan><tspan font-size='9px' font-family='Plain, sans-serif' x='80' "
        "y='4'><tspan x='86'>z</tspan>"
        "</tspan></text>");
}

TEST(SvgText, FamilyNamesAreReadAsUtf8OrElseLatin1AndQuotedWhereCssAsksForIt) {
    const struct {
        std::string family, generic, written;
    } cases[] = {
        {"Caf\xC3\xA9 <&>", "serif", "\"Caf\u00E9 &#60;&#38;>\", serif"},
        {"Caf\xE9", "sans-serif", "Caf\u00E9, sans-serif"},
        {"\xF0\x9F\x98\x80\x01", "sans-serif", "\"\U0001F600\", sans-serif"},
        {"Liberation Sans", "sans-serif", "Liberation Sans, sans-serif"},
        {"-x_y2 Z", "monospace", "-x_y2 Z, monospace"},
        {"1942 Report", "serif", "\"1942 Report\", serif"},
        {"Font (Test)", "monospace", "\"Font (Test)\", monospace"},
        {"A  B", "sans-serif", "\"A  B\", sans-serif"},
        {"-1x", "sans-serif", "\"-1x\", sans-serif"},
        {"serif", "sans-serif", "\"serif\", sans-serif"},
        {"Say \"\\hi\"", "sans-serif", "\"Say \\\"\\\\hi\\\"\", sans-serif"},
        {"", "serif", "serif"},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas();
        SVGTextSpan span{c.family, 9, 1, false, false, 0, kAutoColor, U"x", {0}};
        span.genericFamily = c.generic;
        recorderOf(*canvas).text({&span, 1}, kBlue);
        EXPECT_THAT(drawingOf(*canvas), HasSubstr("font-size='9px' font-family='" + c.written + "'")) << c.family;
    }
}

TEST(SvgText, ShowsAColourOfTheMarkUpAsItsPictureDoesWhateverTheOpacityOfTheText) {
    const struct {
        const char* text;
        int color;
    } cases[] = {
        {"Q3 <*color=E8684A*>up", 0x602F6DB5},
        {"Q3 <*color=80E8684A*>up", 0x402F6DB5},
        {"Q3 <*color=E8684A*>up", 0x2F6DB5},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas(220, 70, 0xFFFFFF);
        canvas->text(c.text, "arialbd.ttf", 40, 5, 5, c.color);
        // The viewer's glyphs of this size differ from the picture's in about 0.25 % of the blocks.
        EXPECT_LE(test::likenessOf(*canvas, canvas->outSVG()).blocksApart, 0.5) << c.text << " " << c.color;
    }
}

TEST(SvgText, NamesTheKindOfEachFontForAViewerThatLacksIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"arial.ttf", "Liberation Sans, sans-serif"},
        {"timesbd.ttf", "Liberation Serif, serif"},
        {"cour.ttf", "Liberation Mono, monospace"},
    };
    for (const auto& [font, written] : cases) {
        const auto canvas = vectorCanvas();
        canvas->text("Ab", font, 10, 5, 5, kBlue);
        EXPECT_THAT(drawingOf(*canvas), HasSubstr(std::string("px' font-family='") + written + "'")) << font;
    }
}

TEST(SvgText, ShowsEachCharacterWhereAndAsTheLayoutPutIt) {
    const auto span = [](double stretch, std::u32string characters, std::vector<double> x) {
        return SVGTextSpan{"F", 10, stretch, false, false, 30, kAutoColor, std::move(characters), std::move(x)};
    };
    const auto text = [](std::string attributes, std::string spans) {
        return "<text xml:space='preserve'" + attributes + " fill='#0000ff'>" + spans + "</text>";
    };
    const struct {
        std::vector<SVGTextSpan> spans;
        std::string expected;
    } cases[] = {
        // Every character that shows stands where the layout put it; blanks go with the character before them.
        {{span(1, U" two   three", {2, 5, 11, 20, 25, 28, 31, 34, 37, 42, 47, 53})},
         text("",
              "<tspan font-size='10px' font-family='F, sans-serif' x='2' y='30'> <tspan x='5'>t</tspan><tspan "
              "x='11'>w</tspan>"
              "<tspan x='20'>o   </tspan><tspan x='34'>t</tspan><tspan x='37'>h</tspan><tspan x='42'>r</tspan>"
              "<tspan x='47'>e</tspan><tspan x='53'>e</tspan></tspan>")},
        // Glyphs twice as high as wide: the element is scaled, and the baseline with it.
        {{span(2, U"Hi", {0, 7.5})},
         text(" transform='scale(1,2)'",
              "<tspan font-size='10px' font-family='F, sans-serif' x='0' y='15'>H<tspan x='7.5'>i</tspan></tspan>")},
        // Right-to-left characters come in display order, so viewers must keep that order and mirror nothing.
        {{span(1, U"(1) \u05D2\u05D1\u05D0", {0, 4, 9, 13, 16, 24, 31})},
         text(" direction='ltr' unicode-bidi='bidi-override'",
              "<tspan font-size='10px' font-family='F, sans-serif' x='0' y='30'>(<tspan x='4'>1</tspan><tspan x='9'>) "
              "</tspan>"
              "<tspan x='16'>\u05D2</tspan><tspan x='24'>\u05D1</tspan><tspan x='31'>\u05D0</tspan></tspan>")},
        {{span(1, U"\uFE91\uFEFC", {0, 6})},
         text(" direction='ltr' unicode-bidi='bidi-override'",
              "<tspan font-size='10px' font-family='F, sans-serif' x='0' y='30'>\uFE91<tspan "
              "x='6'>\uFEFC</tspan></tspan>")},
        // The right-to-left mark, and a letter written as a surrogate pair, are right-to-left to a viewer too.
        {{span(1, U"1\u200F", {0, 6})},
         text(" direction='ltr' unicode-bidi='bidi-override'",
              "<tspan font-size='10px' font-family='F, sans-serif' x='0' y='30'>1<tspan x='6'>\u200F</tspan></tspan>")},
        {{span(1, {U'1', 0xD802, 0xDC00}, {0, 6, 6})},
         text(" direction='ltr' unicode-bidi='bidi-override'",
              "<tspan font-size='10px' font-family='F, sans-serif' x='0' y='30'>1<tspan "
              "x='6'>\U00010800</tspan></tspan>")},
        // Embeddings, overrides and isolates would give what follows them a direction that the layout didn't.
        {{span(1, U"\u202Ea(\u2067b\u2069\u202C", {0, 0, 5, 9, 9, 14, 14})},
         text("",
              "<tspan font-size='10px' font-family='F, sans-serif' x='0' y='30'><tspan x='0'>a</tspan><tspan "
              "x='5'>(</tspan>"
              "<tspan x='9'>b</tspan></tspan>")},
        // A transform scales a whole element.
        {{span(1, U"a", {0}), span(1.5, U"b", {5})},
         text("", "<tspan font-size='10px' font-family='F, sans-serif' x='0' y='30'>a</tspan>") +
             "<text xml:space='preserve' transform='scale(1,1.5)' fill='#0000ff'><tspan font-size='10px' "
             "font-family='F, sans-serif' x='5' y='20'>b</tspan></text>"},
    };
    for (const auto& c : cases) {
        const auto canvas = vectorCanvas();
        recorderOf(*canvas).text(c.spans, kBlue);
        EXPECT_EQ(drawingOf(*canvas), c.expected);
    }
}

}  // namespace
}  // namespace zovella
