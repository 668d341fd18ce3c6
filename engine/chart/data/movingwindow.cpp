#include "engine/chart/data/movingwindow.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "engine/chart/data/pairedseries.h"
#include "engine/chart/data/series.h"

// A window slides over a list of valid values. It is told the index of each value that enters and leaves, first in
// first out, and gives its statistic whenever it is full.

namespace zovella {
namespace {

using Values = std::span<const double>;

/// The sum of the values in a window, or of their products with a second list. The order of its additions and
/// subtractions decides the last bits of the results.
class RunningSum {
public:
    explicit RunningSum(Values values, Values factors = {}) : values_(values), factors_(factors) {}

    void enter(std::size_t i) {
        const double entering = term(i);
        sum_ += entering;
        end_ = i + 1;
        if (!std::isfinite(entering)) countInfinity(entering, 1);
    }
    void leave(std::size_t i) {
        const double leaving = term(i);
        if (std::isfinite(leaving)) {
            sum_ -= leaving;
            return;
        }
        // An infinity cannot be subtracted. Those that remain decide the sum alone, so it is rebuilt after the last.
        countInfinity(leaving, -1);
        sum_ = (positiveInfinities_ > 0 ? HUGE_VAL : 0) - (negativeInfinities_ > 0 ? HUGE_VAL : 0);
        if (sum_ == 0)
            for (std::size_t k = i + 1; k < end_; ++k) sum_ += term(k);
    }
    double value() const { return sum_; }

private:
    double term(std::size_t i) const { return factors_.empty() ? values_[i] : values_[i] * factors_[i]; }

    /// NaN counts as one of each sign, since that is what they add up to.
    void countInfinity(double infinity, int change) {
        if (!(infinity < 0)) positiveInfinities_ += change;
        if (!(infinity > 0)) negativeInfinities_ += change;
    }

    Values values_, factors_;
    double sum_ = 0;
    int positiveInfinities_ = 0, negativeInfinities_ = 0;
    std::size_t end_ = 0;
};

class MeanWindow {
public:
    MeanWindow(Values values, int size) : sum_(values), size_(size) {}

    void enter(std::size_t i) { sum_.enter(i); }
    void leave(std::size_t i) { sum_.leave(i); }
    double value() const { return sum_.value() / size_; }

private:
    RunningSum sum_;
    double size_;
};

class DeviationWindow {
public:
    DeviationWindow(Values values, int size) : sum_(values), squares_(values, values), size_(size) {}

    void enter(std::size_t i) {
        sum_.enter(i);
        squares_.enter(i);
    }
    void leave(std::size_t i) {
        sum_.leave(i);
        squares_.leave(i);
    }
    double value() const { return std::sqrt(std::max(spread(), 0.0)) / size_; }

    double sum() const { return sum_.value(); }
    /// The variance times the size squared.
    double spread() const { return size_ * squares_.value() - sum() * sum(); }

private:
    RunningSum sum_, squares_;
    double size_;
};

class CorrelationWindow {
public:
    CorrelationWindow(Values x, Values y, int size) : x_(x, size), y_(y, size), products_(x, y), size_(size) {}

    void enter(std::size_t i) {
        x_.enter(i);
        y_.enter(i);
        products_.enter(i);
    }
    void leave(std::size_t i) {
        x_.leave(i);
        y_.leave(i);
        products_.leave(i);
    }
    double value() const {
        const double spreads = x_.spread() * y_.spread();
        return (size_ * products_.value() - x_.sum() * y_.sum()) / (spreads <= 0 ? 0 : std::sqrt(spreads));
    }

private:
    DeviationWindow x_, y_;
    RunningSum products_;
    double size_;
};

/// Keeps only the values that no later one beats, so the best is always the oldest.
template <class Better>
class ExtremeWindow {
public:
    ExtremeWindow(Values values, int /*size*/) : values_(values) {}

    void enter(std::size_t i) {
        while (!candidates_.empty() && Better()(values_[i], values_[candidates_.back()])) candidates_.pop_back();
        candidates_.push_back(i);
    }
    void leave(std::size_t i) {
        if (candidates_.front() == i) candidates_.pop_front();
    }
    double value() const { return values_[candidates_.front()]; }

private:
    Values values_;
    std::deque<std::size_t> candidates_;
};

/// Keeps the values in two sorted halves that meet at the wanted rank.
class PercentileWindow {
public:
    PercentileWindow(Values values, int size, double percentile) : values_(values), rank_(size, percentile) {}

    void enter(std::size_t i) { halfFor(values_[i]).insert(values_[i]); }
    void leave(std::size_t i) {
        auto& half = halfFor(values_[i]);
        half.erase(half.find(values_[i]));
    }
    double value() {
        while (low_.size() > rank_.index + 1) high_.insert(high_.begin(), low_.extract(std::prev(low_.end())));
        while (low_.size() < rank_.index + 1) low_.insert(low_.end(), high_.extract(high_.begin()));
        return rank_.fraction == 0 ? *low_.rbegin() : rank_.interpolate(*low_.rbegin(), *high_.begin());
    }

private:
    std::multiset<double>& halfFor(double v) { return !low_.empty() && v <= *low_.rbegin() ? low_ : high_; }

    Values values_;
    PercentileRank rank_;
    std::multiset<double> low_, high_;
};

/// Moves the window on to value `i` and gives its statistic there.
template <class Window>
double advance(Window& window, std::size_t i, std::size_t size) {
    window.enter(i);
    if (i + 1 < size) return NoValue;
    const double statistic = window.value();
    window.leave(i + 1 - size);
    return statistic;
}

template <class Window, class... Settings>
void slide(std::span<double> series, int interval, Settings... settings) {
    if (interval < 2) return;
    const std::vector<double> values = validValues(series);
    Window window(values, interval, settings...);
    std::size_t next = 0;
    for (double& element : series) element = isValidData(element) ? advance(window, next++, interval) : NoValue;
}

}  // namespace

void movingAverage(std::span<double> series, int interval) { slide<MeanWindow>(series, interval); }

void movingStandardDeviation(std::span<double> series, int interval) { slide<DeviationWindow>(series, interval); }

void movingMin(std::span<double> series, int interval) { slide<ExtremeWindow<std::less<>>>(series, interval); }

void movingMax(std::span<double> series, int interval) { slide<ExtremeWindow<std::greater<>>>(series, interval); }

void movingPercentile(std::span<double> series, int interval, double percentile) {
    slide<PercentileWindow>(series, interval, percentile);
}

void movingCorrelation(std::span<double> series, int interval, std::span<const double> partner) {
    if (interval < 2) {
        for (std::size_t i = 0; i < series.size(); ++i) series[i] = i < partner.size() ? 1 : NoValue;
        return;
    }
    const PairedSeries pairs(series, partner);
    CorrelationWindow window(pairs.values, pairs.partners, interval);
    std::vector<double> correlations(pairs.values.size());
    for (std::size_t i = 0; i < correlations.size(); ++i) correlations[i] = advance(window, i, interval);
    pairs.scatter(correlations, series);
}

}  // namespace zovella
