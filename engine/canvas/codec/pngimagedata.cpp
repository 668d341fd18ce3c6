/*
 * Filters rows of PNG samples, deflates them and writes the result as chunks. A caller starts a
 * pass, fills `nextRow` and calls `addRow` for each row, and calls `finish` after the last pass.
 * All passes feed one zlib stream, whose output collects in `chunk_` and leaves as an IDAT chunk
 * when that buffer is full or the stream ends. A zlib error sets `failed_`, after which further
 * rows are ignored and `finish` gives false.
 */
#include "engine/canvas/codec/pngimagedata.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/canvas/codec/bytes.h"

namespace zovella {
namespace {

enum FilterType : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kPaeth = 4 };

/// A row is plain when at most one of so many of its bytes differs from the byte above.
constexpr std::size_t kPlainShare = 100;
/// Runs begin after so many plain rows, so that a lone plain row among detailed ones does not end a deflate block.
constexpr int kPlainRowsBeforeRuns = 4;
constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
constexpr int kWindowBits = 15, kMemoryLevel = 8;

/// The smaller distance of a byte from 0 either way, by which libraries commonly judge a filter.
unsigned sumOfDifferences(const std::uint8_t* bytes, std::size_t count) {
    unsigned sum = 0;
    // Read as signed, 253 is -3 and counts 3, just as 3 does; 128 counts 128.
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<unsigned>(std::abs(static_cast<std::int8_t>(bytes[i])));
    return sum;
}

/// Writes Up into `out` and gives the number of bytes that differ from those above.
std::size_t filterUp(const std::uint8_t* row, const std::uint8_t* above, std::size_t count, std::uint8_t* out) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Differences wrap modulo 256, and so does the decoder's addition: 3 under a 5 gives 254,
        // and 254 + 5 wraps back to 3.
        const auto difference = static_cast<std::uint8_t>(row[i] - above[i]);
        out[i] = difference;
        changed += difference != 0;
    }
    return changed;
}

void filterSub(const std::uint8_t* row, std::size_t count, std::size_t pixelBytes, std::uint8_t* out) {
    // The first pixel has no left neighbour, which counts as 0, so its bytes stay as they are.
    std::copy_n(row, std::min(pixelBytes, count), out);
    for (std::size_t i = pixelBytes; i < count; ++i) out[i] = static_cast<std::uint8_t>(row[i] - row[i - pixelBytes]);
}

