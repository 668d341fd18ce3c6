#pragma once

#include <cstddef>
#include <vector>

namespace kel {

/// Tells the system that a block is about to be filled from end to end. A hint only; small blocks are left alone.
void preferLargePages(void* block, std::size_t bytes);

/// Reserves room for `count` elements that will all be written. With millions of them, mapping their memory page by
/// page would take longer than computing them.
template <class T>
void reserveLarge(std::vector<T>& elements, std::size_t count) {
    elements.reserve(count);
    preferLargePages(elements.data(), count * sizeof(T));
}

}  // namespace kel
