#pragma once

#include <span>

namespace zovella {

/// Fills `times` as `RanSeries::getDateSeries` describes.
void fillWithDates(std::span<double> times, double startTime, double tickInc, bool weekDayOnly);

}  // namespace zovella
