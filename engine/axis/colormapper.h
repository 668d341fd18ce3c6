#pragma once

#include <zovella/constants.h>

#include <span>
#include <vector>

namespace zovella {

/// The colours that a caller chose for a colour axis.
struct ColorGradient {
    std::vector<int> colors;  ///< Empty for the default scale from blue to red.
    bool isContinuous = false;
    int underflowColor = kAutoColor;
    int overflowColor = kAutoColor;
};

/// Cuts a range into bands and gives each a colour of a gradient.
class ColorMapper {
public:
    /// The thresholds must ascend; there may be none. A continuous gradient divides them into about a thousand bands.
    ColorMapper(std::vector<double> thresholds, const ColorGradient& gradient);

    int color(double z) const;

    std::span<const double> thresholds() const { return thresholds_; }
    bool isSmooth() const { return smooth_; }

private:
    std::vector<double> thresholds_;
    bool smooth_;
    std::vector<double> boundaries_;
    std::vector<int> bandColors_;  ///< Below the first boundary, between each two, and from the last on.
};

}  // namespace zovella
