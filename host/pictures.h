#pragma once

// Host pictures and image files to engine colours, and the engine's BMP output to host pictures.

#include <zovella/arrays.h>
#include <zovella/constants.h>

#include <vector>

#include "host/parameters.h"
#include "host/records.h"

namespace zovella {

struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<int> colors;  ///< Row by row from the top.

    IntArray view() const { return {static_cast<int>(colors.size()), colors.data()}; }
};

/// The picture's colours, with transparency from its mask. Empty when it is nil or cannot be read.
PicturePixels CopyIntArray(TAVLpicture picture);

/// The colour that tiles a chart or a drawing surface with an image file, a tile's corner at (`startX`, `startY`). A
/// folder item without a path gives what an unreadable file does.
template <class Receiver>
int patternFromFile(Receiver& receiver, FilePathOrNull file, int startX, int startY) {
    return file ? receiver.patternColor(file, startX, startY) : kTransparent;
}

/// A new picture from an uncompressed BMP file; nil when that is malformed or the host cannot make the picture.
TAVLpicture BMPDatatoPicture(MemBlock file);

}  // namespace zovella
