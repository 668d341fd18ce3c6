#include "engine/kel/largebuffer.h"

#include <memory>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kel {

void preferLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef __linux__
    constexpr std::size_t kLargePage = 2 << 20;
    // Smaller blocks come from the allocator's heap, which reuses its pages and shares them with the rest of the
    // process.
    constexpr std::size_t kSmallestBlock = 32 << 20;
    if (bytes >= kSmallestBlock && std::align(kLargePage, kLargePage, block, bytes))
        madvise(block, bytes / kLargePage * kLargePage, MADV_HUGEPAGE);
#endif
}

}  // namespace kel
