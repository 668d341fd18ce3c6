/*
 * Converts numbers to and from text with `to_chars` and `from_chars`, which ignore the process
 * locale. The readers first strip what `from_chars` refuses (white space, a sign, "0x"), parse the
 * bare magnitude and then put the sign back. Lengths are measured from the start of the caller's
 * text, so the stripped views must keep pointing into it.
 */
#include "engine/kel/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/kel/convert.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace kel {
namespace {

// No double has more decimals than this, nor more characters besides them.
constexpr int kMaxPrecision = 1100;
// The largest double has 309 digits before the point; with a sign and the point that makes 311.
// The buffer below therefore fits every result, and `to_chars` needs no error check.
constexpr int kMaxOtherCharacters = 320;

std::string format(double value, std::chars_format form, int precision) {
    char buffer[kMaxPrecision + kMaxOtherCharacters];
    return {buffer, std::to_chars(buffer, std::end(buffer), value, form, std::clamp(precision, 0, kMaxPrecision)).ptr};
}

/// A number's text without the white space and sign that `from_chars` does not take.
struct Magnitude {
    std::string_view text;
    bool negative;
};

Magnitude skipSign(std::string_view text) {
    text = trimLeft(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return {text, negative};
}

// The prefix goes only when a hex digit follows. In "0xg" it stays, so that the number read is the
// lone 0.
bool skipHexPrefix(std::string_view& text) {
    if (text.size() < 3 || !startsWithIgnoreCase(text, "0x") || hexDigitValue(text[2]) < 0) return false;
    text.remove_prefix(2);
    return true;
}

/// Whether a number that no double can hold is too large, as opposed to too close to 0.
bool isHuge(std::string_view number, bool hex) {
    // Adds the exponent to the distance from the first nonzero digit to the point. "1e400" gives 1
    // - 0 + 400, so it is huge; "0.001e-400" gives 1 - 4 - 400, so it is close to 0. A hex digit
    // counts as 4 because hex exponents are powers of two.
    const std::size_t mark = std::min(number.find_first_of(hex ? "pP" : "eE"), number.size());
    const std::int64_t exponent = mark < number.size() ? parseInt(number.substr(mark + 1)) : 0;
    const auto point = static_cast<std::int64_t>(std::min(number.find('.'), mark));
    const auto firstDigit = static_cast<std::int64_t>(number.find_first_not_of("0."));
    return (point - firstDigit) * (hex ? 4 : 1) + exponent > 0;
}

}  // namespace

std::string formatFixed(double value, int decimals) { return format(value, std::chars_format::fixed, decimals); }

std::string formatScientific(double value, int decimals) {
    return format(value, std::chars_format::scientific, decimals);
}

std::string formatGeneral(double value, int significantDigits) {
    return format(value, std::chars_format::general, significantDigits);
}

std::string formatHex(std::uint64_t value, int minDigits) {
    char buffer[16];
    const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value, 16).ptr);
    // Negative when the digits already suffice. For 255 and a minimum of 4 it is 2, which gives
    // "00FF".
    const int zeros = std::clamp(minDigits, 0, kMaxPrecision) - static_cast<int>(digits.size());
    return std::string(std::max(zeros, 0), '0') + toUpper(digits);
}

char* convertToCLocale(char* text) {
    if (!text) return nullptr;
    char zero[16];
    // Printing 0.0 shows the locale's separator as the second character, "0,0" for instance.
    std::snprintf(zero, sizeof zero, "%.1f", 0.0);
    std::replace(text, text + std::strlen(text), zero[1], '.');
    return text;
}

Parsed<double> readDouble(std::string_view text) {
    auto [digits, negative] = skipSign(text);
    // `from_chars` takes a minus itself, so "--5" would otherwise pass as a number.
    if (digits.starts_with('-')) return {};
    const bool hex = skipHexPrefix(digits);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              hex ? std::chars_format::hex : std::chars_format::general);
    if (error == std::errc::invalid_argument) return {};
    // `from_chars` leaves `value` untouched when the number is out of range, so the result is
    // chosen here.
    if (error == std::errc::result_out_of_range) value = isHuge({digits.data(), end}, hex) ? HUGE_VAL : 0;
    return {negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

Parsed<std::int64_t> readInteger(std::string_view text, int base) {
    auto [digits, negative] = skipSign(text);
    if (base == 16) skipHexPrefix(digits);
    // Read as unsigned, so that `from_chars` refuses a second minus. The magnitude of INT64_MIN,
    // one above INT64_MAX, still fits and saturates to exactly the right value.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error == std::errc::invalid_argument) return {};
    const auto length = static_cast<std::size_t>(end - text.data());
    if (error == std::errc::result_out_of_range || magnitude > INT64_MAX)
        return {negative ? INT64_MIN : INT64_MAX, length};
    const auto value = static_cast<std::int64_t>(magnitude);
    return {negative ? -value : value, length};
}

double atofCLocale(const char* text) { return atofCLocale(textOf(text)); }

double atofCLocale(std::string_view text) { return readDouble(text).value; }

int parseInt(std::string_view text) { return saturate(readInteger(text).value); }

}  // namespace kel
