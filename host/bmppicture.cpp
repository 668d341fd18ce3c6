/*
 * Turns the bytes of a BMP file, uncompressed or with bit fields, into a host picture. The headers
 * are parsed and checked first, which also picks one row reader for the file's compression and
 * depth. Rows are then converted from the top down into 0xRRGGBB colors and handed to the picture
 * writer. The pixel readers check no bounds themselves: they rely on the parser having proved that
 * all rows lie within the file. The parsed bitmap points into the caller's bytes and copies only
 * the palette and masks.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "host/pictureeditor.h"
#include "host/pictures.h"

namespace zovella {
namespace {

constexpr size_t kFileHeaderSize = 14;
// The file header of 14 bytes and an info header of 40. Bit field masks are read from right behind
// them.
constexpr size_t kHeadersSize = 54;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

using Bytes = std::span<const uint8_t>;

// Works byte by byte, so the address needs no alignment. Three bytes stored as blue, green, red
// come out as 0xRRGGBB.
template <int size>
uint32_t littleEndian(const uint8_t* bytes) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint32_t{bytes[i]} << 8 * i;
    return value;
}

/// What the bits of a pixel mean.
struct ColorModel {
    // Entries that the file is too short to supply stay 0, which is black.
    std::array<uint32_t, 256> palette{};
    std::array<uint32_t, 3> masks{};  ///< Red, green, blue.
};

/// The bits under `mask`, shifted so that the highest is bit 7: a channel of 5 or 6 bits taken as a byte unscaled would
/// be nearly black.
uint32_t channelOf(uint32_t word, uint32_t mask) {
    // With mask 0x7C00, whose width is 15, a full channel gives 0x7C00 << 8 >> 15 = 248. The 64
    // bits keep a mask that reaches bit 31 from losing its top in the left shift. A mask of 0
    // gives 0.
    return static_cast<uint32_t>(uint64_t{word & mask} << 8 >> std::bit_width(mask));
}

uint32_t splitByMasks(uint32_t word, const std::array<uint32_t, 3>& masks) {
    return channelOf(word, masks[0]) << 16 | channelOf(word, masks[1]) << 8 | channelOf(word, masks[2]);
}

// The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
uint32_t Read1(const uint8_t* row, int x, const ColorModel& model) {
    return model.palette[row[x / 8] >> (7 - x % 8) & 1];
}
// An even x takes the high half of the byte, an odd one the low half.
uint32_t Read4(const uint8_t* row, int x, const ColorModel& model) {
    return model.palette[row[x / 2] >> (x % 2 ? 0 : 4) & 0xF];
}
uint32_t Read8(const uint8_t* row, int x, const ColorModel& model) { return model.palette[row[x]]; }
// Five bits for each channel; the top bit is ignored.
uint32_t Read16(const uint8_t* row, int x, const ColorModel&) {
    return splitByMasks(littleEndian<2>(row + 2 * x), {0x7C00, 0x03E0, 0x001F});
}
uint32_t Read24(const uint8_t* row, int x, const ColorModel&) { return littleEndian<3>(row + 3 * x); }
// The fourth byte of each pixel is skipped.
uint32_t Read32(const uint8_t* row, int x, const ColorModel&) { return littleEndian<3>(row + 4 * x); }
uint32_t Read16BI(const uint8_t* row, int x, const ColorModel& model) {
    return splitByMasks(littleEndian<2>(row + 2 * x), model.masks);
}
uint32_t Read32BI(const uint8_t* row, int x, const ColorModel& model) {
    return splitByMasks(littleEndian<4>(row + 4 * x), model.masks);
}

using RowReader = void (*)(const uint8_t* row, const ColorModel& model, std::span<uint32_t> colors);

// The pixel reader is a template argument, so the call through a pointer happens once per row, not
// per pixel.
template <auto readPixel>
void readRow(const uint8_t* row, const ColorModel& model, std::span<uint32_t> colors) {
    for (int x = 0; x < std::ssize(colors); ++x) colors[x] = readPixel(row, x, model);
}

// Null for any other pair, which makes the parser refuse the file.
RowReader findRowReader(uint32_t compression, uint32_t depth) {
    static constexpr struct {
        uint32_t compression, depth;
        RowReader read;
    } kFormats[] = {
        {kUncompressed, 1, readRow<Read1>},   {kUncompressed, 4, readRow<Read4>},
        {kUncompressed, 8, readRow<Read8>},   {kUncompressed, 16, readRow<Read16>},
        {kUncompressed, 24, readRow<Read24>}, {kUncompressed, 32, readRow<Read32>},
        {kBitFields, 16, readRow<Read16BI>},  {kBitFields, 32, readRow<Read32BI>},
    };
    for (const auto& format : kFormats) {
        if (format.compression == compression && format.depth == depth) return format.read;
    }
    return nullptr;
}

/// Fills `table` with the words at `offset`, as far as the file goes.
void readWords(Bytes file, uint64_t offset, std::span<uint32_t> table, uint32_t mask) {
    // The 64-bit offset can't wrap, even when it comes from a huge header size in the file.
    for (size_t i = 0; i < table.size() && offset + 4 <= file.size(); ++i, offset += 4) {
        table[i] = littleEndian<4>(&file[offset]) & mask;
    }
}

struct Bitmap {
    int width;
    int height;
    bool topDown;
    size_t rowSize;
    const uint8_t* rows;
    RowReader read;
    ColorModel model = {};

    // Unless stored top down, the last row comes first: with a height of 3, y = 0 is stored row 2.
    const uint8_t* row(int y) const { return rows + rowSize * (topDown ? y : height - 1 - y); }
};

std::optional<Bitmap> parseBitmap(Bytes file) {
    if (file.size() < kHeadersSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const uint32_t fileSize = littleEndian<4>(&file[2]);
    const uint32_t rowsOffset = littleEndian<4>(&file[10]);
    const uint32_t headerSize = littleEndian<4>(&file[14]);
    const auto width = static_cast<int32_t>(littleEndian<4>(&file[18]));
    const auto signedHeight = static_cast<int32_t>(littleEndian<4>(&file[22]));
    const uint32_t planes = littleEndian<2>(&file[26]);
    const uint32_t depth = littleEndian<2>(&file[28]);
    const RowReader read = findRowReader(littleEndian<4>(&file[30]), depth);
    // The offset check must come before the subtraction below, which would wrap otherwise.
    if (fileSize > file.size() || planes != 1 || !read || width < 1 || rowsOffset > file.size()) return std::nullopt;

    // Widened first, because the magnitude of the lowest 32-bit value does not fit an int.
    const uint64_t height = std::abs(int64_t{signedHeight});
    // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes, stored as 16.
    const uint64_t rowSize = (uint64_t{depth} * width + 31) / 32 * 4;
    // Dividing avoids a product that could overflow. The row size is at least 4, since width and
    // depth are at least 1.
    if (height > (file.size() - rowsOffset) / rowSize) return std::nullopt;

    Bitmap bitmap{
        width, static_cast<int>(height), signedHeight < 0, static_cast<size_t>(rowSize), file.data() + rowsOffset,
        read};
    // Both tables are filled whatever the format, and with a header of 40 bytes from the same
    // place; each reader uses only the one it needs.
    readWords(file, uint64_t{kFileHeaderSize} + headerSize, bitmap.model.palette, 0xFFFFFF);
    readWords(file, kHeadersSize, bitmap.model.masks, 0xFFFFFFFF);
    return bitmap;
}

}  // namespace

TAVLpicture BMPDatatoPicture(MemBlock file) {
    if (!file.data || file.len < 1) return nullptr;
    const auto bitmap = parseBitmap(Bytes(reinterpret_cast<const uint8_t*>(file.data), file.len));
    PictureEditor writer;
    // The writer is started only once the file has been accepted.
    if (!bitmap || !writer.NewPictureWriter(bitmap->width, bitmap->height)) return nullptr;

    // One buffer serves all rows, and its length tells the reader how many pixels to convert.
    std::vector<uint32_t> colors(bitmap->width);
    for (int y = 0; y < bitmap->height; ++y) {
        bitmap->read(bitmap->row(y), bitmap->model, colors);
        writer.writeRow(y, colors);
    }
    return writer.RenderPictureWriter();
}

}  // namespace zovella
