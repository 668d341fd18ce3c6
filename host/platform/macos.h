#pragma once

// What the binding needs of macOS, for systems that are not macOS: file references and URLs, which here just carry a
// path, and the pixel maps of desktop pictures. The host fills the plain structures.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zovella::platform {

inline constexpr int kMaxPathBytes = 4096;
inline constexpr int kMaxNameUnits = 255;

struct FileReference {
    char path[kMaxPathBytes];
};

/// The older way to name a file.
struct FileSpec {
    char path[kMaxPathBytes];
};

/// One component of a path, in UTF-16.
struct FileName {
    uint16_t length;
    char16_t units[kMaxNameUnits];
};

struct Url {
    std::string posixPath;
};

/// The reference of the file that `fileSpec` names; nothing when it names none.
std::optional<FileReference> referenceTo(const FileSpec& fileSpec);

/// Nothing when the reference holds no path, or one that fills it without an end.
std::optional<Url> urlOf(const FileReference& reference);

/// The URL of the file `name` in `folder`.
Url appendComponent(const Url& folder, std::string_view name);

/// The name in UTF-8.
std::string textOf(const FileName& name);

/// Puts a UTF-8 path in the Unicode form in which the file system keeps names.
std::string normalizePath(std::string path);

struct PixMap {
    uint8_t* pixels;
    int rowBytes;
    int16_t depth;  ///< Bits per pixel.
    int lockCount;  ///< The pixels have an address only while this is above 0.
};

/// An off-screen drawing port.
struct GWorld {
    PixMap* pixMap;
};

/// A loaded framework.
struct Bundle;

/// Null when the system has no such framework.
const Bundle* LoadFrameworkBundle(std::string_view name);

using Function = void (*)();

/// Null when the framework has no such function.
Function findFunction(const Bundle& bundle, std::string_view name);

}  // namespace zovella::platform
