#pragma once

#include <optional>
#include <vector>

#include "engine/kel/datetime.h"

namespace zovella {

inline constexpr double kMinute = kel::kSecondsPerMinute;
inline constexpr double kHour = kel::kSecondsPerHour;
inline constexpr double kDay = kel::kSecondsPerDay;
/// As steps, these stand for a calendar month and a calendar year.
inline constexpr double kMonthStep = kel::kSecondsPerMonth;
inline constexpr double kYearStep = kel::kSecondsPerYear;

/// Chart times and steps up to here follow the calendar. Beyond some 30 million years they are just numbers.
inline constexpr double kMaxCalendarTime = 1e15;

/// The most steps that a search along the calendar takes before it settles for where it is.
inline constexpr int kMaxSearchSteps = 100000;

/// log10(2) and log10(5): where the ticks of `LogTick` lie within a decade.
extern const double kLog2;
extern const double kLog5;

/// The positions of the major and the minor ticks of a scale.
struct Ticks {
    std::vector<double> major, minor;

    template <class Function>
    void transform(Function f) {
        for (double& v : major) v = f(v);
        for (double& v : minor) v = f(v);
    }
};

/// The distances between neighbouring major ticks and between neighbouring minor ticks.
struct TickSteps {
    double major = 0;
    double minor = 0;  ///< No minor ticks unless it is positive and below the major step.
};

/// Walks along a range in steps. The subclasses say what a step is.
class TickGenerator {
public:
    /// The ticks between `from` and `to`, ascending, on the steps through `start`; at most about 10000. No result when
    /// the major step is 0 or leads away from `to`.
    std::optional<Ticks> generateTicks(double from, double to, double start, TickSteps steps) const;

    /// The next tick after `value`.
    virtual double tickAdd(double value, double step) const = 0;
    /// `start` moved back to `bound` or below.
    virtual double tickReverse(double bound, double start, double step) const = 0;

protected:
    ~TickGenerator() = default;

private:
    Ticks walkUp(double lower, double upper, double start, TickSteps steps) const;
};

/// Steps are added to the values.
class LinearTickGenerator final : public TickGenerator {
public:
    double tickAdd(double value, double step) const override;
    double tickReverse(double bound, double start, double step) const override;
};

/// Values are decimal logarithms; steps are decades, `LogTick` or `LinearTick`.
class LogTickGenerator final : public TickGenerator {
public:
    double tickAdd(double value, double step) const override;
    double tickReverse(double bound, double start, double step) const override;
};

/// Values are chart times; steps are those of `addTimeTick`.
class TimeTickGenerator final : public TickGenerator {
public:
    double tickAdd(double value, double step) const override;
    double tickReverse(double bound, double start, double step) const override;
};

/// True for `LogTick` and `LinearTick`, which name a pattern of ticks within each decade.
bool isDecadePattern(double step);

/// `t` moved by `step` seconds. From 29 days on, the step counts as calendar months of 30 days and years of 360.
double addTimeTick(double t, double step);

/// The calendar fields of a chart time, without its fraction of a second.
kel::DateTime calendarOf(double t);
/// Midnight on the first day of the month or the year of a chart time.
double startOfMonth(double t);
double startOfYear(double t);

}  // namespace zovella
