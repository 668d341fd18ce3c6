// Holds the gallery's pictures to the reviewed ones, whose digests are kept in the tree:
//
//     zovella_galleryguard check png|svg REFERENCE DRAWN KEPT
//     zovella_galleryguard accept REFERENCE DRAWN KEPT
//
// DRAWN is a folder that the gallery has just drawn. Under KEPT, reviewed/ holds the last picture of each name that
// matched the reference, and changed/ shows each one that did not: for a PNG the old picture, the new one and where
// they differ side by side, for an SVG the new text beside the old.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/gallery/pictures.h"
#include "tests/gallery/sha256.h"

namespace zovella::guard {
namespace {

namespace fs = std::filesystem;

// These are the exit codes of the process. A caller can tell pictures that differ (1) from a run
// that could not compare them or was called wrongly (2).
constexpr int kSame = 0, kChanged = 1, kFailed = 2;
// Characters quoted around the first difference of two SVG texts, and the length that a digest in
// the reference must have, in hexadecimal digits.
constexpr std::size_t kContext = 60, kDigestSize = 64;

// Each of these lines must start with `#`, because readReference takes every other non-empty line
// for a picture and throws when it is none.
constexpr const char* kReferenceHead =
    "# The gallery as someone last looked at it: the SHA-256 of each PNG's pixels (8-bit RGBA, row by row from the\n"
    "# top) with its size, and of each SVG's text with the numbers of its ids renumbered in order of appearance.\n"
    "# Renew it with `make gallery-accept`, and only after looking at the pictures that changed.\n";

/// What the reference holds of one picture. The size is empty for an SVG.
struct Entry {
    // The size stands beside the digest because the pixel bytes alone do not tell a 2x1 picture
    // from a 1x2 one.
    std::string size, digest;

