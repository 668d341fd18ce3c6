/*
 * Builds a JSON text in one stream and places the commas with a single flag. Values, opening
 * brackets and member names first pass addDelimiter, which writes a comma unless the flag is set.
 * An opening bracket or a name sets the flag, so what follows gets no comma. Nesting is not
 * tracked: the caller pairs the brackets and gives one value after each name.
 */
#include "engine/chart/jsonbuilder.h"

#include <cmath>
#include <utility>

#include "engine/kel/numbertext.h"
#include "engine/kel/text.h"
#include "engine/kel/unicode.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

std::string numberText(double value) {
    return value == NoValue || !std::isfinite(value) ? "null" : kel::formatGeneral(value, 20);
}

// The mark-up characters are escaped too, so that a model can stand as it is in a script element or an HTML comment,
// and none of its texts reads as a tag or a character reference there.
bool needsUnicodeEscape(wchar_t unit) { return unit < ' ' || unit > 0x7F || unit == '<' || unit == '>' || unit == '&'; }

std::string quoted(const char* text) {
    std::string out = "\"";
    for (const wchar_t unit : kel::toWCS(text)) {
        if (unit == '\n') {
            out += "\\n";
        } else if (needsUnicodeEscape(unit)) {
            out += "\\u" + kel::toLower(kel::formatHex(unit, 4));
        } else {
            if (unit == '"' || unit == '\\') out += '\\';
            // The unit is between 0x20 and 0x7F here, so the cast loses nothing.
            out += static_cast<char>(unit);
        }
    }
    return out + '"';
}

}  // namespace

JSONBuilder& JSONBuilder::attr(const char* name) {
    addDelimiter();
    out_ << '"' << name << "\":";
    skipDelimiter_ = true;
    return *this;
}

JSONBuilder& JSONBuilder::attr(double name) { return attr(numberText(name).c_str()); }

JSONBuilder& JSONBuilder::val(int value) { return addValue(std::to_string(value)); }

JSONBuilder& JSONBuilder::val(double value) { return addValue(numberText(value)); }

JSONBuilder& JSONBuilder::val(const char* text) { return text ? addValue(quoted(text)) : null(); }

JSONBuilder& JSONBuilder::val(DoubleArray values) {
    startArray();
    for (const double value : kel::elements(values)) val(value);
    return endArray();
}

JSONBuilder& JSONBuilder::null() { return addValue("null"); }

JSONBuilder& JSONBuilder::open(char bracket) {
    addDelimiter();
    out_ << bracket;
    skipDelimiter_ = true;
    return *this;
}

JSONBuilder& JSONBuilder::close(char bracket) {
    out_ << bracket;
    // After an empty array the flag is still set from the opening bracket. Without this reset, a
    // value after it would get no comma, as in [[]1].
    skipDelimiter_ = false;
    return *this;
}

JSONBuilder& JSONBuilder::addValue(std::string_view json) {
    addDelimiter();
    out_ << json;
    return *this;
}

void JSONBuilder::addDelimiter() {
    if (!std::exchange(skipDelimiter_, false)) out_ << ',';
}

}  // namespace zovella
