#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as text for machines: the decimal point is '.' whatever the process locale. Write plain integers with
// `std::to_string`.

namespace kel {

/// What "%.*f" gives in the C locale. Here and below, a precision is limited to 0 to 1100.
std::string formatFixed(double value, int decimals = 6);
/// What "%.*e" gives in the C locale.
std::string formatScientific(double value, int decimals = 6);
/// What "%.*g" gives in the C locale.
std::string formatGeneral(double value, int significantDigits = 6);
/// What "%0*X" gives.
std::string formatHex(std::uint64_t value, int minDigits = 1);

/// Turns the process locale's decimal separator into '.' in a number that the C library wrote. Returns `text`, which
/// may be null.
char* convertToCLocale(char* text);

/// A number read from the start of a text.
template <class T>
struct Parsed {
    T value = 0;
    /// The characters used, leading white space included; 0 when there is no number.
    std::size_t length = 0;
};

/// Reads as `strtod` does in the C locale.
Parsed<double> readDouble(std::string_view text);
/// Reads as `strtoll` does in a base of 2 to 36: it saturates, and base 16 allows "0x".
Parsed<std::int64_t> readInteger(std::string_view text, int base = 10);

/// `atof` in the C locale. A null text gives 0.
double atofCLocale(const char* text);
double atofCLocale(std::string_view text);
/// `atoi`, saturating at the ends of the range of `int`.
int parseInt(std::string_view text);

}  // namespace kel
