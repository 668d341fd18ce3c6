#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/transform/filter.h"

namespace zovella {

/// Reads an image between its pixels. Colours are averaged by opacity, and everything outside the image is invisible.
class SubPixelSampler {
public:
    SubPixelSampler(PixelView image, Filter filter) : image_(image), filter_(filter) {}

    /// The filtered colour at `position`; the blurs widen the filter in each direction. It may be stored as a pixel.
    Color at(PointF position, double blurX, double blurY);

private:
    /// The rows or columns under the filter.
    struct Window {
        double centre, blur;
        /// These may lie outside the image.
        std::int64_t first, last;
    };

    /// The weights of a window's rows or columns inside the image.
    struct Weights {
        int first = 0;
        std::vector<double> inside;
        double insideSum = 0, totalSum = 0;
    };

    Window windowAt(double centre, double blur) const;
    bool isFlat(const Window& columns, const Window& rows) const;
    void weigh(const Window& window, int length, Weights& weights) const;
    Color nearest(PointF position) const;
    Color average() const;

    PixelView image_;
    Filter filter_;
    Weights columns_, rows_;
};

}  // namespace zovella
