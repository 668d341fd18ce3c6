/*
 * Computes technical indicators from series of prices and volumes. Simple ones are written as
 * arithmetic on whole series, while those that carry something from point to point go through
 * generate, whose lambda keeps the running state and so depends on the ascending calls. Divisions
 * that can meet 0 / 0 use financeDiv with the result wanted for that case, and periodForDivisor
 * replaces a period whose divisor would be 0. Larger indicators build on smaller ones:
 * chaikinOscillator runs macd over accumulationDistribution, which adds up moneyFlowVolume. No
 * state outlives a call.
 */
#include "api/finance/indicators.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace abc::finance {

namespace {

/// The series of `valueOf(i)`, which is called for each index in ascending order.
template <class Function>
Series generate(int count, Function valueOf) {
    std::vector<double> values(count);
    for (int i = 0; i < count; ++i) values[i] = valueOf(i);
    return Series(values);
}

/// `period`, or 1 when the `divisor` derived from it is 0, since that would make the whole series infinite or NaN.
int periodForDivisor(int period, std::int64_t divisor) { return divisor == 0 ? 1 : period; }

/// How much of `whole` is `part`: a half when both are 0.
Series share(const Series& part, const Series& whole) { return financeDiv(part, whole, 0.5); }

/// Where the values lie in a band, from 0 to 100.
Series percentOfBand(const Series& values, const Band& band) {
    // A band of no height with the value on it is 0 / 0, which share turns into a half, so the
    // result is 50 rather than a gap.
    return share(values - band.lower, band.upper - band.lower) * 100;
}

}  // namespace

// A NaN base would make every value measured against it NaN, so it is passed over like a missing one.
bool isUsableBase(double value) { return value != NoValue && value != 0 && !std::isnan(value); }

double baseValue(const Series& values, int start) {
    for (int i = start; i < values.size(); ++i)
        if (isUsableBase(values[i])) return values[i];
    return NoValue;
}

// A rise from 100 to 110 is a rate of 1.1, which becomes 10.
Series rateOfChange(const Series& values, int period) { return (rate(values, period) - 1) * 100; }

// Prices and averages

Series medianPrice(const Prices& p) { return (p.high + p.low) / 2; }
Series typicalPrice(const Prices& p) { return (p.high + p.low + p.close) / 3; }
Series weightedClose(const Prices& p) { return (p.high + p.low + p.close + p.close) / 4; }

Series expMovingAvg(const Series& values, int period) {
    // The 1 is added in 64 bits, so the largest int does not overflow. A period of -1 would divide
    // by 0 and counts as 1, which gives weight 1; a period of 9 gives 2 / 10 = 0.2.
    return expAvg(values, 2 / (periodForDivisor(period, period + std::int64_t{1}) + 1.0));
}

Series computeTriMovingAvg(const Series& values, int period) {
    // The halving drops the remainder: periods 8 and 9 both give 5, and two windows of 5 together
    // reach over 9 points.
    const int half = period / 2 + 1;
    return movAvg(movAvg(values, half), half);
}

Series computeWeightedMovingAvg(const Series& values, int period) {
    // The sum 1 + 2 + ... + n, so 10 for a period of 4. It is 0 for -1 as well as for 0, and both
    // then count as 1.
    const auto totalWeight = [](std::int64_t n) { return n * (n + 1) / 2; };
    period = periodForDivisor(period, totalWeight(period));
    // Too few known points for one full window means no result anywhere. Leaving here also keeps a
    // huge period from running the loop below, which makes a whole new series at each step.
    if (period > std::ranges::count_if(values, [](double v) { return v != NoValue; }))
        return generate(values.size(), [](int) { return NoValue; });

    // A point that lies j steps back is in period - j of these sums, which gives it its weight.
    Series sum = values;
    // Each average times k is the sum of the last k points, and the series itself stands for k =
    // 1. With period 3 and the values 1, 2, 3, the sums at the last point are 3 + 5 + 6 = 14, and
    // 14 / 6 is the same as (3 * 3 + 2 * 2 + 1 * 1) / 6.
    for (int k = 2; k <= period; ++k) sum = std::move(sum) + movAvg(values, k) * k;
    return sum / static_cast<double>(totalWeight(period));
}

