/*
 * Writes a double as text under a compact format string. parseFormat reads that string over a set
 * of defaults, chooseNotation turns the result and the size of the value into a Notation, and
 * splitRounded cuts the value into a whole part and a fraction that agree on rounding.
 * appendNumber joins the pieces in a string that must be empty at the start, because it looks for
 * digits and inserts the sign by position. NumberFormat holds views, so the format text and the
 * defaults must outlive it.
 */
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/chart/formatter.h"
#include "engine/kel/convert.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

constexpr int kAutoDecimals = -1;
/// More than any result can show, and more than any double has before its point.
constexpr int kMaxDecimals = 600;

/// What a number format says. Each of its characters is one whole UTF-8 character; an empty one is none.
struct NumberFormat {
    char type = 0;
    int decimals = kAutoDecimals;
    std::string_view thousandSeparator, decimalPoint, sign;
    std::string_view prefix = {};
};

/// The first character of `text`, with as many of its UTF-8 bytes as are there.
std::string_view firstCharacter(std::string_view text) {
    // The leading one bits of a lead byte give the length of its character: 0xE2 is 1110 0010, so
    // three bytes. `text` must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    return text.substr(0, lead >= 0xC0 ? std::min(std::countl_one(lead), 6) : 1);
}

/// `format` holds the characters that apply where `text` names none.
NumberFormat parseFormat(std::string_view text, NumberFormat format, int contextPrecision) {
    const auto take = [&text] {
        const char c = text.front();
        text.remove_prefix(1);
        return c;
    };
    if (!text.empty() && Formatter::isNumberType(text.front())) format.type = take();

    if (text.starts_with('@')) {
        take();
        format.decimals = std::clamp(contextPrecision, kAutoDecimals, kMaxDecimals);
    } else {
        // The -1 of `kAutoDecimals` is raised to 0 before the first digit counts and stays if
        // there is none, so "0" asks for no decimals and "" for automatic ones. The cap after each
        // digit keeps a long run from overflowing.
        while (!text.empty() && kel::isDigit(text.front()))
            format.decimals = std::min(std::max(format.decimals, 0) * 10 + (take() - '0'), kMaxDecimals);
    }

    // These settings go by position. `?` or the end of the text keeps the default, and `~` empties
    // the setting. With "2,." the value 1234.5 becomes 1,234.50.
    for (std::string_view* setting : {&format.thousandSeparator, &format.decimalPoint, &format.sign}) {
        const std::string_view given = text.empty() ? "?" : firstCharacter(text);
        text.remove_prefix(std::min(given.size(), text.size()));
        if (given != "?") *setting = given;
        if (*setting == "~") *setting = {};
    }
    // Without a point, 1.5 would read as 15.
    if (format.decimalPoint.empty()) format.decimalPoint = ".";
    if (!text.empty() && text.front() != '?' && text.front() != '~') format.prefix = firstCharacter(text);
    return format;
}

/// How one value is written.
struct Notation {
    int decimals;
    bool trimZeros = false;
    char exponentLetter = 0;  ///< 0 for fixed notation.
    bool exponentPlus = false;
    int exponent = 0;
};

// Negative decimals mean 3. significantDigits relies on this: for an automatic count it passes -1
// - 1 and gets four digits in all.
Notation scientific(char letter, int decimals, int exponent) {
    return {
        .decimals = decimals < 0 ? 3 : decimals, .exponentLetter = letter, .exponentPlus = true, .exponent = exponent};
}

Notation significantDigits(char type, int given, int exponent) {
    const int digits = given == kAutoDecimals ? 4 : given;
    // Four digits for 123.456, exponent 2, leave 4 - 2 - 1 = 1 decimal: 123.5. The same count
    // writes 123456 as 1.235e5. Below 1 the count is of decimals, at least 4, and not of
    // significant digits.
    if (exponent >= -3 && exponent < digits)
        return {.decimals = exponent >= 0 ? digits - exponent - 1 : std::max(given, 4), .trimZeros = true};
    Notation notation = scientific(type == 'g' ? 'e' : 'E', given - 1, exponent);
    notation.trimZeros = true;
    notation.exponentPlus = false;
    return notation;
}

Notation chooseNotation(const NumberFormat& format, double magnitude, bool plain) {
    // log10(0) is minus infinity, so zero gets exponent 0.
    const auto exponent = [magnitude] { return magnitude > 0 ? kel::floorToInt(std::log10(magnitude)) : 0; };
    switch (kel::toLower(format.type)) {
        case 'e': return scientific(format.type, format.decimals, exponent());
        case 'g': return significantDigits(format.type, format.decimals, exponent());
        case 'p': {
            const int digits = format.decimals == kAutoDecimals ? 3 : format.decimals;
            // Larger values get fewer decimals: of 3, 12.3456 with exponent 1 keeps 2, while 0.5
            // would get 4 and is held at 3.
            return {.decimals = std::clamp(digits - exponent(), 0, digits), .trimZeros = true};
        }
    }
    if (format.decimals != kAutoDecimals) return {.decimals = format.decimals};
    // A plain fraction gets 19 significant digits, 0.5 as 5.000000000000000000E-1. Plain whole
    // values up to 1e25 go on to the automatic form.
    if (plain && (magnitude > 1e25 || magnitude != std::floor(magnitude))) return scientific('E', 18, exponent());
    return {.decimals = kAutoDecimals, .trimZeros = true};
}

