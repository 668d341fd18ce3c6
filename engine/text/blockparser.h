#pragma once

#include <zovella/constants.h>

#include <string_view>

#include "engine/kel/geometry.h"
#include "engine/text/bidi.h"

namespace zovella {

/// The values of "halign" and "valign". Those that make no sense for the direction mean left, or baseline.
enum class BlockAlign { Baseline, Top, Bottom, Center, AbsCenter, Left, Right };

/// What a "block" or an "img" command says. Measures are in pixels.
struct BlockAttributes {
    static constexpr int kNotSet = -1;

    BlockAlign hAlign = BlockAlign::Left, vAlign = BlockAlign::Baseline;
    int width = kNotSet, height = kNotSet;
    int maxWidth = kNotSet, maxLines = kNotSet;
    double angle = 0;  ///< In degrees.
    int bgColor = kTransparent, edgeColor = kAutoColor;
    Margins margins;
    double lineSpacing = 1;
    TextDirection direction = TextDirection::Automatic;
    std::wstring_view imageSource;  ///< Points into the text being read.
};

/// Reads what stands between the brackets of a "block" or an "img" command.
BlockAttributes parseAVList(std::wstring_view list);

/// Cuts a text at its structural commands and line feeds. Inline commands stay in the segments.
class BlockParser {
public:
    /// What ends a segment. `End` is the end of a block or of the text.
    enum class Boundary { End, LineBreak, Block, Image };

    struct Segment {
        std::wstring_view text;
        Boundary boundary = Boundary::End;
        std::wstring_view attributes;  ///< For `parseAVList`.
    };

    explicit BlockParser(std::wstring_view text) : rest_(text) {}

    /// After the last segment come empty ones that end in `End`.
    Segment next();

private:
    std::wstring_view rest_;
};

}  // namespace zovella
