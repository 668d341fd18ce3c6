/*
 * Builds a complete gzip member in one string: a ten-byte header, a raw deflate stream, then the
 * CRC-32 and the length of the input. The string is grown to its estimated final size first, so
 * that deflate can finish in a single call, and the unused end is cut off before the trailer is
 * appended. Input beyond INT_MAX bytes or a zlib failure gives an empty string.
 */
#include "engine/kel/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <climits>
#include <cstdint>
#include <ctime>

namespace kel {
namespace {

void appendLittleEndian(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(value >> shift);
}

/// Fills the rest of `out`, from `start`, with a raw deflate stream and cuts it to size.
bool deflateInto(std::string& out, std::size_t start, std::string_view bytes, int level) {
    // Negative window bits make zlib leave out its own header and checksum, since the gzip ones
    // are written by the caller.
    constexpr int kRawWindowBits = -15;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + start);
    stream.avail_out = static_cast<uInt>(out.size() - start);
    // With too little room deflate stops with Z_OK instead of Z_STREAM_END, which counts as
    // failure here.
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(start + stream.total_out);
    deflateEnd(&stream);
    return finished;
}

}  // namespace

std::string gzipCompress(std::string_view bytes, int level) {
    if (bytes.size() > INT_MAX) return {};
    constexpr char kNoFlags = 0, kBestCompression = 2, kUnknownSystem = '\xFF';

    std::string out{'\x1F', '\x8B', Z_DEFLATED, kNoFlags};
    appendLittleEndian(out, static_cast<std::uint32_t>(std::time(nullptr)));
    out += {kBestCompression, kUnknownSystem};

    const std::size_t headerSize = out.size();
    out.resize(getGzipBufferSize(bytes.size()));
    if (!deflateInto(out, headerSize, bytes, level)) return {};

    appendLittleEndian(out, crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
    appendLittleEndian(out, static_cast<std::uint32_t>(bytes.size()));
    return out;
}

}  // namespace kel
