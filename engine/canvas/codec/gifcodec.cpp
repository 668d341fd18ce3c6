/*
 * Writes and reads GIF files with a single image. Writing puts out the signature, the screen with
 * a global colour table, the transparent index if there is one, a frame and the trailer. Reading
 * walks the blocks up to the first image and carries along the transparent index that an extension
 * before it has set. Both directions take the order of interlaced rows from `rowOrder`, so they
 * cannot drift apart.
 */
#include "engine/canvas/codec/gifcodec.h"

#include <bit>

#include "engine/canvas/codec/bytes.h"
#include "engine/canvas/codec/claimedsize.h"
#include "engine/canvas/codec/lzw.h"

namespace zovella {
namespace {

constexpr std::string_view kPlainSignature = "GIF87a", kExtendedSignature = "GIF89a";
constexpr int kExtensionBlock = '!', kImageBlock = ',', kTrailer = ';';
constexpr int kGraphicControlLabel = 0xF9;
/// Pixels per byte: a code of 12 bits stands for fewer than 4096 pixels.
constexpr std::uint64_t kBestLzwRatio = 4096 * 8 / 12;
// Bits of the packed fields.
constexpr int kHasColorTable = 0x80, kInterlaced = 0x40, kTableSizeMask = 7, kHasTransparentIndex = 1;

/// The rows of an image in the order in which the file holds them.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    const auto addPass = [&](int first, int step) {
        for (int y = first; y < height; y += step) rows.push_back(y);
    };
    if (interlaced) {
        // With 10 rows the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9, so each row comes
        // exactly once.
        addPass(0, 8);
        for (const int step : {8, 4, 2}) addPass(step / 2, step);
    } else {
        addPass(0, 1);
    }
    return rows;
}

void writeSize(kel::ostream& out, const IndexedImage& image) {
    writeLittleEndian(out, image.width, 2);
    writeLittleEndian(out, image.height, 2);
}

void writeScreen(kel::ostream& out, const IndexedImage& image, int bits) {
    writeSize(out, image);
    // The low three bits hold the table size as `bits` - 1, for 2 to the power of `bits` entries.
    // Five colours need 3 bits, which gives 0x80 | 2 << 4 | 2 = 0xA2.
    writeByte(out, kHasColorTable | (bits - 1) << 4 | (bits - 1));
    writeByte(out, 0);  // The background index.
    writeByte(out, 0);  // No aspect ratio.
    // The header can state only powers of two, so the table is filled up with black: five colours
    // are followed by three black entries.
    for (std::size_t i = 0; i < std::size_t{1} << bits; ++i)
        writeBigEndian(out, i < image.palette.size() ? image.palette[i] : kBlack, 3);
}

void writeSubBlocks(kel::ostream& out, std::string_view data) {
    constexpr std::size_t kBlockSize = 254;
    // A length byte goes before each block, and a length of 0 ends the list. 600 bytes become
    // blocks of 254, 254 and 92; empty data gives just the final 0.
    for (ByteReader in(data); !in.atEnd();) {
        const std::string_view block = in.take(kBlockSize);
        out << static_cast<char>(block.size()) << block;
    }
    writeByte(out, 0);
}

void writeTransparentIndex(kel::ostream& out, int index) {
    writeByte(out, kExtensionBlock);
    writeByte(out, kGraphicControlLabel);
    const char flagsDelayAndIndex[] = {kHasTransparentIndex, 0, 0, static_cast<char>(index)};
    writeSubBlocks(out, {flagsDelayAndIndex, sizeof flagsDelayAndIndex});
}

std::vector<std::uint8_t> interlacedIndices(const IndexedImage& image) {
    std::vector<std::uint8_t> indices;
    indices.reserve(image.indices.size());
    // LZW sees one run of indices and knows nothing of rows, so they must be rearranged before
    // compression.
    for (const int y : rowOrder(image.height, true))
        indices.insert(indices.end(), image.row(y).begin(), image.row(y).end());
    return indices;
}

void writeFrame(kel::ostream& out, const IndexedImage& image, int symbolBits, bool interlaced) {
    writeByte(out, kImageBlock);
    writeLittleEndian(out, 0, 4);  // Left and top.
    writeSize(out, image);
    // The flag for a colour table stays unset, so the frame uses the global one that `writeScreen`
    // wrote.
    writeByte(out, interlaced ? kInterlaced : 0);
    writeByte(out, symbolBits);
    writeSubBlocks(
        out, interlaced ? compressLzw(interlacedIndices(image), symbolBits) : compressLzw(image.indices, symbolBits));
}

std::vector<Color> readColorTable(ByteReader& in, int flags) {
    // The three size bits give 2 to 256 entries: a value of 2 means 2 << 2 = 8. Without the flag
    // the table is empty and nothing is read.
    std::vector<Color> table(flags & kHasColorTable ? 2 << (flags & kTableSizeMask) : 0);
    for (Color& color : table) color = in.bigEndian(3);
    return table;
}

