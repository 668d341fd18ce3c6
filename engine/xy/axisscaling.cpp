/*
 * Turns the data ranges of the layers into laid-out axis scales. `scaleAxes` sets the
 * automatic-scale defaults first, then gathers the extents and makes them symmetric if asked, and
 * only then lays the axes out. The main x axes come before the extra ones, because an extra x axis
 * without a scale copies the range of the main one. Ranges travel as `Interval` values, and a
 * range without data is known by its low end lying above its high end.
 */
#include "engine/xy/axisscaling.h"

#include <algorithm>
#include <cmath>

#include "engine/kel/geometry.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// The range before any data has widened it. Its ends stay clear of `NoValue`.
constexpr Interval kNoData{1.69e308, -1.69e308};
/// How far a logarithmic axis reaches towards 0 when the data touches or crosses it, as a divisor of the other end.
constexpr double kLogSpan = 10000;

// A single value counts as data, so equal ends pass.
bool hasData(Interval range) { return range.high >= range.low; }

/// A NaN leaves the range as it is.
void widen(Interval& range, double low, double high) { range = {std::min(range.low, low), std::max(range.high, high)}; }

/// The arguments of `Axis::setDefaultAutoScale`, with the same extension at both ends.
struct ScaleDefaults {
    double extension, zeroAffinity;
};

// The order of the tests matters: a contour chart stays tight and finance prices keep their own
// values even with an axis at the origin. The flag tested is that of the crossing axis, since a y
// axis at the origin needs the 0 of the x scale. A plain chart with `kYAxisAtOrigin` thus gets
// `kPadded` for x instead of `kTight`.
ScaleDefaults defaultsFor(bool xRole, const ScalingOptions& options) {
    constexpr ScaleDefaults kTight{0, 0}, kPadded{0.05, 0.25}, kPrices{0.1, 0}, kAmounts{0.1, 0.8};
    if (options.kind == ChartKind::kContour) return kTight;
    if (options.kind == ChartKind::kFinance && !xRole) return kPrices;
    const bool crossedAtOrigin = options.originMode & (xRole ? kYAxisAtOrigin : kXAxisAtOrigin);
    if (crossedAtOrigin || options.kind == ChartKind::kVector) return kPadded;
    if (!xRole) return kAmounts;
    return options.kind == ChartKind::kScatter ? kPadded : kTight;
}

Interval xExtent(LayerSpan layers) {
    Interval range = kNoData;
    for (const Layer* layer : layers) widen(range, layer->getMinX(), layer->getMaxX());
    return range;
}

struct YExtent {
    Interval range = kNoData;
    bool isPercentage = false;
};

/// The front-most percentage layer on an axis has it to itself.
YExtent yExtent(LayerSpan layers, const Axis* axis) {
    YExtent extent;
    for (const Layer* layer : layers) {
        // Drops what the layers in front have added to the range, and the layers behind are not
        // looked at.
        if (layer->yIsPercentage(axis)) return {{layer->getMinY(axis), layer->getMaxY(axis)}, true};
        widen(extent.range, layer->getMinY(axis), layer->getMaxY(axis));
    }
    return extent;
}

double reach(Interval range) { return std::max(std::fabs(range.low), std::fabs(range.high)); }

// With x at -2..5 and y at 1..8 the common reach is 8. `kXYAxisSymmetric` makes both -8..8, while
// `kXYAxisSymmetricIfNeeded` changes x alone, as y does not span 0. The single-axis modes come
// last and work on the ranges that this leaves.
void makeSymmetric(Interval& x, Interval& y, int mode) {
    const auto mirror = [mode](Interval& range, double limit, int always, int ifNeeded) {
        const bool spansZero = range.low * range.high < 0;
        // The ends of `kNoData` have opposite signs, so without `hasData` an empty range would
        // pass as spanning 0 and become a huge real one.
        if (hasData(range) && ((mode & always) || ((mode & ifNeeded) && spansZero))) range = {-limit, limit};
    };
    const double commonReach = reach({std::min(x.low, y.low), std::max(x.high, y.high)});
    mirror(x, commonReach, kXYAxisSymmetric, kXYAxisSymmetricIfNeeded);
    mirror(y, commonReach, kXYAxisSymmetric, kXYAxisSymmetricIfNeeded);
    mirror(x, reach(x), kXAxisSymmetric, kXAxisSymmetricIfNeeded);
    mirror(y, reach(y), kYAxisSymmetric, kYAxisSymmetricIfNeeded);
}

/// Keeps the larger side of a range that crosses 0, and moves an end at 0 away from it, not past any data.
Interval logarithmicRange(Interval range, LayerSpan layers, const Axis* yAxis) {
    // -50..200 becomes 0..200, and -300..20 becomes -300..0. The low end of the first then moves
    // to 200 / 10000 = 0.02, or lower if a layer has a smaller positive value.
    if (range.low < 0 && range.high > 0) (range.high >= -range.low ? range.low : range.high) = 0;
    if (range.low == 0) {
        range.low = range.high / kLogSpan;
        for (const Layer* layer : layers)
            range.low = std::min(range.low, yAxis ? layer->getPosMinY(yAxis) : layer->getPosMinX());
    } else if (range.high == 0) {
        range.high = range.low / kLogSpan;
        for (const Layer* layer : layers)
            range.high = std::max(range.high, yAxis ? layer->getNegMaxY(yAxis) : layer->getNegMaxX());
    }
    return range;
}

