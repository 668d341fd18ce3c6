#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zovella {

/// The font for an empty name, and for every name that cannot be found.
inline constexpr std::string_view kDefaultFont = "arial.ttf";

struct FontStyle {
    bool bold = false, italic = false;

    bool isRegular() const { return !bold && !italic; }
    friend auto operator<=>(FontStyle, FontStyle) = default;
};

/// A face in a font file, and the style that has to be imitated on top of it.
struct FontChoice {
    std::string name;
    int index = 0;
    FontStyle style;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

/// Takes the closing words "bold" and "italic", and a face index after '|', off a font name.
FontChoice parseFont(std::string_view name, int index);

/// The files that may hold the font `name`, the best first. Systems name the same font differently, so one name leads
/// to several.
std::vector<FontChoice> fontCandidates(std::string_view name, int index);

/// The prefixes to put before a file name, in order. `customPath` replaces the usual list, or includes it where it says
/// "%PATH%". `environmentPath` is the value of FONTPATH.
std::vector<std::string> fontSearchList(std::string_view defaultPath, std::string_view customPath,
                                        std::string_view environmentPath);

}  // namespace zovella
