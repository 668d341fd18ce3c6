/*
 * Simulates price and volume data, one table row for each time stamp. The resolution in seconds
 * picks the kind of stamp: firsts of months, Mondays, or times within trading hours. The stamps
 * are made first, because their count becomes the number of rows, and the constructor then fills
 * the table from the seed. A text seed is folded to an int and takes the same path.
 */
#include <zovella/owned.h>
#include <zovella/randomdata.h>

#include <algorithm>
#include <cstdint>

#include "engine/kel/convert.h"
#include "engine/kel/datetime.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

using kel::DateTime;
using kel::kSecondsPerDay;
using std::int64_t;

constexpr int kOpeningTime = 9 * kel::kSecondsPerHour + 30 * kel::kSecondsPerMinute;
constexpr int kClosingTime = 16 * kel::kSecondsPerHour;
constexpr std::size_t kMaxStamps = 1 << 23;

int64_t wholeSeconds(double time) { return std::clamp(kel::toInt64(time), -DateTime::kLimit, DateTime::kLimit); }

// The remainder of a negative time is negative, so a day is added and the remainder taken again.
// For t = -1 that gives 86399, and the result is -86400, the midnight before, rather than 0.
int64_t midnightOf(int64_t t) { return t - (t % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay; }

// Never moves a time back. Exactly 16:00 still counts as open; Friday 17:00 becomes Saturday 9:30
// and then Monday 9:30. Weekends are left by whole days, which keeps the time of day.
int64_t intoTradingHours(int64_t t) {
    const int64_t midnight = midnightOf(t);
    if (t > midnight + kClosingTime) t = midnight + kSecondsPerDay + kOpeningTime;
    t = std::max(t, midnight + kOpeningTime);
    while (kel::isWeekend(DateTime::getWeekDay(t))) t += kSecondsPerDay;
    return t;
}

// Lands on the first of the month whatever the day of `t`. The month passed on can exceed 12, as
// in November plus 2, so this counts on DateTime to carry it into the year.
int64_t monthsLater(int64_t t, int months) {
    const DateTime date(t);
    return DateTime(date.getYear(), date.getMonth() + months, 1).getTime();
}

/// The stamps from `first` up to `end`; none when there would be too many.
template <class Next>
std::vector<double> collectStamps(int64_t first, int64_t end, Next next) {
    std::vector<double> stamps;
    for (int64_t t = first; t <= end; t = next(t)) {
        // Tested before the push, so exactly kMaxStamps stamps are still returned, and one more
        // empties the whole result.
        if (stamps.size() == kMaxStamps) return {};
        stamps.push_back(static_cast<double>(t));
    }
    return stamps;
}

std::vector<double> monthlyStamps(int64_t start, int64_t end, int months) {
    // A start on the 1st keeps that month, from its midnight; a start on the 2nd moves on to the
    // next month.
    const int64_t first = monthsLater(start, DateTime(start).getDay() == 1 ? 0 : 1);
    return collectStamps(first, end, [=](int64_t t) { return monthsLater(t, months); });
}

std::vector<double> weeklyStamps(int64_t start, int64_t end, int weeks) {
    int64_t first = midnightOf(start);
    while (DateTime::getWeekDay(first) != kel::kMonday) first += kSecondsPerDay;
    return collectStamps(first, end, [=](int64_t t) { return t + weeks * kel::kSecondsPerWeek; });
}

std::vector<double> tradingStamps(int64_t start, int64_t end, int step) {
    return collectStamps(intoTradingHours(start), end, [=](int64_t t) { return intoTradingHours(t + step); });
}

std::vector<double> makeStamps(int64_t start, int64_t end, int resolution) {
    // The coarsest unit is tested first, and the division drops any rest: 75 days become steps of
    // 2 months.
    if (resolution >= kel::kSecondsPerMonth) return monthlyStamps(start, end, resolution / kel::kSecondsPerMonth);
    if (resolution >= kel::kSecondsPerWeek) return weeklyStamps(start, end, resolution / kel::kSecondsPerWeek);
    // Starting at midnight puts the first stamp at the opening time, and a step cut to whole days
    // keeps the later ones there. A step of 100000 seconds is cut to 86400.
    if (resolution >= kSecondsPerDay)
        return tradingStamps(midnightOf(start), end, resolution - resolution % kSecondsPerDay);
    if (resolution > 0) return tradingStamps(start, end, resolution);
    return {};
}

int foldSeed(std::string_view text) {
    auto hash = static_cast<int64_t>(text.size());
    // The cast gives bytes above 127 the same negative value whether or not plain char is signed,
    // so a text folds alike everywhere. "A" starts from its length 1 and gives 32 ^ 0 ^ 65 = 97.
    for (const char c : text) hash = hash << 5 ^ hash >> 27 ^ static_cast<signed char>(c);
    return static_cast<int>(hash);
}

class FinanceSimulatorImpl final : public FinanceSimulator {
public:
    FinanceSimulatorImpl(int seed, std::vector<double> stamps)
        : stamps_(std::move(stamps)), table_(RanTable::create(seed, kColumnCount, static_cast<int>(stamps_.size()))) {
        constexpr double kFirstOpen = 1000, kLargestMove = 20;
        constexpr double kLeastVolume = 500'000, kGreatestVolume = 2'500'000;
        // Prices and volumes come from the table's one generator, so swapping these two calls
        // would change the data of every seed.
        table_->setHLOCCols(kHigh, kFirstOpen, -kLargestMove, kLargestMove);
        table_->setCol(kVolume, kLeastVolume, kGreatestVolume);
    }
    void destroy() override { delete this; }

    DoubleArray getTimeStamps() override { return kel::view(stamps_); }
    DoubleArray getHighData() override { return table_->getCol(kHigh); }
    DoubleArray getLowData() override { return table_->getCol(kLow); }
    DoubleArray getOpenData() override { return table_->getCol(kOpen); }
    DoubleArray getCloseData() override { return table_->getCol(kClose); }
    DoubleArray getVolData() override { return table_->getCol(kVolume); }

private:
    // The first four must stay in this order, as setHLOCCols writes high, low, open and close to
    // consecutive columns.
    enum Column { kHigh, kLow, kOpen, kClose, kVolume, kColumnCount };

    // Must be declared before `table_`, whose initializer reads the size of this vector.
    std::vector<double> stamps_;
    Owned<RanTable> table_;
};

}  // namespace
}  // namespace zovella

FinanceSimulator* FinanceSimulator::create(int seed, double startTime, double endTime, int resolution) {
    using namespace zovella;
    return new FinanceSimulatorImpl(seed, makeStamps(wholeSeconds(startTime), wholeSeconds(endTime), resolution));
}

FinanceSimulator* FinanceSimulator::create(const char* seed, double startTime, double endTime, int resolution) {
    return create(zovella::foldSeed(kel::textOf(seed)), startTime, endTime, resolution);
}
