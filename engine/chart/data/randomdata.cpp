/*
 * Generates repeatable random series and tables. A Sampler turns generator words into even values,
 * random walks and draws within limits. Each series or table object keeps one Sampler for its
 * lifetime, so the order of the calls on it decides the data; filling in dates draws nothing. A
 * table works on its currently selected rows, which selectDate narrows.
 */
#include <zovella/randomdata.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/chart/data/dateseries.h"
#include "engine/chart/data/isaac.h"
#include "engine/chart/data/series.h"
#include "engine/kel/geometry.h"
#include "engine/kel/numeric.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

Interval ordered(double a, double b) { return a > b ? Interval{b, a} : Interval{a, b}; }

double roundPrice(double price) {
    if (!(price >= 2)) return price;
    const double scale = price >= 200 ? 1 : price >= 20 ? 10 : 100;
    return kel::roundToWhole(price * scale) / scale;
}

/// Users rely on a seed giving the same data for ever, so the number and the order of the draws must not change.
class Sampler {
public:
    explicit Sampler(int seed) : generator_(static_cast<std::uint32_t>(seed)) {}

    void fillEvenly(std::span<double> values, Interval range) {
        // Takes one draw per element. A reversed range works too, as the negative width then
        // counts down from `low`.
        for (double& v : values) v = uniform() * (range.high - range.low) + range.low;
    }

    // The first element is `start` itself, not checked against the limits. A step is also drawn
    // after the last element, and leaving it out would shift all later draws.
    void fillWithWalk(std::span<double> values, double start, Interval deltas, Interval limits) {
        double next = start;
        for (double& v : values) {
            v = next;
            next = stepFrom(v, deltas, limits);
        }
    }

    // With deltas from -20 to 20, a value of 100 and u = 0.75 give 0.75 * 40 + 100 - 20 = 110.
    double stepFrom(double value, Interval deltas, Interval limits) {
        return drawWithin(limits, [&](double u) { return u * (deltas.high - deltas.low) + value + deltas.low; });
    }

    /// The first of ten candidates, each made from a number between 0 and 1, that lies within the limits; failing
    /// that, the limit that the last one passed.
    template <class MakeCandidate>
    double drawWithin(Interval limits, MakeCandidate makeCandidate) {
        constexpr int kTries = 10;
        double candidate = 0;
        for (int i = 0; i < kTries; ++i) {
            candidate = makeCandidate(uniform());
            if (candidate >= limits.low && candidate <= limits.high) return candidate;
        }
        // The upper limit is applied last, so it wins if the limits are crossed.
        return std::min(std::max(candidate, limits.low), limits.high);
    }

private:
    /// From 0 to 1, both included.
    double uniform() { return generator_.next() / static_cast<double>(std::numeric_limits<std::uint32_t>::max()); }

    // The number of words is part of what a seed means: another size gives another sequence.
    Isaac<16> generator_;
};

class RanSeriesImpl final : public RanSeries {
public:
    explicit RanSeriesImpl(int seed) : sampler_(seed) {}
    void destroy() override { delete this; }

    DoubleArray getSeries(int len, double minValue, double maxValue) override {
        const auto values = addSeries(len);
        sampler_.fillEvenly(values, {minValue, maxValue});
        return kel::view(values);
    }

    DoubleArray getSeries(int len, double startValue, double minDelta, double maxDelta, double lowerLimit,
                          double upperLimit) override {
        const auto values = addSeries(len);
        sampler_.fillWithWalk(values, startValue, {minDelta, maxDelta}, {lowerLimit, upperLimit});
        return kel::view(values);
    }

    DoubleArray getDateSeries(int len, double startTime, double tickInc, bool weekDayOnly) override {
        const auto times = addSeries(len);
        fillWithDates(times, startTime, tickInc, weekDayOnly);
        return kel::view(times);
    }

private:
    std::span<double> addSeries(int len) {
        // A refused length gives an empty span, so the fill that follows draws nothing and the
        // generator stays where it was.
        if (len < 1 || len > kMaxGeneratedValues) return {};
        return series_.emplace_back(len);
    }

    Sampler sampler_;
    // Growing the outer list moves the inner vectors but not their elements, so spans from earlier
    // calls stay valid.
    std::vector<std::vector<double>> series_;
};

