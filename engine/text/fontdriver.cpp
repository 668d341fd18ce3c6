/*
 * Resolves a font name to candidates, each candidate to a file, and the file to a face of the
 * wanted size. `openFace` goes through `mappedOpenFace` and `cachedOpenFace`, which look in the
 * caches before they try the entries of the search list. Both public lookups end with
 * `flushCache`, so idle files are closed only when somebody asks for a font. `testFont` takes the
 * same candidates and prefixes but opens the files anew and leaves the caches out.
 */
#include "engine/text/fontdriver.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/kel/text.h"
#include "engine/text/carriedfaces.h"
#include "engine/text/words.h"

namespace zovella {
namespace {

/// How long a failed search is remembered, and the least time between two sweeps.
constexpr Seconds kRecheckInterval = 10;

// The distance counts in both directions, so a time that lies ahead of `now` by the interval or
// more is not recent either.
bool isRecent(Seconds time, Seconds now) { return std::abs(now - time) < kRecheckInterval; }

/// The sizes that FreeType can be asked for. Not-a-number counts as 0.
FontSize withoutNegatives(FontSize size) { return {std::max(0.0, size.height), std::max(0.0, size.width)}; }

std::string describeFailure(const std::string& path, FT_Error error) {
    if (std::FILE* file = std::fopen(path.c_str(), "r")) {
        std::fclose(file);
        return "Error loading " + path + " [FT err code = " + std::to_string(error) + "]\n";
    }
    // Saved at once, because the calls that build the message may change `errno`.
    const int reason = errno;
    return "Searching for " + path + " - " + std::generic_category().message(reason) +
           " [err code = " + std::to_string(reason) + "]\n";
}

/// The file that a search-list entry gives for a name. Nothing where the entry of the carried faces has none of it.
std::optional<FontFile> fileAt(std::string_view prefix, std::string_view name) {
    if (prefix != kCarriedFacesEntry) return FontFile{std::string(prefix).append(name)};
    const std::span<const unsigned char> carried = carriedFace(name);
    if (carried.empty()) return std::nullopt;
    return FontFile{std::string(name) + " " + std::string(kCarriedFacesEntry), carried};
}

}  // namespace

// Orders by index, then length, then text, so names are compared letter by letter only when their
// lengths agree. Spellings that differ only in case are one key and share one open file.
bool LibTTFFontDriver::IgnoringCase::operator()(const FontId& a, const FontId& b) const {
    if (a.index != b.index) return a.index < b.index;
    if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
    return kel::compareIgnoreCase(a.name, b.name) < 0;
}

Seconds LibTTFFontDriver::steadyClock() {
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

// `lastFlush_` calls `clock_`, which is why `clock_` must stay declared before it.
LibTTFFontDriver::LibTTFFontDriver(std::vector<std::string> searchList, Clock clock)
    : library_(startFreeType()), searchList_(std::move(searchList)), clock_(std::move(clock)), lastFlush_(clock_()) {}

std::shared_ptr<FontFace> LibTTFFontDriver::openFace(std::string_view name, int index, FontSize size) {
    // One reading of the clock serves the whole request, so that the marks of use and the sweep at
    // the end agree.
    const Seconds now = clock_();
    name = kel::trimLeft(name, kBlanks);
    size = withoutNegatives(size);
    auto face = name.empty() ? nullptr : mappedOpenFace(name, index, size, now);
    if (!face) face = mappedOpenFace(kDefaultFont, 0, size, now);
    flushCache(now);
    return face;
}

std::shared_ptr<FontFace> LibTTFFontDriver::mappedOpenFace(std::string_view name, int index, FontSize size,
                                                           Seconds now) {
    // The first candidate whose file opens wins. Its style goes along, for the sized face to
    // imitate what the file itself lacks.
    for (FontChoice& choice : fontCandidates(name, index))
        if (LibTTFFontFace* file = cachedOpenFace({std::move(choice.name), choice.index}, now))
            return file->sizedFace(size, choice.style, now);
    return nullptr;
}

LibTTFFontFace* LibTTFFontDriver::cachedOpenFace(const FontId& id, Seconds now) {
    if (const auto known = faces_.find(id); known != faces_.end()) {
        // A sweep may have closed the file but kept its entry, which is then opened again from the
        // same place. If that fails, the entry goes and the search starts afresh. No sized face is
        // lost with it, since a file is closed only once it has none.
        if (known->second.reopen(library_, id.index)) return &known->second;
        faces_.erase(known);
    }
    if (const auto miss = misses_.find(id); miss != misses_.end() && isRecent(miss->second, now)) return nullptr;

    for (const std::string& prefix : prefixesFor(id.name)) {
        std::optional<FontFile> file = fileAt(prefix, id.name);
        if (!file) continue;
        // The key is known to be absent here, so `try_emplace` does insert. Map entries do not
        // move, so the pointer holds until the entry is erased.
        if (FreeTypeFace face = openFreeTypeFace(library_, *file, id.index))
            return &faces_.try_emplace(id, std::move(*file), std::move(face)).first->second;
    }
    misses_[id] = now;
    return nullptr;
}

std::span<const std::string> LibTTFFontDriver::prefixesFor(std::string_view name) const {
    // One empty prefix rather than none: the loops over the prefixes then run once and try the
    // absolute path as it stands.
    static const std::string kNoPrefix[1];
    if (name.starts_with('/') || name.starts_with('\\')) return kNoPrefix;
    return searchList_;
}

void LibTTFFontDriver::flushCache(Seconds now) {
    if (isRecent(lastFlush_, now)) return;
    lastFlush_ = now;
    for (auto& [id, file] : faces_) file.sweep(now);
    // Outdated misses would no longer stop a search, but without this the map would grow with
    // every unknown name.
    std::erase_if(misses_, [&](const auto& miss) { return !isRecent(miss.second, now); });
}

bool LibTTFFontDriver::testFont(std::string& report, std::string_view name, int index) {
    name = kel::trimLeft(name, kBlanks);
    const auto candidates = name.empty() ? fontCandidates(kDefaultFont, 0) : fontCandidates(name, index);
    // Stops at the first candidate that opens, so later ones do not appear in the report.
    const bool found =
        std::ranges::any_of(candidates, [&](const FontChoice& choice) { return testFile(report, choice); });
    flushCache(clock_());
    return found;
}

bool LibTTFFontDriver::testFile(std::string& report, const FontChoice& choice) const {
    for (const std::string& prefix : prefixesFor(choice.name)) {
        const std::optional<FontFile> file = fileAt(prefix, choice.name);
        if (!file) continue;
        FT_Error error = FT_Err_Ok;
        // The face is a temporary that is gone after the test; only the outcome is kept.
        if (openFreeTypeFace(library_, *file, choice.index, &error)) {
            report += "Successfully opened " + file->path + "\n";
            return true;
        }
        report += describeFailure(file->path, error);
    }
    return false;
}

}  // namespace zovella
