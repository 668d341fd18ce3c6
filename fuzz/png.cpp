// A PNG file, decoded as it stands and again with its chunk checksums mended, and measured.

#include <zlib.h>

#include <cstdint>
#include <string>

#include "engine/canvas/codec/bytes.h"
#include "engine/canvas/codec/imageinfo.h"
#include "engine/canvas/codec/pngcodec.h"
#include "fuzz/target.h"

namespace zovella {
namespace {

/// The file with the right checksum on each whole chunk. Without that, hardly any mutation would get past them.
std::string withChecksums(std::string_view file) {
    constexpr std::size_t kSignatureSize = 8, kTypeSize = 4;
    constexpr int kLengthSize = 4, kChecksumSize = 4;
    ByteReader in(file);
    kel::ostrstream out;
    out << in.take(kSignatureSize);
    while (!in.atEnd()) {
        const std::uint32_t length = in.bigEndian(kLengthSize);
        const std::string_view chunk = in.take(kTypeSize + length);
        in.skip(kChecksumSize);
        writeBigEndian(out, length, kLengthSize);
        out << chunk;
        writeBigEndian(out, crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()), kChecksumSize);
    }
    return out.release();
}

}  // namespace

void fuzz(std::string_view input) {
    readPng(input);
    readPng(withChecksums(input));
    getImageSize({static_cast<int>(input.size()), input.data()});
}

}  // namespace zovella
