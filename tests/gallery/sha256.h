#pragma once

#include <string>
#include <string_view>

namespace zovella::guard {

/// The SHA-256 digest of `bytes` as 64 lower-case hexadecimal digits, as `sha256sum` prints it.
std::string sha256(std::string_view bytes);

}  // namespace zovella::guard
