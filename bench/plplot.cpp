// PLplot through its C library. It draws with its Cairo driver on an image surface, which Cairo then writes as a PNG.

#include <cairo.h>
#include <plplot.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "bench/peers.h"

namespace zovella::bench {
namespace {

constexpr const char* kDriver = "extcairo";

// The colours of PLplot's first map that the charts use, by their places in it.
enum PlplotColor : PLINT { kBackground, kInk, kGridColor, kFirstSeries };
constexpr PLINT kPalette[][3] = {{255, 255, 255}, {0, 0, 0},     {192, 192, 192},
                                 {204, 51, 51},   {51, 153, 51}, {51, 51, 204}};
constexpr int kPaletteSize = std::size(kPalette);

constexpr PLFLT kLineWidth = 2, kBarWidth = 0.25;

using Series = std::vector<double>;
using Drawing = std::function<void()>;

Interval rangeOf(const Series& series) {
    const auto [low, high] = std::ranges::minmax(series);
    return {low, high};
}

Interval rangeOf(std::span<const Series> data) {
    Interval range = rangeOf(data[0]);
    for (const Series& series : data.subspan(1)) {
        const Interval next = rangeOf(series);
        range = {std::min(range.low, next.low), std::max(range.high, next.high)};
    }
    return range;
}

Series counting(std::size_t count) {
    Series values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<double>(i);
    return values;
}

/// Starts the page with the plot area, its grid and axes for `x` and `y`, and the title.
void frame(Interval x, Interval y) {
    const PlotAreaShares area = plotAreaShares();
    pladv(0);
    plvpor(area.left, area.right, area.bottom, area.top);
    plwind(x.low, x.high, y.low, y.high);
    plcol0(kGridColor);
    plbox("g", 0, 0, "g", 0, 0);
    plcol0(kInk);
    plbox("bcnst", 0, 0, "bcnstv", 0, 0);
    plmtex("t", 1.5, 0.5, 0.5, kTitle);
}

/// A legend in the top left corner of the plot area, with a line or a box for each series.
void legend(int count, PLINT kind) {
    std::vector<std::string> names;
    std::vector<const char*> texts;
    std::vector<PLINT> kinds(count, kind), colors, patterns(count, 0), styles(count, 1);
    std::vector<PLFLT> scales(count, 0.5), widths(count, kLineWidth);
    for (int i = 0; i < count; ++i) {
        names.push_back("Series " + std::to_string(i));
        colors.push_back(kFirstSeries + i);
    }
    for (const std::string& name : names) texts.push_back(name.c_str());
    PLFLT width = 0, height = 0;
    pllegend(&width, &height, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX,
             PL_POSITION_LEFT | PL_POSITION_TOP | PL_POSITION_INSIDE, 0.02, 0.02, 0.05, kBackground, kInk, 1, 0, 0,
             count, kinds.data(), 1, 1, 2, 0, colors.data(), texts.data(), colors.data(), patterns.data(),
             scales.data(), widths.data(), colors.data(), styles.data(), widths.data(), nullptr, nullptr, nullptr,
             nullptr);
}

/// A colour axis to the right of the plot area, for `values` of the second colour map.
void colorAxis(PLINT kind, const Series& values) {
    const char* axisOptions[] = {"bcvtm"};
    const PLFLT ticks[] = {0};
    const PLINT subticks[] = {0}, counts[] = {static_cast<PLINT>(values.size())};
    const PLFLT* valueLists[] = {values.data()};
    PLFLT width = 0, height = 0;
    plcolorbar(&width, &height, kind, PL_POSITION_RIGHT | PL_POSITION_OUTSIDE | PL_POSITION_VIEWPORT, 0.02, 0, 0.03, 1,
               kBackground, kInk, 1, 0, 0, kInk, 1, 0, nullptr, nullptr, 1, axisOptions, ticks, subticks, counts,
               valueLists);
}

/// `count` evenly spaced values from `range.low` to `range.high`.
Series steps(Interval range, int count) {
    Series values(count);
    for (int i = 0; i < count; ++i) values[i] = range.low + (range.high - range.low) * i / (count - 1);
    return values;
}

/// The rows of a square grid of heights as PLplot takes them, by x first. The hills are the same with x and y
/// swapped, so the rows of the heights serve as their columns.
std::vector<const PLFLT*> gridRows(const Series& heights, std::size_t size) {
    std::vector<const PLFLT*> rows;
    for (std::size_t i = 0; i < size; ++i) rows.push_back(heights.data() + i * size);
    return rows;
}

Drawing drawingOf(Chart chart) {
    auto data = std::make_shared<const std::vector<Series>>(dataOf(chart));
    switch (chart) {
        case Chart::kLine:
            return [data, x = counting((*data)[0].size())] {
                frame({x.front(), x.back()}, rangeOf(*data));
                plwidth(kLineWidth);
                for (std::size_t i = 0; i < data->size(); ++i) {
                    plcol0(kFirstSeries + static_cast<PLINT>(i));
                    plline(static_cast<PLINT>(x.size()), x.data(), (*data)[i].data());
                }
                legend(static_cast<int>(data->size()), PL_LEGEND_LINE);
            };
        case Chart::kBar:
            return [data] {
                const std::size_t groups = (*data)[0].size();
                frame({-kBarWidth, static_cast<double>(groups)}, {0, rangeOf(*data).high});
                for (std::size_t k = 0; k < data->size(); ++k) {
                    plcol0(kFirstSeries + static_cast<PLINT>(k));
                    for (std::size_t i = 0; i < groups; ++i) {
                        const double left = static_cast<double>(i) + (static_cast<double>(k) - 0.5) * kBarWidth;
                        const double height = (*data)[k][i];
                        const PLFLT x[] = {left, left, left + kBarWidth, left + kBarWidth},
                                    y[] = {0, height, height, 0};
                        plfill(4, x, y);
                    }
                }
                legend(static_cast<int>(data->size()), PL_LEGEND_COLOR_BOX);
            };
        case Chart::kLine1m:
            return [data, x = counting((*data)[0].size())] {
                frame({x.front(), x.back()}, rangeOf(*data));
                plcol0(kFirstSeries);
                plline(static_cast<PLINT>(x.size()), x.data(), (*data)[0].data());
            };
        case Chart::kContour:
            return [data] {
                const Series &x = (*data)[0], &y = (*data)[1], &z = (*data)[2];
                const Series levels = steps(rangeOf(z), 11);
                frame({x.front(), x.back()}, {y.front(), y.back()});
                plshades(gridRows(z, x.size()).data(), static_cast<PLINT>(x.size()), static_cast<PLINT>(y.size()),
                         nullptr, x.front(), x.back(), y.front(), y.back(), levels.data(),
                         static_cast<PLINT>(levels.size()), 1, kInk, 1, plfill, true, nullptr, nullptr);
                colorAxis(PL_COLORBAR_SHADE | PL_COLORBAR_SHADE_LABEL, levels);
            };
        case Chart::kSurface:
            return [data] {
                const Series &x = (*data)[0], &y = (*data)[1], &z = (*data)[2];
                const Interval height = rangeOf(z);
                // The box fills the picture but for the title above it and the colour axis on its right.
                pladv(0);
                plvpor(0, 0.85, 0, 0.9);
                plwind(-1, 1, -0.9, 1.1);
                plcol0(kInk);
                plmtex("t", 1.5, 0.5, 0.5, kTitle);
                plw3d(1, 1, 1, x.front(), x.back(), y.front(), y.back(), height.low, height.high, 30, 45);
                plbox3("bnstu", "", 0, 0, "bnstu", "", 0, 0, "bcdmnstuv", "", 0, 0);
                plsurf3d(x.data(), y.data(), gridRows(z, x.size()).data(), static_cast<PLINT>(x.size()),
                         static_cast<PLINT>(y.size()), MAG_COLOR, nullptr, 0);
                colorAxis(PL_COLORBAR_GRADIENT, {height.low, height.high});
            };
        // PLplot has no pie or polar chart, nor a marker with both a face and an edge. The longest lines and the step
        // line are set against matplotlib's simplification of their paths, and the SVG and the largest picture against
        // matplotlib's.
        case Chart::kPie:
        case Chart::kPolar1m:
        case Chart::kRoughLine1m:
        case Chart::kLine10m:
        case Chart::kScatter100k:
        case Chart::kSurfaceSvg:
        case Chart::kLine1mSvg:
        case Chart::kStepLine10m:
        case Chart::kRoughPolar1m: break;
        case Chart::kLine1mLarge: break;
    }
    return {};
}

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// Draws a chart on a new page of its own, and gives the bytes of its PNG.
std::string drawChart(const Drawing& draw) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight), cairo_surface_destroy);
    {
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
        // The driver draws on what the context holds and leaves the background to it.
        cairo_set_source_rgb(context.get(), 1, 1, 1);
        cairo_paint(context.get());
        plsdev(kDriver);
        plspage(0, 0, kWidth, kHeight, 0, 0);
        PLINT red[kPaletteSize], green[kPaletteSize], blue[kPaletteSize];
        for (int i = 0; i < kPaletteSize; ++i) {
            red[i] = kPalette[i][0];
            green[i] = kPalette[i][1];
            blue[i] = kPalette[i][2];
        }
        plscmap0(red, green, blue, kPaletteSize);
        plinit();
        pl_cmd(PLESC_DEVINIT, context.get());
        draw();
        plend1();
    }
    std::string png;
    cairo_surface_write_to_png_stream(surface.get(), appendTo, &png);
    return png;
}

bool hasDriver() {
    constexpr int kMaxDrivers = 128;
    const char *menuArray[kMaxDrivers], *nameArray[kMaxDrivers];
    const char **menus = menuArray, **names = nameArray;
    int count = kMaxDrivers;
    plgDevs(&menus, &names, &count);
    return std::find(names, names + count, std::string_view(kDriver)) != names + count;
}

}  // namespace

PeerStatus registerPlplot() {
    if (!hasDriver()) return {"PLplot", {}, "its Cairo driver is missing (Debian's package is plplot-driver-cairo)"};
    for (const Chart chart : kCharts) {
        const Drawing draw = drawingOf(chart);
        if (!draw) continue;
        benchmark::RegisterBenchmark(benchmarkName(chart, "plplot").c_str(), [draw](benchmark::State& state) {
            for (auto _ : state) benchmark::DoNotOptimize(drawChart(draw));
        })->Unit(benchmark::kMillisecond);
    }
    char version[80] = {};
    plgver(version);
    return {"PLplot", version, {}};
}

}  // namespace zovella::bench
