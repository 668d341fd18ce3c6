#include "engine/canvas/svg/svgbands.h"

#include <zovella/constants.h>
#include <zovella/lineobj.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "engine/canvas/linegeometry.h"
#include "engine/kel/geometry.h"
#include "engine/kel/reduceline.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// How far, in pixels, a simplified outline may stray.
constexpr double kTolerance = 0.3;
/// How far, in pixels, a sample may stray from the way between its neighbours before the outline goes through it.
constexpr double kStray = 2;
/// How far, in pixels, the outline may stray from the picture's border in a step before it follows that border.
constexpr double kFollow = 3;

struct Sample {
    double values[2] = {NoValue, NoValue};
    bool flagged = false;
};

Sample sampleAt(const BandRequest& request, int step) {
    Sample sample;
    if (step >= request.count) return sample;
    int i = 0;
    for (LineObj* line : {request.line1, request.line2}) {
        sample.values[i++] = kel::dataValue(line->getY(step));
        sample.flagged |= line->inGap();
    }
    return sample;
}

Color colorOf(const BandRequest& request, const Sample& sample) {
    const auto [first, second] = sample.values;
    if (first == NoValue || second == NoValue) return kClear;
    return (sample.flagged ? request.flaggedColors : request.colors)[second >= first ? 0 : 1];
}

/// A line's value half a step from `own` towards `neighbour`; without that, the slope of the `opposite` side goes on.
/// A sample between two missing ones keeps its own value, and shows as a step of its own.
double halfwayTo(double neighbour, double own, double opposite) {
    if (neighbour != NoValue) return (neighbour + own) / 2;
    return opposite != NoValue ? own - (opposite - own) / 2 : own;
}

/// Distances from the centre of a step where an outline bends: the two ends, the bends of two borders and where they
/// cross, kept in place since every step of a long band has them.
struct Stops {
    std::array<double, 12> xs{};
    std::size_t size = 0;

    void add(double x) { xs[size++] = x; }
    std::span<double> all() { return {xs.data(), size}; }
};

/// A line's border within one step as the picture paints it: a straight edge through the sample at the centre of the
/// step, sloped as the line towards the neighbour nearer the outside of the band, and held within the bounds of the
/// sample and its neighbours. `at` is the distance from the centre of the step, from -0.5 to 0.5.
struct Border {
    double value, slope, low, high;

    double at(double x) const { return std::clamp(x == 0 ? value : value + slope * x, low, high); }
    /// Where the edge meets the ends of its bounds, inside the step.
    void addBends(Stops& stops) const {
        if (slope == 0) return;
        for (const double end : {low, high}) {
            const double x = (end - value) / slope;
            if (std::abs(x) < 0.5) stops.add(x);
        }
    }
};

/// The border of `own`, the line at `side`, which faces the other line's sample; values are kept within the band's
/// ends at 0 and `limit`, as the picture keeps them, and the edge within `bounds`.
Border borderOf(int side, const Sample& previous, const Sample& own, const Sample& next, int limit, Interval bounds) {
    double v = own.values[side];
    const double facing = own.values[1 - side];
    const double before = previous.values[side] == NoValue ? v : previous.values[side];
    const double after = next.values[side] == NoValue ? v : next.values[side];
    const double inwards = facing > v ? 1 : -1;
    double slope = 0;
    if (inwards * before > inwards * v || inwards * after > inwards * v)
        slope = inwards * after >= inwards * before ? v - before : after - v;
    if (liesAtBandEnd(v, limit)) {
        v = valueInsideBand(v, limit);
        slope = 0;
    }
    const auto [low, high] = std::minmax({v, before, after});
    return {v, slope, std::clamp(low, bounds.low, bounds.high), std::clamp(high, bounds.low, bounds.high)};
}

/// The two sides of a band that is being traced.
class Run {
public:
    explicit Run(const BandRequest& request) : request_(request) {}

    /// Adds the step at `centre`, the first of its run when `first`.
    void addStep(double centre, const Sample& previous, const Sample& own, const Sample& next, bool first) {
        const double nearEnd = valueInsideBand(0, request_.limit),
                     farEnd = valueInsideBand(request_.limit, request_.limit);
        // The picture's edge towards a neighbour beyond the limit goes on past it, as far as the canvas reaches.
        const Interval bounds = {std::min(nearEnd, -static_cast<double>(request_.valueOffset)),
                                 std::max(farEnd, static_cast<double>(request_.valueExtent) - request_.valueOffset)};
        const std::array<Border, 2> borders = {borderOf(0, previous, own, next, request_.limit, bounds),
                                               borderOf(1, previous, own, next, request_.limit, bounds)};
        if (strays(borders, previous, own, next)) {
            follow(centre, borders, own.values[1] >= own.values[0] ? 1 : -1);
            followed_ = true;
            return;
        }
        if (first || followed_) add(centre - 0.5, previous, own, next);
        addCentre(centre, previous, own, next);
        add(centre + 0.5, next, own, previous);
        followed_ = false;
    }

