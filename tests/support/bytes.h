#pragma once

#include <zovella/arrays.h>

#include <string>

namespace zovella::test {

/// A copy of an encoded file, which outlives the next output of its canvas or chart.
inline std::string bytesOf(MemBlock block) { return {block.data, static_cast<std::size_t>(block.len)}; }

}  // namespace zovella::test