// Bands and volatility

Band envelope(const Series& values, int period, double range) {
    const Series average = movAvg(values, period);
    return {average * (1 + range), average * (1 - range)};
}

Band bollingerBand(const Series& values, int period, double deviations) {
    const Series average = movAvg(values, period), margin = movStdDev(values, period) * deviations;
    // With an average of 10 and a margin of 12, the lines are 22 and 0, not 22 and -2.
    return {average + margin, selectGTZ(average - margin)};
}

Band donchianChannel(const Prices& p, int period) { return {movMax(p.high, period), movMin(p.low, period)}; }

Series computeTrueRange(const Prices& p) {
    const Series previousClose = shift(p.close);
    return generate(p.high.size(), [&](int i) {
        const double high = p.high[i], low = p.low[i], close = previousClose[i];
        if (high == NoValue || low == NoValue) return NoValue;
        // With a high of 12, a low of 10 and a previous close of 7, the candidates are 2, 5 and 3,
        // so the range is 5. Without a previous close, as on the first bar, the bar's own range
        // has to do.
        return close == NoValue ? high - low : std::max({high - low, std::abs(high - close), std::abs(close - low)});
    });
}

Series computeTrueLow(const Prices& p) {
    const Series previousClose = shift(p.close);
    return generate(p.low.size(), [&](int i) {
        // Unlike computeTrueRange, this has no fallback for a missing previous close. In
        // ultimateOscillator the pressure is therefore missing on a first bar that already has a
        // range.
        return p.low[i] == NoValue || previousClose[i] == NoValue ? NoValue : std::min(p.low[i], previousClose[i]);
    });
}

Series chaikinVolatility(const Prices& p, int averagePeriod, int changePeriod) {
    return rateOfChange(expMovingAvg(p.high - p.low, averagePeriod), changePeriod);
}

Series massIndex(const Prices& p) {
    constexpr int kSmoothing = 9, kSummedPoints = 25;
    const Series once = expMovingAvg(p.high - p.low, kSmoothing), twice = expMovingAvg(once, kSmoothing);
    // Multiplying the average by its window turns it into a sum. While the daily range stays
    // constant, both averages agree, each ratio is 1 and the sum is 25; the 1 given to financeDiv
    // keeps that result for ranges of 0.
    return movAvg(financeDiv(once, twice, 1), kSummedPoints) * kSummedPoints;
}

// Trend

namespace {

/// Follows the trend from bar to bar, and gives each bar's stop.
class SarTracker {
public:
    struct Bar {
        double high, low;
    };

    explicit SarTracker(Acceleration acceleration) : acceleration_(acceleration), factor_(acceleration.initial) {}

    // The first bar is only remembered and gives NoValue, the second sets the direction, and later
    // ones move the stop. The history is shifted last because start and follow compare the new bar
    // with the earlier ones. By the third bar both remembered bars are real, so follow does not
    // see their zero defaults.
    double next(Bar bar) {
        if (barsSeen_ == 1) start(bar);
        if (barsSeen_ >= 2) follow(bar);
        ++barsSeen_;
        beforePrevious_ = std::exchange(previous_, bar);
        return stop_;
    }

private:
    void start(Bar bar) {
        const double highest = std::max(previous_.high, bar.high);
        // Equal lows count as a rise. Bars of 8 to 10 and then 9 to 11 start a rise with the stop
        // at 8 and the extreme at 11. In a fall bar.low is below the previous low, so it needs no
        // std::min.
        rising_ = bar.low >= previous_.low;
        stop_ = rising_ ? previous_.low : highest;
        extreme_ = rising_ ? highest : bar.low;
    }

