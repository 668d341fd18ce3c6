// Many small half-transparent shapes, drawn by the canvas and by Cairo. The canvas should need at most a third of
// Cairo's time.

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <zovella/constants.h>
#include <zovella/drawarea.h>
#include <zovella/owned.h>

#include <algorithm>
#include <numbers>

#include "bench/workload.h"

namespace zovella::bench {
namespace {

constexpr int kFigureCount = 10'000, kCellSize = 64, kRadius = 16, kStrokeWidth = 2;
constexpr int kColor = static_cast<int>(0x803366CC);

/// Three random points in a square cell, and the middle of that cell.
struct Figure {
    double x[3], y[3];
    int cx, cy;
};

// The canvas and Cairo both get their figures from here with the same arguments, so they draw the
// same shapes. A cell starts at least its own size before the right and bottom edges, which keeps
// its points inside the picture.
std::vector<Figure> makeFigures() {
    const auto left = uniform(kFigureCount, 0, kWidth - kCellSize, 1),
               top = uniform(kFigureCount, 0, kHeight - kCellSize, 2);
    // Three offsets for each figure: figure 2 uses those at 6, 7 and 8.
    const auto dx = uniform(3 * kFigureCount, 0, kCellSize, 3), dy = uniform(3 * kFigureCount, 0, kCellSize, 4);
    std::vector<Figure> figures(kFigureCount);
    for (int i = 0; i < kFigureCount; ++i) {
        for (int k = 0; k < 3; ++k) {
            figures[i].x[k] = left[i] + dx[3 * i + k];
            figures[i].y[k] = top[i] + dy[3 * i + k];
        }
        // A cell that starts at 100.7 has its middle at 100 + 32 = 132, so a circle of radius 16
        // spans 116 to 148 and stays in the cell.
        figures[i].cx = static_cast<int>(left[i]) + kCellSize / 2;
        figures[i].cy = static_cast<int>(top[i]) + kCellSize / 2;
    }
    return figures;
}

Owned<DrawArea> makeCanvas() {
    Owned<DrawArea> canvas(DrawArea::create());
    canvas->setSize(kWidth, kHeight, 0xFFFFFF);
    return canvas;
}

// The type of the parameter picks the overload, so `onCanvas<stroke>` takes the `DrawArea` one and
// `onCairo<stroke>` the one for `cairo_t`. The canvas is not cleared between iterations, so later
// shapes blend over earlier ones.
template <void (*draw)(DrawArea&, const Figure&)>
void onCanvas(benchmark::State& state) {
    const std::vector<Figure> figures = makeFigures();
    const Owned<DrawArea> canvas = makeCanvas();
    for (auto _ : state)
        for (const Figure& figure : figures) draw(*canvas, figure);
}

template <void (*draw)(cairo_t*, const Figure&)>
void onCairo(benchmark::State& state) {
    const std::vector<Figure> figures = makeFigures();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
    // The source colour is state of the context: white has to be painted before the translucent
    // blue is set, which the shapes then use.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_set_source_rgba(cairo, 0.2, 0.4, 0.8, 0.5);
    cairo_set_line_width(cairo, kStrokeWidth);
    for (auto _ : state)
        for (const Figure& figure : figures) draw(cairo, figure);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

void stroke(DrawArea& canvas, const Figure& f) { canvas.line(f.x[0], f.y[0], f.x[1], f.y[1], kColor, kStrokeWidth); }

void stroke(cairo_t* cairo, const Figure& f) {
    cairo_move_to(cairo, f.x[0], f.y[0]);
    cairo_line_to(cairo, f.x[1], f.y[1]);
    cairo_stroke(cairo);
}

// With a transparent edge only the inside is drawn, as with `cairo_fill`.
void triangle(DrawArea& canvas, const Figure& f) {
    canvas.polygon(DoubleArray{3, f.x}, DoubleArray{3, f.y}, kTransparent, kColor);
}

void triangle(cairo_t* cairo, const Figure& f) {
    // The path is empty here, because `cairo_fill` clears it, so the first `cairo_line_to` acts as
    // a move. The fill closes the triangle itself.
    for (int k = 0; k < 3; ++k) cairo_line_to(cairo, f.x[k], f.y[k]);
    cairo_fill(cairo);
}

void circle(DrawArea& canvas, const Figure& f) { canvas.circle(f.cx, f.cy, kRadius, kRadius, kTransparent, kColor); }

void circle(cairo_t* cairo, const Figure& f) {
    cairo_arc(cairo, f.cx, f.cy, kRadius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo);
}

/// The drawing in a line chart of a million points, whose segments are mostly shorter than a pixel.
void densePolyline(benchmark::State& state) {
    constexpr int kPoints = 1'000'000, kMargin = 60;
    std::vector<double> y = randomWalk(kPoints, 5);
    const auto [low, high] = std::ranges::minmax(y);
    // Stretches the walk over the height between the margins, with its lowest value at 60 and its
    // highest at 540. The walk must not be constant, or this divides by zero.
    for (double& value : y) value = kMargin + (value - low) / (high - low) * (kHeight - 2 * kMargin);
    // A step is 680 / 1,000,000 = 0.00068 pixels, so some 1,470 points share a column of pixels.
    const auto xOf = [](int i) { return kMargin + i * (static_cast<double>(kWidth - 2 * kMargin) / kPoints); };

    const Owned<DrawArea> canvas = makeCanvas();
    for (auto _ : state) {
        canvas->setBgColor(0xFFFFFF);
        canvas->initLineTo();
        for (int i = 1; i < kPoints; ++i) canvas->lineTo(xOf(i - 1), y[i - 1], xOf(i), y[i], 0x3366CC, 1);
    }
}

// The summary finds these benchmarks by name, so a change here needs the same change in its table
// of workloads.
BENCHMARK(onCanvas<stroke>)->Name("strokes/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK(onCairo<stroke>)->Name("strokes/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(onCanvas<triangle>)->Name("triangles/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK(onCairo<triangle>)->Name("triangles/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(onCanvas<circle>)->Name("circles/zovella")->Unit(benchmark::kMillisecond);
BENCHMARK(onCairo<circle>)->Name("circles/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(densePolyline)->Name("polyline_1m/zovella")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zovella::bench
