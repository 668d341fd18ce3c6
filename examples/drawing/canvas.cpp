// The drawing surface by itself: gradients, polygons, circles and text.

#include <cmath>

#include "examples/gallery.h"

// Paints a landscape from back to front on a bare canvas: sky, glow and sun, then four ridges,
// three birds and the text. Later shapes cover earlier ones, so the order of the calls is the
// order of depth.
static Object draw(const Host& host) {
    Object canvas = host.create("ZVDrawAreaRuv");
    canvas.call("enableVectorOutput");
    canvas.call("setSize", 640, 400);
    canvas.call("rect", 0, 0, 639, 399, kClear,
                canvas.call("linearGradientColor", 0, 0, 0, 290, {0, 0x1B3568, 130, kPlum, 205, kCoral, 256, kAmber}));
    canvas.call("circle", 450, 215, 130, 130, kClear,
                canvas.call("radialGradientColor", 450, 215, 130, 130, faded(0xFFE9A8, 20), faded(0xFFE9A8, 99)));
    canvas.call("circle", 450, 215, 40, 40, kClear, 0xFFF4D2);

    double level = 250;
    for (int color : {0x8A5A8F, 0x5B4682, 0x36356A, 0x1A2246}) {
        // The outline starts with the two bottom corners, right then left, and then follows the
        // ridge from left to right, so closing it fills everything below the ridge.
        Series xs = {640, 0}, ys = {400, 400};
        for (double x = 0; x <= 640; x += 4) {
            xs.push_back(x);
            ys.push_back(level + 20 * std::sin(x / 85 + level) + 7 * std::sin(x / 29 + 2 * level));
        }
        canvas.call("polygon", xs, ys, kClear, color);
        // Moves the next ridge down, from 250 to 285, 320 and 355, and shifts its waves too, since
        // level is also part of the phase.
        level += 35;
    }

    // Each bird is two arcs that meet as wings. The middle one sits higher: the centres are (290,
    // 170), (324, 154) and (358, 170).
    for (int bird = 0; bird < 3; ++bird) {
        const int x = 290 + 34 * bird, y = 170 - bird % 2 * 16;
        canvas.call("arc", x - 7, y, 8, 6, -40, 70, kInk);
        canvas.call("arc", x + 7, y, 8, 6, -70, 40, kInk);
    }
    canvas.call("text", "The Ridgeway Walk", "bold", 26, 36, 34, kWhite);
    canvas.call("text", "Four hills, 31 kilometres, home by dusk", "normal", 12, 38, 78, 0xDCD6F0);
    return canvas;
}

static const Example example(__FILE__, draw);