    void follow(Bar bar) {
        // The cap is applied here rather than where the factor grows, so it also holds for an
        // initial factor above the maximum.
        factor_ = std::min(acceleration_.maximum, factor_);
        // The stop covers a fraction of its distance to the extreme: from 8 towards 11 with a
        // factor of 0.02 it moves to 8.06.
        const double moved = stop_ + factor_ * (extreme_ - stop_);
        if (isAhead(moved, trailingEnd(bar))) {
            // The bar has crossed the stop, so the trend turns. The new stop is the old trend's
            // extreme, and the bar's far end becomes the new extreme. This must come before
            // rising_ flips, since trailingEnd depends on it.
            stop_ = std::exchange(extreme_, trailingEnd(bar));
            factor_ = acceleration_.initial;
            rising_ = !rising_;
            return;
        }
        if (isAhead(leadingEnd(bar), extreme_)) {
            // The larger factor acts from the next bar on, because moved has already been
            // computed.
            factor_ += acceleration_.increment;
            extreme_ = leadingEnd(bar);
        }
        stop_ = moved;
        // The stop may not pass the near end of either earlier bar. In a rise, a stop of 9.5 with
        // earlier lows of 9.2 and 9.4 ends at 9.2.
        for (const Bar earlier : {previous_, beforePrevious_})
            if (isAhead(stop_, trailingEnd(earlier))) stop_ = trailingEnd(earlier);
    }

    // In the direction of the trend.
    bool isAhead(double a, double b) const { return rising_ ? a > b : a < b; }
    double leadingEnd(Bar bar) const { return rising_ ? bar.high : bar.low; }
    double trailingEnd(Bar bar) const { return rising_ ? bar.low : bar.high; }

    Acceleration acceleration_;
    // The fraction of the way to extreme_ that the stop moves per bar. It grows with each new
    // extreme and returns to the initial value when the trend turns.
    double factor_;
    // A stop of NoValue is what next returns for the first bar.
    double stop_ = NoValue, extreme_ = 0;
    bool rising_ = true;
    int barsSeen_ = 0;
    Bar previous_{}, beforePrevious_{};
};

template <class Beats>
Series aroon(const Series& values, int period, Beats beats) {
    struct Candidate {
        int rank;  // Among the points that are not missing.
        double value;
    };
    // The period is the divisor of the result.
    period = periodForDivisor(period, period);
    std::deque<Candidate> candidates;  // Each beats all later ones, so the first is the window's extreme.
    int rank = -1;
    return generate(values.size(), [&](int i) {
        if (values[i] == NoValue) return NoValue;
        while (!candidates.empty() && !beats(candidates.back().value, values[i])) candidates.pop_back();
        // The loop above has removed every candidate that does not beat this one, equal ones
        // included, so among equal extremes the latest counts.
        candidates.push_back({++rank, values[i]});
        // The window holds period + 1 points. The rank grows by one per point, so removing one
        // candidate is enough. The lower bound of 0 keeps the newest candidate when the period is
        // negative; without it the queue could be empty at the next front().
        if (rank - candidates.front().rank > std::max(period, 0)) candidates.pop_front();
        // With a period of 25 and the extreme 5 points back, the result is 20 * 100 / 25 = 80.
        return rank < period ? NoValue : (period - (rank - candidates.front().rank)) * 100.0 / period;
    });
}

/// The first movements start both averages, so they are drawn towards each other to keep one day from dominating.
void blendFirstMovements(Series& plus, Series& minus) {
    if (plus[1] == NoValue || minus[1] == NoValue) return;
    // Movements of 3 and 0 become 2 and 1. The second formula uses the blended up, and the two
    // still add up to the same total.
    const double up = (2 * plus[1] + minus[1]) / 3, down = (up + minus[1]) * 0.5;
    plus = generate(plus.size(), [&](int i) { return i == 1 ? up : plus[i]; });
    minus = generate(minus.size(), [&](int i) { return i == 1 ? down : minus[i]; });
}

}  // namespace

Series parabolicSar(const Prices& p, Acceleration acceleration) {
    SarTracker tracker(acceleration);
    return generate(p.low.size(), [&](int i) {
        // An incomplete bar does not reach the tracker, so the trend carries on across the gap as
        // if the bar did not exist.
        return p.high[i] == NoValue || p.low[i] == NoValue ? NoValue : tracker.next({p.high[i], p.low[i]});
    });
}

Series macd(const Series& values, int period1, int period2) {
    return expMovingAvg(values, period2) - expMovingAvg(values, period1);
}

