/*
 * Turns a host folder item into a POSIX path by trying three ways to get a URL and normalising the
 * path of the first that works. Each way reports failure as an empty optional, which ends as an
 * empty string.
 */
#include "host/conversions.h"
#include "host/services.h"

namespace zovella {
namespace {

using platform::Url;

std::optional<Url> urlByOwnReference(TAVLfolderItem item) {
    platform::FileReference reference{};
    return TAVLFSRefFromFolderItem(item, &reference, nullptr) ? platform::urlOf(reference) : std::nullopt;
}

/// A file that does not exist yet has no reference of its own.
std::optional<Url> urlByParentAndName(TAVLfolderItem item) {
    platform::FileReference parent{};
    platform::FileName name{};
    // Passing a name buffer asks for the parent and the item's name. An empty name is refused,
    // since there would be nothing to append to the folder.
    if (!TAVLFSRefFromFolderItem(item, &parent, &name) || name.length == 0) return std::nullopt;
    const std::optional<Url> folder = platform::urlOf(parent);
    if (!folder) return std::nullopt;
    return platform::appendComponent(*folder, platform::normalizePath(platform::textOf(name)));
}

std::optional<Url> urlByFileSpec(TAVLfolderItem item) {
    platform::FileSpec fileSpec{};
    if (!TAVLFSSpecFromFolderItem(&fileSpec, item)) return std::nullopt;
    const auto reference = platform::referenceTo(fileSpec);
    return reference ? platform::urlOf(*reference) : std::nullopt;
}

std::optional<Url> MakeCFURLfromFolderItem(TAVLfolderItem item) {
    if (!item) return std::nullopt;
    // Order matters: the first route that yields a URL wins, and later ones are not tried.
    for (const auto route : {urlByOwnReference, urlByParentAndName, urlByFileSpec}) {
        if (auto url = route(item)) return url;
    }
    return std::nullopt;
}

}  // namespace

std::string UnixFilePath(TAVLfolderItem item) {
    const std::optional<Url> url = MakeCFURLfromFolderItem(item);
    return url ? platform::normalizePath(url->posixPath) : std::string();
}

}  // namespace zovella
