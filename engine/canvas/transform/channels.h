#pragma once

#include <algorithm>

#include "engine/canvas/color.h"
#include "engine/kel/convert.h"

namespace zovella {

/// A colour in the middle of filtering: not rounded, not limited and not premultiplied.
struct Channels {
    double transparency = 0, red = 0, green = 0, blue = 0;

    static Channels of(Color c) {
        return {static_cast<double>(transparencyOf(c)), static_cast<double>(redOf(c)), static_cast<double>(greenOf(c)),
                static_cast<double>(blueOf(c))};
    }
    static const Channels& of(const Channels& c) { return c; }

    void addWeighted(const Channels& c, double weight) {
        transparency += c.transparency * weight;
        red += c.red * weight;
        green += c.green * weight;
        blue += c.blue * weight;
    }

    Channels operator/(double divisor) const {
        return {transparency / divisor, red / divisor, green / divisor, blue / divisor};
    }

    /// The nearest word that may be stored as a pixel.
    Color toPixel() const {
        // Limited before it is cut to a whole number, which spares a test of the range: a NaN gives 0.
        const auto byte = [](double v) { return static_cast<Color>(std::min(255.0, std::max(0.0, v + 0.5))); };
        return storable(makeColor(byte(transparency), byte(red), byte(green), byte(blue)));
    }

    friend bool operator==(const Channels&, const Channels&) = default;
};

}  // namespace zovella
