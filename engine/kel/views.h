#pragma once

#include <zovella/arrays.h>
#include <zovella/constants.h>

#include <span>
#include <string_view>
#include <vector>

// Bridges between the public array views and the standard containers.

namespace kel {

/// The elements of a `DoubleArray`, `IntArray`, `StringArray` or `MemBlock`: none when its count is below 1.
template <class View>
constexpr auto elements(View view) {
    return std::span(view.data, view.len > 0 && view.data ? static_cast<std::size_t>(view.len) : 0);
}

inline DoubleArray view(std::span<const double> values) {
    return {static_cast<int>(values.size()), values.empty() ? nullptr : values.data()};
}

inline IntArray view(std::span<const int> values) {
    return {static_cast<int>(values.size()), values.empty() ? nullptr : values.data()};
}

template <class View>
auto toVector(View view) {
    const auto source = elements(view);
    return std::vector(source.begin(), source.end());
}

/// A data value as the engine stores it: NaN becomes `NoValue`.
constexpr double dataValue(double v) { return v == v ? v : NoValue; }

/// A copy of a caller's data, with NaN as `NoValue`.
inline std::vector<double> copyData(DoubleArray data) {
    // Read once and written once: a long series is larger than the caches.
    const auto source = elements(data);
    std::vector<double> copy;
    copy.reserve(source.size());
    for (const double v : source) copy.push_back(dataValue(v));
    return copy;
}

/// The value at `index`, or `NoValue` outside the data.
constexpr double valueAt(std::span<const double> data, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < data.size() ? data[index] : NoValue;
}

/// A caller's text, with null as the empty text.
constexpr std::string_view textOf(const char* text) { return text ? text : ""; }

}  // namespace kel
