#include "engine/canvas/codec/searchpath.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <new>

namespace zovella {
namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool isSlash(char c) { return c == '/' || c == '\\'; }

/// False for what is known beforehand to be too large, and for devices, which may never end.
bool isWorthReading(std::FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && !S_ISCHR(status.st_mode) && !S_ISBLK(status.st_mode) &&
           static_cast<std::size_t>(status.st_size) <= kMaxFileBytes;
}

}  // namespace

std::vector<std::string> splitSearchPath(std::string_view searchPath) {
    std::vector<std::string> folders;
    // A path with a semicolon is a Windows list, whose folders may hold colons, such as "C:\\a;D:\\b", so it is split
    // at semicolons only; any other path is a Unix list, separated by colons.
    const char separator = searchPath.find(';') != std::string_view::npos ? ';' : ':';
    while (!searchPath.empty()) {
        const std::size_t end = std::min(searchPath.find(separator), searchPath.size());
        if (end > 0) {
            std::string& folder = folders.emplace_back(searchPath.substr(0, end));
            if (!isSlash(folder.back())) folder += '/';
        }
        searchPath.remove_prefix(std::min(end + 1, searchPath.size()));
    }
    return folders;
}

std::FILE* openAlongPath(std::string_view searchPath, const char* name, const char* mode) {
    if (!name || !mode) return nullptr;
    while (*name == ' ' || *name == '\t') ++name;
    if (!isSlash(*name)) {
        for (const std::string& folder : splitSearchPath(searchPath))
            if (std::FILE* file = std::fopen((folder + name).c_str(), mode)) return file;
    }
    return std::fopen(name, mode);
}

std::optional<std::string> readAlongPath(std::string_view searchPath, const char* name) try {
    const std::unique_ptr<std::FILE, FileCloser> file(openAlongPath(searchPath, name, "rb"));
    if (!file || !isWorthReading(file.get())) return std::nullopt;

    std::string content;
    char chunk[16384];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get())) {
        if (content.size() + n > kMaxFileBytes) return std::nullopt;
        content.append(chunk, n);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return content;
} catch (const std::bad_alloc&) {
    return std::nullopt;
}

}  // namespace zovella
