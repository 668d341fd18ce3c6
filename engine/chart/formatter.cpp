#include "engine/chart/formatter.h"

#include <zovella/unicode.h>

#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

template <std::size_t N>
void assignNames(std::array<std::string, N>& table, StringArray names) {
    const auto given = kel::elements(names);
    for (std::size_t i = 0; i < N; ++i) table[i] = i < given.size() ? kel::textOf(given[i]) : "";
}

/// The UTF-8 of a character given as one byte, `fallback` when it is unset. A byte above ASCII is no UTF-8 alone, so
/// it is read as Latin-1, as a text that is not UTF-8 is.
std::string characterOf(char c, char fallback) {
    const auto byte = static_cast<unsigned char>(c == '\xFF' ? fallback : c);
    std::string character;
    if (byte != 0) kel::appendUTF8(character, byte);
    return character;
}

}  // namespace

void Formatter::setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar) {
    thousandSeparator_ = characterOf(thousandSeparator, 0);
    decimalPoint_ = characterOf(decimalPointChar, '.');
    sign_ = characterOf(signChar, '-');
}

void Formatter::setMonthNames(StringArray names) { assignNames(monthNames_, names); }

void Formatter::setWeekDayNames(StringArray names) { assignNames(weekDayNames_, names); }

void Formatter::setAMPM(const char* am, const char* pm) {
    ampm_[0] = kel::textOf(am);
    ampm_[1] = kel::textOf(pm);
}

const char* Formatter::format(const char* format, double value) const {
    if (!format) format = "";
    const bool plain = *format == kPlainMark;
    if (plain) ++format;
    if (kel::isLetter(*format) && !isNumberType(*format)) return formatDate(format, value);
    return formatNumber(format, value, plain);
}

const char* Formatter::publishDraft() const {
    if (draft_.size() > kMaxLength) draft_.resize(kMaxLength);
    result_.swap(draft_);
    return result_.c_str();
}

}  // namespace zovella
