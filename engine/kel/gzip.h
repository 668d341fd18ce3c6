#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kel {

/// Room enough for the gzip form of `n` bytes.
constexpr std::size_t getGzipBufferSize(std::size_t n) {
    return static_cast<std::size_t>((static_cast<double>(n) * 101 + 99) / 100 + 12 + 18 + 0.49);
}

/// `bytes` as one gzip member, stamped with the current time; empty on failure. `level` is zlib's: 0 to 9, or -1.
std::string gzipCompress(std::string_view bytes, int level);

}  // namespace kel
