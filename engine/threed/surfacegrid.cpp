#include "engine/threed/surfacegrid.h"

#include <zovella/coloraxis.h>

#include <algorithm>
#include <numeric>

#include "engine/axis/axismapping.h"
#include "engine/kel/views.h"
#include "engine/threed/gridinterpolator.h"
#include "engine/threed/triangulation.h"

namespace zovella {
namespace {

/// The interpolators work in whole positions, this many to a sample.
constexpr int kPositionsPerSample = 256;

constexpr int kPixelsPerAutomaticSample = 8;
constexpr int kMaxAutomaticSamples = 100;
/// Resampling makes no more nodes than this, or than the data have, so that a wild count cannot exhaust the memory.
constexpr std::size_t kMaxSamples = 1 << 22;

using Values = std::vector<double>;

bool descends(const Values& values) { return values.back() < values.front(); }

/// Numbers the columns or rows of a grid that was given without them. False when there would be fewer than two.
bool supplyPositions(Values& positions, const Values& across, const Values& z) {
    if (!positions.empty()) return true;
    positions.resize(z.size() / across.size());
    std::iota(positions.begin(), positions.end(), 0.0);
    return positions.size() >= 2;
}

void layoutAxis(Axis& axis, const Values& values) {
    const Interval range = rangeOf(values);
    axis.layout(range.low, range.high);
}

void dropOutsideScale(Values& values, const Axis& axis) {
    const ScaleBounds bounds(axis);
    for (double& v : values)
        if (!bounds.contains(v)) v = NoValue;
}

void clampToScale(Values& values, const Axis& axis) {
    const ScaleBounds bounds(axis);
    if (std::ranges::all_of(values, [&](double v) { return v == NoValue || bounds.contains(v); })) return;
    for (double& v : values)
        if (v != NoValue) v = bounds.clamp(v);
}

/// The indices of the values that are present, by ascending value.
std::vector<std::size_t> ascendingOrder(const Values& values) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != NoValue) order.push_back(i);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return values[i]; });
    return order;
}

/// Removes the columns and rows of a grid that have no position, and sorts the others unless they are in order.
void compactData(SurfaceData& data) {
    if (areGridPositions(data.x) && areGridPositions(data.y)) return;

    const std::vector<std::size_t> columns = ascendingOrder(data.x);
    SurfaceData compact;
    for (const std::size_t column : columns) compact.x.push_back(data.x[column]);
    for (const std::size_t row : ascendingOrder(data.y)) {
        compact.y.push_back(data.y[row]);
        for (const std::size_t column : columns) compact.z.push_back(data.z[row * data.x.size() + column]);
    }
    data = std::move(compact);
}

Values coordinatesOf(Values values, const Axis& axis) {
    const AxisMapping mapping = axis.getMapping();
    for (double& v : values) v = mapping.exactCoor(v);
    return values;
}

/// Evenly spaced samples over the stretch of an axis that some values cover.
class Sampling {
public:
    Sampling(const Axis& axis, const Values& values, int count) : mapping_(axis.getMapping()), count_(count) {
        const Interval range = rangeOf(values);
        const double first = mapping_.exactCoor(range.low), last = mapping_.exactCoor(range.high);
        origin_ = std::min(first, last);
        if (first != last) positionsPerPixel_ = (count - 1.0) * kPositionsPerSample / std::abs(last - first);
    }

    /// The raster position of each value. Those of missing values mean nothing.
    std::vector<int> positionsOf(const Values& values) const {
        std::vector<int> positions;
        for (const double v : values)
            positions.push_back(toRasterPosition((mapping_.exactCoor(v) - origin_) * positionsPerPixel_));
        return positions;
    }

    Values coordinates() const {
        Values coordinates(count_);
        for (int i = 0; i < count_; ++i) coordinates[i] = origin_ + i * kPositionsPerSample / positionsPerPixel_;
        return coordinates;
    }

private:
    AxisMapping mapping_;
    int count_;
    double origin_, positionsPerPixel_ = 1;
};

