#include "engine/canvas/codec/pngcodec.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstring>

#include "engine/canvas/codec/bytes.h"
#include "engine/canvas/codec/palette.h"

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

/// Of zlib's 1 (fastest) to 9 (smallest).
constexpr int kQuickCompressionLevel = 3;

void allowAnySize(png_structp png) { png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX); }

int bitDepthFor(std::size_t paletteSize) {
    int depth = 1;
    while (paletteSize > std::size_t{1} << depth) depth *= 2;
    return depth;
}

template <int kChannels>
void toSamples(std::span<const Color> pixels, png_byte* samples) {
    for (const Color pixel : pixels) {
        samples[0] = static_cast<png_byte>(redOf(pixel));
        samples[1] = static_cast<png_byte>(greenOf(pixel));
        samples[2] = static_cast<png_byte>(blueOf(pixel));
        if constexpr (kChannels == 4) samples[3] = static_cast<png_byte>(255 - transparencyOf(pixel));
        samples += kChannels;
    }
}

class PngWriter {
public:
    PngWriter(kel::ostream& out, Size size, bool interlace)
        : out_(out),
          size_(size),
          interlace_(interlace),
          png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, ignoreWarning)),
          info_(png_create_info_struct(png_)) {}
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }

    bool writeIndexed(const IndexedImage& image) {
        return write([&] {
            setHeader(bitDepthFor(image.palette.size()), PNG_COLOR_TYPE_PALETTE);
            setPalette(image);
            png_write_info(png_, info_);
            png_set_packing(png_);
            // Every index is valid, and checking that costs libpng another pass over each row.
            png_set_check_for_invalid_index(png_, 0);
            writeRows([&](int y) { return image.row(y).data(); });
        });
    }

    template <int kChannels>
    bool writeTrueColor(PixelView image, std::optional<Color> colorKey, PngEffort effort = PngEffort::kSmallest) {
        std::vector<png_byte> samples(static_cast<std::size_t>(image.width) * kChannels);
        return write([&] {
            setHeader(8, kChannels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
            if (effort == PngEffort::kQuick) {
                // Shaded pictures mostly change little from one pixel to the next, which the one filter catches.
                png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
                png_set_compression_level(png_, kQuickCompressionLevel);
            }
            if (colorKey) setColorKey(*colorKey);
            png_write_info(png_, info_);
            writeRows([&](int y) {
                toSamples<kChannels>(image.row(y), samples.data());
                return samples.data();
            });
        });
    }

private:
    static kel::ostream& sinkOf(png_structp png) { return *static_cast<kel::ostream*>(png_get_io_ptr(png)); }

    template <class Calls>
    bool write(const Calls& calls) {
        if (!info_) return false;
        allowAnySize(png_);
        png_set_write_fn(
            png_, &out_, [](png_structp png, png_bytep data, std::size_t n) { sinkOf(png).write(data, n); },
            [](png_structp png) { sinkOf(png).flush(); });
        return guarded(png_, calls) && !out_.failed();
    }

    void setHeader(int bitDepth, int colorType) {
        png_set_IHDR(png_, info_, size_.width, size_.height, bitDepth, colorType,
                     interlace_ ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    }

    void setPalette(const IndexedImage& image) {
        std::array<png_color, kMaxPaletteSize> entries{};
        std::transform(image.palette.begin(), image.palette.end(), entries.begin(), [](Color c) {
            return png_color{static_cast<png_byte>(redOf(c)), static_cast<png_byte>(greenOf(c)),
                             static_cast<png_byte>(blueOf(c))};
        });
        png_set_PLTE(png_, info_, entries.data(), static_cast<int>(image.palette.size()));
        if (!image.transparentIndex) return;

        std::array<png_byte, kMaxPaletteSize> alphas{};
        std::fill_n(alphas.begin(), *image.transparentIndex, 255);
        png_set_tRNS(png_, info_, alphas.data(), *image.transparentIndex + 1, nullptr);
    }

    void setColorKey(Color color) {
        png_color_16 key{};
        key.red = static_cast<png_uint_16>(redOf(color));
        key.green = static_cast<png_uint_16>(greenOf(color));
        key.blue = static_cast<png_uint_16>(blueOf(color));
        png_set_tRNS(png_, info_, nullptr, 0, &key);
    }

    template <class RowAt>
    void writeRows(const RowAt& rowAt) {
        for (int passes = png_set_interlace_handling(png_); passes > 0; --passes)
            for (int y = 0; y < size_.height; ++y) png_write_row(png_, rowAt(y));
        png_write_end(png_, info_);
    }

    kel::ostream& out_;
    Size size_;
    bool interlace_;
    png_structp png_;
    png_infop info_;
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
    return PngWriter(out, {image.width, image.height}, false).writeTrueColor<4>(image, std::nullopt, effort);
}

std::optional<Image> readPng(std::string_view file) { return PngReader(file).read(); }

}  // namespace zovella
