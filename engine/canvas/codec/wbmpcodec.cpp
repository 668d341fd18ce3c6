/*
 * Writes and reads bitmaps of one bit per pixel: two zero bytes, the width and height in groups of
 * seven bits, then rows padded to whole bytes, in which a set bit is white. The writer passes each
 * pixel through a `Halftoner`, which may carry errors from pixel to pixel. The reader starts from
 * a white image and only blackens pixels whose bits are present and clear.
 */
#include "engine/canvas/codec/wbmpcodec.h"

#include <zovella/constants.h>

#include <algorithm>
#include <bit>

#include "engine/canvas/codec/bytes.h"
#include "engine/canvas/codec/claimedsize.h"
#include "engine/canvas/codec/dither.h"

namespace zovella {
namespace {

// Numbers are written in groups of seven bits, the most significant first.
constexpr int kGroupBits = 7, kGroupMask = 0x7F, kMoreGroups = 0x80;

void writeNumber(kel::ostream& out, std::uint32_t value) {
    // 300 has 9 bits, so one group goes ahead: 0x82, then 0x2C. For 0 the division gives 0, and a
    // single zero byte is written.
    for (int group = (static_cast<int>(std::bit_width(value)) - 1) / kGroupBits; group > 0; --group)
        writeByte(out, value >> group * kGroupBits | kMoreGroups);
    writeByte(out, value & kGroupMask);
}

/// Numbers beyond the size of any image all read alike.
std::int64_t readNumber(ByteReader& in) {
    std::int64_t value = 0;
    int byte = 0;
    do {
        byte = in.byte();
        // Limiting the value at every step keeps the shift from overflowing, however many groups
        // follow.
        value = std::min(value << kGroupBits | (byte & kGroupMask), kMaxImagePixels + 1);
    } while (byte & kMoreGroups);
    return value;
}

std::size_t bytesPerRow(int width) { return (static_cast<std::size_t>(width) + 7) / 8; }
// Column 0 is the top bit of its byte, 0x80, and column 10 is 0x20 in the second byte.
int bitOf(int x) { return 0x80 >> x % 8; }

/// Decides between black and white for pixels that are given in reading order.
class Halftoner {
public:
    Halftoner(int width, int ditherMethod) : method_(ditherMethod), errors_(width, kWhiteSum) {}

    bool isWhite(int x, int y, Color pixel) {
        const int sum = redOf(pixel) + greenOf(pixel) + blueOf(pixel);
        if (method_ == kOrderedDither) return sum + orderedDitherOffset(x, y, kThreshold) > kThreshold;
        if (method_ != kErrorDiffusion) return sum > kThreshold;

        // Column 0 is what starts a new row of errors, so no row may skip it.
        if (x == 0) errors_.nextRow();
        const int wanted = errors_.corrected(x, sum);
        const bool white = wanted > kThreshold;
        // The error is what the chosen colour misses: a wanted 500 becomes white and spreads 500 -
        // 765 = -265, while 300 becomes black and spreads 300.
        errors_.spread(x, white ? wanted - kWhiteSum : wanted);
        return white;
    }

private:
    // The threshold is 382, so without dithering a grey of 127 (sum 381) turns black and one of
    // 128 (384) white.
    static constexpr int kWhiteSum = 3 * 255, kThreshold = kWhiteSum / 2;

    int method_;
    ErrorDiffuser errors_;
};

}  // namespace

bool writeWbmp(kel::ostream& out, PixelView image, int ditherMethod) {
    writeByte(out, 0);  // The type.
    writeByte(out, 0);  // No extension headers.
    writeNumber(out, image.width);
    writeNumber(out, image.height);

    Halftoner halftoner(image.width, ditherMethod);
    std::vector<std::uint8_t> row;
    for (int y = 0; y < image.height; ++y) {
        // Clearing the row makes black the default and leaves the padding bits 0.
        row.assign(bytesPerRow(image.width), 0);
        for (int x = 0; x < image.width; ++x)
            if (halftoner.isWhite(x, y, image.at(x, y))) row[x / 8] |= bitOf(x);
        out.write(row.data(), row.size());
    }
    return !out.failed();
}

std::optional<Image> readWbmp(std::string_view file) {
    ByteReader in(file);
    if (in.byte() != 0) return std::nullopt;
    readNumber(in);  // The fixed header ends as a number does.
    const std::int64_t width = readNumber(in), height = readNumber(in);
    if (in.failed()) return std::nullopt;

    std::optional<Image> image = tryMakeClaimedImage(width, height, file.size() * 8, kWhite);
    for (int y = 0; image && y < height && !in.atEnd(); ++y) {
        // The last row may be cut. With a width of 20 and 2 of its 3 bytes present, columns 0 to
        // 15 are read and the others stay white.
        const std::string_view row = in.take(bytesPerRow(image->width()));
        for (int x = 0; x < width && bytesPerRow(x + 1) <= row.size(); ++x)
            if (!(row[x / 8] & bitOf(x))) image->at(x, y) = kBlack;
    }
    return image;
}

}  // namespace zovella