// For exponent -324 the divisor becomes 1e-224, and the dividend gains the same factor of 1e100.
double mantissaOf(double magnitude, int exponent) {
    // The smallest powers of ten lose digits, and the very smallest is 0.
    if (exponent < -300) return magnitude * 1e100 / std::pow(10.0, exponent + 100);
    return magnitude / std::pow(10.0, exponent);
}

struct SplitNumber {
    double whole, fraction;
    int decimals;
};

/// Splits at the decimal point. A fraction that would round up to 1 is carried into the whole part.
SplitNumber splitRounded(double value, int decimals) {
    const bool automatic = decimals == kAutoDecimals;
    const double whole = std::floor(value);
    const double fraction = value - whole;
    // A whole part of at least 1e8 times the fraction leaves no decimals: 123456789.75 becomes
    // 123456790.
    if (automatic) decimals = whole >= fraction * 1e8 ? 0 : 6;

    if (fraction > 0.999999999999) return {whole + 1, 0, decimals};
    if (fraction < 1e-12) return {whole, 0, decimals};
    // appendFraction drops the digit before the point, so a fraction that rounds to 1.00 would
    // turn 9.996 into 9.00. Adding half a unit first gives 10.001, so 10 is carried and the
    // fraction becomes 0.
    const double halfUnit = automatic && decimals > 0 ? 0.0000005 : 0.5 * std::pow(10.0, -decimals);
    const double carried = std::floor(value + halfUnit);
    return {carried, carried == whole ? fraction : 0, decimals};
}

void appendWhole(std::string& out, double whole, std::string_view separator) {
    char digits[kMaxDecimals];
    // An int64 ends near 9.2e18, so larger values are written as doubles. Their 309 digits at most
    // fit the buffer.
    const char* end = whole < 1e18 ? std::to_chars(digits, std::end(digits), static_cast<std::int64_t>(whole)).ptr
                                   : std::to_chars(digits, std::end(digits), whole, std::chars_format::fixed, 0).ptr;
    for (const char* digit = digits; digit != end; ++digit) {
        if (digit != digits && (end - digit) % 3 == 0) out += separator;
        out += *digit;
    }
}

void appendFraction(std::string& out, const SplitNumber& number, bool trimZeros, std::string_view decimalPoint) {
    // With 0 decimals there is no `0.` to skip below.
    if (number.decimals == 0 || (trimZeros && number.fraction == 0)) return;
    char text[kMaxDecimals + 2];
    const char* end =
        std::to_chars(text, std::end(text), number.fraction, std::chars_format::fixed, number.decimals).ptr;
    std::string_view digits(text + 2, end);
    if (trimZeros) digits = kel::trimRight(digits, "0");
    // 0.0000001 at 6 decimals is trimmed to nothing, and then the point must go too.
    if (digits.empty()) return;
    out += decimalPoint;
    out += digits;
}

void appendNumber(std::string& out, double value, const NumberFormat& format, bool plain) {
    const double magnitude = std::abs(value);
    Notation notation = chooseNotation(format, magnitude, plain);
    SplitNumber number =
        splitRounded(notation.exponentLetter ? mantissaOf(magnitude, notation.exponent) : magnitude, notation.decimals);
    // Rounding can lift a mantissa to 10: 9.996e4 with 2 decimals splits into 10 and 0, and
    // becomes 1.00e+5.
    if (notation.exponentLetter && number.whole == 10) {
        number = {1, number.fraction / 10, number.decimals};
        ++notation.exponent;
    }

    out += format.prefix;
    appendWhole(out, number.whole, format.thousandSeparator);
    appendFraction(out, number, notation.trimZeros, format.decimalPoint);
    // The exponent is not yet there and the prefix is skipped, so their digits do not count.
    // -0.001 with 2 decimals shows 0.00 and gets no sign. A sign goes before the prefix.
    const bool showsZero = out.find_first_of("123456789", format.prefix.size()) == std::string::npos;
    if (value < 0 && !showsZero) out.insert(0, format.sign);

    if (notation.exponentLetter) {
        out += notation.exponentLetter;
        if (notation.exponentPlus && notation.exponent >= 0) out += '+';
        out += std::to_string(notation.exponent);
    }
}

}  // namespace

const char* Formatter::formatNumber(const char* format, double value, bool plain) const {
    draft_.clear();
    if (value != NoValue && std::isfinite(value)) {
        // An expression reads a plain number back, and it knows only '-' for a sign, whatever sign the chart shows.
        const NumberFormat defaults{.thousandSeparator = plain ? "" : std::string_view(thousandSeparator_),
                                    .decimalPoint = plain ? "." : std::string_view(decimalPoint_),
                                    .sign = plain ? "-" : std::string_view(sign_)};
        appendNumber(draft_, value, parseFormat(kel::textOf(format), defaults, contextPrecision_), plain);
    }
    return publishDraft();
}

}  // namespace zovella