Series percentageOscillator(const Series& values, int period1, int period2) {
    return financeDiv(macd(values, period1, period2), expMovingAvg(values, period2), 0) * 100;
}

Series trix(const Series& values, int period) {
    return rateOfChange(expMovingAvg(expMovingAvg(expMovingAvg(values, period), period), period), 1);
}

Series detrendedPrice(const Series& values, int period) {
    // This is the value less an average from period / 2 + 1 points earlier, 11 for a period of 20.
    // The subtraction is written the other way round, and the -1 restores the sign.
    return (shift(movAvg(values, period), period / 2 + 1) - values) * -1;
}

DirectionalMovement directionalMovement(const Prices& p, int period) {
    const Series up = selectGTZ(delta(p.high)), down = selectGTZ(delta(p.low) * -1), lead = up - down;
    // Only the larger movement of a day counts. If the high rises by 3 and the low falls by 1,
    // lead is 2, and the day adds 3 to plus and 0 to minus; equal movements add to neither.
    Series plusMoves = selectGTZ(up, lead), minusMoves = selectLTZ(down, lead);
    blendFirstMovements(plusMoves, minusMoves);

    const double factor = 1.0 / periodForDivisor(period, period);
    const Series range = expAvg(computeTrueRange(p), factor);
    const Series plus = financeDiv(expAvg(plusMoves, factor), range, 0) * 100;
    const Series minus = financeDiv(expAvg(minusMoves, factor), range, 0) * 100;
    // Values of 30 and 10 give 20 / 40, or 50 percent, before the last smoothing. Two zeros give
    // 0.
    return {plus, minus, expAvg(financeDiv(abs(plus - minus), plus + minus, 0) * 100, factor)};
}

Series computeAroonUp(const Prices& p, int period) { return aroon(p.high, period, std::greater{}); }
Series computeAroonDn(const Prices& p, int period) { return aroon(p.low, period, std::less{}); }

// Volume

namespace {

// The distance from the low less the distance to the high. With a high of 12, a low of 8 and a
// close of 11 this is 3 - 1 = 2, which the range of 4 scales to 0.5.
Series closeLocation(const Prices& p) { return p.close * 2 - p.low - p.high; }
Series moneyFlowVolume(const Prices& p) { return financeDiv(closeLocation(p) * p.volume, p.high - p.low, 0); }

}  // namespace

Series volumeIndex(const Prices& p, VolumeChange counted) {
    double index = 100, previousClose = NoValue, previousVolume = NoValue;
    return generate(p.volume.size(), [&](int i) {
        const double volume = p.volume[i], close = p.close[i];
        // A day without volume leaves the remembered close and volume alone, so the next day is
        // compared with the one before the gap.
        if (volume == NoValue) return NoValue;
        const bool counts = counted == VolumeChange::kRising ? volume > previousVolume : volume < previousVolume;
        // A previous close of 0 would make the rest of the index infinite or NaN, so that day leaves it unchanged.
        if (counts && close != NoValue && previousClose != NoValue && previousClose != 0)
            index += (close - previousClose) * index / previousClose;
        // The close is remembered on days that do not count too, so a change covers one day and
        // not the time since the last counted day.
        previousClose = close;
        previousVolume = volume;
        return index;
    });
}

Series onBalanceVolume(const Prices& p) {
    const Series change = delta(p.close);
    // The whole volume is added on a rise and subtracted on a fall; a day with an unchanged close
    // leaves the total as it is.
    return acc(selectGTZ(p.volume, change) - selectLTZ(p.volume, change));
}

Series priceVolumeTrend(const Prices& p) { return acc((rate(p.close) - 1) * p.volume); }
Series closeLocationValue(const Prices& p) { return financeDiv(closeLocation(p), p.high - p.low, 0); }
Series accumulationDistribution(const Prices& p) { return acc(moneyFlowVolume(p)); }
// macd subtracts its first period from its second, so this is the fast average of 3 less the slow
// one of 10.
Series chaikinOscillator(const Prices& p) { return macd(accumulationDistribution(p), 10, 3); }

Series chaikinMoneyFlow(const Prices& p, int period) {
    // Both averages share one period, which cancels out, so this is the ratio of the two sums.
    return financeDiv(movAvg(moneyFlowVolume(p), period), movAvg(p.volume, period), 0);
}

