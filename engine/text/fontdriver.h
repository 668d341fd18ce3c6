#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/text/fontface.h"

namespace zovella {

/// Turns font names into faces. It keeps the files it has found, remembers for a while those it has not, and closes
/// what has been unused for a minute. It has no lock of its own, and the faces it gives share its state.
class LibTTFFontDriver {
public:
    using Clock = std::function<Seconds()>;

    /// Seconds that only move forwards.
    static Seconds steadyClock();

    /// `searchList` is what `fontSearchList` gives.
    explicit LibTTFFontDriver(std::vector<std::string> searchList, Clock clock = steadyClock);

    /// The face for `name`, or else for the default font. Null when even that cannot be found.
    std::shared_ptr<FontFace> openFace(std::string_view name, int index, FontSize size);

    /// Tries the files for `name` as `openFace` would, but past the caches and without falling back on the default
    /// font. Adds a line to `report` for every path tried.
    bool testFont(std::string& report, std::string_view name, int index);

private:
    struct FontId {
        std::string name;
        int index = 0;

        friend auto operator<=>(const FontId&, const FontId&) = default;
    };
    struct IgnoringCase {
        bool operator()(const FontId& a, const FontId& b) const;
    };

    std::shared_ptr<FontFace> mappedOpenFace(std::string_view name, int index, FontSize size, Seconds now);
    LibTTFFontFace* cachedOpenFace(const FontId& id, Seconds now);
    std::span<const std::string> prefixesFor(std::string_view name) const;
    bool testFile(std::string& report, const FontChoice& choice) const;
    void flushCache(Seconds now);

    FreeTypeLibrary library_;
    std::vector<std::string> searchList_;
    Clock clock_;
    Seconds lastFlush_;
    std::map<FontId, LibTTFFontFace, IgnoringCase> faces_;
    /// When each search failed. By exact spelling, since the file system may have the name in another case.
    std::map<FontId, Seconds> misses_;
};

}  // namespace zovella
