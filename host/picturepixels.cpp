/*
 * Merges a host picture and its mask, row by row, into one array of engine colours with
 * transparency in the top byte. A picture or mask that can't be opened gives an empty result.
 */
#include <zovella/constants.h>

#include <algorithm>
#include <climits>
#include <new>

#include "host/pictureeditor.h"
#include "host/pictures.h"

namespace zovella {
namespace {

/// A mask is grey, from black for opaque to white for invisible.
int applyMask(uint32_t color, uint32_t maskColor) {
    // Green stands for the grey: mask 0x808080 turns 0x123456 into 0x80123456.
    const uint32_t transparency = maskColor >> 8 & 0xFF;
    return transparency == 0xFF ? kTransparent : static_cast<int>(transparency << 24 | color);
}

/// Pixels that `mask` doesn't cover, as when it is not open, are opaque.
PicturePixels readPixels(const PictureEditor& picture, const PictureEditor& mask) {
    const int width = picture.width(), height = picture.height();
    // Keeps the array's size in bytes within an int; the 64-bit product can't overflow before the
    // comparison.
    if (width < 1 || height < 1 || int64_t{width} * height > INT_MAX / int{sizeof(int)}) return {};

    PicturePixels pixels{width, height, std::vector<int>(width * height)};
    std::vector<uint32_t> row(width), maskRow(width);
    for (int y = 0; y < height; ++y) {
        picture.readRow(y, row);
        // Columns to the right of a narrower mask keep their initial 0, which is opaque.
        if (y < mask.height()) {
            mask.readRow(y, std::span(maskRow).first(std::clamp(mask.width(), 0, width)));
        } else if (y == mask.height()) {
            // Clears the last mask row once; later rows find the buffer still zero.
            std::ranges::fill(maskRow, 0);
        }
        std::ranges::transform(row, maskRow, pixels.colors.begin() + y * width, applyMask);
    }
    return pixels;
}

}  // namespace

PicturePixels CopyIntArray(TAVLpicture picture) {
    if (!picture) return {};
    const PictureReference mask(TAVLGetPictureMask(picture, false));
    PictureEditor pictureReader, maskReader;
    if (!pictureReader.GetPictureReader(picture) || (mask && !maskReader.GetPictureReader(mask.get()))) return {};
    try {
        return readPixels(pictureReader, maskReader);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace zovella
