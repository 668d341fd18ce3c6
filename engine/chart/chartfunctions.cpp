/*
 * Free functions of the Chart namespace: version and font queries, conversion between calendar
 * dates and chart times, packing of filter codes, and an interpolating search. They hold no state
 * of their own, and chartTime2 ends in chartTime, so both give times on one scale.
 */
#include <zovella/chart.h>
#include <zovella/drawarea.h>

#include <algorithm>
#include <ctime>

#include "engine/chart/filtercode.h"
#include "engine/kel/convert.h"
#include "engine/kel/datetime.h"
#include "engine/kel/views.h"

namespace Chart {

int getVersion() { return 0x05010001; }

const char* getDescription() { return "Zovella"; }

const char* getCopyright() { return "Copyright (c) the Zovella authors"; }

bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* buffer) {
    return DrawArea::testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer);
}

double chartTime(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<double>(kel::DateTime(year, month, day, hour, minute, second).getTime());
}

// Gives the local wall-clock time of a system time, and takes a negative one as 0. The additions
// are needed because tm_year counts from 1900 and tm_mon from 0.
double chartTime2(int t) {
    const std::time_t systemTime = std::max(t, 0);
    std::tm local{};
    tzset();  // Unlike localtime, localtime_r need not notice a change of zone.
    localtime_r(&systemTime, &local);
    return chartTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int getChartYMD(double t) { return kel::DateTime::getYMD(kel::toInt64(t)); }

int encodeFilter(int type, int param, double value) {
    using zovella::FilterCode;
    const unsigned margin = kel::roundToInt(FilterCode::kMaxMargin * std::clamp(value, 0.0, 1.0));
    return FilterCode{static_cast<unsigned>(type), margin, static_cast<unsigned>(param)}.pack();
}

// The values must ascend. In {10, 20, 40}, 25 gives 2 - 15 / 20 = 1.25. A value outside the range
// gets the first or last index, and an empty array gives -1.
double bSearch(DoubleArray values, double value) {
    const auto sorted = kel::elements(values);
    const auto above = std::lower_bound(sorted.begin(), sorted.end(), value);
    const auto index = static_cast<double>(above - sorted.begin());
    if (above == sorted.end()) return index - 1;
    if (above == sorted.begin() || *above == value) return index;
    return index - (*above - value) / (*above - above[-1]);
}

}  // namespace Chart
