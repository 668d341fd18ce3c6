#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Character data and rules for right-to-left text.

namespace kel {

/// The bidirectional classes of Unicode that matter without explicit embeddings. All others count as `ON`.
enum class BidiType : std::uint8_t { ON, L, R, AL, NSM, EN, AN, ES, ET, CS };

BidiType getBidiType(int c);

/// What a LAM leaves in its place when it melts into a ligature with the following ALEF.
inline constexpr wchar_t kMeltedLetter = 0xFFFF;

/// Replaces the Arabic letters of `codes`, which are in logical order, by the forms that join their neighbours.
void arabicShape(std::span<wchar_t> codes);

}  // namespace kel

namespace zovella {

enum class TextDirection { Automatic, LeftToRight, RightToLeft };

/// An embedding level: 0, 1 or 2. Odd ones run from right to left.
using BidiLevel = std::uint8_t;

constexpr bool isRightToLeft(BidiLevel level) { return level % 2 != 0; }

/// Whether `c` lies in the blocks of the right-to-left scripts.
constexpr bool needsBidi(wchar_t c) { return c >= 0x0590 && c <= 0x08FF; }

/// The level of each character of a paragraph, by rules P2 to I2 of the Unicode Bidirectional Algorithm.
std::vector<BidiLevel> computeBidiLevels(std::vector<kel::BidiType> types, TextDirection direction);

/// The mirror image of a bracket; any other character itself.
wchar_t mirrored(wchar_t c);

}  // namespace zovella
