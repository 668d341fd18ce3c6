#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The LZW compression of GIF files: codes of growing width, packed from the least significant bit.

namespace zovella {

/// The most bits that a symbol may have, which leaves room for the clear code and the end code.
inline constexpr int kMaxLzwSymbolBits = 11;

/// Compresses one or more symbols of `symbolBits` (2 to 8) bits each.
std::string compressLzw(std::span<const std::uint8_t> symbols, int symbolBits);

/// Hands the symbols in `data` to `take`, a string at a time, until that returns false or the data ends or turns bad.
void expandLzw(std::string_view data, int symbolBits, const std::function<bool(std::span<const std::uint16_t>)>& take);

}  // namespace zovella
