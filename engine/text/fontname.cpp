/*
 * Turns a font name into an ordered list of files and faces to try, and a search path setting into
 * an ordered list of prefixes for those files. A name is first split into bare name, face index
 * and style words, then matched against well-known families, and finally widened by guesses at
 * file names. Throughout, a style that a face really has goes into the index or the file name,
 * while the style in the resulting choice is what remains to be imitated. Both lists are in order
 * of preference, so moving a push changes which font wins. Whether a candidate exists is left to
 * the caller.
 */
#include "engine/text/fontname.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/canvas/codec/searchpath.h"
#include "engine/kel/text.h"
#include "engine/text/words.h"

namespace zovella {
namespace {

constexpr std::size_t kMaxNameLength = 1023;
constexpr std::size_t kMaxIndexDigits = 3;

/// A well-known family, the real style wanted of it, and the style to imitate on top of that.
struct StandardFont {
    std::string_view family;
    FontStyle style, imitated;
};

// A file name such as "arialbd.ttf" fixes the real style itself, so a style word beside it can
// only be imitated: "arialbd.ttf italic" gives Arial, really bold, with italic imitated. A family
// name leaves the style open, so there the words ask for a real face and nothing is imitated.
std::optional<StandardFont> mapStdFont(std::string_view name, FontStyle style) {
    static constexpr struct {
        std::string_view stem, family;
    } kFileStems[] = {{"arial", "Arial"}, {"times", "Times New Roman"}, {"cour", "Courier New"}};
    static constexpr struct {
        std::string_view ending;
        FontStyle style;
    } kFileEndings[] = {{".ttf", {}}, {"bd.ttf", {true, false}}, {"i.ttf", {false, true}}, {"bi.ttf", {true, true}}};
    static constexpr std::string_view kFamilies[] = {"Arial",        "Times New Roman", "Courier New", "Verdana",
                                                     "Arial Narrow", "Georgia",         "Trebuchet MS"};

    // Needed although parseFont trims too: it cuts at one blank per style word, so two blanks
    // before "bold" leave one at the end of the name.
    name = kel::trimRight(name, kBlanks);
    for (const auto& [stem, family] : kFileStems) {
        if (!kel::startsWithIgnoreCase(name, stem)) continue;
        for (const auto& file : kFileEndings)
            if (kel::equalsIgnoreCase(name.substr(stem.size()), file.ending))
                return StandardFont{family, file.style, style};
    }
    for (const std::string_view family : kFamilies)
        if (kel::equalsIgnoreCase(name, family)) return StandardFont{family, style, {}};
    return std::nullopt;
}

/// Where a style lies in a file that holds a whole family.
int faceIndexOf(FontStyle style) { return style.bold + 2 * style.italic; }

std::string styledFileName(std::string_view family, FontStyle style) {
    std::string name(family);
    if (style.bold) name += " Bold";
    if (style.italic) name += " Italic";
    return name += ".ttf";
}

bool hasExtension(std::string_view name, std::string_view extension) {
    return name.size() > extension.size() && kel::endsWithIgnoreCase(name, extension);
}

/// The nearest of the font suitcases that macOS always has. Only Times has italic faces.
FontChoice systemSuitcase(const StandardFont& font) {
    if (font.family.front() == 'T') return {"Times.dfont", faceIndexOf(font.style), font.imitated};
    // These two get index 0 or 1 only, and italic moves to the imitated style: Arial italic
    // becomes face 0 of Helvetica.dfont, slanted.
    return {font.family.front() == 'C' ? "Courier.dfont" : "Helvetica.dfont",
            faceIndexOf({font.style.bold, false}),
            {font.imitated.bold, font.imitated.italic || font.style.italic}};
}

/// Adds the guesses for a name without an extension, whose style words may be part of the file's name.
void addFileNameGuesses(std::vector<FontChoice>& candidates, std::string_view written, const FontChoice& parsed,
                        bool isStandard) {
    const FontStyle style = parsed.style;
    if (!style.isRegular()) candidates.push_back({std::string(written), 0, style});
    candidates.push_back({parsed.name + ".ttf", 0, style});
    if (style.isRegular()) return;

    candidates.push_back({std::string(written) + ".ttf", 0, style});
    // Puts the style words in the usual order and spelling, so "Foo italic bold" also tries "Foo
    // Bold Italic.ttf". For a standard family that name is already among the candidates.
    std::string usual = styledFileName(parsed.name, style);
    if (!isStandard && !kel::equalsIgnoreCase(usual, candidates.back().name))
        candidates.push_back({std::move(usual), 0, style});
}

void appendFolders(std::vector<std::string>& list, std::string_view searchPath) {
    for (std::string& folder : splitSearchPath(searchPath)) list.push_back(std::move(folder));
}

void appendUsualFolders(std::vector<std::string>& list, const FontFolders& folders) {
    const std::size_t before = list.size();
    appendFolders(list, folders.environment);
    // Must be taken before the empty entry is added, which would make the list look filled.
    const bool environmentIsSilent = list.size() == before;
    // An empty prefix leaves the file name as it was written.
    list.emplace_back();
    if (environmentIsSilent) appendFolders(list, "/Library/Fonts/;/System/Library/Fonts/");
    appendFolders(list, folders.engine);
    // A static library's engine folder is the user's program's, so the folder that the installation fills comes next.
    // It is one folder, whose name may hold a ':' or a ';'.
    if (!folders.installed.empty()) {
        std::string installed(folders.installed);
        // The slash has to be there before the search for duplicates, which compares whole
        // entries.
        if (!installed.ends_with('/')) installed += '/';
        if (std::ranges::find(list, installed) == list.end()) list.push_back(std::move(installed));
    }
    // Last, for a library installed elsewhere or moved, or a program far from both.
    list.emplace_back(kCarriedFacesEntry);
}

}  // namespace

FontChoice parseFont(std::string_view name, int index) {
    FontStyle style;
    name = kel::trimRight(name, kBlanks);
    // Takes style words off the end until another word comes or no blank is left, so a name that
    // is just "bold" stays a name.
    for (std::size_t blank; (blank = name.find_last_of(kBlanks)) != name.npos; name = name.substr(0, blank)) {
        const std::string_view word = name.substr(blank + 1);
        if (kel::equalsIgnoreCase(word, "bold"))
            style.bold = true;
        else if (kel::equalsIgnoreCase(word, "italic"))
            style.italic = true;
        else
            break;
    }
    // A bar in first place is part of the name, since nothing would be left before it.
    if (const std::size_t bar = name.rfind('|'); bar != name.npos && bar > 0) {
        const std::string digits(name.substr(bar + 1, kMaxIndexDigits));
        // Base 0 also accepts octal and hexadecimal, so "|010" means face 8. Text that is no
        // number gives 0, replacing the index passed in.
        index = static_cast<int>(std::strtol(digits.c_str(), nullptr, 0));
        name = name.substr(0, bar);
    }
    return {std::string(name.substr(0, kMaxNameLength)), index, style};
}

std::vector<FontChoice> fontCandidates(std::string_view name, int index) {
    const FontChoice parsed = parseFont(name, index);
    // A nonzero index or a path points at one particular file, so no other names are guessed.
    if (parsed.index != 0 || parsed.name.empty() || parsed.name.find('/') != std::string::npos) return {parsed};

    std::vector<FontChoice> candidates;
    candidates.reserve(8);
    const std::optional<StandardFont> standard = mapStdFont(parsed.name, parsed.style);
    if (standard) {
        candidates.push_back({std::string(standard->family), faceIndexOf(standard->style), standard->imitated});
        candidates.push_back({styledFileName(standard->family, standard->style), 0, standard->imitated});
    }
    // For a plain "Arial" the first candidate already equals the parsed name with index 0 and no
    // style.
    const bool triedAlready =
        standard && standard->style.isRegular() && kel::equalsIgnoreCase(standard->family, parsed.name);
    if (!triedAlready) candidates.push_back(parsed);
    if (!hasExtension(parsed.name, ".ttf") && !hasExtension(parsed.name, ".dfont"))
        addFileNameGuesses(candidates, name, parsed, standard.has_value());
    if (standard) candidates.push_back(systemSuitcase(*standard));
    return candidates;
}

std::vector<std::string> fontSearchList(std::string_view customPath, const FontFolders& folders) {
    constexpr std::string_view kUsualList = "%PATH%";
    if (customPath.empty()) customPath = kUsualList;

    std::vector<std::string> list;
    const std::size_t marker = customPath.find(kUsualList);
    appendFolders(list, customPath.substr(0, marker));
    // Without the marker the custom path stands alone, and even the carried faces are left out.
    if (marker == customPath.npos) return list;

    appendUsualFolders(list, folders);
    std::string_view rest = customPath.substr(marker + kUsualList.size());
    // This separator only ends the marker: "/a:%PATH%:/b" puts /a before the usual folders and /b
    // after them.
    if (rest.starts_with(':') || rest.starts_with(';')) rest.remove_prefix(1);
    appendFolders(list, rest);
    return list;
}

}  // namespace zovella
