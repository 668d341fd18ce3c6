#pragma once

#include <zovella/arrays.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace zovella {

/// Whether a value is taken for a date when nothing else says so: chart times from 1800 to 2200.
constexpr bool lookLikeDate(double value) { return value >= 56770934400.0 && value <= 69393715200.0; }

/// The date format for a single value: with the time, unless that is midnight.
const char* fullDateFormat(double t);

/// Writes numbers and dates with one chart's separators and names, whatever the locale of the process.
///
/// A number format is `[eEgGpP][decimals or @][thousand separator][decimal point][sign][prefix]`, where '?' keeps a
/// character and '~' drops it. A format that starts with any other letter is a date format, such as "yyyy-mm-dd".
/// Each result is at most `kMaxLength` bytes long and valid until the next one; `NoValue`, NaN and infinities give "".
class Formatter {
public:
    static constexpr std::size_t kMaxLength = 255;
    /// Put before a format, it asks for a number that a program can read back: no grouping, '.', '-', full precision.
    static constexpr char kPlainMark = '\x01';

    void setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar);
    /// Sets the decimals of the "@" format (-1 for automatic) and returns the previous setting.
    int setContextPrecision(int decimals) { return std::exchange(contextPrecision_, decimals); }
    void setMonthNames(StringArray names);
    void setWeekDayNames(StringArray names);
    void setAMPM(const char* am, const char* pm);

    const std::array<std::string, 12>& getMonthNames() const { return monthNames_; }
    const std::array<std::string, 7>& getWeekDayNames() const { return weekDayNames_; }
    const std::array<std::string, 2>& getAMPM() const { return ampm_; }

    /// A number or a date, as `format` asks. A null format is the empty one.
    const char* format(const char* format, double value) const;
    const char* formatNumber(const char* format, double value, bool plain = false) const;
    const char* formatDate(const char* format, double value) const;

    /// Whether a format that starts with `letter` names a notation for numbers.
    static constexpr bool isNumberType(char letter) {
        return std::string_view("eEgGpP").find(letter) != std::string_view::npos;
    }

private:
    const char* publishDraft() const;

    // In UTF-8; an empty one is none.
    std::string thousandSeparator_;
    std::string decimalPoint_ = ".";
    std::string sign_ = "-";
    int contextPrecision_ = -1;
    std::array<std::string, 2> ampm_{"am", "pm"};
    std::array<std::string, 7> weekDayNames_{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> monthNames_{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The next text is built aside, because a caller may pass the last result back as the format.
    mutable std::string result_, draft_;
};

}  // namespace zovella
