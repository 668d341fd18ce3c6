#include "host/platform/macos.h"

#include <algorithm>
#include <cstring>
#include <span>

#include <zovella/unicode.h>

namespace zovella::platform {

std::optional<FileReference> referenceTo(const FileSpec& fileSpec) {
    if (fileSpec.path[0] == '\0') return std::nullopt;
    FileReference reference;
    std::memcpy(reference.path, fileSpec.path, kMaxPathBytes);
    return reference;
}

std::optional<Url> urlOf(const FileReference& reference) {
    const char* const end = std::ranges::find(reference.path, '\0');
    if (end == reference.path || end == std::end(reference.path)) return std::nullopt;
    return Url{{reference.path, end}};
}

Url appendComponent(const Url& folder, std::string_view name) {
    Url url = folder;
    if (!url.posixPath.ends_with('/')) url.posixPath += '/';
    url.posixPath += name;
    return url;
}

std::string textOf(const FileName& name) {
    return kel::toUTF8(std::wstring(name.units, name.units + std::min<int>(name.length, kMaxNameUnits)));
}

// Names are compared byte for byte here, so decomposing them as macOS does would make precomposed ones unfindable.
std::string normalizePath(std::string path) { return path; }

namespace {

PixMap* pixMapOf(GWorld* world) { return world->pixMap; }
int16_t depthOf(PixMap* map) { return map->depth; }
int rowBytesOf(PixMap* map) { return map->rowBytes; }
uint8_t* addressOf(PixMap* map) { return map->lockCount > 0 ? map->pixels : nullptr; }
void unlock(PixMap* map) { --map->lockCount; }

bool lock(PixMap* map) {
    ++map->lockCount;
    return true;
}

struct Export {
    std::string_view name;
    Function function;
};

}  // namespace

struct Bundle {
    std::span<const Export> exports;
};

const Bundle* LoadFrameworkBundle(std::string_view name) {
    static const Export exports[] = {
        {"GetGWorldPixMap", reinterpret_cast<Function>(pixMapOf)},
        {"GetPixDepth", reinterpret_cast<Function>(depthOf)},
        {"GetPixRowBytes", reinterpret_cast<Function>(rowBytesOf)},
        {"GetPixBaseAddr", reinterpret_cast<Function>(addressOf)},
        {"LockPixels", reinterpret_cast<Function>(lock)},
        {"UnlockPixels", reinterpret_cast<Function>(unlock)},
    };
    static const Bundle applicationServices{exports};
    return name == "ApplicationServices.framework" ? &applicationServices : nullptr;
}

Function findFunction(const Bundle& bundle, std::string_view name) {
    const auto found = std::ranges::find(bundle.exports, name, &Export::name);
    return found == bundle.exports.end() ? nullptr : found->function;
}

}  // namespace zovella::platform
