"""Draws the benchmarks' charts with matplotlib and says how long each took.

zovella_bench starts this with its standard input and output as pipes. The first line out is "ready VERSION", or
"missing MODULE" when matplotlib can't be imported. Then it answers two requests:

    load CHART LENGTH...    followed by one array of LENGTH doubles each, in native order; draws once, answers "loaded"
    draw                    draws the loaded chart once and answers the seconds that it took

The end of the input ends it.
"""
import io
import sys
import time

try:
    import matplotlib
    import numpy as np
    from matplotlib.figure import Figure
except ImportError as error:
    print("missing", error.name, flush=True)
    sys.exit(1)

WIDTH, HEIGHT, DPI = 800, 600, 100
TITLE = "Quarterly figures"
# The plot area, as shares of the picture from its bottom left corner: 640 x 480 pixels at (80, 60) from the top left.
PLOT_AREA = [0.1, 0.1, 0.8, 0.8]
# The colour axis of contours: 480 pixels tall beside the plot area, at x = 735.
COLOR_AXIS = [735 / WIDTH, 0.1, 0.02, 0.8]
# Pixels in points at DPI, for line widths and marker sizes.
PIXEL = 72 / DPI


def figure(scale=1):
    return Figure(figsize=(WIDTH * scale / DPI, HEIGHT * scale / DPI), dpi=DPI)


def xy_axes(picture):
    axes = picture.add_axes(PLOT_AREA)
    axes.set_title(TITLE)
    axes.grid(True)
    return axes


def line(picture, *walks):
    axes = xy_axes(picture)
    for i, walk in enumerate(walks):
        axes.plot(walk, linewidth=2 * PIXEL, label=f"Series {i}")
    axes.legend(loc="upper left")


def bar(picture, *series):
    axes = xy_axes(picture)
    width = 1 / (len(series) + 1)
    for i, values in enumerate(series):
        axes.bar(np.arange(len(values)) + i * width, values, width, label=f"Series {i}")
    axes.legend(loc="upper left")


def pie(picture, values):
    # A pie of radius 220 pixels in the middle of the picture.
    axes = picture.add_axes([(WIDTH / 2 - 220) / WIDTH, (HEIGHT / 2 - 220) / HEIGHT, 440 / WIDTH, 440 / HEIGHT])
    axes.set_title(TITLE, pad=40)
    shares = 100 * values / values.sum()
    axes.pie(values, labels=[f"Sector {i} ({share:.2f}%)" for i, share in enumerate(shares)])


def line_1m(picture, walk):
    xy_axes(picture).plot(walk, linewidth=PIXEL)


def line_1m_svg(picture, walk):
    line_1m(picture, walk)


def rough_line_1m(picture, values):
    line_1m(picture, values)


def line_10m(picture, walk):
    line_1m(picture, walk)


def step_line_10m(picture, walk):
    xy_axes(picture).step(np.arange(len(walk)), walk, where="post", linewidth=PIXEL)


def line_1m_8000(picture, walk):
    line_1m(picture, walk)


def scatter_100k(picture, x, y):
    xy_axes(picture).plot(x, y, "o", markersize=5 * PIXEL, markeredgecolor="black", markeredgewidth=PIXEL)


def polar_1m(picture, radii, angles):
    # A polar plot of radius 240 pixels around (400, 320), 0 degrees up and clockwise.
    axes = picture.add_axes([160 / WIDTH, 40 / HEIGHT, 480 / WIDTH, 480 / HEIGHT], projection="polar")
    axes.set_theta_zero_location("N")
    axes.set_theta_direction(-1)
    axes.set_title(TITLE, pad=20)
    axes.plot(np.radians(angles), radii, linewidth=PIXEL)


def rough_polar_1m(picture, radii, angles):
    polar_1m(picture, radii, angles)


def grid(x, y, z):
    return *np.meshgrid(x, y), z.reshape(len(y), len(x))


def contour(picture, x, y, z):
    axes = xy_axes(picture)
    x, y, z = grid(x, y, z)
    bands = axes.contourf(x, y, z, 10)
    axes.contour(x, y, z, bands.levels, colors="black", linewidths=PIXEL)
    picture.colorbar(bands, cax=picture.add_axes(COLOR_AXIS))


def surface(picture, x, y, z):
    axes = picture.add_subplot(projection="3d")
    axes.set_title(TITLE)
    shaded = axes.plot_surface(*grid(x, y, z), rstride=1, cstride=1, cmap="jet")
    picture.colorbar(shaded, shrink=0.6)


def surface_svg(picture, x, y, z):
    surface(picture, x, y, z)


CHARTS = {
    chart.__name__: chart
    for chart in [line, bar, pie, line_1m, rough_line_1m, line_10m, scatter_100k, contour, surface, surface_svg,
                  polar_1m, line_1m_svg, step_line_10m, rough_polar_1m, line_1m_8000]
}
# The charts written in another format than PNG.
FORMATS = {surface_svg: "svg", line_1m_svg: "svg"}
# The charts on a picture so many times as wide and as tall as the others.
SCALES = {line_1m_8000: 10}


def draw(chart, arrays):
    """Draws a chart from its arrays to the bytes of a PNG, or of its other format, and gives the seconds it took."""
    started = time.perf_counter()
    picture = figure(SCALES.get(chart, 1))
    chart(picture, *arrays)
    picture.savefig(io.BytesIO(), format=FORMATS.get(chart, "png"))
    return time.perf_counter() - started


def main():
    stdin = sys.stdin.buffer
    print("ready", matplotlib.__version__, flush=True)
    chart, arrays = None, []
    while request := stdin.readline():
        words = request.decode().split()
        if words[0] == "load":
            chart = CHARTS[words[1]]
            arrays = [np.frombuffer(stdin.read(8 * int(length)), dtype=np.float64) for length in words[2:]]
            draw(chart, arrays)
            print("loaded", flush=True)
        elif words[0] == "draw":
            print(f"{draw(chart, arrays):.9f}", flush=True)
        else:
            sys.exit(f"unknown request {words[0]}")


if __name__ == "__main__":
    main()
