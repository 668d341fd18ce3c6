#pragma once

#include <gtest/gtest.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>
#include <zovella/ttftext.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/kel/geometry.h"
#include "tests/support/picture.h"

namespace zovella {

/// The default fonts have no Arabic; this one has.
inline constexpr char kDejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

inline std::string repeated(const std::string& text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

/// A white canvas, and text in 12-point Courier New, whose characters are all 10 pixels wide in lines of 18.
class TextFixture : public testing::Test {
protected:
    TextFixture() {
        canvas->setSize(160, 80, 0xFFFFFF);
        canvas->setAntiAliasText(kAntiAlias);
        canvas->setDefaultFonts("cour.ttf");
    }

    Owned<TTFText> layOut(const std::string& text, int maxWidth = 0, int maxLines = INT_MAX, double angle = 0,
                          bool vertical = false) {
        return Owned<TTFText>(canvas->textEx(text.c_str(), "", 0, 12, 0, angle, vertical, maxWidth, maxLines));
    }

    static Size sizeOf(const Owned<TTFText>& text) { return {text->getWidth(), text->getHeight()}; }

    /// Clears the canvas, draws the text in black and gives all pixels.
    std::vector<Color> picture(const Owned<TTFText>& text, Point at = {}, int align = kTopLeft) {
        canvas->setBgColor(0xFFFFFF);
        text->draw(at.x, at.y, 0, align);
        return test::pixelsOf(*canvas);
    }

    /// The box around the canvas's pixels of one colour.
    Rect boxOf(int color) const { return test::extentOf(*canvas, color); }

    Owned<DrawArea> canvas{DrawArea::create()};
};

}  // namespace zovella
