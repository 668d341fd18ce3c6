#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/text/blockparser.h"
#include "engine/text/textitem.h"

namespace zovella {

class TextParser;

/// A box of lines of items: a whole text, or a "block" within one.
class TTFBlocks final : public TextItem {
public:
    /// What holds for a whole text.
    struct Options {
        bool vertical = false;
        bool measuresInk = false;  ///< Applies to the run that ends the outermost block.
    };

    /// Builds the items from `source` up to the end of this block, which `depth` others enclose.
    TTFBlocks(DrawArea* canvas, const BlockAttributes& attributes, BlockParser& source, TextParser& style,
              Options options, int depth = 0);

    int getLineWidth() const override { return uprightSize_.width; }
    int getLineHeight() const override;
    bool startLayout(int origin, int maxWidth, int maxLines) override;
    std::int64_t scratchPixels() const override { return scratchPixels_; }

private:
    struct Item {
        std::unique_ptr<TextItem> item;
        int line;  ///< As written, from 1 on.
    };
    struct PlacedItem {
        TextItem* item;
        int line;      ///< After wrapping.
        Point corner;  ///< From the corner within the margins.
    };
    /// The room that the arranged lines take, around the vertical line by which they are aligned.
    struct Content {
        int left = 0, right = 0, bottom = 0;
        int descender = 0, lineDistance = 0;
    };

    void readItems(BlockParser& source, TextParser& style, Options options, int depth);

    void placeUnbroken();
    bool placeWrapped(int maxWidth, int maxLines);
    void arrangeLine(std::span<PlacedItem> line, Content& content) const;
    void fitBox(const Content& content);
    void turnBox();

    void paint(DrawArea& canvas, Point corner, int color, int alignment) const override;
    void paintUpright(DrawArea& canvas, Point corner, int color, int alignment) const;
    void paintFrame(DrawArea& canvas, Point corner) const;
    Size scratchSize() const;

    BlockAttributes attributes_;
    std::vector<Item> items_;
    std::vector<PlacedItem> placed_;  ///< Includes continuation lines, which their runs own.
    Size uprightSize_;                ///< With the margins, before rotation.
    std::int64_t scratchPixels_ = 0;
};

}  // namespace zovella
