#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/canvas/codec/outputsettings.h"
#include "engine/canvas/image.h"
#include "engine/kel/ostream.h"

// The choice between the image formats.

namespace zovella {

enum class ImageFormat { kGif, kJpeg, kPng, kWbmp, kBmp, kSvg, kCompressedSvg };

/// The format that the extension of `path` names, in any case.
std::optional<ImageFormat> formatOfPath(std::string_view path);

/// Compressed SVG when `options` contain "compress", plain SVG otherwise.
ImageFormat svgFormatOf(std::string_view options);

/// A format and what it needs besides the canvas's settings.
struct ImageEncoding {
    ImageFormat format;
    int jpegQuality = 80;
};

/// What an image file is made from.
struct ImageSource {
    PixelView pixels;
    OutputSettings settings;
    /// Writes the picture as a plain SVG document.
    std::function<void(kel::ostream&)> writeSvg;
};

/// False when the format cannot hold the image or the stream has failed.
bool writeImage(kel::ostream& out, const ImageSource& source, ImageEncoding encoding);

/// The same to a file, which is created or replaced.
bool writeImageFile(const char* path, const ImageSource& source, ImageEncoding encoding);

struct DecodedImage {
    Image image;
    /// Whether a JPEG file was progressive; nothing for the other formats.
    std::optional<bool> progressive;
    /// False for a JPEG file that failed while its rows were read or after them.
    bool complete = true;
    /// The rows, from the top, that hold the file's pixels.
    int rowsRead = 0;
};

/// Decodes PNG, JPEG or WBMP; a file of any other `format` is tried as GIF. A wireless bitmap may have a side of 0,
/// and then no pixels.
std::optional<DecodedImage> readImage(std::string_view file, ImageFormat format);

}  // namespace zovella
