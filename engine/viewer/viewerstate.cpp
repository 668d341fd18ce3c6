/*
 * Holds a viewer's attributes in one map and turns them into the state text and back. encode
 * writes numeric names first, then the others as the text of entry 24. decodeJsAttributes cuts the
 * text at both separators alike, and decodeEntry strips the 24 prefix and stores the rest through
 * setText or setNumber. A stored value is either a number other than NoValue or a text that is not
 * empty, which is how the two kinds are told apart.
 */
#include "engine/viewer/viewerstate.h"

#include <algorithm>

#include "engine/kel/numbertext.h"
#include "engine/kel/text.h"

namespace zovella {
namespace {

constexpr char kNumericSeparator = '\x1E';
constexpr char kNamedSeparator = '\x1F';
constexpr std::string_view kSeparators = "\x1E\x1F";
// A double needs at most 17 significant digits to survive the trip through text, so 20 lose
// nothing.
constexpr int kSignificantDigits = 20;

// Numeric names with a meaning of their own.
constexpr int kNeverRead = 23;
constexpr int kNamedEntries = 24;
constexpr char kNeverWritten[] = "25";

bool isSpecial(std::string_view name) { return name.starts_with(':'); }
bool isNumeric(std::string_view name) { return kel::isDigit(name[0]); }

}  // namespace

const std::string& ViewerState::NumberOrString::asText() {
    // An empty text can only mean a number not yet formatted, since setText stores no empty ones.
    // The result is kept, which is why text and encode are not const.
    if (text.empty()) text = kel::formatGeneral(number, kSignificantDigits);
    return text;
}

double ViewerState::number(std::string_view name, double fallback) const {
    const auto found = attributes_.find(name);
    if (found == attributes_.end()) return fallback;
    const NumberOrString& value = found->second;
    return value.number != NoValue ? value.number : kel::atofCLocale(value.text);
}

const char* ViewerState::text(std::string_view name, const char* fallback) {
    const auto found = attributes_.find(name);
    return found != attributes_.end() ? found->second.asText().c_str() : fallback;
}

void ViewerState::setNumber(std::string_view name, double value) {
    if (value == NoValue)
        attributes_.erase(std::string(name));
    else
        attributes_[std::string(name)] = {value, ""};
}

void ViewerState::setText(std::string_view name, std::string_view value) {
    if (value.empty())
        attributes_.erase(std::string(name));
    else
        attributes_[std::string(name)] = {NoValue, std::string(value)};
}

void ViewerState::decodeJsAttributes(std::string_view stateText) {
    // Special attributes stay, because encode never sends them and so no state text can bring them
    // back.
    std::erase_if(attributes_, [](const auto& attribute) { return !isSpecial(attribute.first); });
    while (!stateText.empty()) decodeEntry(kel::takeUntil(stateText, kSeparators));
}

void ViewerState::decodeEntry(std::string_view entry) {
    std::string_view name;
    bool isText = false;
    // The first named entry arrives as 24**name**text, so the loop runs twice: once to drop the 24
    // and its stars, once to read the real name. A piece that lacks a name or a value is ignored.
    do {
        name = kel::takeUntil(entry, "*");
        if (name.empty() || entry.empty()) return;
        isText = entry.starts_with('*');
        if (isText) entry.remove_prefix(1);
    } while (isText && kel::parseInt(name) == kNamedEntries);

    // Special attributes are written into the page unescaped, so the browser must not be able to plant one.
    const int number = kel::parseInt(name);
    // The contains test lets the first entry of a name win over later ones.
    if (isSpecial(name) || number == kNeverRead || number == kNamedEntries || attributes_.contains(name)) return;
    if (isText)
        setText(name, entry);
    else
        setNumber(name, kel::atofCLocale(entry));
}

std::string ViewerState::encode() {
    attributes_.erase(kNeverWritten);
    // With 3 = 1.5, a = "x" and b = 2 the result is 3*1.5, byte 0x1E, 24**a**x, byte 0x1F, b*2.
    std::string state = encodeAV(true);
    if (std::ranges::all_of(attributes_, [](const auto& attribute) { return isNumeric(attribute.first); }))
        return state;
    if (!state.empty()) state += kNumericSeparator;
    return state + std::to_string(kNamedEntries) + "**" + encodeAV(false);
}

std::string ViewerState::encodeAV(bool numericNames) {
    std::string entries;
    for (auto& [name, value] : attributes_) {
        if (isSpecial(name) || isNumeric(name) != numericNames) continue;
        if (!entries.empty()) entries += numericNames ? kNumericSeparator : kNamedSeparator;
        entries += name + (value.number != NoValue ? "*" : "**") + value.asText();
    }
    return entries;
}

}  // namespace zovella
