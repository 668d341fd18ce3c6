/*
 * Turns a time in seconds into text by walking a format string token by token. forEachToken splits
 * the format and deals with quotes and escapes, and DateWriter appends what each token stands for
 * to the formatter's draft. The format is walked twice, first to learn whether hours run to 12 or
 * 24, then to write. publishDraft makes the finished draft the result.
 */
#include <algorithm>
#include <cmath>

#include "engine/chart/formatter.h"
#include "engine/kel/convert.h"
#include "engine/kel/datetime.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

/// No token or character is added to a text longer than this, so that a number is never cut.
constexpr std::size_t kLastTokenStart = Formatter::kMaxLength - 10;

/// A run of one letter, or with a length of 0 a character that is copied.
struct Token {
    char letter;
    int length = 0;
};

// A result of 0 means that the letter is no token and is copied. A run longer than its limit is
// split, so "yyyyy" is read as "yyyy" and then "y".
constexpr int longestRun(char letter) {
    switch (letter) {
        case 'y': return 4;
        case 'm':
        case 'M':
        case 'f': return 3;
        case 'd':
        case 'h':
        case 'n':
        case 's': return 2;
        case 'w':
        case 'a': return 1;
        default: return 0;
    }
}

/// Calls `visit` with each token until it gives false.
template <class Visit>
void forEachToken(std::string_view format, Visit visit) {
    // The quote character that is open, or 0. The other kind of quote inside it is copied like any
    // character.
    char quote = 0;
    for (std::size_t i = 0; i < format.size();) {
        Token token{format[i++]};
        // An escape works inside quotes too. The length stays 0, so the character is copied even
        // if it is a token letter, and a lone backslash at the end is dropped.
        if (token.letter == '\\') {
            if (i == format.size()) return;
            token.letter = format[i++];
        } else if (quote ? token.letter == quote : token.letter == '\'' || token.letter == '"') {
            quote = quote ? '\0' : token.letter;
            continue;
        } else if (const int longest = quote ? 0 : longestRun(token.letter)) {
            for (token.length = 1; token.length < longest && i < format.size() && format[i] == token.letter; ++i)
                ++token.length;
        }
        if (!visit(token)) return;
    }
}

// The hour usually comes before the "a", so this has to be known before anything is written. The
// walk stops at the first match, or the next token would overwrite found.
bool showsAMPM(std::string_view format) {
    bool found = false;
    forEachToken(format, [&found](Token token) {
        found = token.letter == 'a' && token.length > 0;
        return !found;
    });
    return found;
}

// Counts UTF-8 characters, not bytes: continuation bytes are taken without using up the count, so
// a two-byte letter is not cut in half.
std::string_view leadingCharacters(std::string_view text, int count) {
    const auto continuesCharacter = [](char c) { return (c & 0xC0) == 0x80; };
    std::size_t end = 0;
    while (end < text.size() && (continuesCharacter(text[end]) || count-- > 0)) ++end;
    return text.substr(0, end);
}

class DateWriter {
public:
    // The fraction of the second is rounded to ticks and clamped, so 0.999999 becomes 99999 ticks
    // and does not need a carry into the seconds, which date_ has already fixed. A negative
    // fraction gives 0.
    DateWriter(std::string& out, const Formatter& names, double time, bool twelveHours)
        : out_(out),
          names_(names),
          date_(kel::toInt64(time)),
          twelveHours_(twelveHours),
          ticks_(std::clamp(kel::roundToInt((time - std::trunc(time)) * kTicksPerSecond), 0, kTicksPerSecond - 1)) {}

    void write(Token token) {
        const int length = token.length;
        // A copied character is sent to the default branch whatever its letter is, so an escaped
        // "y" does not print the year.
        switch (length > 0 ? token.letter : '\0') {
            case 'y':
                // For 2024, "yy" gives 24 and "yyy" gives 024, while "y" and "yyyy" give the whole
                // year.
                return writeNumber(length == 2 || length == 3 ? lastDigits(date_.getYear(), length) : date_.getYear(),
                                   length);
            case 'm': return length == 3 ? writeName(monthName()) : writeNumber(date_.getMonth(), length);
            case 'M': return writeName(kel::toUpper(leadingCharacters(monthName(), length)));
            case 'd': return writeNumber(date_.getDay(), length);
            case 'w': return writeName(names_.getWeekDayNames()[date_.getWeekDay()]);
            // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
            case 'h': return writeNumber(twelveHours_ ? (date_.getHour() + 11) % 12 + 1 : date_.getHour(), length);
            case 'n': return writeNumber(date_.getMinute(), length);
            case 's': return writeNumber(date_.getSecond(), length);
            // Cuts digits off instead of rounding: 98765 ticks at length 2 give 98. The largest
            // product, 99999 * 1000, fits an int.
            case 'f': return writeNumber(ticks_ * kPowersOfTen[length] / kTicksPerSecond, length);
            case 'a': return writeName(names_.getAMPM()[date_.getHour() >= 12]);
            default: out_ += token.letter;
        }
    }

private:
    static constexpr int kTicksPerSecond = 100000;
    static constexpr int kPowersOfTen[] = {1, 10, 100, 1000};

    static int lastDigits(int value, int count) { return std::abs(value % kPowersOfTen[count]); }

    const std::string& monthName() const { return names_.getMonthNames()[date_.getMonth() - 1]; }
    void writeName(std::string_view name) { out_ += name.substr(0, Formatter::kMaxLength); }
    // The sign does not count towards minDigits, so -5 with 2 digits becomes "-05".
    void writeNumber(int value, int minDigits) {
        const std::string digits = std::to_string(std::abs(value));
        if (value < 0) out_ += '-';
        out_.append(std::max(minDigits - static_cast<int>(digits.size()), 0), '0');
        out_ += digits;
    }

    std::string& out_;
    const Formatter& names_;
    const kel::DateTime date_;
    const bool twelveHours_;
    const int ticks_;
};

}  // namespace

const char* fullDateFormat(double t) {
    return std::fmod(t, kel::kSecondsPerDay) == 0 ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss";
}

const char* Formatter::formatDate(const char* format, double value) const {
    draft_.clear();
    if (value != NoValue && std::isfinite(value)) {
        // The text may view the previous result, which stays intact during the loop because only
        // draft_ is written until publishDraft swaps the two.
        const std::string_view text = kel::textOf(format);
        DateWriter writer(draft_, *this, value, showsAMPM(text));
        forEachToken(text, [&](Token token) {
            writer.write(token);
            return draft_.size() <= kLastTokenStart;
        });
    }
    return publishDraft();
}

}  // namespace zovella
