#pragma once

#include "engine/axis/tickwalk.h"

// The ticks of scales whose limits and steps the caller has fixed. They count from the first limit, or with
// `onMultiples` from a multiple of the major step. There is no result when the step does not lead to the second limit.

namespace zovella {

/// Steps are differences of values.
std::optional<Ticks> fixedLinearTicks(double from, double to, TickSteps steps, bool onMultiples);

/// The limits must be of one sign. Steps are factors, `LogTick` or `LinearTick`.
std::optional<Ticks> fixedLogTicks(double from, double to, TickSteps steps, bool onMultiples);

/// Steps are seconds, as `addTimeTick` takes them; on multiples, the ticks start at `timeFloor` of the first limit.
std::optional<Ticks> fixedDateTicks(double from, double to, TickSteps steps, bool onMultiples);

/// A chart time rounded down to where ticks of `step` seconds should start: a multiple of the step within a day, and
/// otherwise the start of the day, the month or the year.
double timeFloor(double t, double step);

}  // namespace zovella
