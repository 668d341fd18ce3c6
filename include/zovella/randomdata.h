#pragma once

#include <zovella/arrays.h>

// Generators of sample data. The same seed and the same calls give the same data on every platform. A series or table
// of more than 2^26 values is refused, and comes out empty.

/// Hands out random series. Each belongs to the generator and stays valid until `destroy()`.
class RanSeries {
public:
    /// The caller releases the generator with `destroy()`.
    static RanSeries* create(int seed);
    /// Deletes the generator and every series that it has handed out.
    virtual void destroy() = 0;

    /// `len` values spread evenly between the two bounds.
    virtual DoubleArray getSeries(int len, double minValue, double maxValue) = 0;
    /// A random walk from `startValue`. Each step lies between the deltas, and later values stay within the limits.
    virtual DoubleArray getSeries(int len, double startValue, double minDelta, double maxDelta,
                                  double lowerLimit = -1e308, double upperLimit = 1e308) = 0;
    /// Chart times from `startTime`, `tickInc` seconds apart. In a step of 30 days or more, every 30 days stand for a
    /// calendar month and every 360 for a year. With `weekDayOnly`, no time after the first falls on a weekend.
    virtual DoubleArray getDateSeries(int len, double startTime, double tickInc, bool weekDayOnly = false) = 0;

protected:
    virtual ~RanSeries() = default;
};

/// A table of random columns, numbered from 0. Operations on a column that does not exist do nothing.
class RanTable {
public:
    /// A table of zeros. The caller releases it with `destroy()`.
    static RanTable* create(int seed, int noOfCols, int noOfRows);
    /// Deletes the table and its columns.
    virtual void destroy() = 0;

    /// Keeps the rows whose value in the ascending column `colNo` lies between the dates, both included, and returns
    /// their number.
    virtual int selectDate(int colNo, double minDate, double maxDate) = 0;
    /// Fills a column with values spread evenly between the two bounds.
    virtual void setCol(int colNo, double minValue, double maxValue) = 0;
    /// Fills a column with a random walk, as `RanSeries::getSeries` makes one.
    virtual void setCol(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit = -1e308,
                        double upperLimit = 1e308) = 0;
    /// Fills a column with chart times, as `RanSeries::getDateSeries` makes them.
    virtual void setDateCol(int i, double startTime, double tickInc, bool weekDayOnly = false) = 0;
    /// Fills the four columns from `i` on with the high, low, open and close of a price that opens at `startValue` and
    /// moves by steps between the deltas. Prices are rounded after they are limited: to whole numbers from 200, to one
    /// decimal from 20 and to two from 2. A `lowerLimit` of 1e-308 stands for `maxDelta`.
    virtual void setHLOCCols(int i, double startValue, double minDelta, double maxDelta, double lowerLimit = 0,
                             double upperLimit = 1e308) = 0;
    /// A column, valid until the next `selectDate` or `destroy()`; empty when there is no such column.
    virtual DoubleArray getCol(int colNo) = 0;

protected:
    virtual ~RanTable() = default;
};

/// A made-up trading history. Its series have one element for each time stamp and stay valid until `destroy()`.
class FinanceSimulator {
public:
    /// A history between two chart times, both included, with a stamp every `resolution` seconds:
    ///
    /// - from 30 days, on the first of the month at midnight;
    /// - from 7 days, on Mondays at midnight;
    /// - otherwise on weekdays within the trading hours, 09:30 to 16:00.
    ///
    /// It is empty when `resolution` is below 1 or would give more than 2^23 stamps. The caller releases it with
    /// `destroy()`.
    static FinanceSimulator* create(int seed, double startTime, double endTime, int resolution);
    /// The same with a text, such as a ticker symbol, as the seed.
    static FinanceSimulator* create(const char* seed, double startTime, double endTime, int resolution);
    /// Deletes the simulator and its series.
    virtual void destroy() = 0;

    /// The chart times at which the periods begin.
    virtual DoubleArray getTimeStamps() = 0;
    /// The highest price of each period.
    virtual DoubleArray getHighData() = 0;
    /// The lowest price of each period.
    virtual DoubleArray getLowData() = 0;
    /// The opening prices. The first is 1000.
    virtual DoubleArray getOpenData() = 0;
    /// The closing prices.
    virtual DoubleArray getCloseData() = 0;
    /// The volumes, between 500,000 and 2,500,000.
    virtual DoubleArray getVolData() = 0;

protected:
    virtual ~FinanceSimulator() = default;
};
