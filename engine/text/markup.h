#pragma once

#include <string>
#include <string_view>

// The syntax that all mark-up commands share: "<*key=value,key,...*>".

namespace zovella {

inline constexpr std::wstring_view kCommandStart = L"<*";

/// Takes the command with which `text` starts off it, and gives what stood between its brackets. A command that is not
/// closed runs to the end of the text.
std::wstring_view takeCommand(std::wstring_view& text);

/// A key and its value, which is empty when there is no '='. Nothing in a value is an error: what cannot be read is 0.
struct Attribute {
    std::wstring_view key, value;

    /// Whether the key is `word`, in any case.
    bool is(std::string_view word) const;

    double decimal() const;
    /// A measure in pixels. Base 0 goes by the prefix, as in C.
    int pixels(int base) const;
    int integer() const;
    /// A colour word in hexadecimal.
    int color() const;
};

/// Takes the first attribute off a list.
Attribute takeAttribute(std::wstring_view& list);

}  // namespace zovella