class RanTableImpl final : public RanTable {
public:
    RanTableImpl(int seed, int noOfCols, int noOfRows) : sampler_(seed), columnCount_(std::max(noOfCols, 0)) {
        // The product is taken in 64 bits, since 100000 x 100000 would overflow an int. A table
        // that is too large gets no rows, and all its columns are then empty.
        if (noOfRows > 0 && std::int64_t{columnCount_} * noOfRows <= kMaxGeneratedValues) rowCount_ = noOfRows;
        columnStride_ = rowCount_;
        cells_.resize(columnStride_ * columnCount_);
    }
    void destroy() override { delete this; }

    // Needs the column to ascend, as it is searched by bisection. Both ends are included: of the
    // dates 10, 20, 30, 40, the range 15 to 30 selects two rows from the second on. Selections
    // nest, since a later call searches just the rows still selected, and none brings rows back. A
    // missing column leaves the selection as it is.
    int selectDate(int colNo, double minDate, double maxDate) override {
        const auto dates = column(colNo);
        if (dates.empty()) return 0;
        const auto first = std::lower_bound(dates.begin(), dates.end(), minDate);
        firstRow_ += first - dates.begin();
        rowCount_ = std::upper_bound(first, dates.end(), maxDate) - first;
        return static_cast<int>(rowCount_);
    }

    void setCol(int colNo, double minValue, double maxValue) override {
        sampler_.fillEvenly(column(colNo), ordered(minValue, maxValue));
    }

    void setCol(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                double upperLimit) override {
        sampler_.fillWithWalk(column(colNo), startValue, ordered(minDelta, maxDelta), {lowerLimit, upperLimit});
    }

    void setDateCol(int i, double startTime, double tickInc, bool weekDayOnly) override {
        fillWithDates(column(i), startTime, tickInc, weekDayOnly);
    }

    void setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit,
                     double upperLimit) override {
        // Four columns must fit from `i` on. In a table with fewer than four, the bound is
        // negative and every `i` is turned away.
        if (i < 0 || i > columnCount_ - 4) return;
        constexpr double kLimitAtMaxDelta = 1e-308;
        const Interval deltas = ordered(minDelta, maxDelta);
        // This one value of the lower limit stands for the largest delta: with deltas from -20 to
        // 20 the limit becomes 20.
        const Interval limits{lowerLimit == kLimitAtMaxDelta ? deltas.high : lowerLimit, upperLimit};
        const auto high = column(i), low = column(i + 1), open = column(i + 2), close = column(i + 3);

        double nextOpen = startValue;
        // The draws of a row go to close, next open, high and low, in that order, and rearranging
        // them would change the data of a seed. The next open is drawn even in the last row.
        for (std::size_t row = 0; row < rowCount_; ++row) {
            open[row] = nextOpen;
            close[row] = roundPrice(sampler_.stepFrom(open[row], deltas, limits));
            nextOpen = roundPrice(sampler_.stepFrom(close[row], deltas, limits));
            const Interval body = ordered(open[row], close[row]);
            // Measured from the top of the body: for a body from 1000 to 1010, a largest delta of
            // 20 and u = 0.5 the high is 1020. The low mirrors this from the bottom, with 1000 -
            // 20 * 0.5 = 990 for deltas down to -20.
            high[row] = roundPrice(sampler_.drawWithin(limits, [&](double u) { return body.high + u * deltas.high; }));
            low[row] =
                roundPrice(sampler_.drawWithin(limits, [&](double u) { return body.low + deltas.low * (1 - u); }));
        }
    }

    DoubleArray getCol(int colNo) override { return kel::view(column(colNo)); }

private:
    /// The selected rows of a column; none when there is no such column.
    std::span<double> column(int index) {
        if (index < 0 || index >= columnCount_) return {};
        // Columns lie one after another, `columnStride_` cells apart. With a stride of 100 and a
        // first row of 5, column 2 starts at cell 205.
        return std::span(cells_).subspan(index * columnStride_ + firstRow_, rowCount_);
    }

    Sampler sampler_;
    int columnCount_;
    // The stride keeps the row count from construction while a selection changes the other two;
    // `firstRow_ + rowCount_` never exceeds it.
    std::size_t columnStride_ = 0, firstRow_ = 0, rowCount_ = 0;
    std::vector<double> cells_;
};

}  // namespace
}  // namespace zovella

// The object comes from new and lives until destroy() deletes it.
RanSeries* RanSeries::create(int seed) { return new zovella::RanSeriesImpl(seed); }

RanTable* RanTable::create(int seed, int noOfCols, int noOfRows) {
    return new zovella::RanTableImpl(seed, noOfCols, noOfRows);
}
