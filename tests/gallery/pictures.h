#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zovella::guard {

/// Decoded pixels: 8-bit red, green, blue and opacity, row by row from the top, without padding.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    std::string_view bytes() const { return {reinterpret_cast<const char*>(rgba.data()), rgba.size()}; }
    std::string size() const { return std::to_string(width) + "x" + std::to_string(height); }
};

/// The pixels of a PNG file of any kind, as 8-bit sRGB samples with straight opacity; nothing when it cannot be read.
std::optional<Pixels> readPng(const std::filesystem::path& file);

/// Writes `pixels` as an RGBA PNG file. False when it cannot.
bool writePng(const std::filesystem::path& file, const Pixels& pixels);

/// How many pixels of two pictures of the same size differ.
std::size_t changedPixels(const Pixels& before, const Pixels& after);

/// The old picture, the new one and a map of where they differ, left to right. The map shows the new picture faintly,
/// with each pixel that changed in red.
Pixels sideBySide(const Pixels& before, const Pixels& after);

/// An SVG text with the numbers of its ids, and of the references to them, renumbered in the order in which they first
/// appear. The engine takes those numbers from a counter that lives as long as the process, so their values depend on
/// what was drawn before; the letters in front of a number say what kind of thing the id names, and are kept.
std::string withIdsRenumbered(std::string_view svg);

}  // namespace zovella::guard
