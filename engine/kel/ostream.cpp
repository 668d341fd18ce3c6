/*
 * Implements the memory and file sinks. Both record a failed write in `failed_` instead of
 * throwing, and later writes do not reset it.
 */
#include "engine/kel/ostream.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>

namespace kel {

void ostrstream::write(const void* data, std::size_t n) {
    if (ensureSize(n))
        buffer_.append(static_cast<const char*>(data), n);
    else
        failed_ = true;
}

bool ostrstream::ensureSize(std::size_t n) {
    constexpr std::size_t kFirstCapacity = 8000;
    // Subtracting keeps the test from overflowing for a huge `n`; the size itself never exceeds
    // INT_MAX.
    if (n > INT_MAX - size()) return false;
    if (size() + n <= buffer_.capacity()) return true;
    try {
        // At least doubling the capacity keeps many small writes from copying the content each
        // time.
        buffer_.reserve(std::max({kFirstCapacity, 2 * buffer_.capacity(), size() + n}));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void ostrstream::clear() {
    buffer_.clear();
    failed_ = false;
}

void ostrstream::truncate(std::size_t size) { buffer_.resize(std::min(size, buffer_.size())); }

std::string ostrstream::release() { return std::exchange(buffer_, {}); }

ofstream::ofstream(const char* path) : file_(path ? std::fopen(path, "wb") : nullptr) { failed_ = !file_; }

void ofstream::write(const void* data, std::size_t n) {
    if (!file_ || (n > 0 && std::fwrite(data, 1, n, file_) != n)) failed_ = true;
}

void ofstream::flush() {
    if (file_ && std::fflush(file_) != 0) failed_ = true;
}

bool ofstream::close() {
    if (file_ && std::fclose(file_) != 0) failed_ = true;
    // Makes a second call, such as the destructor's, skip the file and just repeat the result.
    file_ = nullptr;
    return !failed_;
}

}  // namespace kel