std::string readSubBlocks(ByteReader& in) {
    // Past the end `byte()` gives 0, so a cut file ends the loop as well and keeps the data that
    // did arrive.
    std::string data;
    while (const int size = in.byte()) data += in.take(size);
    return data;
}

void readExtension(ByteReader& in, std::optional<int>& transparentIndex) {
    const int label = in.byte();
    // The blocks are read whatever the label is, since this is what moves the reader on to the
    // next block.
    const std::string data = readSubBlocks(in);
    // The index follows the flags and two bytes of delay. An extension without the flag leaves an
    // index found earlier in place.
    if (label == kGraphicControlLabel && data.size() >= 4 && data[0] & kHasTransparentIndex)
        transparentIndex = static_cast<std::uint8_t>(data[3]);
}

/// `colors` has an entry for every possible symbol.
void readPixels(std::string_view data, int symbolBits, std::span<const Color> colors, bool interlaced, Image& image) {
    const std::vector<int> rows = rowOrder(image.height(), interlaced);
    // The row is dereferenced before any check, so the image must have pixels; `readFrame` sees to
    // that.
    auto row = rows.begin();
    int x = 0;
    expandLzw(data, symbolBits, [&](std::span<const std::uint16_t> indices) {
        for (const int index : indices) {
            image.at(x, *row) = colors[index];
            if (++x < image.width()) continue;
            x = 0;
            // Stopping after the last row keeps surplus data from writing outside the image.
            if (++row == rows.end()) return false;
        }
        return true;
    });
}

std::optional<Image> readFrame(ByteReader& in, std::vector<Color> colors, std::optional<int> transparentIndex) {
    in.skip(4);  // Left and top.
    const int width = in.littleEndian(2), height = in.littleEndian(2), flags = in.byte();
    if (flags & kHasColorTable) colors = readColorTable(in, flags);
    // A file cut before this point is refused, whereas one cut within its pixel data still gives
    // an image.
    if (in.failed()) return std::nullopt;
    const int symbolBits = in.byte();
    if (symbolBits > kMaxLzwSymbolBits) return std::nullopt;

    // `readPixels` looks colours up without a bounds check, so the table must cover every symbol.
    // This comes before the next step because the transparent index may lie beyond the file's own
    // table.
    colors.resize(1 << kMaxLzwSymbolBits, kClear);
    if (transparentIndex) colors[*transparentIndex] = kClear;
    const std::string data = readSubBlocks(in);
    // The length of the data limits the size it may claim, at 4096 * 8 / 12 = 2730 pixels per byte
    // plus a fixed allowance.
    std::optional<Image> image = tryMakeClaimedImage(width, height, data.size() * kBestLzwRatio, kClear);
    if (image && !image->view().all().empty()) readPixels(data, symbolBits, colors, flags & kInterlaced, *image);
    return image;
}

}  // namespace

bool writeGif(kel::ostream& out, const IndexedImage& image, bool interlace) {
    constexpr int kMaxSide = 0xFFFF, kMinInterlacedHeight = 9;
    // The file holds each side in 16 bits; a larger one would be read as another size.
    if (image.width > kMaxSide || image.height > kMaxSide) return false;

    // Five colours have 4 as their highest index and need 3 bits. A single colour would need 0,
    // but the smallest table has two entries, hence at least 1.
    const int bits = std::max(1, static_cast<int>(std::bit_width(image.palette.size() - 1)));
    out << (image.transparentIndex ? kExtendedSignature : kPlainSignature);
    writeScreen(out, image, bits);
    if (image.transparentIndex) writeTransparentIndex(out, *image.transparentIndex);
    // The format wants LZW symbols of at least 2 bits, even when the colour table has just two
    // entries.
    writeFrame(out, image, std::max(bits, 2), interlace && image.height >= kMinInterlacedHeight);
    writeByte(out, kTrailer);
    return !out.failed();
}

std::optional<Image> readGif(std::string_view file) {
    ByteReader in(file);
    const std::string_view signature = in.take(kPlainSignature.size());
    if (signature != kPlainSignature && signature != kExtendedSignature) return std::nullopt;
    in.skip(4);  // The size of the screen: the image has its own.
    const int flags = in.byte();
    in.skip(2);  // The background index and the aspect ratio.
    const std::vector<Color> globalColors = readColorTable(in, flags);

    std::optional<int> transparentIndex;
    while (!in.atEnd()) {
        // A byte that starts no known block is passed over, so stray bytes between blocks do no
        // harm.
        const int block = in.byte();
        if (block == kImageBlock) return readFrame(in, globalColors, transparentIndex);
        if (block == kExtensionBlock) readExtension(in, transparentIndex);
        if (block == kTrailer) break;
    }
    return std::nullopt;
}

}  // namespace zovella
