/*
 * Keeps the pixels of a picture in one of two layouts: a padded pixel map behind a `GWorld`, or
 * 32-bit words reached through a table of rows. The constructor picks one for good, and a non-null
 * `image_` tells the other methods which it was. `pixel` and `setPixel` hide the difference and
 * work with colors as 0xRRGGBB, while `description` exposes the raw layout to the plug-in. Masks
 * are pictures of their own, and references keep masks and drawn-on pictures alive.
 */
#include "standin/picturecell.h"

#include "standin/runtime.h"

namespace standin {
namespace {

/// Rows of a pixel map are longer than their pixels, as they may be on a real system.
constexpr int kRowPadding = 6;

// Keeps the top five bits of each component, so a round trip rounds down: 0x3366CC is stored as
// 0x1999 and comes back as 0x3060C8.
uint32_t to555(uint32_t color) { return (color >> 9 & 0x7C00) | (color >> 6 & 0x03E0) | (color >> 3 & 0x001F); }
uint32_t from555(uint32_t bits) { return (bits & 0x7C00) << 9 | (bits & 0x03E0) << 6 | (bits & 0x001F) << 3; }

template <class Pixels>
PictureCell& makeFilled(const Picture& shape, int depth, const Pixels& pixels, uint32_t factor) {
    Runtime& host = runtime();
    auto& picture = host.make<PictureCell>(host.requireClass("Picture"), shape.width, shape.height, depth,
                                           host.options().program == Program::Desktop);
    // Pixels run row by row from the top. With none given the loop doesn't run, so a width of zero
    // is no divisor and the picture stays zeroed.
    for (int i = 0; i < std::ssize(pixels); ++i) picture.setPixel(i % shape.width, i / shape.width, pixels[i] * factor);
    return picture;
}

}  // namespace

PictureCell::PictureCell(const Class& objectType, int pictureWidth, int pictureHeight, int depth, bool hasPixelMap)
    : ObjectCell(objectType), width(pictureWidth), height(pictureHeight) {
    integers = {{"Width", width}, {"Height", height}};
    if (hasPixelMap) {
        // A row of 10 pixels takes 10 * 4 + 6 = 46 bytes at depth 32, and 26 at depth 16.
        const int rowBytes = width * (depth / 8) + kRowPadding;
        bytes_.resize(static_cast<size_t>(rowBytes) * height);
        // The map points into `bytes_`, and `world_` at the map, so from here on the buffer
        // mustn't be resized nor the cell moved.
        pixMap_ = {bytes_.data(), rowBytes, static_cast<int16_t>(depth), 0};
        world_.pixMap = &pixMap_;
        return;
    }
    // The rows lie bottom-up, so that only the row table leads from one to the next.
    words_.resize(static_cast<size_t>(width) * height);
    // With three rows of four pixels, `rows_[0]` points at word 8 and `rows_[2]` at word 0.
    for (int y = height - 1; y >= 0; --y) rows_.push_back(words_.data() + static_cast<size_t>(y) * width);
    // Comes last because it takes the address of the row table, which may move while it is being
    // filled.
    image_ = std::make_unique<zovella::TAVLimage>(zovella::TAVLimage{0, width, height, {}, 1, rows_.data()});
}

size_t PictureCell::offsetOf(int x, int y) const {
    // Counts in bytes and steps over the padding: in a picture 10 wide at depth 32, pixel (3, 2)
    // starts at 2 * 46 + 12 = 104.
    return static_cast<size_t>(y) * pixMap_.rowBytes + x * (pixMap_.depth / 8);
}

// A pixel map keeps the highest byte of a pixel first.
uint32_t PictureCell::pixel(int x, int y) const {
    if (image_) return rows_[y][x];
    uint32_t bits = 0;
    for (int i = 0; i < pixMap_.depth / 8; ++i) bits = bits << 8 | bytes_[offsetOf(x, y) + i];
    // At depth 32 the top byte, which `setPixel` fills with 0xFF, is no part of the color.
    return pixMap_.depth == 16 ? from555(bits) : bits & 0xFFFFFF;
}

void PictureCell::setPixel(int x, int y, uint32_t color) {
    if (image_) {
        rows_[y][x] = color;
        return;
    }
    uint32_t bits = pixMap_.depth == 16 ? to555(color) : color | 0xFF000000;
    // Writes from the last byte back to the first, lowest bits first: 0x3366CC at depth 32 becomes
    // FF 33 66 CC.
    for (int i = pixMap_.depth / 8 - 1; i >= 0; --i, bits >>= 8)
        bytes_[offsetOf(x, y) + i] = static_cast<uint8_t>(bits);
}

Picture PictureCell::contents() const {
    Picture picture{width, height, {}, {}, image_ ? 32 : pixMap_.depth};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.push_back(pixel(x, y));
            // The mask is read at the same coordinates, so it must be at least as large as the
            // picture. It is grey, so the lowest byte is its value.
            if (mask) picture.mask.push_back(static_cast<uint8_t>(mask->pixel(x, y)));
        }
    }
    return picture;
}

// The description points into this cell and is valid only while the cell lives.
zovella::TAVLpictureDescription PictureCell::description() {
    if (image_) return {zovella::kImagePicture, image_.get(), width, height, {}};
    return {zovella::kGWorldPicture, &world_, width, height, {}};
}

// `Runtime::release` calls this when the last reference goes. Every lock must have been undone by
// then, since the pixels vanish with the cell.
void PictureCell::finish() {
    if (descriptionLocks != 0 || pixMap_.lockCount != 0) fault("left the pixels of a picture locked");
    if (mask) runtime().release(mask->address());
}

GraphicsCell::GraphicsCell(const Class& objectType, PictureCell& picture) : ObjectCell(objectType), target(picture) {
    // Keeps the picture alive for as long as something draws on it; `finish` gives the reference
    // back.
    ++target.references;
}

void GraphicsCell::finish() { runtime().release(target.address()); }

PictureCell& makePicture(const Picture& contents) {
    const size_t count = static_cast<size_t>(contents.width) * contents.height;
    const auto fits = [&](const auto& pixels) { return pixels.empty() || pixels.size() == count; };
    // The size is checked first because `makeFilled` derives coordinates from the number of pixels
    // and writes without checking bounds.
    if (contents.width < 0 || contents.height < 0 || !fits(contents.pixels) || !fits(contents.mask)) {
        throw Error("the pixels of a picture don't fit its size");
    }
    constexpr uint32_t kGrey = 0x010101;
    PictureCell& picture = makeFilled(contents, contents.depth, contents.pixels, 1);
    // Depth 32 keeps all eight bits of a mask value, where 16 would drop three. The factor spreads
    // the value over the components: 0x80 becomes 0x808080. The new mask's one reference passes to
    // the picture.
    if (!contents.mask.empty()) picture.mask = &makeFilled(contents, 32, contents.mask, kGrey);
    return picture;
}

}  // namespace standin