enum class Role { kX, kY };

void layoutAxis(Axis& axis, Role role, Interval range, LayerSpan layers) {
    const int scale = axis.getScaleType();
    if ((scale == kUntouchedScale || scale == kAutomaticScale) && axis.isLogScale())
        range = logarithmicRange(range, layers, role == Role::kY ? &axis : nullptr);
    axis.layout(range.low, range.high);
}

void layoutYAxis(Axis& axis, const YExtent& extent, LayerSpan layers) {
    if (extent.isPercentage) {
        if (axis.getScaleType() == kUntouchedScale) axis.setAutoScale(0, 0, 0);
        if (kel::textOf(axis.getLabelFormat()).empty()) axis.setLabelFormat("{value}%");
    }
    layoutAxis(axis, Role::kY, extent.range, layers);
}

void inheritIndent(Axis& axis, const Axis& from) {
    if (axis.getIndent() == kIndentNotSet && from.getIndent() != kIndentNotSet) axis.setIndent(from.getIndent() == 1);
}

/// Gives an axis the range of another, without ticks.
void copyRange(Axis& axis, const Axis& from) {
    axis.setLinearScale(from.getMinValue(), from.getMaxValue(), NoValue, 0);
}

bool hasOwnScale(const Axis& axis) {
    const int scale = axis.getScaleType();
    return scale != kUntouchedScale && scale != kSyncedScale && scale != kCopiedScale;
}

/// Stretches enumerated scales to one range that holds their labels and the data, and returns that range.
Interval joinEnumeratedScales(std::span<Axis* const> axes, Interval range) {
    for (const Axis* axis : axes) {
        if (axis->getScaleType() != kEnumeratedScale) continue;
        // The scale may run backwards, so its ends are sorted before they widen the range.
        const double first = axis->getMinValue(), last = axis->getMaxValue();
        widen(range, std::min(first, last), std::max(first, last));
    }
    for (Axis* axis : axes)
        if (axis->getScaleType() == kEnumeratedScale) axis->setEnumScale(range.low, range.high);
    return range;
}

void layoutXAxes(Axis& x, Axis& x2, Interval range, LayerSpan layers) {
    // At most one of these two calls changes anything: if x is still without an indent after the
    // first, x2 has none to give.
    inheritIndent(x, x2);
    inheritIndent(x2, x);
    Axis* const both[] = {&x, &x2};
    // Decided before an untouched axis is given a scale below, after which it could no longer be
    // told apart.
    for (Axis* axis : both) axis->setVisible(axis->getScaleType() != kUntouchedScale);
    range = joinEnumeratedScales(both, range);

    // x leads unless x2 alone has a scale of its own. A synced or copied x2 does not count as
    // such.
    const bool x2Leads = hasOwnScale(x2) && !hasOwnScale(x);
    Axis& leader = x2Leads ? x2 : x;
    Axis& follower = x2Leads ? x : x2;
    const auto isEnumerated = [](const Layer* layer) { return layer->xIsEnumerated(); };
    if (leader.getScaleType() == kUntouchedScale && std::all_of(layers.begin(), layers.end(), isEnumerated))
        leader.setEnumScale(range.low, range.high);
    layoutAxis(leader, Role::kX, range, layers);
    // The leader must be laid out by now, as its final minimum and maximum are what is copied.
    if (follower.getScaleType() == kUntouchedScale) copyRange(follower, leader);
    layoutAxis(follower, Role::kX, range, layers);
}

void layoutExtraAxes(const AxisSet& axes, Interval xRange, LayerSpan layers) {
    for (const auto& axis : axes.extras()) {
        if (axes.hasXRole(*axis)) {
            if (axis->getScaleType() == kUntouchedScale) copyRange(*axis, *axes.x());
            inheritIndent(*axis, *axes.x());
            layoutAxis(*axis, Role::kX, xRange, layers);
        } else {
            layoutYAxis(*axis, yExtent(layers, axis.get()), layers);
        }
    }
}

}  // namespace

void scaleAxes(const AxisSet& axes, LayerSpan layers, const ScalingOptions& options) {
    for (const auto& axis : axes.all()) {
        const ScaleDefaults defaults = defaultsFor(axes.hasXRole(*axis), options);
        axis->setDefaultAutoScale(defaults.extension, defaults.extension, defaults.zeroAffinity);
    }

    Interval x = xExtent(layers);
    YExtent y = yExtent(layers, axes.y());
    const YExtent y2 = yExtent(layers, axes.y2());
    // The range of y2 takes no part in the symmetry.
    makeSymmetric(x, y.range, options.symmetryMode);

    layoutXAxes(*axes.x(), *axes.x2(), x, layers);
    axes.y()->setVisible(hasData(y.range));
    layoutYAxis(*axes.y(), y, layers);
    axes.y2()->setVisible(hasData(y2.range));
    layoutYAxis(*axes.y2(), y2, layers);
    layoutExtraAxes(axes, x, layers);
    // Comes after the last layout, so that no axis syncs while another still lacks its range.
    for (const auto& axis : axes.all()) axis->syncLayout();
}

}  // namespace zovella
