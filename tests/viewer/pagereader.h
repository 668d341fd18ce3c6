#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zovella::test {

/// An element or a comment of a page as a browser's parser reads it.
struct PagePart {
    std::string name;                                             ///< The element's name, or "#comment".
    std::vector<std::pair<std::string, std::string>> attributes;  ///< In order, with references decoded.
    std::string text;  ///< The content of a script element or a comment, as written.

    /// The value of an attribute; empty when there is none.
    std::string attribute(std::string_view key) const;
};

/// Every element and comment of an HTML text, at any depth, in document order; a script element ends only at its end
/// tag and a comment at "-->" or "--!>".
std::vector<PagePart> readPage(std::string_view html);

/// The names of the parts, each with its attributes' names in brackets: "img(id src)".
std::string outline(const std::vector<PagePart>& parts);

/// A script with its string literals emptied, and what they stand for.
struct ScriptStrings {
    std::string code;                ///< The script with nothing between the quotes of each literal.
    std::vector<std::string> texts;  ///< The literals' values in UTF-8, in order.
};

/// Reads the string literals of a script. Throws when one of them is not closed before the end of its line.
ScriptStrings readScriptStrings(std::string_view script);

}  // namespace zovella::test
