#pragma once

#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/color.h"
#include "tests/support/printers.h"

namespace zovella::test {

/// A canvas of one colour.
Owned<DrawArea> makeCanvas(int width, int height, int color = 0xFFFFFF);

/// A canvas that holds the picture in the bytes of a PNG file, as a viewer of the file shows it; null when they hold
/// none.
Owned<DrawArea> pictureOfPng(std::string_view png);

/// A white canvas that draws shapes without anti-aliasing.
Owned<DrawArea> plainCanvas(int width, int height);

/// A small drawing as rows of characters, for `EXPECT_EQ(picture(*canvas), Picture({"#.", ".#"}))`.
struct Picture {
    Picture(std::initializer_list<const char*> lines) : rows(lines.begin(), lines.end()) {}

    std::vector<std::string> rows;

    friend bool operator==(const Picture&, const Picture&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Picture& picture);
};

/// The pixels of a canvas as characters. Colours that `legend` does not name are '.' for white, '#' for black, 'R', 'G'
/// and 'B' for the pure primaries, ' ' for invisible, and '?' for any other.
Picture picture(const DrawArea& canvas, const std::map<Color, char>& legend = {});

/// The stored words of a canvas, row by row.
std::vector<Color> pixelsOf(const DrawArea& canvas);

/// The smallest rectangle around the pixels of one colour; empty when there are none.
Rect extentOf(const DrawArea& canvas, Color color);

}  // namespace zovella::test
