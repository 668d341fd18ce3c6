#include "engine/canvas/svg/svgbands.h"

#include <zovella/constants.h>
#include <zovella/lineobj.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/kel/reduceline.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// How far, in pixels, a simplified outline may stray.
constexpr double kTolerance = 0.3;
/// How far, in pixels, a sample may stray from the way between its neighbours before the outline goes through it.
constexpr double kStray = 2;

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

/// The two sides of a band that is being traced.
class Run {
public:
    explicit Run(const BandRequest& request) : request_(request) {}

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
        Band band = std::exchange(sides_[0], {});
        const Band back = std::exchange(sides_[1], {});
        band.positions.insert(band.positions.end(), back.positions.rbegin(), back.positions.rend());
        band.values.insert(band.values.end(), back.values.rbegin(), back.values.rend());
        band.color = color;
        return band;
    }

private:
    void add(int side, double position, double value) {
        const double nearEnd = 0.5, farEnd = request_.limit - 0.5;
        sides_[side].positions.push_back(position);
        sides_[side].values.push_back(std::clamp(value, nearEnd, farEnd) + request_.valueOffset);
    }

    const BandRequest& request_;
    Band sides_[2];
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
        if (color != kClear) {
            if (color != runColor) run.add(centre - 0.5, previous, current, next);
            run.addCentre(centre, previous, current, next);
            run.add(centre + 0.5, next, current, previous);
        }
        runColor = color;
        previous = std::exchange(current, next);
    }
    if (runColor != kClear) bands.push_back(run.finish(runColor));
    return bands;
}

}  // namespace zovella
