/*
 * Writes an uncompressed bitmap front to back: file header, info header, palette, then rows. The
 * headers state the sizes of what follows, so these are worked out first. `writeBmp` chooses
 * between palette indices and 24-bit pixels and passes a callback that fills one row, while
 * `writeFile` keeps the layout, the padding and the row order.
 */
#include "engine/canvas/codec/bmpcodec.h"

#include "engine/canvas/codec/bytes.h"
#include "engine/canvas/codec/palette.h"

namespace zovella {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14, kInfoHeaderSize = 40;

/// Writes the file; `fillRow(y, bytes)` supplies the pixels of one row.
template <class FillRow>
bool writeFile(kel::ostream& out, Size size, int bytesPerPixel, std::span<const Color> palette,
               const FillRow& fillRow) {
    const auto colorCount = static_cast<std::uint32_t>(palette.size());
    // Each row is padded to a multiple of four bytes: 5 pixels of 3 bytes take 15, and (15 + 3) /
    // 4 * 4 gives 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(size.width) * bytesPerPixel + 3) / 4 * 4;
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * colorCount;
    const std::uint32_t pixelBytes = stride * size.height;
    if (!out.ensureSize(pixelOffset + pixelBytes)) return false;

    const auto field = [&](std::uint32_t value, int byteCount = 4) { writeLittleEndian(out, value, byteCount); };
    out << "BM";
    field(pixelOffset + pixelBytes);
    field(0);  // Reserved.
    field(pixelOffset);

    field(kInfoHeaderSize);
    field(size.width);
    field(size.height);
    field(1, 2);  // Planes.
    field(8 * bytesPerPixel, 2);
    field(0);  // No compression.
    field(pixelBytes);
    field(0);  // No horizontal resolution,
    field(0);  // nor a vertical one.
    field(colorCount);
    field(colorCount);  // All of them matter.
    for (const Color color : palette) field(color);

    // `fillRow` writes the pixels alone, so the padding keeps the zeros set here.
    std::vector<std::uint8_t> row(stride);
    // A positive height in the header means that the bottom row comes first.
    for (int y = size.height - 1; y >= 0; --y) {
        fillRow(y, row.data());
        out.write(row.data(), row.size());
    }
    return !out.failed();
}

}  // namespace

bool writeBmp(kel::ostream& out, PixelView image, const OutputSettings& settings) {
    const Size size{image.width, image.height};
    if (const std::optional<IndexedImage> indexed = tryPaletteImage(image, settings)) {
        return writeFile(out, size, 1, indexed->palette,
                         [&](int y, std::uint8_t* bytes) { std::ranges::copy(indexed->row(y), bytes); });
    }
    return writeFile(out, size, 3, {}, [&](int y, std::uint8_t* bytes) {
        for (const Color pixel : image.row(y))
            for (const int channel : {blueOf(pixel), greenOf(pixel), redOf(pixel)})
                *bytes++ = static_cast<std::uint8_t>(channel);
    });
}

}  // namespace zovella
