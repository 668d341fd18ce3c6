#pragma once

#include <malloc.h>

#include <cstddef>

/// Defined only under a sanitizer, whose allocator replaces the one that `mallinfo2` reports on.
extern "C" [[gnu::weak, gnu::visibility("default")]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace zovella::test {

inline bool isSanitized() { return __sanitizer_get_current_allocated_bytes != nullptr; }

inline std::ptrdiff_t bytesAllocated() {
    if (isSanitized()) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// How many more bytes are allocated after `rounds` runs of `action` than before. One earlier run fills the caches.
template <class Action>
std::ptrdiff_t heapGrowth(int rounds, Action action) {
    action();
    const std::ptrdiff_t before = bytesAllocated();
    for (int i = 0; i < rounds; ++i) action();
    return bytesAllocated() - before;
}

/// The growth that means nothing. The C library counts the freed blocks that it keeps for reuse; a sanitizer is exact.
inline std::ptrdiff_t heapNoise() { return isSanitized() ? 0 : 256 * 1024; }

}  // namespace zovella::test
