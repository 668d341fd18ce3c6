#pragma once

#include <random>
#include <vector>

#include "engine/canvas/image.h"

namespace zovella {

using Pixels = std::vector<Color>;

inline Pixels pixelsOf(const Image& image) { return {image.view().all().begin(), image.view().all().end()}; }

/// An image of `width` columns that holds `pixels`.
inline Image imageOf(int width, const Pixels& pixels) {
    return Image(PixelView{pixels.data(), width, static_cast<int>(pixels.size()) / width});
}

/// Opaque noise of `colorCount` colours, which all occur at its start.
inline Image noise(int width, int height, unsigned colorCount) {
    Image image(width, height, kBlack);
    std::minstd_rand random;
    unsigned n = 0;
    for (Color& pixel : image.all()) pixel = rgbOf((n < colorCount ? n++ : random() % colorCount) * 0x9E3779u);
    return image;
}

/// Red grows to the right and green downwards.
inline Image ramp(int width, int height) {
    Image image(width, height, kBlack);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = makeColor(0, 255 * x / width, 255 * y / height, 90);
    return image;
}

/// The mean difference of red, green and blue between two images of one size.
inline double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (const auto channel : {redOf, greenOf, blueOf})
                sum += std::abs(channel(a.at(x, y)) - channel(b.at(x, y)));
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace zovella
