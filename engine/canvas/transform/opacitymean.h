#pragma once

#include "engine/canvas/transform/channels.h"

namespace zovella {

/// A weighted mean of pixels in which each colour also counts by its opacity, so that clear pixels thin a colour out
/// without darkening it.
class OpacityMean {
public:
    /// A mean transparency from here up rounds to invisible.
    static constexpr double kInvisibleFrom = 254.5;

    /// A mean that already holds `clearWeight` of clear pixels.
    explicit OpacityMean(double clearWeight = 0) : weightSum_(clearWeight), transparencySum_(255 * clearWeight) {}

    void add(Color color, double weight) {
        const double transparency = transparencyOf(color), opacity = (255 - transparency) * weight;
        weightSum_ += weight;
        transparencySum_ += transparency * weight;
        opacitySum_ += opacity;
        red_ += redOf(color) * opacity;
        green_ += greenOf(color) * opacity;
        blue_ += blueOf(color) * opacity;
    }

    /// The mean, as a word that may be stored. Without any weight it is NaN, and invisible too.
    Color pixel() const {
        const Channels mean{transparencySum_ / weightSum_, red_ / opacitySum_, green_ / opacitySum_,
                            blue_ / opacitySum_};
        return mean.transparency < kInvisibleFrom ? mean.toPixel() : kClear;
    }

private:
    double weightSum_, transparencySum_, opacitySum_ = 0, red_ = 0, green_ = 0, blue_ = 0;
};

}  // namespace zovella
