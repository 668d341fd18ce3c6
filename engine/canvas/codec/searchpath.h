#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovella {

/// The folders of a search path, each ending in '/' or '\'. Entries are separated by ';' when the path holds one, and
/// by ':' otherwise. Empty entries are left out.
std::vector<std::string> splitSearchPath(std::string_view searchPath);

/// Opens `name`, less its leading blanks, in the first folder of `searchPath` that has it, or else as it stands. An
/// absolute name is not searched for. The caller closes the file; null when there is none.
std::FILE* openAlongPath(std::string_view searchPath, const char* name, const char* mode);

/// The content of the file that `openAlongPath` finds; nothing when it is unreadable or too large to be an image.
std::optional<std::string> readAlongPath(std::string_view searchPath, const char* name);

}  // namespace zovella
