#pragma once

#include "api/finance/series.h"

// The mathematics of the technical indicators. A result is `NoValue` wherever it cannot be computed, windows pass over
// missing points, and a period that would divide by 0 counts as 1.

namespace abc::finance {

/// One entry for each trading period. The series need not be equally long.
struct Prices {
    Series high, low, open, close, volume;
};

struct Band {
    Series upper, lower;
};

/// Whether `value` can serve as 100 %: it is neither missing nor 0 nor NaN.
bool isUsableBase(double value);
/// The first value from `start` on that can serve as 100 %; `NoValue` when there is none.
double baseValue(const Series& values, int start);
/// The change in percent over `period` points.
Series rateOfChange(const Series& values, int period);

// Prices and averages

Series medianPrice(const Prices& prices);
Series typicalPrice(const Prices& prices);
Series weightedClose(const Prices& prices);

/// Gives each new value the weight 2 / (period + 1), and starts at the first value.
Series expMovingAvg(const Series& values, int period);
/// Two simple averages of period / 2 + 1 points, one over the other.
Series computeTriMovingAvg(const Series& values, int period);
/// The weights fall from `period` for the latest point to 1.
Series computeWeightedMovingAvg(const Series& values, int period);

// Bands and volatility

/// The simple average, plus and minus the fraction `range` of it.
Band envelope(const Series& values, int period, double range);
/// The simple average, plus and minus so many standard deviations. The lower line stops at 0.
Band bollingerBand(const Series& values, int period, double deviations);
Band donchianChannel(const Prices& prices, int period);
/// The day's range, widened to take in the previous close.
Series computeTrueRange(const Prices& prices);
/// The lower of the day's low and the previous close.
Series computeTrueLow(const Prices& prices);
Series chaikinVolatility(const Prices& prices, int averagePeriod, int changePeriod);
Series massIndex(const Prices& prices);

// Trend

struct Acceleration {
    double initial, increment, maximum;
};
Series parabolicSar(const Prices& prices, Acceleration acceleration);

/// The exponential average of `period2` less that of `period1`.
Series macd(const Series& values, int period1, int period2);
/// `macd` in percent of the average of `period2`.
Series percentageOscillator(const Series& values, int period1, int period2);
Series trix(const Series& values, int period);
Series detrendedPrice(const Series& values, int period);

struct DirectionalMovement {
    Series plus, minus, index;
};
DirectionalMovement directionalMovement(const Prices& prices, int period);

/// From 100 when a point has the highest high of itself and the `period` before it, to 0 when the oldest one has.
Series computeAroonUp(const Prices& prices, int period);
/// The same for the lowest low.
Series computeAroonDn(const Prices& prices, int period);

// Volume

enum class VolumeChange { kFalling, kRising };
/// Starts at 100, and follows the close on the days when the volume changes that way.
Series volumeIndex(const Prices& prices, VolumeChange counted);
Series onBalanceVolume(const Prices& prices);
Series priceVolumeTrend(const Prices& prices);
/// From -1 for a close at the low to 1 for a close at the high.
Series closeLocationValue(const Prices& prices);
Series accumulationDistribution(const Prices& prices);
Series chaikinOscillator(const Prices& prices);
Series chaikinMoneyFlow(const Prices& prices, int period);
Series easeOfMovement(const Prices& prices);

// Oscillators. A window without movement gives the middle of the scale.

/// From 0 to 100. Any period below 1 counts as 1.
Series computeRSI(const Series& values, int period);
Series stochasticRsi(const Series& values, int period);
Series fastStochastic(const Prices& prices, int period);
/// From -100 to 0.
Series williamsR(const Prices& prices, int period);
Series moneyFlowIndex(const Prices& prices, int period);
Series commodityChannelIndex(const Prices& prices, int period);
Series ultimateOscillator(const Prices& prices, int period1, int period2, int period3);

}  // namespace abc::finance