/// The numbers of columns and rows to resample to.
Size sampleCounts(const SurfaceData& data, const Interpolation& interpolation, const PlotRegion& region) {
    const auto count = [&](int wanted, const Values& positions, int length) {
        if (wanted < 2 && !data.isGrid())
            return std::clamp(length / kPixelsPerAutomaticSample, 2, kMaxAutomaticSamples);
        return std::min(wanted < 2 ? static_cast<int>(positions.size()) : wanted,
                        kMaxRasterPosition / kPositionsPerSample);
    };
    Size size{count(interpolation.xSamples, data.x, region.xWidth),
              count(interpolation.ySamples, data.y, region.yDepth)};
    while (static_cast<std::size_t>(size.width) * size.height > std::max(kMaxSamples, data.z.size()))
        (size.width > size.height ? size.width : size.height) /= 2;
    return size;
}

SurfaceGrid resample(const SurfaceData& data, Size size, bool smooth, const ThreeDAxes& axes) {
    const Sampling columns(axes.x, data.x, size.width), rows(axes.y, data.y, size.height);
    SurfaceGrid grid{columns.coordinates(), rows.coordinates(), {}};
    grid.values.assign(grid.nodeCount(), NoValue);

    const ValueRaster raster{grid.values, size.width, kPositionsPerSample};
    const std::vector<int> x = columns.positionsOf(data.x), y = rows.positionsOf(data.y);
    if (!data.isGrid() || hasMissing(data.z))
        Triangulation(completePoints(data.view(), x, y)).interpolate(raster, smooth);
    else
        GridInterpolator::interpolate(x, y, data.z, raster, smooth);

    // Infinite data interpolate to NaN.
    for (double& z : grid.values) z = kel::dataValue(z);
    return grid;
}

/// Turns coordinates along the y axis into those of the box, which run the other way, and orders them like the columns.
void turnRowsIntoBox(SurfaceGrid& grid, int yDepth) {
    for (double& row : grid.rows) row = yDepth - row;
    if (descends(grid.rows) == descends(grid.columns)) return;
    std::ranges::reverse(grid.rows);
    const auto rowAt = [&](int row) { return &grid.values[grid.indexOf({0, row})]; };
    for (int low = 0, high = grid.rowCount() - 1; low < high; ++low, --high)
        std::swap_ranges(rowAt(low), rowAt(low) + grid.columnCount(), rowAt(high));
}

/// Scales the x and y axes, and takes out what lies beyond them. False when too little is left for a surface.
bool fitToFloor(SurfaceData& data, const ThreeDAxes& axes) {
    if ((data.x.size() < 2 && data.y.size() < 2) || data.z.size() < 3) return false;
    if (!supplyPositions(data.x, data.y, data.z) || !supplyPositions(data.y, data.x, data.z)) return false;

    layoutAxis(axes.x, data.x);
    layoutAxis(axes.y, data.y);
    dropOutsideScale(data.x, axes.x);
    dropOutsideScale(data.y, axes.y);
    if (!data.isGrid()) return rangeOf(data.x).low != NoValue && rangeOf(data.y).low != NoValue;
    compactData(data);
    return data.x.size() >= 2 && data.y.size() >= 2;
}

}  // namespace

SurfaceGrid layoutSurface(SurfaceData data, const Interpolation& interpolation, const PlotRegion& region,
                          const ThreeDAxes& axes) {
    if (!fitToFloor(data, axes)) return {};

    const bool resamplingAsked = interpolation.xSamples >= 2 && interpolation.ySamples >= 2;
    SurfaceGrid grid =
        resamplingAsked || !data.isGrid() || hasMissing(data.z)
            ? resample(data, sampleCounts(data, interpolation, region), interpolation.smooth, axes)
            : SurfaceGrid{coordinatesOf(data.x, axes.x), coordinatesOf(data.y, axes.y), std::move(data.z)};

    layoutAxis(axes.z, grid.values);
    layoutAxis(axes.color, grid.values);
    for (Axis* axis : {&axes.x, &axes.y, &axes.z}) axis->syncLayout();
    clampToScale(grid.values, axes.z);
    turnRowsIntoBox(grid, region.yDepth);
    return grid;
}

}  // namespace zovella
