/*
 * Sends each picture to the codec of its format and brings what the decoders return into one
 * shape. Compressed SVG takes a detour: `writeImage` calls `writeCompressedSvg`, which calls
 * `writeImage` again for the plain text. On reading, the `asDecoded` overloads turn each codec's
 * result into a `DecodedImage` and pass on a failure as an empty optional.
 */
#include "engine/canvas/codec/imagefile.h"

#include "engine/canvas/codec/bmpcodec.h"
#include "engine/canvas/codec/gifcodec.h"
#include "engine/canvas/codec/jpegcodec.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/codec/wbmpcodec.h"
#include "engine/kel/gzip.h"
#include "engine/kel/text.h"

namespace zovella {
namespace {

using enum ImageFormat;

bool writeCompressedSvg(kel::ostream& out, const ImageSource& source) {
    constexpr int kDeflateLevel = 6;
    kel::ostrstream plain;
    // The whole document is gathered in memory first, so if this fails nothing has reached `out`.
    if (!writeImage(plain, source, {kSvg})) return false;
    const std::string compressed = kel::gzipCompress(plain.text(), kDeflateLevel);
    // An empty result from the compressor means that it failed; the plain text is then written
    // instead.
    out << (compressed.empty() ? plain.text() : std::string_view(compressed));
    return !out.failed();
}

std::optional<DecodedImage> asDecoded(std::optional<Image> image) {
    if (!image) return std::nullopt;
    // The height must be taken before the image is moved: the braces below are evaluated from left
    // to right, so asking there would query a moved-from image.
    const int rows = image->height();
    return DecodedImage{std::move(*image), std::nullopt, true, rows};
}

std::optional<DecodedImage> asDecoded(std::optional<JpegImage> jpeg) {
    if (!jpeg) return std::nullopt;
    return DecodedImage{std::move(jpeg->image), jpeg->progressive, jpeg->complete, jpeg->rowsRead};
}

}  // namespace

std::optional<ImageFormat> formatOfPath(std::string_view path) {
    static constexpr std::pair<std::string_view, ImageFormat> kExtensions[] = {
        {".gif", kGif}, {".jpg", kJpeg}, {".jpeg", kJpeg},          {".png", kPng}, {".wbmp", kWbmp}, {".wmp", kWbmp},
        {".bmp", kBmp}, {".svg", kSvg},  {".svgz", kCompressedSvg},
    };
    // Whole endings are compared, dot included, so "a.svgz" does not match ".svg" and the order of
    // the list does not matter.
    for (const auto& [extension, format] : kExtensions)
        if (kel::endsWithIgnoreCase(path, extension)) return format;
    return std::nullopt;
}

ImageFormat svgFormatOf(std::string_view options) {
    return options.find("compress") == std::string_view::npos ? kSvg : kCompressedSvg;
}

bool writeImage(kel::ostream& out, const ImageSource& source, ImageEncoding encoding) {
    const auto& [pixels, settings, writeSvg] = source;
    switch (encoding.format) {
        case kGif: return writeGif(out, makePaletteImage(pixels, settings), settings.interlace);
        // The interlace setting that GIF uses for its row order asks for a progressive file here.
        case kJpeg: return writeJpeg(out, pixels, encoding.jpegQuality, settings.interlace);
        case kPng: return writePng(out, pixels, settings);
        case kWbmp: return writeWbmp(out, pixels, settings.ditherMethod);
        case kBmp: return writeBmp(out, pixels, settings);
        case kSvg: writeSvg(out); return !out.failed();
        case kCompressedSvg: return writeCompressedSvg(out, source);
    }
    return false;
}

bool writeImageFile(const char* path, const ImageSource& source, ImageEncoding encoding) {
    kel::ofstream file(path);
    // The steps run in this order and stop at the first failure; an error on closing counts as
    // well.
    return !file.failed() && writeImage(file, source, encoding) && file.close();
}

std::optional<DecodedImage> readImage(std::string_view file, ImageFormat format) {
    switch (format) {
        case kJpeg: return asDecoded(readJpeg(file));
        case kPng: return asDecoded(readPng(file));
        case kWbmp: return asDecoded(readWbmp(file));
        // BMP and SVG have no decoder here, so such files end up with `readGif`, whose signature
        // check turns them away.
        default: return asDecoded(readGif(file));
    }
}

}  // namespace zovella
