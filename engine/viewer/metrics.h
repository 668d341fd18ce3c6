#pragma once

#include <optional>
#include <string_view>

namespace zovella {

/// The numbers that a text of `BaseChart::getChartMetrics` gives, in pixels.
struct ChartMetrics {
    std::optional<int> width, height;
    std::optional<int> plotLeft, plotTop, plotWidth, plotHeight;
};

/// Keys are recognised by their first letters and may come in any order; of two alike the later holds.
ChartMetrics readChartMetrics(std::string_view text);

}  // namespace zovella
