// Writing a PNG against libpng's own time for the same pixels. libpng is given rows that are ready to be written, while
// the canvas has to convert its pixels and to try for a palette.

#include <benchmark/benchmark.h>
#include <png.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/workload.h"
#include "engine/canvas/codec/palette.h"
#include "engine/canvas/drawareaimpl.h"

namespace zovella::bench {
namespace {

// The pictures lead `PreparedPng` to its three forms: palette indices, RGB and RGBA.
enum class Picture {
    kFewColors,
    /// The worst case: the attempt at a palette fails only in the last rows.
    kManyColorsLate,
    kTranslucent,
};

/// Something like a bar chart with a curve over it.
Owned<DrawArea> draw(Picture picture) {
    Owned<DrawArea> canvas(DrawArea::create());
    // A colour's top byte is its transparency, so 0x40FFFFFF is a white that lets a quarter of
    // what is behind it through.
    canvas->setSize(kWidth, kHeight, picture == Picture::kTranslucent ? 0x40FFFFFF : 0xFFFFFF);
    for (int y = 40; y < kHeight; y += 40) canvas->hline(40, kWidth - 40, y, 0xDDDDDD);
    const auto heightAt = [](int x) { return 300 + 200 * std::sin(x / 47.0); };
    // `x % 90` gives 50, 80 and 20 in turn, so the bars come in three shades. The product adds the
    // same amount to red and green without a carry: 80 turns 0x3060A0 into 0x80B0A0.
    for (int x = 50; x < kWidth - 70; x += 30)
        canvas->rect(x, static_cast<int>(heightAt(3 * x)), x + 20, kHeight - 40, 0, 0x3060A0 + x % 90 * 0x010100, 0);
    for (int x = 40; x < kWidth - 40; x += 8) canvas->line(x, heightAt(x), x + 8, heightAt(x + 8), 0xCC3300, 2);
    if (picture == Picture::kFewColors) canvas->reduceColors(kMaxPaletteSize, false);
    if (picture == Picture::kManyColorsLate) {
        canvas->reduceColors(kMaxPaletteSize, false);
        // The multiples of 0x0101 are all different, so these columns bring one new colour for
        // each x, far more than the 256 that a PNG palette can hold. They come after
        // `reduceColors`, which would otherwise merge them.
        for (int x = 0; x < kWidth; ++x) canvas->vline(kHeight - 10, kHeight - 1, x, x * 0x0101);
    }
    return canvas;
}

/// A picture in the form in which the canvas would write it.
class PreparedPng {
public:
    // All conversion happens here, so that `write` times libpng alone.
    explicit PreparedPng(DrawAreaImpl& canvas) {
        const PixelView image = canvas.raster().view();
        const bool alpha = canvas.outputSettings().needsAlpha();
        // A picture with alpha skips the attempt at a palette. One without it falls back to RGB
        // when the attempt gives nothing.
        if (const auto indexed = alpha ? std::nullopt : tryPaletteImage(image, {})) {
            colorType_ = PNG_COLOR_TYPE_PALETTE;
            samples_ = indexed->indices;
            for (const Color c : indexed->palette) palette_.push_back({byte(c >> 16), byte(c >> 8), byte(c)});
        } else {
            colorType_ = alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
            for (const Color c : image.all()) {
                for (const int shift : {16, 8, 0}) samples_.push_back(byte(c >> shift));
                // PNG stores opacity where the canvas stores transparency, hence the inversion:
                // 0x40 becomes 0xBF.
                if (alpha) samples_.push_back(byte(~c >> 24));
            }
        }
    }

    // Appends to `file`, so the caller has to empty it first. The header and palette must be set
    // before `png_write_info`, and the rows go in from the top.
    void write(std::string& file) const {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        const auto append = [](png_structp p, png_bytep data, std::size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
        };
        png_set_write_fn(png, &file, append, [](png_structp) {});
        png_set_IHDR(png, info, kWidth, kHeight, 8, colorType_, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (!palette_.empty()) png_set_PLTE(png, info, palette_.data(), static_cast<int>(palette_.size()));
        png_write_info(png, info);
        // The size divided by the height is the length of a row in bytes, whichever form the
        // samples have: with 800 pixels, 800 for a palette, 2400 for RGB and 3200 for RGBA.
        for (int y = 0; y < kHeight; ++y) png_write_row(png, &samples_[samples_.size() / kHeight * y]);
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
    }

private:
    static png_byte byte(Color c) { return static_cast<png_byte>(c); }

    int colorType_;
    // Stays empty unless the colour type is the palette's, which `write` relies on.
    std::vector<png_color> palette_;
    std::vector<png_byte> samples_;
};

void pngZovella(benchmark::State& state, Picture picture) {
    const Owned<DrawArea> canvas = draw(picture);
    MemBlock file;
    while (state.KeepRunning()) file = canvas->outPNG();
    state.counters["bytes"] = file.len;
}

void pngLibpng(benchmark::State& state, Picture picture) {
    // The canvas is a temporary that is gone after this statement. `prepared` has its own copies
    // of the samples and the palette by then.
    const PreparedPng prepared(DrawAreaImpl::of(*draw(picture)));
    std::string file;
    while (state.KeepRunning()) {
        // Without this the files would pile up in one string and the counter would give their sum.
        file.clear();
        prepared.write(file);
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}

BENCHMARK_CAPTURE(pngZovella, palette, Picture::kFewColors)->Name("png_palette/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pngLibpng, palette, Picture::kFewColors)->Name("png_palette/libpng")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pngZovella, rgb, Picture::kManyColorsLate)->Name("png_rgb/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pngLibpng, rgb, Picture::kManyColorsLate)->Name("png_rgb/libpng")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pngZovella, rgba, Picture::kTranslucent)->Name("png_rgba/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pngLibpng, rgba, Picture::kTranslucent)->Name("png_rgba/libpng")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
