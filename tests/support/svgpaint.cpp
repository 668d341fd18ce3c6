#include "tests/support/svgpaint.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// librsvg lays text out through fontconfig, whose caches live as long as the process and are never given back, so the
// leak checker of a sanitized build would count them against every test that paints a chart.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {  // NOLINT
    return "leak:libfontconfig.so\n";
}

namespace zovella::test {
namespace {

using Rgb = std::array<int, 3>;

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct GObjectDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

// A canvas pixel as a viewer shows it on a white page: its transparency lets the white through.
Rgb onWhite(Color c) {
    const int opacity = 255 - transparencyOf(c);
    const auto blend = [opacity](int channel) { return (channel * opacity + 255 * (255 - opacity) + 127) / 255; };
    return {blend(redOf(c)), blend(greenOf(c)), blend(blueOf(c))};
}

int largestDifference(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

Likeness compare(const std::vector<Rgb>& a, const std::vector<Rgb>& b, int width, int height) {
    Likeness likeness;
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) total += largestDifference(a[i], b[i]);
    likeness.meanDifference = a.empty() ? 0 : total / static_cast<double>(a.size());

    constexpr int kBlock = 6;
    constexpr double kLevel = 30;
    const int columns = width / kBlock;
    const int rows = height / kBlock;
    int apart = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::array<double, 3> sum{};
            for (int y = row * kBlock; y < (row + 1) * kBlock; ++y) {
                for (int x = column * kBlock; x < (column + 1) * kBlock; ++x) {
                    const std::size_t i =
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
                    for (int channel = 0; channel < 3; ++channel) sum[channel] += a[i][channel] - b[i][channel];
                }
            }
            const double largest = std::max({std::abs(sum[0]), std::abs(sum[1]), std::abs(sum[2])});
            if (largest / (kBlock * kBlock) > kLevel) ++apart;
        }
    }
    likeness.blocksApart = rows * columns == 0 ? 0 : 100.0 * apart / (rows * columns);
    return likeness;
}

}  // namespace

namespace {

/// Takes librsvg's reason from `error`, which it frees.
std::string reasonOf(GError*& error) {
    std::string reason = error && *error->message != 0 ? error->message : "no reason given";
    g_clear_error(&error);
    return reason;
}

/// As `paintSvg`, with librsvg's reason in `refusal` where it can't read the document.
std::vector<Color> paint(std::string_view svg, int width, int height, std::string& refusal) {
    if (width <= 0 || height <= 0) return {};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, GObjectDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        refusal = reasonOf(error);
        return {};
    }
    const std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const std::unique_ptr<cairo_t, CairoDeleter> context(cairo_create(surface.get()));
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        refusal = reasonOf(error);
        return {};
    }
    cairo_surface_flush(surface.get());

    // The page is opaque white, so every painted pixel is opaque and its premultiplied channels are its own.
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) pixels.push_back(row[x] & 0xFFFFFF);
    }
    return pixels;
}

}  // namespace

std::vector<Color> paintSvg(std::string_view svg, int width, int height) {
    std::string refusal;
    return paint(svg, width, height, refusal);
}

Likeness likenessOf(const DrawArea& canvas, std::string_view svg) {
    const int width = canvas.getWidth();
    const int height = canvas.getHeight();
    std::string refusal;
    const std::vector<Color> painted = paint(svg, width, height, refusal);
    // A measure of -1 would pass every bound that a caller sets, so the refusal fails the caller's test here.
    if (!refusal.empty()) ADD_FAILURE() << "librsvg refused the document: " << refusal;
    if (painted.empty()) return {-1, -1};
    std::vector<Rgb> own;
    std::vector<Rgb> viewer;
    own.reserve(painted.size());
    viewer.reserve(painted.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) own.push_back(onWhite(static_cast<Color>(canvas.getPixel(x, y))));
    for (const Color c : painted) viewer.push_back(onWhite(c));
    return compare(own, viewer, width, height);
}

Likeness likenessOf(const DrawArea& canvas, MemBlock svg) {
    return likenessOf(canvas, std::string_view(svg.data, svg.data ? static_cast<std::size_t>(svg.len) : 0));
}

std::ostream& operator<<(std::ostream& out, const Likeness& likeness) {
    return out << "mean difference " << likeness.meanDifference << ", blocks apart " << likeness.blocksApart << " %";
}

}  // namespace zovella::test
