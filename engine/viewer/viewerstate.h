#pragma once

#include <zovella/constants.h>

#include <map>
#include <string>
#include <string_view>

namespace zovella {

/// The attributes of a web viewer, and the state text in which they travel to the browser and back.
///
/// An entry of that text is `name*number` or `name**text`. Entries with numeric names come first, separated by the
/// byte 0x1E; the named ones follow as the text of entry 24, separated by 0x1F. Names that begin with ":" never travel.
class ViewerState {
public:
    double number(std::string_view name, double fallback) const;
    /// The result stays valid until the attribute changes.
    const char* text(std::string_view name, const char* fallback);

    /// `NoValue` removes the attribute.
    void setNumber(std::string_view name, double value);
    /// An empty text removes the attribute.
    void setText(std::string_view name, std::string_view value);

    /// Replaces all attributes that travel by those of a state text, which is not trusted.
    void decodeJsAttributes(std::string_view stateText);
    /// The state text, not yet escaped for any context.
    std::string encode();

private:
    struct NumberOrString {
        double number = NoValue;
        std::string text;  ///< For a number: empty until it is first needed.

        const std::string& asText();
    };

    void decodeEntry(std::string_view entry);
    std::string encodeAV(bool numericNames);

    std::map<std::string, NumberOrString, std::less<>> attributes_;
};

}  // namespace zovella
