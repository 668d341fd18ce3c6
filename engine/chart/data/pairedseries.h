#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/chart/data/series.h"

namespace zovella {

/// The elements of a series and of its partner at the indices where both are valid.
struct PairedSeries {
    PairedSeries(std::span<const double> series, std::span<const double> partner) {
        for (std::size_t i = 0; i < std::min(series.size(), partner.size()); ++i) {
            if (!isValidData(series[i]) || !isValidData(partner[i])) continue;
            indices.push_back(i);
            values.push_back(series[i]);
            partners.push_back(partner[i]);
        }
    }

    /// Stores one result for each pair at the pair's index, and `NoValue` everywhere else.
    void scatter(std::span<const double> results, std::span<double> series) const {
        std::fill(series.begin(), series.end(), NoValue);
        for (std::size_t k = 0; k < indices.size(); ++k) series[indices[k]] = results[k];
    }

    std::vector<std::size_t> indices;
    std::vector<double> values, partners;
};

}  // namespace zovella
