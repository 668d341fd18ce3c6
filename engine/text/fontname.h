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

/// The last entry of the usual list: the faces that the library carries. No folder is written like it, since every
/// folder of the list ends with a slash.
inline constexpr std::string_view kCarriedFacesEntry = "(carried in the library)";

/// The folders of the usual list: search paths of one or more folders, and the installed folder alone.
struct FontFolders {
    std::string_view environment;  ///< The value of FONTPATH.
    std::string_view engine;       ///< `DrawArea::getFontSearchPath`: at first `fonts` beside the engine's file.
    std::string_view installed;    ///< The one folder where the installation puts the fonts, whatever it holds.
};

/// The prefixes to put before a file name, in order, with `kCarriedFacesEntry` at the end of the usual list.
/// `customPath` replaces the usual list, or includes it where it says "%PATH%".
std::vector<std::string> fontSearchList(std::string_view customPath, const FontFolders& folders);

}  // namespace zovella