    /// Adds the point of each line that lies halfway from `own` to `neighbour`.
    void add(double position, const Sample& neighbour, const Sample& own, const Sample& opposite) {
        for (int i : {0, 1}) add(i, position, halfwayTo(neighbour.values[i], own.values[i], opposite.values[i]));
    }
    /// Adds each line's sample at the centre of its step, where it strays from the straight way between the points
    /// halfway to its neighbours: the picture fills each step up to its sample.
    void addCentre(double position, const Sample& previous, const Sample& own, const Sample& next) {
        for (int i : {0, 1}) {
            const double before = halfwayTo(previous.values[i], own.values[i], next.values[i]),
                         after = halfwayTo(next.values[i], own.values[i], previous.values[i]);
            if (std::abs(own.values[i] - (before + after) / 2) > kStray) add(i, position, own.values[i]);
        }
    }

    /// Gives the outline and starts afresh.
    Band finish(Color color) {
        for (Band& side : sides_) {
            const int last = static_cast<int>(side.positions.size()) - 1;
            const int kept = kel::reduceLine(side.positions.data(), side.values.data(), 0, last, kTolerance);
            side.positions.resize(kept);
            side.values.resize(kept);
        }
        followed_ = false;
        Band band = std::exchange(sides_[0], {});
        const Band back = std::exchange(sides_[1], {});
        band.positions.insert(band.positions.end(), back.positions.rbegin(), back.positions.rend());
        band.values.insert(band.values.end(), back.values.rbegin(), back.values.rend());
        band.color = color;
        return band;
    }

private:
    /// Whether the outline through the points halfway to the neighbours strays from the picture's border.
    bool strays(const std::array<Border, 2>& borders, const Sample& previous, const Sample& own,
                const Sample& next) const {
        const auto held = [&](double value) { return valueInsideBand(value, request_.limit); };
        for (int i : {0, 1}) {
            const double before = held(halfwayTo(previous.values[i], own.values[i], next.values[i])),
                         after = held(halfwayTo(next.values[i], own.values[i], previous.values[i]));
            const double straight = (before + after) / 2;
            const double centre = std::abs(own.values[i] - straight) > kStray ? held(own.values[i]) : straight;
            Stops stops;
            for (const double x : {-0.5, 0.0, 0.5}) stops.add(x);
            borders[i].addBends(stops);
            for (const double x : stops.all()) {
                const double traced = x < 0 ? centre + (centre - before) * 2 * x : centre + (after - centre) * 2 * x;
                // Halfway between infinities is no point at all.
                if (!(std::abs(traced - borders[i].at(x)) <= kFollow)) return true;
            }
        }
        return false;
    }

    /// Adds the borders across the step at `centre`, with their bends and the points where they cross; where the
    /// lines have crossed, the picture paints nothing, and the sides meet.
    /// `order` is 1 where the second line lies above the first, and -1 where below.
    void follow(double centre, const std::array<Border, 2>& borders, double order) {
        Stops stops;
        for (const double x : {-0.5, 0.5}) stops.add(x);
        for (const Border& border : borders) border.addBends(stops);
        std::ranges::sort(stops.all());
        const auto gap = [&](double x) { return borders[1].at(x) - borders[0].at(x); };
        for (std::size_t i = 1, end = stops.size; i < end; ++i) {
            const double from = stops.xs[i - 1], to = stops.xs[i], a = gap(from), b = gap(to);
            if ((a < 0 && b > 0) || (a > 0 && b < 0)) stops.add(from + (to - from) * a / (a - b));
        }
        std::ranges::sort(stops.all());
        for (const double x : stops.all()) {
            double first = borders[0].at(x), second = borders[1].at(x);
            if ((second - first) * order < 0) first = second = (first + second) / 2;
            place(0, centre + x, first);
            place(1, centre + x, second);
        }
    }

    void place(int side, double position, double value) {
        sides_[side].positions.push_back(position);
        sides_[side].values.push_back(value + request_.valueOffset);
    }

    void add(int side, double position, double value) {
        sides_[side].positions.push_back(position);
        sides_[side].values.push_back(valueInsideBand(value, request_.limit) + request_.valueOffset);
    }

    const BandRequest& request_;
    Band sides_[2];
    bool followed_ = false;  ///< the last step followed the picture's border
};

}  // namespace

std::vector<Band> traceBands(const BandRequest& request) {
    std::vector<Band> bands;
    // Below 1, the limit holds both lines at one value, and the picture has no band to show.
    if (request.firstStep >= request.endStep || request.limit < 1) return bands;

    Run run(request);
    Color runColor = kClear;
    Sample previous = sampleAt(request, request.firstStep - 1), current = sampleAt(request, request.firstStep);
    for (int step = request.firstStep; step < request.endStep; ++step) {
        const Sample next = sampleAt(request, step + 1);
        const Color color = colorOf(request, current);
        const double centre = static_cast<double>(request.positionOffset) + step;

        if (color != runColor && runColor != kClear) bands.push_back(run.finish(runColor));
        if (color != kClear) run.addStep(centre, previous, current, next, color != runColor);
        runColor = color;
        previous = std::exchange(current, next);
    }
    if (runColor != kClear) bands.push_back(run.finish(runColor));
    return bands;
}

}  // namespace zovella
