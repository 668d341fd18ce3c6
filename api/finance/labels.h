#pragma once

#include <initializer_list>
#include <string>

#include "api/wrappers/axis.h"

// The texts of a finance chart: the names of indicators, and the dates along the bottom.

namespace abc::finance {

/// What "%g" gives in the C locale.
std::string shortNumber(double value);

/// A name with its parameters: "MACD (26, 12)".
std::string withPeriods(const char* name, std::initializer_list<int> periods);

/// How dates are labelled. Each "first" template is for the label that begins the next larger unit.
struct DateLabelStyle {
    std::string year = "{value|yyyy}";
    std::string firstMonth = "<*font=bold*>{value|mmm yy}", otherMonth = "{value|mmm}";
    std::string firstDay = "<*font=bold*>{value|d mmm}", otherDay = "{value|d}";
    std::string firstHour = "<*font=bold*>{value|d mmm\nh:nna}", otherHour = "{value|h:nna}";
    int spacing = 50;  ///< The least distance between labels, in pixels.
};

/// Labels `axis` by years, months, days or hours, whichever suits the time stamps from `firstShown` on.
void labelDates(Axis& axis, DoubleArray timeStamps, int firstShown, int plotWidth, const DateLabelStyle& style);

struct ToolTipDateFormats {
    std::string month = "[{xLabel|mmm yyyy}]";
    std::string day = "[{xLabel|mmm d, yyyy}]";
    std::string hour = "[{xLabel|mmm d, yyyy hh:nn:ss}]";

    /// The one that suits the spacing of the time stamps.
    const std::string& choose(DoubleArray timeStamps, int firstShown) const;
};

}  // namespace abc::finance
