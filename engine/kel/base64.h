#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kel {

/// Room for the Base64 text of `n` bytes and a terminating NUL.
constexpr std::size_t getB64EncodeBufferSize(std::size_t n) { return (n + 2) / 3 * 4 + 1; }

/// `bytes` in standard Base64, padded with '=' and without line breaks.
std::string b64Encode(std::string_view bytes);

}  // namespace kel
