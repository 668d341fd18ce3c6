#include "engine/canvas/raster/ellipseruns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/kel/convert.h"

namespace zovella {
namespace {

/// Only a sliver of a larger ellipse can be on the canvas, so its rows are solved when they are asked for.
constexpr int kMaxTracedRadius = 1 << 15;

std::int64_t square(std::int64_t v) { return v * v; }

}  // namespace

EllipseRuns::EllipseRuns(int rx, int ry) : rx_(rx), ry_(ry) {
    const auto a = static_cast<double>(square(rx)), b = static_cast<double>(square(ry));
    flatLimit_ = kel::toInt(std::sqrt(a * a / (a + b)));
    if (std::max(rx, ry) > kMaxTracedRadius) return;
    runs_.resize(ry + 1);
    traceFromSide(traceFromTop());
}

PixelRun EllipseRuns::at(int dy) const {
    const int row = std::min(std::abs(dy), ry_);
    return runs_.empty() ? solve(row) : runs_[row];
}

/// Traces the flat part column by column with the midpoint rule, and returns the row on which it ends.
int EllipseRuns::traceFromTop() {
    const std::int64_t a = square(rx_), b = square(ry_);
    std::int64_t decision = a / 4 + b - a * ry_;
    int y = ry_;
    for (int x = 0; y > 0 && x <= flatLimit_; ++x) {
        runs_[y].last = x;
        const bool descends = decision >= 0;
        decision += b * (2 * x + 3);
        if (descends) {
            decision += a * (2 - 2 * y);
            runs_[--y].first = x + 1;
        }
    }
    return y;
}

/// Traces the steep part row by row.
void EllipseRuns::traceFromSide(int lastRow) {
    const std::int64_t a = square(rx_), b = square(ry_);
    std::int64_t decision = b / 4 + a - b * rx_;
    for (int y = 0, x = rx_; y <= lastRow; ++y) {
        runs_[y] = {x, x};
        // An ellipse without width is a vertical line, whose side never passes its centre.
        const bool narrows = decision >= 0 && x > 0;
        decision += a * (2 * y + 3);
        if (narrows) decision += b * (2 - 2 * x--);
    }
}

PixelRun EllipseRuns::solve(int row) const {
    if (ry_ == 0) return {rx_, rx_};
    const auto xAt = [this](double y) { return rx_ * std::sqrt(std::max(0.0, (ry_ - y) * (ry_ + y))) / ry_; };
    const int last = kel::floorToInt(xAt(row - 0.5));
    if (row > 0 && last <= flatLimit_)
        return {row == ry_ ? 0 : std::min(last, kel::floorToInt(xAt(row + 0.5)) + 1), last};
    const int x = kel::roundToInt(xAt(row));
    return {x, x};
}

}  // namespace zovella
