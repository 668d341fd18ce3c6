#pragma once

#include <string>

namespace zovella::test {

/// Between them, the sample charts hold every kind of chart and layer.
inline constexpr int kSampleChartCount = 11;

struct ChartOutput {
    std::string raster;  ///< The picture in each raster format, one after the other.
    std::string svg;
    std::string imageMap;
};

/// Makes a sample chart, with titles in several fonts, and destroys it again.
ChartOutput drawSampleChart(int index);

}  // namespace zovella::test
