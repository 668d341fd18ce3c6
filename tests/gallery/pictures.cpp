/*
 * Decodes and encodes PNG files through libpng's simplified API, compares and joins decoded
 * pictures, and renumbers the ids in SVG text. The picture functions share one layout, four bytes
 * per pixel in packed rows, which readPng asks libpng for and pixelAt computes offsets in.
 * sideBySide builds its result from paste and differences, and its caller can hand that result
 * straight to writePng. The functions keep no state between calls, and report a file that cannot
 * be read or written through their return value instead of throwing.
 */
#include "tests/gallery/pictures.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace zovella::guard {
namespace {

// kOpacity is the index of the opacity byte and, as it comes last, also the number of colour bytes
// before it.
constexpr int kChannels = 4, kOpacity = 3;
constexpr int kGap = 8;
constexpr unsigned char kGapGrey = 0x80, kOpaque = 0xFF, kChangedRed = 0xFF;
/// How much of the new picture shows where nothing changed, in parts of kShares.
constexpr int kFaintShare = 64, kShares = 256;

// An empty file gives an empty string, not nothing; libpng then refuses it in readPng.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Widening y first keeps the product out of int, which a large picture would overflow. Nothing
// checks x and y, so callers must stay inside the picture.
unsigned char* pixelAt(Pixels& image, int x, int y) {
    return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * kChannels];
}

const unsigned char* pixelAt(const Pixels& image, int x, int y) {
    return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * kChannels];
}

// Copies row by row because the two pictures have rows of different lengths. `into` must be at
// least left + image.width wide and as high as `image`.
void paste(Pixels& into, const Pixels& image, int left) {
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(pixelAt(image, 0, y), image.width * kChannels, pixelAt(into, left, y));
    }
}

/// The new picture faded towards white, with the pixels that differ from the old one in red.
Pixels differences(const Pixels& before, const Pixels& after) {
    Pixels map = after;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            unsigned char* pixel = pixelAt(map, x, y);
            // Where the new picture is larger than the old, the extra pixels have nothing to match
            // and turn red.
            const bool inBoth = x < before.width && y < before.height;
            // `pixel` still holds the new picture's value here, since the map began as a copy of
            // it. Opacity is compared too.
            if (inBoth && std::equal(pixel, pixel + kChannels, pixelAt(before, x, y))) {
                for (int c = 0; c < kOpacity; ++c) {
                    // A sample of 10 becomes 255 - 245 * 64 / 256 = 194, and 0 becomes 192. No
                    // faded sample falls below 192, so none can pass for the red of a change.
                    pixel[c] = static_cast<unsigned char>(kOpaque - (kOpaque - pixel[c]) * kFaintShare / kShares);
                }
            } else {
                pixel[0] = kChangedRed;
                pixel[1] = pixel[2] = 0;
            }
            // The map is opaque throughout, so changes in transparent places stay visible.
            pixel[kOpacity] = kOpaque;
        }
    }
    return map;
}

}  // namespace

std::optional<Pixels> readPng(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = readFile(file);
    if (!bytes) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) return std::nullopt;
    // Must be set before PNG_IMAGE_SIZE and the final read, which both go by it; libpng converts
    // palettes, grey and 16-bit samples to this format.
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    pixels.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means packed rows from the top, as Pixels requires.
    if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return pixels;
}

bool writePng(const std::filesystem::path& file, const Pixels& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.rgba.data(), 0, nullptr) != 0;
}

std::size_t changedPixels(const Pixels& before, const Pixels& after) {
    std::size_t count = 0;
    // Stops at the shorter buffer, so pictures of different sizes are not read past their end.
    for (std::size_t i = 0; i < std::min(before.rgba.size(), after.rgba.size()); i += kChannels) {
        count += !std::equal(&before.rgba[i], &before.rgba[i] + kChannels, &after.rgba[i]);
    }
    return count;
}

Pixels sideBySide(const Pixels& before, const Pixels& after) {
    const int width = before.width + after.width * 2 + kGap * 2;
    const int height = std::max(before.height, after.height);
    Pixels joined{width, height, std::vector<unsigned char>(static_cast<std::size_t>(width) * height * kChannels)};
    // Fills the whole canvas with opaque grey first, so the gaps and the space below a shorter
    // picture stay grey.
    for (std::size_t i = 0; i < joined.rgba.size(); ++i) {
        joined.rgba[i] = i % kChannels == kOpacity ? kOpaque : kGapGrey;
    }
    paste(joined, before, 0);
    paste(joined, after, before.width + kGap);
    // For two pictures 2 pixels wide, the new one starts at 2 + 8 = 10 and the map at 2 + 2 + 16 =
    // 20.
    paste(joined, differences(before, after), before.width + after.width + kGap * 2);
    return joined;
}

std::string withIdsRenumbered(std::string_view svg) {
    // An id is named after ` id='`, and referred to after `href='#` and `url(#`.
    constexpr std::array<std::string_view, 3> kMarks = {" id='", "href='#", "url(#"};
    constexpr std::string_view kDigits = "0123456789";
    // The next place of each mark. Keeping all three saves searching for every mark again after
    // each id.
    std::array<std::size_t, kMarks.size()> found{};
    for (std::size_t m = 0; m < kMarks.size(); ++m) found[m] = svg.find(kMarks[m]);
    std::unordered_map<std::string_view, std::size_t> numbers;
    std::string out;
    std::size_t at = 0;
    for (;;) {
        // npos is the largest value, so the smallest entry is npos only when no mark is left.
        const std::size_t m = std::ranges::min_element(found) - found.begin();
        if (found[m] == std::string_view::npos) break;
        // This mark was found inside text that has already been written out, so it is looked for
        // again from there.
        if (found[m] < at) {
            found[m] = svg.find(kMarks[m], at);
            continue;
        }
        // Only the number at the end of an id varies; the letters before it say what kind of thing it names.
        const std::size_t end = std::min(svg.find_first_of("')", found[m] + kMarks[m].size()), svg.size());
        // Steps back over the digits at the end: for `ucp3` it stops at the 3. Without digits, or
        // with an empty id, start equals end and the text is copied later as it is.
        const std::size_t start = svg.find_last_not_of(kDigits, end - 1) + 1;
        if (start < end) {
            // The key is the digits alone, so `lcp9` and `ucp9` get the same new number. The size
            // is taken before the insertion, so numbering starts at 0. Keys point into `svg`.
            const auto entry = numbers.try_emplace(svg.substr(start, end - start), numbers.size()).first;
            out.append(svg.substr(at, start - at)).append(std::to_string(entry->second));
            at = end;
        }
        found[m] = svg.find(kMarks[m], end);
    }
    return out.append(svg.substr(at));
}

}  // namespace zovella::guard
