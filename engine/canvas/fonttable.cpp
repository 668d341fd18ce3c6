/*
 * Stores a canvas's fonts and looks them up by keyword. The table never shrinks, so `resolve` can
 * use entries 0 to 3 unchecked. What it returns points into an entry or is `name` itself, so it
 * must be used before the next `set`.
 */
#include "engine/canvas/fonttable.h"

#include <string_view>

#include "engine/kel/numbertext.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

constexpr int kMaxEntries = 256;

}  // namespace

void FontTable::set(int index, const char* font) {
    if (index < 0 || index >= kMaxEntries) return;
    // Copied first, since `font` may be one of the entries.
    std::string name(kel::textOf(font));
    // Entries skipped over become empty names.
    if (index >= std::ssize(entries_)) entries_.resize(index + 1);
    entries_[index] = std::move(name);
}

const char* FontTable::resolve(const char* name) const {
    std::string_view font = kel::textOf(name);
    if (font.empty() || font == "normal") return entries_[0].c_str();
    if (font.find('.') != font.npos) return name;

    // An entry may itself be a later keyword.
    if (font == "bold") font = entries_[1];
    // Tests run in one direction: "italic" in entry 1 leads to entry 2, but "bold" in entry 2
    // stays as it is.
    if (font == "italic") font = entries_[2];
    if (font == "boldItalic") font = entries_[3];

    constexpr std::string_view kByNumber = "font";
    if (!font.starts_with(kByNumber)) return font.data();
    const std::string_view number = font.substr(kByNumber.size());
    const int index = kel::parseInt(number);
    // Tells "font0" from a name that merely begins with "font".
    if (index == 0 && !number.starts_with('0')) return font.data();
    return entries_[index >= 0 && index < std::ssize(entries_) ? index : 0].c_str();
}

}  // namespace zovella
