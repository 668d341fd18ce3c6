#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/kel/ostream.h"

// Binary fields of image files.

namespace zovella {

/// Reads the bytes of a file in memory from front to back. Reading past the end gives zeros and sets `failed()`.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : rest_(data) {}

    bool atEnd() const { return rest_.empty(); }
    bool failed() const { return failed_; }

    /// The next `count` bytes, or as many as are left.
    std::string_view take(std::size_t count) {
        if (count > rest_.size()) failed_ = true;
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    void skip(std::size_t count) { take(count); }

    int byte() {
        const std::string_view taken = take(1);
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken[0]);
    }
    /// A number of up to four bytes, the least significant first.
    int littleEndian(int byteCount) {
        std::uint32_t value = 0;
        for (int i = 0; i < byteCount; ++i) value |= static_cast<std::uint32_t>(byte()) << 8 * i;
        return static_cast<int>(value);
    }
    /// A number of up to four bytes, the most significant first.
    int bigEndian(int byteCount) {
        std::uint32_t value = 0;
        for (int i = 0; i < byteCount; ++i) value = value << 8 | byte();
        return static_cast<int>(value);
    }

private:
    std::string_view rest_;
    bool failed_ = false;
};

inline void writeByte(kel::ostream& out, std::uint32_t value) { out << static_cast<char>(value); }

inline void writeLittleEndian(kel::ostream& out, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) writeByte(out, value >> 8 * i);
}

inline void writeBigEndian(kel::ostream& out, std::uint32_t value, int byteCount) {
    for (int i = byteCount - 1; i >= 0; --i) writeByte(out, value >> 8 * i);
}

}  // namespace zovella