Series easeOfMovement(const Prices& p) { return delta(medianPrice(p)) * financeDiv(p.high - p.low, p.volume, 0); }

// Oscillators

namespace {

/// The mean of the first `period` values, in which each later one then takes the weight 1 / period.
Series smoothedAverage(const Series& values, int period) {
    constexpr double kNoValueTolerance = 0.00001;
    double sum = 0;
    int count = 0;
    return generate(values.size(), [&](int i) {
        // A missing value is recognised by being close to NoValue in proportion, not by equality.
        // It is passed on and neither added nor counted.
        if (std::abs(values[i] / NoValue - 1) <= kNoValueTolerance) return values[i];
        sum += values[i];
        if (++count < period) return NoValue;
        const double average = sum / period;
        // Leaves period - 1 shares of the average for the next value to join. With period 3, the
        // values 3, 6, 9 give 6 and leave 12; a following 12 gives 24 / 3 = 8.
        sum = average * (period - 1);
        return average;
    });
}

/// The mean distance of the last `period` values from their average.
Series meanDeviation(const Series& values, const Series& averages, int period) {
    std::vector<double> seen;
    return generate(averages.size(), [&](int i) {
        // Values are collected even where there is no average yet, so that the window is filled
        // when the first average arrives.
        if (values[i] != NoValue) seen.push_back(values[i]);
        const double average = averages[i];
        // The size check keeps the reverse loop below inside the vector.
        if (average == NoValue || std::ssize(seen) < period) return NoValue;
        double sum = 0;
        for (auto v = seen.rbegin(); v != seen.rbegin() + period; ++v) sum += std::abs(average - *v);
        return sum / period;
    });
}

}  // namespace

Series computeRSI(const Series& values, int period) {
    // smoothedAverage divides by the period and needs at least 1.
    period = std::max(period, 1);
    const Series change = delta(values);
    // Gains are measured against all movement: an average gain of 1 in an average movement of 4
    // gives 25.
    return share(smoothedAverage(selectGTZ(change), period), smoothedAverage(abs(change), period)) * 100;
}

Series stochasticRsi(const Series& values, int period) {
    const Series rsi = computeRSI(values, period);
    return percentOfBand(rsi, {movMax(rsi, period), movMin(rsi, period)});
}

Series fastStochastic(const Prices& p, int period) { return percentOfBand(p.close, donchianChannel(p, period)); }

Series williamsR(const Prices& p, int period) {
    const Band channel = donchianChannel(p, period);
    // Measured down from the top: in a channel from 10 to 20, a close of 18 gives -20.
    return share(channel.upper - p.close, channel.upper - channel.lower) * -100;
}

Series moneyFlowIndex(const Prices& p, int period) {
    const Series typical = typicalPrice(p), flow = typical * p.volume, change = delta(typical);
    const Series inflow = movAvg(selectGTZ(flow, change), period), outflow = movAvg(selectLTZ(flow, change), period);
    // An inflow of 300 against an outflow of 100 gives 75. Days with an unchanged typical price
    // belong to neither.
    return share(inflow, inflow + outflow) * 100;
}

Series commodityChannelIndex(const Prices& p, int period) {
    constexpr double kScale = 0.015;
    const Series typical = typicalPrice(p), average = movAvg(typical, period);
    // A period of 0 would divide the deviation by 0, so any period below 1 counts as 1; a negative one gives 0 either
    // way.
    return financeDiv(typical - average, meanDeviation(typical, average, std::max(period, 1)), 0) / kScale;
}

Series ultimateOscillator(const Prices& p, int period1, int period2, int period3) {
    const Series pressure = p.close - computeTrueLow(p), range = computeTrueRange(p);
    const auto ratio = [&](int period) { return share(movAvg(pressure, period), movAvg(range, period)); };
    // The weights 4, 2 and 1 add up to 7, so three ratios of 0.5 give 3.5 * 100 / 7 = 50.
    return (ratio(period1) * 4 + ratio(period2) * 2 + ratio(period3)) * (100.0 / 7);
}

}  // namespace abc::finance
