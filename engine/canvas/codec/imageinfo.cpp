/*
 * Recognises an image by its first bytes and reads the size from its header. `kFileKinds` ties
 * each signature to a media type and a size function, and both public functions search it through
 * `kindOf`. The size functions start at the first byte of the file, signature included. They may
 * read past the end unchecked, because `getImageSize` discards the result once the reader has
 * failed.
 */
#include "engine/canvas/codec/imageinfo.h"

#include "engine/canvas/codec/bytes.h"
#include "engine/kel/views.h"

namespace zovella {
namespace {

Size pngSize(ByteReader& in) {
    // The signature takes 8 bytes, and the length and type of the first chunk take 4 each; the
    // width comes next.
    in.skip(16);
    return {in.bigEndian(4), in.bigEndian(4)};
}

Size gifSize(ByteReader& in) {
    in.skip(6);
    return {in.littleEndian(2), in.littleEndian(2)};
}

Size bmpSize(ByteReader& in) {
    // The file header takes 14 bytes and the info header's own size another 4.
    in.skip(18);
    return {in.littleEndian(4), in.littleEndian(4)};
}

int nextJpegMarker(ByteReader& in) {
    constexpr int kMarkerPrefix = 0xFF;
    while (in.byte() != kMarkerPrefix && !in.failed()) continue;
    // A marker may be preceded by any number of 0xFF bytes. At the end of the data `byte()` gives
    // 0, which ends this loop.
    int code = in.byte();
    while (code == kMarkerPrefix) code = in.byte();
    return code;
}

bool startsJpegFrame(int marker) {
    constexpr int kHuffmanTables = 0xC4, kReserved = 0xC8, kArithmeticTables = 0xCC;
    // Frames use 0xC0 to 0xCF except for three codes: 0xC2 starts one, while 0xC4 holds tables.
    return (marker & 0xF0) == 0xC0 && marker != kHuffmanTables && marker != kReserved && marker != kArithmeticTables;
}

Size jpegSize(ByteReader& in) {
    constexpr int kEndOfImage = 0xD9, kStartOfScan = 0xDA;
    in.skip(2);
    while (!in.failed()) {
        const int marker = nextJpegMarker(in);
        const int length = in.bigEndian(2);
        if (startsJpegFrame(marker)) {
            in.skip(1);  // The sample precision.
            const int height = in.bigEndian(2);
            // JPEG states the height before the width, so the height had to be read first.
            return {in.bigEndian(2), height};
        }
        // The length counts its own two bytes. Anything less would turn negative below and become
        // a huge count for `skip`.
        if (marker == kEndOfImage || marker == kStartOfScan || length < 2) break;
        // Skipping by the length keeps the frame of an Exif thumbnail out of sight.
        in.skip(length - 2);
    }
    return {};
}

struct FileKind {
    std::string_view signature;
    const char* mediaType;
    Size (*readSize)(ByteReader&);
};

// The signatures differ in their first byte, so at most one fits and their order is free.
constexpr FileKind kFileKinds[] = {
    {"\x89PN", "image/png", pngSize},
    {"GIF", "image/gif", gifSize},
    {"BM", "image/bmp", bmpSize},
    {"\xFF\xD8\xFF", "image/jpeg", jpegSize},
};

std::string_view contentOf(MemBlock file) { return {file.data, kel::elements(file).size()}; }

const FileKind* kindOf(MemBlock file) {
    for (const FileKind& kind : kFileKinds)
        if (contentOf(file).starts_with(kind.signature)) return &kind;
    return nullptr;
}

}  // namespace

Size getImageSize(MemBlock file) {
    const FileKind* kind = kindOf(file);
    if (!kind) return {};
    ByteReader in(contentOf(file));
    const Size size = kind->readSize(in);
    return in.failed() ? Size{} : size;
}

const char* getMediaType(MemBlock file) {
    const FileKind* kind = kindOf(file);
    return kind ? kind->mediaType : "image/unknown";
}

}  // namespace zovella