    // Compares both fields, so a picture whose size changed counts as changed even when its bytes
    // hash the same.
    friend bool operator==(const Entry&, const Entry&) = default;
};

using Reference = std::map<std::string, Entry>;

// Looks at the name alone and minds the case: `a.PNG` is no PNG here.
bool isPng(const fs::path& file) { return file.extension() == ".png"; }

// Binary mode keeps line ends as they are in the file, so the digest does not depend on the
// platform's text translation.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

// A PNG is hashed by its decoded pixels, so other compression or metadata in the file leaves the
// entry unchanged. An SVG is hashed after its ids are renumbered, and gets no size.
Entry entryOf(const fs::path& file) {
    if (!isPng(file)) return {"", sha256(withIdsRenumbered(readText(file)))};
    const std::optional<Pixels> pixels = readPng(file);
    if (!pixels) throw std::runtime_error("cannot decode " + file.string());
    return {pixels->size(), sha256(pixels->bytes())};
}

// A line reads `name.png 120x90 DIGEST` or `name.svg DIGEST`. The words are split at white space,
// so a picture's name must not contain any.
Reference readReference(const fs::path& file) {
    Reference reference;
    std::istringstream lines(readText(file));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string name;
        Entry entry;
        words >> name;
        if (isPng(name)) words >> entry.size;
        const bool named = isPng(name) || fs::path(name).extension() == ".svg";
        // A PNG line without its size fails here too: the digest is then read as the size, and
        // nothing is left for the digest. Only the length of the digest is checked, not its
        // characters.
        if (!named || !(words >> entry.digest) || entry.digest.size() != kDigestSize) {
            throw std::runtime_error("cannot read the line \"" + line + "\" of " + file.string());
        }
        // emplace leaves an existing entry alone and reports false, so a second line for a name
        // stops the run instead of being dropped silently.
        if (!reference.emplace(name, entry).second) {
            throw std::runtime_error(name + " is named twice in " + file.string());
        }
    }
    return reference;
}

// The map is sorted by name, so the same pictures give the same file, and a changed picture
// changes only its own line.
void writeReference(const fs::path& file, const Reference& reference) {
    std::ofstream out(file, std::ios::binary);
    out << kReferenceHead;
    for (const auto& [name, entry] : reference) {
        out << name << ' ' << (entry.size.empty() ? "" : entry.size + ' ') << entry.digest << '\n';
    }
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

/// The names of the pictures in `folder`, of one kind or, without one, of both.
std::set<std::string> picturesIn(const fs::path& folder, const std::string& extension = "") {
    // directory_iterator gives files in no set order; the set makes the messages come out in the
    // same order on each run.
    std::set<std::string> names;
    // Subfolders are not searched, and a missing folder throws.
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        const fs::path name = file.path().filename();
        const bool wanted = extension.empty() ? name.extension() == ".png" || name.extension() == ".svg"
                                              : name.extension() == extension;
        if (wanted) names.insert(name.string());
    }
    return names;
}

// Limited to one extension so that a check of the SVGs leaves what a check of the PNGs wrote into
// the same folder, and the other way round.
void removeFiles(const fs::path& folder, const std::string& extension) {
    if (!fs::exists(folder)) return;
    for (const std::string& name : picturesIn(folder, extension)) fs::remove(folder / name);
}

/// The reviewed picture of this name kept by an earlier run, when it still matches the reference.
std::optional<fs::path> keptReviewed(const fs::path& kept, const std::string& name, const Entry& expected) {
    const fs::path file = kept / "reviewed" / name;
    // The copy may date from a run against another reference. Showing it as the old picture would
    // then compare with something that is no longer the reviewed one.
    if (!fs::exists(file) || entryOf(file) != expected) return std::nullopt;
    return file;
}

// The offset may be at most the length of the text, or substr throws. Offset 10 quotes from the
// start, offset 100 quotes characters 70 to 129.
std::string aroundOffset(std::string_view text, std::size_t offset) {
    const std::size_t from = offset < kContext / 2 ? 0 : offset - kContext / 2;
    return "\"" + std::string(text.substr(from, kContext)) + "\"";
}

void sayNothingKept(const std::string& name, const fs::path& now) {
    std::printf("  no reviewed %s is kept in this build to compare with; the new one is %s\n", name.c_str(),
                now.c_str());
}

void showPngChange(const fs::path& drawn, const fs::path& changed, const std::string& name,
                   const std::optional<fs::path>& old) {
    // Without an old picture, the new one is copied alone, under the same name that the joined
    // picture would have.
    if (!old) {
        fs::copy_file(drawn / name, changed / name, fs::copy_options::overwrite_existing);
        sayNothingKept(name, changed / name);
        return;
    }
    // value() would throw for a file that cannot be decoded, but entryOf has already decoded both
    // files by the time check gets here with an old picture.
    const Pixels before = readPng(*old).value(), after = readPng(drawn / name).value();
    if (!writePng(changed / name, sideBySide(before, after))) throw std::runtime_error("cannot write " + name);
    // Pixels are counted only for equal sizes, as changedPixels compares by position in the
    // buffer. Otherwise the two sizes are the message.
    const std::string what = before.size() == after.size()
                                 ? std::to_string(changedPixels(before, after)) + " pixels differ"
                                 : "it was " + before.size() + " and is " + after.size();
    std::printf("  %s; %s shows the old, the new and where they differ\n", what.c_str(), (changed / name).c_str());
}

void showSvgChange(const fs::path& drawn, const fs::path& changed, const std::string& name,
                   const std::optional<fs::path>& old) {
    // `bar.svg` becomes `bar.new.svg` and `bar.reviewed.svg`. Both still end in .svg, so
    // removeFiles clears them on the next check.
    const std::string stem = fs::path(name).stem().string();
    const fs::path now = changed / (stem + ".new.svg");
    fs::copy_file(drawn / name, now, fs::copy_options::overwrite_existing);
    if (!old) {
        sayNothingKept(name, now);
        return;
    }
    const fs::path then = changed / (stem + ".reviewed.svg");
    fs::copy_file(*old, then, fs::copy_options::overwrite_existing);
    // The copies keep their own ids; only the texts compared here are renumbered. The offset below
    // therefore counts in the renumbered text, not in the files.
    const std::string before = withIdsRenumbered(readText(*old)), after = withIdsRenumbered(readText(now));
    // When one text is the beginning of the other, mismatch stops at the end of the shorter one,
    // so the offset is valid for both.
    const std::size_t offset = std::ranges::mismatch(before, after).in1 - before.begin();
    std::printf(
        "  with ids renumbered, %s first differs at character %zu:\n    now %s\n    was %s\n"
        "  compare %s with %s\n",
        name.c_str(), offset, aroundOffset(after, offset).c_str(), aroundOffset(before, offset).c_str(), then.c_str(),
        now.c_str());
}

/// Writes what changed/ shows of one picture, and says where to look.
void showChange(const fs::path& drawn, const fs::path& kept, const std::string& name,
                const std::optional<fs::path>& old) {
    if (isPng(name)) {
        showPngChange(drawn, kept / "changed", name, old);
    } else {
        showSvgChange(drawn, kept / "changed", name, old);
    }
}

// Compares the drawn pictures of one kind with the reference in both directions, so missing,
// changed and new ones all count as faults. It never writes the reference.
int check(const std::string& extension, const fs::path& referenceFile, const fs::path& drawn, const fs::path& kept) {
    Reference reference = readReference(referenceFile);
    // The reference holds both kinds. Left in, the entries of the other kind would all be reported
    // as not drawn.
    std::erase_if(reference, [&](const auto& entry) { return fs::path(entry.first).extension() != extension; });
    // With nothing reviewed and nothing drawn, every picture would be the reviewed one.
    if (reference.empty()) {
        throw std::runtime_error(referenceFile.string() + " holds no " + extension.substr(1) + " pictures");
    }
    const std::set<std::string> names = picturesIn(drawn, extension);
    fs::create_directories(kept / "reviewed");
    fs::create_directories(kept / "changed");
    // Clears what an earlier check left, so that changed/ shows this run's differences alone.
    removeFiles(kept / "changed", extension);

    std::vector<std::string> faults;
    for (const auto& [name, expected] : reference) {
        if (!names.contains(name)) {
            std::printf("%s was not drawn\n", name.c_str());
            faults.push_back(name);
            continue;
        }
        if (entryOf(drawn / name) == expected) {
            // Each match renews the kept copy. A picture that differs is not copied, so the last
            // one that matched stays available as the old picture for showChange.
            fs::copy_file(drawn / name, kept / "reviewed" / name, fs::copy_options::overwrite_existing);
            continue;
        }
        std::printf("%s changed\n", name.c_str());
        showChange(drawn, kept, name, keptReviewed(kept, name, expected));
        faults.push_back(name);
    }
    for (const std::string& name : names) {
        if (reference.contains(name)) continue;
        std::printf("%s is new\n", name.c_str());
        // The reference has no entry to test a kept file against, so there is no old picture to
        // show.
        showChange(drawn, kept, name, std::nullopt);
        faults.push_back(name);
    }

    if (faults.empty()) {
        std::printf("All %zu %s pictures are the reviewed ones\n", reference.size(), extension.c_str() + 1);
        return kSame;
    }
    std::string list;
    for (const std::string& name : faults) list += (list.empty() ? "" : ", ") + fs::path(name).stem().string();
    std::printf(
        "%zu of %zu %s pictures differ from the reviewed ones: %s\n"
        "Look at them in %s; if they are right, run `make gallery-accept` and commit %s.\n",
        faults.size(), std::max(reference.size(), names.size()), extension.c_str() + 1, list.c_str(),
        (kept / "changed").c_str(), referenceFile.filename().c_str());
    return kChanged;
}

// Makes the drawn pictures, of both kinds, the new reference and the new kept copies, and prints
// how they differ from the previous reference.
int accept(const fs::path& referenceFile, const fs::path& drawn, const fs::path& kept) {
    // The first accept may run before there is a reference; each picture is then new.
    const Reference before = fs::exists(referenceFile) ? readReference(referenceFile) : Reference();
    Reference after;
    // Every picture is decoded and hashed before anything is written, so one that cannot be read
    // leaves the reference and the kept files as they were.
    for (const std::string& name : picturesIn(drawn)) after[name] = entryOf(drawn / name);
    if (after.empty()) throw std::runtime_error("there are no pictures in " + drawn.string());

    for (const auto& [name, entry] : after) {
        const auto old = before.find(name);
        if (old == before.end())
            std::printf("%s is new\n", name.c_str());
        else if (old->second != entry)
            std::printf("%s changed\n", name.c_str());
    }
    for (const auto& [name, entry] : before) {
        if (!after.contains(name)) std::printf("%s is gone\n", name.c_str());
    }
    // Written before the kept folders are removed: if writing throws, the old reviewed pictures
    // are still there.
    writeReference(referenceFile, after);

    fs::remove_all(kept / "reviewed");
    fs::remove_all(kept / "changed");
    fs::create_directories(kept / "reviewed");
    // copy_file without options throws when the target exists, which cannot happen here because
    // reviewed/ was just emptied.
    for (const auto& [name, entry] : after) fs::copy_file(drawn / name, kept / "reviewed" / name);
    std::printf("%s now holds the %zu pictures of %s\n", referenceFile.c_str(), after.size(), drawn.c_str());
    return kSame;
}

// The arguments come without the program's name. Any other count or word prints the usage and
// gives kFailed.
int run(const std::vector<std::string>& args) {
    if (args.size() == 5 && args[0] == "check" && (args[1] == "png" || args[1] == "svg")) {
        return check("." + args[1], args[2], args[3], args[4]);
    }
    if (args.size() == 4 && args[0] == "accept") return accept(args[1], args[2], args[3]);
    std::fputs(
        "Usage: zovella_galleryguard check png|svg REFERENCE DRAWN KEPT\n"
        "       zovella_galleryguard accept REFERENCE DRAWN KEPT\n",
        stderr);
    return kFailed;
}

}  // namespace
}  // namespace zovella::guard

int main(int argc, char** argv) {
    try {
        // The braces pick the vector's iterator-range constructor, since a `char**` does not
        // convert to a string. Errors thrown below, those of std::filesystem included, end in the
        // handler and give kFailed.
        return zovella::guard::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The gallery guard failed: %s\n", error.what());
        return zovella::guard::kFailed;
    }
}
