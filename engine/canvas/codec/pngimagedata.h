#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/kel/ostream.h"

// The parts of a PNG file after its signature: chunks, and the filtered, deflated rows of the image data.

namespace zovella {

/// Writes one chunk: the length of `data`, the four letters of `type`, `data` and their check sum.
void writePngChunk(kel::ostream& out, std::string_view type, std::span<const std::uint8_t> data);

/// How the rows of an image are filtered before they are deflated.
enum class PngFilters {
    /// None on every row: for palette indices, which are not quantities, and whose repeats deflate finds.
    kNone,
    /// Per row, whichever of None, Sub, Up and Paeth leaves the smallest differences, and Up on a plain row.
    kAdaptive,
    /// Sub on every row, the quickest to choose.
    kSub,
};

/// Filters the rows of an image and deflates them into IDAT chunks as they come. With adaptive filters, plain rows,
/// which differ from the one above in at most a hundredth of their bytes as most rows of a large chart do, are
/// deflated as runs: far sooner than by the search for repeats that the other rows get, and in fewer bytes.
class PngImageData {
public:
    /// Writes to `out`; a pixel has `bytesPerPixel` bytes (1 for fewer than 8 bits). `level` is zlib's, 1 to 9.
    PngImageData(kel::ostream& out, int bytesPerPixel, PngFilters filters, int level);
    PngImageData(const PngImageData&) = delete;
    PngImageData& operator=(const PngImageData&) = delete;
    ~PngImageData();

    /// Begins the image, or a pass of an interlaced one, whose rows have `rowBytes` bytes; its first row has none
    /// above it.
    void startPass(std::size_t rowBytes);

    /// Where the next row's bytes go, before `addRow`.
    std::span<std::uint8_t> nextRow() { return row_; }
    void addRow();

    /// Ends the data. False when zlib failed, now or earlier.
    bool finish();

private:
    const std::uint8_t* chooseFilter();
    const std::uint8_t* bestOfAll(const std::uint8_t* up);
    void useRuns(bool runs);
    void deflateBytes(const std::uint8_t* bytes, std::size_t count, int flush);
    void writeChunk();

    kel::ostream& out_;
    std::size_t pixelBytes_;
    PngFilters filters_;
    z_stream stream_{};
    bool open_ = false, failed_ = false, runs_ = false;
    int level_, plainRows_ = 0;
    /// Each row as given, and as each filter leaves it with the filter's byte in front.
    std::vector<std::uint8_t> row_, above_, up_, trial_, best_;
    std::vector<std::uint8_t> chunk_;
};

}  // namespace zovella
