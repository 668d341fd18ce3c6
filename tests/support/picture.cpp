/*
 * Builds canvases for tests and reads them back pixel by pixel, as characters, raw words or the
 * extent of one colour. The readers go row by row from the top left through getPixel, so they see
 * what the canvas stores.
 */
#include "tests/support/picture.h"

#include <optional>
#include <span>

#include "engine/canvas/codec/imagefile.h"

namespace zovella::test {
namespace {

char characterOf(Color color, const std::map<Color, char>& legend) {
    // The legend comes first, so it can also rename white, black or the primaries.
    if (const auto entry = legend.find(color); entry != legend.end()) return entry->second;
    switch (color) {
        case kWhite: return '.';
        case kBlack: return '#';
        case 0xFF0000: return 'R';
        case 0x00FF00: return 'G';
        case 0x0000FF: return 'B';
        // An invisible colour at or above kMetalBase still shows as '?'.
        default: return isInvisible(color) && color < kMetalBase ? ' ' : '?';
    }
}

}  // namespace

Owned<DrawArea> makeCanvas(int width, int height, int color) {
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(width, height, color);
    return canvas;
}

Owned<DrawArea> pictureOfPng(std::string_view png) {
    const std::optional<DecodedImage> decoded = readImage(png, ImageFormat::kPng);
    if (!decoded) return Owned<DrawArea>();
    const std::span<const Color> pixels = decoded->image.view().all();
    // load takes ints, so the pixels are converted into a vector that lives through the call.
    const std::vector<int> words(pixels.begin(), pixels.end());
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->load(IntArray{static_cast<int>(words.size()), words.data()}, decoded->image.width());
    return canvas;
}

Owned<DrawArea> plainCanvas(int width, int height) {
    auto canvas = makeCanvas(width, height);
    canvas->setAntiAlias(false, kAutoAntiAlias);
    return canvas;
}

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
    // Each row starts a new line in quotes, so trailing blanks stay visible in a failure message.
    for (const std::string& row : picture.rows) out << "\n\"" << row << '"';
    return out;
}

Picture picture(const DrawArea& canvas, const std::map<Color, char>& legend) {
    // The braces are needed: Picture has no default constructor, and they call the list one with
    // no rows.
    Picture result{};
    for (int y = 0; y < canvas.getHeight(); ++y) {
        std::string& row = result.rows.emplace_back();
        for (int x = 0; x < canvas.getWidth(); ++x) row += characterOf(canvas.getPixel(x, y), legend);
    }
    return result;
}

std::vector<Color> pixelsOf(const DrawArea& canvas) {
    std::vector<Color> pixels;
    for (int y = 0; y < canvas.getHeight(); ++y)
        for (int x = 0; x < canvas.getWidth(); ++x) pixels.push_back(canvas.getPixel(x, y));
    return pixels;
}

Rect extentOf(const DrawArea& canvas, Color color) {
    Rect extent;
    for (int y = 0; y < canvas.getHeight(); ++y) {
        for (int x = 0; x < canvas.getWidth(); ++x) {
            if (static_cast<Color>(canvas.getPixel(x, y)) != color) continue;
            const Rect pixel{x, y, x, y};
            // The first match replaces the empty rectangle, which thus never enters a union.
            // Pixels at (2, 1) and (5, 3) give the inclusive corners 2, 1, 5, 3.
            extent = extent.empty() ? pixel : extent.united(pixel);
        }
    }
    return extent;
}

}  // namespace zovella::test
