#include "engine/viewer/metrics.h"

#include "engine/kel/numbertext.h"

namespace zovella {
namespace {

std::optional<int>* fieldFor(ChartMetrics& metrics, std::string_view key) {
    if (key.starts_with('w')) return &metrics.width;
    if (key.starts_with('h')) return &metrics.height;
    if (key.starts_with("vl")) return &metrics.plotLeft;
    if (key.starts_with("vt")) return &metrics.plotTop;
    if (key.starts_with("vw")) return &metrics.plotWidth;
    if (key.starts_with("vh")) return &metrics.plotHeight;
    return nullptr;
}

}  // namespace

ChartMetrics readChartMetrics(std::string_view text) {
    ChartMetrics metrics;
    for (auto equals = text.find('='); equals != text.npos; equals = text.find('=')) {
        const auto end = text.find('&', equals);
        if (auto* field = fieldFor(metrics, text)) *field = kel::parseInt(text.substr(equals + 1, end - equals - 1));
        if (end == text.npos) break;
        text.remove_prefix(end + 1);
    }
    return metrics;
}

}  // namespace zovella
