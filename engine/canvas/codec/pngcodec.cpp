#include "engine/canvas/codec/pngcodec.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstring>

#include "engine/canvas/codec/bytes.h"
#include "engine/canvas/codec/palette.h"
#include "engine/canvas/codec/pngimagedata.h"

namespace zovella {
namespace {

[[noreturn]] void jumpOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

/// Runs `calls` of libpng; false when it reports an error. It does so by jumping back here, so nothing that `calls`
/// creates may have a destructor.
template <class Calls>
bool guarded(png_structp png, const Calls& calls) {
    if (setjmp(png_jmpbuf(png))) return false;
    calls();
    return true;
}

/// Of zlib's 1 (fastest) to 9 (smallest): its default, and one for pictures made while a chart is drawn.
constexpr int kCompressionLevel = 6, kQuickCompressionLevel = 3;

void allowAnySize(png_structp png) { png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX); }

int bitDepthFor(std::size_t paletteSize) {
    int depth = 1;
    while (paletteSize > std::size_t{1} << depth) depth *= 2;
    return depth;
}

enum ColorType : std::uint8_t { kTrueColor = 2, kPaletteColor = 3, kTrueColorWithAlpha = 6 };

/// Where the pixels of an interlacing pass lie: every `step`th column and row from `first`.
struct Pass {
    Point first, step;
};
constexpr Pass kWholeImage{{0, 0}, {1, 1}};
constexpr std::array<Pass, 7> kAdam7 = {{{{0, 0}, {8, 8}},
                                         {{4, 0}, {8, 8}},
                                         {{0, 4}, {4, 8}},
                                         {{2, 0}, {4, 4}},
                                         {{0, 2}, {2, 4}},
                                         {{1, 0}, {2, 2}},
                                         {{0, 1}, {1, 2}}}};

int countFrom(int first, int step, int size) { return size > first ? (size - first + step - 1) / step : 0; }

/// Writes the samples of `pixels`, every `step`th one.
template <int kChannels>
void toSamples(std::span<const Color> pixels, int step, std::uint8_t* samples) {
    for (std::size_t x = 0; x < pixels.size(); x += static_cast<std::size_t>(step)) {
        const Color pixel = pixels[x];
        samples[0] = static_cast<std::uint8_t>(redOf(pixel));
        samples[1] = static_cast<std::uint8_t>(greenOf(pixel));
        samples[2] = static_cast<std::uint8_t>(blueOf(pixel));
        if constexpr (kChannels == 4) samples[3] = static_cast<std::uint8_t>(255 - transparencyOf(pixel));
        samples += kChannels;
    }
}

/// Packs every `step`th index, `depth` bits each, the first in the most significant bits of a byte.
void toPackedIndices(std::span<const std::uint8_t> indices, int step, int depth, std::uint8_t* samples) {
    if (depth == 8) {
        for (std::size_t x = 0; x < indices.size(); x += static_cast<std::size_t>(step)) *samples++ = indices[x];
        return;
    }
    int shift = 8 - depth;
    std::uint8_t packed = 0;
    for (std::size_t x = 0; x < indices.size(); x += static_cast<std::size_t>(step)) {
        packed = static_cast<std::uint8_t>(packed | indices[x] << shift);
        shift -= depth;
        if (shift < 0) {
            *samples++ = packed;
            packed = 0;
            shift = 8 - depth;
        }
    }
    if (shift != 8 - depth) *samples = packed;
}

/// The settings of the image data that a picture gets.
struct Compression {
    PngFilters filters;
    int level;
};

// Written here, not by libpng's writer: its search of five filters on every row and its deflate settings took three
// quarters of the time of a large chart, which plain rows deflated as runs save.
class PngWriter {
public:
    PngWriter(kel::ostream& out, Size size, bool interlace) : out_(out), size_(size), interlace_(interlace) {}

    bool writeIndexed(const IndexedImage& image) {
        const int depth = bitDepthFor(image.palette.size());
        writeHeader(depth, kPaletteColor);
        writePalette(image);
        return writeRows(depth, 1, {PngFilters::kNone, kCompressionLevel}, [&](int y, Pass pass, auto* samples) {
            toPackedIndices(image.row(y).subspan(static_cast<std::size_t>(pass.first.x)), pass.step.x, depth, samples);
        });
    }

    template <int kChannels>
    bool writeTrueColor(PixelView image, std::optional<Color> colorKey,
                        Compression compression = {PngFilters::kAdaptive, kCompressionLevel}) {
        writeHeader(8, kChannels == 4 ? kTrueColorWithAlpha : kTrueColor);
        if (colorKey) writeColorKey(*colorKey);
        return writeRows(8 * kChannels, kChannels, compression, [&](int y, Pass pass, auto* samples) {
            toSamples<kChannels>(image.row(y).subspan(static_cast<std::size_t>(pass.first.x)), pass.step.x, samples);
        });
    }

private:
    void writeHeader(int bitDepth, ColorType colorType) {
        static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        out_.write(kSignature.data(), kSignature.size());
        std::array<std::uint8_t, 13> header{};
        putBigEndian(header.data(), static_cast<std::uint32_t>(size_.width));
        putBigEndian(header.data() + 4, static_cast<std::uint32_t>(size_.height));
        header[8] = static_cast<std::uint8_t>(bitDepth);
        header[9] = colorType;
        header[12] = interlace_ ? 1 : 0;
        writePngChunk(out_, "IHDR", header);
    }