std::uint8_t paethPredictor(int left, int above, int aboveLeft) {
    // With 10 to the left, 20 above and 12 above left, the estimate is 18, at distances of 8, 2
    // and 6, so 20 is predicted. Ties go to the left byte, then to the one above. Decoders use the
    // same order, so another one would corrupt pixels.
    const int estimate = left + above - aboveLeft;
    const int toLeft = std::abs(estimate - left), toAbove = std::abs(estimate - above),
              toAboveLeft = std::abs(estimate - aboveLeft);
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

void filterPaeth(const std::uint8_t* row, const std::uint8_t* above, std::size_t count, std::size_t pixelBytes,
                 std::uint8_t* out) {
    const std::size_t first = std::min(pixelBytes, count);
    // For the first pixel both left neighbours count as 0, so the predictor would give the byte
    // above in any case.
    for (std::size_t i = 0; i < first; ++i) out[i] = static_cast<std::uint8_t>(row[i] - above[i]);
    for (std::size_t i = pixelBytes; i < count; ++i) {
        const std::uint8_t predicted = paethPredictor(row[i - pixelBytes], above[i], above[i - pixelBytes]);
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

}  // namespace

void writePngChunk(kel::ostream& out, std::string_view type, std::span<const std::uint8_t> data) {
    writeBigEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    out.write(type.data(), type.size());
    out.write(data.data(), data.size());
    // The check sum covers the type and the data, but not the length.
    uLong check = crc32_z(0, reinterpret_cast<const Bytef*>(type.data()), type.size());
    // zlib takes a null pointer, as that of empty data may be, for a request of the initial value.
    if (!data.empty()) check = crc32_z(check, data.data(), data.size());
    writeBigEndian(out, static_cast<std::uint32_t>(check), 4);
}

PngImageData::PngImageData(kel::ostream& out, int bytesPerPixel, PngFilters filters, int level)
    : out_(out),
      pixelBytes_(static_cast<std::size_t>(bytesPerPixel)),
      filters_(filters),
      level_(level),
      chunk_(kChunkBytes) {
    // `open_` stays true when a later call fails, so that the destructor still frees zlib's state;
    // `failed_` is what stops the work.
    open_ = deflateInit2(&stream_, level, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    failed_ = !open_;
    stream_.next_out = chunk_.data();
    stream_.avail_out = static_cast<uInt>(chunk_.size());
}

PngImageData::~PngImageData() {
    if (open_) deflateEnd(&stream_);
}

void PngImageData::startPass(std::size_t rowBytes) {
    row_.assign(rowBytes, 0);
    // Zeros stand in for the row that the first one of a pass lacks above it. The filtered buffers
    // are a byte longer, for the filter type. In `up_` that byte is set just once, as `filterUp`
    // writes only behind it.
    above_.assign(rowBytes, 0);
    for (std::vector<std::uint8_t>* filtered : {&up_, &trial_, &best_}) filtered->assign(rowBytes + 1, 0);
    up_[0] = kUp;
}

void PngImageData::addRow() {
    if (failed_) return;
    const std::uint8_t* filtered = chooseFilter();
    // Detailed rows reset the count, so the fourth plain row in succession is the first deflated
    // as runs, and one detailed row switches back. With a fixed filter the count stays 0 and runs
    // are never used.
    useRuns(plainRows_ >= kPlainRowsBeforeRuns);
    deflateBytes(filtered, row_.size() + 1, Z_NO_FLUSH);
    // Filters compare with the unfiltered row above, so that one is kept. The swap leaves an older
    // row in `row_`: the caller must overwrite all of its bytes, and ask `nextRow` again for each
    // row.
    std::swap(row_, above_);
}

const std::uint8_t* PngImageData::chooseFilter() {
    const std::size_t count = row_.size();
    switch (filters_) {
        case PngFilters::kNone:
            best_[0] = kNone;
            std::copy(row_.begin(), row_.end(), best_.begin() + 1);
            return best_.data();
        case PngFilters::kSub:
            best_[0] = kSub;
            filterSub(row_.data(), count, pixelBytes_, best_.data() + 1);
            return best_.data();
        case PngFilters::kAdaptive: break;
    }
    const std::size_t changed = filterUp(row_.data(), above_.data(), count, up_.data() + 1);
    // In a row of 3000 bytes, 30 changed ones still make it plain, while 31 send it to
    // `bestOfAll`.
    if (changed * kPlainShare > count) {
        plainRows_ = 0;
        return bestOfAll(up_.data());
    }
    ++plainRows_;
    return up_.data();
}

const std::uint8_t* PngImageData::bestOfAll(const std::uint8_t* up) {
    const std::size_t count = row_.size();
    const std::uint8_t* row = row_.data();
    best_[0] = kNone;
    std::copy_n(row, count, best_.begin() + 1);
    unsigned bestSum = sumOfDifferences(best_.data() + 1, count);
    const auto keepIfBetter = [&](const std::uint8_t* candidate) {
        const unsigned sum = sumOfDifferences(candidate + 1, count);
        // On a tie the earlier candidate stays, in the order None, Sub, Up, Paeth.
        if (sum >= bestSum) return;
        bestSum = sum;
        std::copy_n(candidate, count + 1, best_.begin());
    };
    trial_[0] = kSub;
    filterSub(row, count, pixelBytes_, trial_.data() + 1);
    keepIfBetter(trial_.data());
    keepIfBetter(up);
    trial_[0] = kPaeth;
    filterPaeth(row, above_.data(), count, pixelBytes_, trial_.data() + 1);
    keepIfBetter(trial_.data());
    return best_.data();
}

void PngImageData::useRuns(bool runs) {
    if (runs == runs_) return;
    runs_ = runs;
    // The change ends a deflate block, whose remaining output may need room in more than one chunk.
    for (;;) {
        const int result = deflateParams(&stream_, level_, runs ? Z_RLE : Z_DEFAULT_STRATEGY);
        if (result == Z_OK) return;
        if (result != Z_BUF_ERROR) {
            failed_ = true;
            return;
        }
        // Z_BUF_ERROR only means that the output is full, so the call is repeated with an emptied
        // buffer.
        writeChunk();
    }
}

void PngImageData::deflateBytes(const std::uint8_t* bytes, std::size_t count, int flush) {
    stream_.next_in = const_cast<Bytef*>(bytes);  // zlib's interface, which only reads the input
    stream_.avail_in = static_cast<uInt>(count);
    for (;;) {
        const int result = deflate(&stream_, flush);
        if (result == Z_STREAM_ERROR) {
            failed_ = true;
            return;
        }
        // Without a flush, the work is done once zlib has taken the input, though it may hold
        // output back. When finishing, only Z_STREAM_END tells that everything has come out.
        const bool done = flush == Z_FINISH ? result == Z_STREAM_END : stream_.avail_in == 0;
        // A full buffer is emptied even when the input is used up, so that the next call finds
        // room.
        if (stream_.avail_out == 0 || (done && flush == Z_FINISH)) writeChunk();
        if (done) return;
    }
}

void PngImageData::writeChunk() {
    const std::size_t filled = chunk_.size() - stream_.avail_out;
    if (filled > 0) writePngChunk(out_, "IDAT", std::span(chunk_).first(filled));
    stream_.next_out = chunk_.data();
    stream_.avail_out = static_cast<uInt>(chunk_.size());
}

bool PngImageData::finish() {
    // Brings out what zlib still holds. A failure of `out_` does not show in the result, so
    // callers must check the stream themselves.
    if (!failed_) deflateBytes(nullptr, 0, Z_FINISH);
    return !failed_;
}

}  // namespace zovella
