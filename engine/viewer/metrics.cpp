/*
 * Reads the size of a chart and of its plot area from a text of key and value pairs joined by "&".
 */
#include "engine/viewer/metrics.h"

#include "engine/kel/numbertext.h"
#include "engine/kel/text.h"

namespace zovella {
namespace {

std::optional<int>* fieldFor(ChartMetrics& metrics, std::string_view key) {
    // The whole segment is passed in, so "vw=300" is matched by its prefix. Unknown keys give null
    // and are skipped by the caller.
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
    while (!text.empty()) {
        const std::string_view segment = kel::takeUntil(text, "&");
        const auto equals = segment.find('=');
        if (equals == segment.npos) continue;
        if (auto* field = fieldFor(metrics, segment)) *field = kel::parseInt(segment.substr(equals + 1));
    }
    return metrics;
}

}  // namespace zovella
