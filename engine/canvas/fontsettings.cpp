/*
 * Keeps the font settings shared by the whole process: the default text mode, parsed once from the
 * build setting, and two independent search paths. The paths live in one static object, and its
 * mutex is held for every read and write of them. The path getters return pointers into the stored
 * strings, so a pointer lasts only until that path is set again.
 */
#include "engine/canvas/fontsettings.h"

#include <dlfcn.h>
#include <zovella/chart.h>
#include <zovella/drawarea.h>

#include <optional>

#include "engine/kel/mutex.h"
#include "engine/kel/numbertext.h"
#include "engine/kel/text.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

struct FontPaths {
    kel::Mutex mutex;
    // Empty optional means never set. A path set to the empty string counts as set and is not
    // replaced by the default folder.
    std::optional<std::string> engine;  ///< Worked out on first use.
    std::string custom;
};

FontPaths& fontPaths() {
    // Built on first call, so static initialisers elsewhere may use the paths.
    static FontPaths paths;
    return paths;
}

std::string engineFontFolder() {
    Dl_info module{};
    // Looking up this function's own address finds the module that holds this code, which may be a
    // shared library rather than the program. Failing that, "/" leads to "/fonts".
    const bool isKnown = dladdr(reinterpret_cast<void*>(&engineFontFolder), &module) != 0 && module.dli_fname;
    return fontFolderBeside(isKnown ? module.dli_fname : "/");
}

}  // namespace

int getDefaultTextAA() {
    static const int mode = parseTextAA(ZOVELLA_DEFAULT_TEXT_MODE);
    return mode;
}

int parseTextAA(std::string_view setting) {
    // Without a comma the gamma is 0, which later reads as the default.
    const std::size_t comma = setting.find(',');
    const double gamma = comma == setting.npos ? 0 : kel::atofCLocale(setting.substr(comma + 1));
    const std::string word = kel::toLower(kel::trim(setting.substr(0, comma), " \t"));
    if (word == "noantialias") return kNoAntiAlias;
    if (word == "antialias") return kAntiAlias;
    if (word == "autoantialias" || word == "compatantialias") return kAutoAntiAlias;
    if (word == "cleartype") return kClearType;
    if (word == "cleartypemono") return ClearTypeMono(gamma);
    // An unknown word drops its gamma as well.
    return ClearTypeColor(word == "cleartypecolor" ? gamma : 0);
}

std::string fontFolderBeside(std::string_view modulePath) {
    const std::size_t slash = modulePath.rfind('/');
    // "/opt/lib/a.so" gives "/opt/lib/fonts", and a bare "a.so" gives "./fonts".
    return std::string(slash == modulePath.npos ? "." : modulePath.substr(0, slash)) + "/fonts";
}

}  // namespace zovella

using zovella::fontPaths;

void DrawArea::setCustomFontSearchPath(const char* path) {
    const std::lock_guard lock(fontPaths().mutex);
    fontPaths().custom = kel::textOf(path);
}

const char* DrawArea::getCustomFontSearchPath() {
    const std::lock_guard lock(fontPaths().mutex);
    return fontPaths().custom.c_str();
}

void DrawArea::setFontSearchPath(const char* path) {
    const std::lock_guard lock(fontPaths().mutex);
    fontPaths().engine = kel::textOf(path);
}

const char* DrawArea::getFontSearchPath() {
    const std::lock_guard lock(fontPaths().mutex);
    // Runs under the lock, and not at all if a path was set first.
    if (!fontPaths().engine) fontPaths().engine = zovella::engineFontFolder();
    return fontPaths().engine->c_str();
}