    static void putBigEndian(std::uint8_t* bytes, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    }

    void writePalette(const IndexedImage& image) {
        std::vector<std::uint8_t> entries;
        for (const Color c : image.palette)
            for (const int channel : {redOf(c), greenOf(c), blueOf(c)})
                entries.push_back(static_cast<std::uint8_t>(channel));
        writePngChunk(out_, "PLTE", entries);
        if (!image.transparentIndex) return;

        std::vector<std::uint8_t> alphas(static_cast<std::size_t>(*image.transparentIndex) + 1, 255);
        alphas.back() = 0;
        writePngChunk(out_, "tRNS", alphas);
    }

    void writeColorKey(Color color) {
        const std::array<std::uint8_t, 6> key = {0, static_cast<std::uint8_t>(redOf(color)),
                                                 0, static_cast<std::uint8_t>(greenOf(color)),
                                                 0, static_cast<std::uint8_t>(blueOf(color))};
        writePngChunk(out_, "tRNS", key);
    }

    /// Writes the image data and the end; `writeSamples(y, pass, samples)` gives a row of a pass.
    template <class WriteSamples>
    bool writeRows(int bitsPerPixel, int bytesPerPixel, Compression compression, const WriteSamples& writeSamples) {
        PngImageData data(out_, bytesPerPixel, compression.filters, compression.level);
        for (const Pass pass : interlace_ ? std::span<const Pass>(kAdam7) : std::span<const Pass>(&kWholeImage, 1)) {
            const int columns = countFrom(pass.first.x, pass.step.x, size_.width);
            if (columns == 0 || countFrom(pass.first.y, pass.step.y, size_.height) == 0) continue;
            data.startPass((static_cast<std::size_t>(columns) * bitsPerPixel + 7) / 8);
            for (int y = pass.first.y; y < size_.height; y += pass.step.y) {
                writeSamples(y, pass, data.nextRow().data());
                data.addRow();
            }
        }
        if (!data.finish()) return false;
        writePngChunk(out_, "IEND", {});
        return !out_.failed();
    }

    kel::ostream& out_;
    Size size_;
    bool interlace_;
};

/// The colour of a word into which libpng has written red, green, blue and alpha bytes.
Color fromSamples(Color word) {
    std::array<png_byte, 4> samples{};
    std::memcpy(samples.data(), &word, samples.size());
    const auto [red, green, blue, alpha] = samples;
    return alpha == 0 ? kClear : makeColor(255 - alpha, red, green, blue);
}

class PngReader {
public:
    explicit PngReader(std::string_view file)
        : in_(file),
          fileSize_(file.size()),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, ignoreWarning)),
          info_(png_create_info_struct(png_)) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::optional<Image> read() {
        if (!info_ || !guarded(png_, [&] { readHeader(); }) || !couldHoldItsRows()) return std::nullopt;
        std::optional<Image> image =
            tryMakeImage(png_get_image_width(png_, info_), png_get_image_height(png_, info_), kClear);
        if (!image || !guarded(png_, [&] { readSamples(*image); })) return std::nullopt;
        for (Color& pixel : image->all()) pixel = fromSamples(pixel);
        return image;
    }

private:
    static void readBytes(png_structp png, png_bytep data, std::size_t n) {
        const std::string_view bytes = static_cast<ByteReader*>(png_get_io_ptr(png))->take(n);
        if (bytes.size() < n) png_error(png, "cut file");
        std::copy(bytes.begin(), bytes.end(), data);
    }

    void readHeader() {
        allowAnySize(png_);
        png_set_read_fn(png_, &in_, readBytes);
        // Leaves out every ancillary chunk but tRNS.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
    }

    /// Keeps a few bytes that claim a vast size from being given the memory for it.
    bool couldHoldItsRows() const {
        constexpr std::size_t kBestDeflateRatio = 1032;
        return png_get_rowbytes(png_, info_) <= fileSize_ * kBestDeflateRatio / png_get_image_height(png_, info_);
    }

    void readSamples(Image& image) {
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < image.height(); ++y)
                png_read_row(png_, reinterpret_cast<png_bytep>(image.row(y).data()), nullptr);
        png_read_end(png_, nullptr);
    }

    ByteReader in_;
    std::size_t fileSize_;
    png_structp png_;
    png_infop info_;
};

}  // namespace

bool writePng(kel::ostream& out, PixelView image, const OutputSettings& settings) {
    PngWriter writer(out, {image.width, image.height}, settings.interlace);
    if (settings.needsAlpha()) return writer.writeTrueColor<4>(image, std::nullopt);
    if (const std::optional<IndexedImage> indexed = tryPaletteImage(image, settings))
        return writer.writeIndexed(*indexed);
    return writer.writeTrueColor<3>(image, settings.colorKey());
}

bool encodePNG(kel::ostream& out, PixelView image, PngEffort effort) {
    if (image.width < 1 || image.height < 1) return false;
    if (effort == PngEffort::kSmallest) return writePng(out, image, {.transparentColor = OutputSettings::kUseAlpha});
    // Shaded pictures mostly change little from one pixel to the next, which the one filter catches.
    return PngWriter(out, {image.width, image.height}, false)
        .writeTrueColor<4>(image, std::nullopt, {PngFilters::kSub, kQuickCompressionLevel});
}

std::optional<Image> readPng(std::string_view file) { return PngReader(file).read(); }

}  // namespace zovella
