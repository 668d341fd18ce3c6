#pragma once

#include <zovella/constants.h>

#include <cmath>

#include "engine/canvas/transform/opacitymean.h"
#include "engine/canvas/transform/subpixelsampler.h"

namespace zovella {

/// Reads an image between its pixels with the linear filter at unit blur, giving to the bit what `SubPixelSampler`
/// gives, but in a few steps where the filter's window lies wholly inside the image. Turned child canvases read every
/// pixel they paint this way.
class LinearSampler {
public:
    explicit LinearSampler(PixelView image) : image_(image), general_(image, Filter::of(kLinearFilter)) {}

    Color at(PointF position) {
        // Far positions, and NaNs, take the general way, which also keeps the sums below in range.
        if (!(std::abs(position.x) < kNear && std::abs(position.y) < kNear)) return general_.at(position, 1, 1);
        const int left = kel::ceilNear(position.x - 1), right = kel::floorNear(position.x + 1);
        const int top = kel::ceilNear(position.y - 1), bottom = kel::floorNear(position.y + 1);
        if (left < 0 || right >= image_.width || top < 0 || bottom >= image_.height || right - left >= kMostTaps ||
            bottom - top >= kMostTaps)
            return general_.at(position, 1, 1);
        if (right == left + 1 && bottom == top + 1) return square(position, left, top);
        // The general sampler never takes a window that reaches the last column as flat.
        if (right < image_.width - 1 && isFlat(left, right, top, bottom)) return storable(image_.at(left, top));
        const Weights across(position.x, left, right), down(position.y, top, bottom);
        // When enlarging, every pixel of the window can lie on a zero of the filter.
        if (across.sum * down.sum == 0) return general_.at(position, 1, 1);
        return average(across, down);
    }

private:
    /// A unit window holds two pixels, or three when it is centred on one.
    static constexpr int kMostTaps = 3;
    static constexpr double kNear = 1e9;

    struct Weights {
        int first, count;
        double taps[kMostTaps];
        double sum = 0;

        Weights(double centre, int from, int to) : first(from), count(to - from + 1) {
            for (int i = 0; i < count; ++i) sum += taps[i] = tap(centre - (from + i));
        }
    };

    bool isFlat(int left, int right, int top, int bottom) const {
        const Color first = image_.at(left, top);
        for (int y = top; y <= bottom; ++y)
            for (const Color color : image_.row(y).subspan(left, right - left + 1))
                if (color != first) return false;
        return true;
    }

    /// The common window of two pixels each way, straight through.
    Color square(PointF position, int left, int top) {
        const Color* rows[2] = {image_.row(top).data() + left, image_.row(top + 1).data() + left};
        const Color first = rows[0][0];
        // The general sampler never takes a window that reaches the last column as flat.
        if (left + 2 < image_.width && rows[0][1] == first && rows[1][0] == first && rows[1][1] == first)
            return storable(first);
        const double across[2] = {tap(position.x - left), tap(position.x - (left + 1))};
        const double down[2] = {tap(position.y - top), tap(position.y - (top + 1))};
        if ((across[0] + across[1]) * (down[0] + down[1]) == 0) return general_.at(position, 1, 1);
        // The sums of `OpacityMean` written out: through it, this window of nearly every read paints turned text about
        // a tenth slower.
        double weightSum = 0, transparencySum = 0, opacitySum = 0, red = 0, green = 0, blue = 0;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const Color pixel = rows[j][i];
                const double transparency = transparencyOf(pixel), weight = across[i] * down[j];
                const double opacity = (255 - transparency) * weight;
                weightSum += weight;
                transparencySum += transparency * weight;
                opacitySum += opacity;
                red += redOf(pixel) * opacity;
                green += greenOf(pixel) * opacity;
                blue += blueOf(pixel) * opacity;
            }
        Channels mean{transparencySum / weightSum, red / opacitySum, green / opacitySum, blue / opacitySum};
        return mean.transparency < OpacityMean::kInvisibleFrom ? mean.toPixel() : kClear;
    }

    static double tap(double offset) {
        const double distance = std::abs(offset);
        return distance < 1 ? 1 - distance : 0;
    }

    /// As the general sampler averages, term by term, with no weight outside the image.
    Color average(const Weights& columns, const Weights& rows) const {
        OpacityMean mean;
        for (int i = 0; i < columns.count; ++i)
            for (int j = 0; j < rows.count; ++j)
                mean.add(image_.at(columns.first + i, rows.first + j), columns.taps[i] * rows.taps[j]);
        return mean.pixel();
    }

    PixelView image_;
    SubPixelSampler general_;
};

}  // namespace zovella
