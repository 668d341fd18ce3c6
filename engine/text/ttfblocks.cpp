/*
 * Builds a tree of text runs, images and nested blocks from one shared parser, lays it out and
 * paints it. The constructor reads items up to the end of its own block, each with the number of
 * its line in the source. `startLayout` then fills `placed_` with pointers to these items and to
 * the lines they were broken into, positions them and sets the size of the box; it must run before
 * painting, as nothing is placed until then. A block at an angle keeps its upright layout, reports
 * the size of the turned box and is painted through a temporary canvas.
 */
#include "engine/text/ttfblocks.h"

#include <zovella/owned.h>

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/kel/angle.h"
#include "engine/text/textparser.h"
#include "engine/text/ttfimage.h"
#include "engine/text/ttftextimpl.h"
#include "engine/text/typedtext.h"

namespace zovella {
namespace {

using kel::limitPixels;

/// Blocks are built, laid out and drawn by recursion; deeper ones count as part of their parent.
constexpr int kMaxDepth = 256;
/// A greater maximum width means none.
constexpr int kWidestLimit = 0x10000000;
/// Spare pixels left and right of a block that is to be turned, for glyphs that reach out of their box.
constexpr int kOverhang = 5;
/// A block is turned on a scratch canvas. One larger than this is left out if it also dwarfs the canvas it is for.
constexpr std::int64_t kAssuredScratchPixels = 1 << 22;

/// The most pixels of temporary canvases through which one text on `canvas` is turned.
std::int64_t scratchLimit(const DrawArea& canvas) {
    // A canvas of 800 by 600 gives 4 * 480000 = 1920000, so the assured 4194304 hold. The 64-bit
    // factor keeps the product from overflowing.
    const std::int64_t canvasPixels = std::int64_t{canvas.getWidth()} * canvas.getHeight();
    return std::clamp(4 * canvasPixels, kAssuredScratchPixels, kMaxImagePixels);
}

/// Calls `visit` with each stretch of `items` that shares a line.
template <class Item, class Visit>
void forEachLine(std::span<Item> items, Visit visit) {
    // Items of one line must stand next to each other. `visit` never gets an empty stretch, so it
    // may use `front()`.
    while (!items.empty()) {
        std::size_t count = 1;
        while (count < items.size() && items[count].line == items.front().line) ++count;
        visit(items.first(count));
        items = items.subspan(count);
    }
}

int widthOfLine(auto line) {
    int width = 0;
    for (const auto& placed : line) width = limitPixels(width + placed.item->getWidth());
    return width;
}

/// How far into a width lies the point by which it is aligned.
int anchorIn(int width, BlockAlign align) {
    return align == BlockAlign::Center ? width / 2 : align == BlockAlign::Right ? width : 0;
}

/// How far below the top of `item` lies the line that it shares with its neighbours.
int referenceLineOf(const TextItem& item, BlockAlign align) {
    // For a height of 20 and an ascender of 15 this gives 15 on the baseline, 7 for Center and 10
    // for AbsCenter.
    switch (align) {
        case BlockAlign::Top: return 0;
        case BlockAlign::Bottom: return item.getHeight();
        case BlockAlign::Center: return item.getAscender() / 2;
        case BlockAlign::AbsCenter: return item.getHeight() / 2;
        default: return item.getAscender();
    }
}

/// The part of a box's spare height that goes above its content.
int spaceAbove(int spare, BlockAlign align) {
    // `spare` is negative when the content is taller than the box: with -20, Bottom moves it up by
    // 20 and Center by 10, while the rest let it run out below.
    if (align == BlockAlign::Bottom) return spare;
    return align == BlockAlign::Center || align == BlockAlign::AbsCenter ? spare / 2 : 0;
}

}  // namespace

TTFBlocks::TTFBlocks(DrawArea* canvas, const BlockAttributes& attributes, BlockParser& source, TextParser& style,
                     Options options, int depth)
    : TextItem(canvas), attributes_(attributes) {
    attributes_.angle = kel::normalizeDegrees(attributes.angle);
    attributes_.imageSource = {};
    readItems(source, style, options, depth);
}

void TTFBlocks::readItems(BlockParser& source, TextParser& style, Options options, int depth) {
    using enum BlockParser::Boundary;
    int line = 1;
    const auto add = [&](std::unique_ptr<TextItem> item) { items_.push_back({std::move(item), line}); };
    const auto addRun = [&](std::wstring_view text, bool measuresInk) {
        add(std::make_unique<TTFTextImpl>(canvas_, makeGlyphRun(style, text, attributes_.direction, options.vertical),
                                          options.vertical, measuresInk));
    };

    for (int ignoredBlocks = 0;;) {
        const auto [text, boundary, attributes] = source.next();
        if (!showsNothing(text)) addRun(text, options.measuresInk && boundary == End);

        // A block too deep is not built: its items join this one, and the count makes its end pass
        // without ending this block.
        if (boundary == Block && depth == kMaxDepth) {
            ++ignoredBlocks;
        } else if (boundary == End && ignoredBlocks > 0) {
            --ignoredBlocks;
        } else if (boundary == Block) {
            // The copy keeps style changes inside the block from reaching the text after it, and a
            // "/font" in there finds no style saved outside. The budget is shared.
            TextParser innerStyle(*canvas_, style.style(), style.budget());
            add(std::make_unique<TTFBlocks>(canvas_, parseAVList(attributes), source, innerStyle,
                                            Options{.vertical = options.vertical}, depth + 1));
        } else if (boundary == Image) {
            add(std::make_unique<TTFImage>(canvas_, parseAVList(attributes), style.budget().images));
        } else {
            // A space gives an empty line the height of the current font.
            if (items_.empty() || items_.back().line != line) addRun(L" ", false);
            if (boundary == End) return;
            ++line;
        }
    }
}

int TTFBlocks::getLineHeight() const { return placed_.empty() ? getHeight() : placed_.front().item->getLineHeight(); }

bool TTFBlocks::startLayout(int, int maxWidth, int maxLines) {
    if (attributes_.maxWidth > 0) maxWidth = attributes_.maxWidth;
    if (attributes_.maxLines > 0) maxLines = attributes_.maxLines;

    placed_.clear();
    bool stopped = false;
    // Without a usable width no line is broken, and `maxLines` is not looked at.
    if (maxWidth < 1 || maxWidth > kWidestLimit)
        placeUnbroken();
    else
        stopped = placeWrapped(maxWidth, maxLines);

    Content content;
    forEachLine(std::span(placed_), [&](auto line) { arrangeLine(line, content); });
    fitBox(content);

    // `turnBox` adds this block's own canvas to the sum and replaces the measures that `fitBox`
    // has set, so it comes last.
    scratchPixels_ = 0;
    for (const PlacedItem& placed : placed_) scratchPixels_ += placed.item->scratchPixels();
    if (attributes_.angle != 0) turnBox();
    return stopped;
}

void TTFBlocks::placeUnbroken() {
    forEachLine(std::span(items_), [&](auto line) {
        int x = 0;
        for (const auto& [item, number] : line) {
            item->startLayout(x, INT_MAX, INT_MAX);
            x = limitPixels(x + item->getWidth());
            placed_.push_back({item.get(), number, {}});
        }
    });
}

/// Tells whether it ran out of lines.
bool TTFBlocks::placeWrapped(int maxWidth, int maxLines) {
    // `line` counts the lines placed, `writtenLine` holds the number from the source; as those
    // begin at 1, the first item also starts a line.
    int line = 0, writtenLine = 0, x = 0;
    const auto startLine = [&] {
        x = 0;
        return ++line <= maxLines;
    };
    const auto place = [&](TextItem* item) {
        placed_.push_back({item, line, {}});
        x = limitPixels(x + item->getWidth());
    };

    for (const auto& [item, number] : items_) {
        if (number != writtenLine && !startLine()) return true;
        writtenLine = number;

        bool isCut = item->startLayout(x, maxWidth, maxLines - line + 1);
        // With a maximum of 100, an item 40 wide after 70 moves to the next line. At the start of
        // a line it stays, however wide, as another line would give it no more room.
        if (x != 0 && x + item->getWidth() > maxWidth && !startLine()) return true;
        place(item.get());
        for (TextItem* rest = item.get(); !isCut && (rest = rest->getNextLine());) {
            isCut = rest->startLayout(0, maxWidth, maxLines - line);
            startLine();
            place(rest);
        }
        if (isCut) return true;
    }
    return false;
}

void TTFBlocks::arrangeLine(std::span<PlacedItem> line, Content& content) const {
    const int width = widthOfLine(line);
    // The point of alignment is 0 for every line. Centred lines of 100 and 60 start at -50 and
    // -30; without a fixed width `fitBox` then moves them by 50, to 0 and 20.
    int x = -anchorIn(width, attributes_.hAlign);
    content.left = std::min(content.left, x);
    content.right = std::max(content.right, x + width);

    // These count from the line's reference line.
    int top = 0, bottom = 0, advance = 0;
    for (auto& [item, number, corner] : line) {
        corner = {x, -referenceLineOf(*item, attributes_.vAlign)};
        x = limitPixels(x + item->getWidth());
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y + item->getHeight());
        const int distance = kel::roundPixels(item->getLineDistance() * attributes_.lineSpacing);
        advance = std::max(advance, corner.y + distance);
    }

    // `lineDistance` is where this line's top goes. An item 20 high with ascender 15 and distance
    // 24 gives top -15, bottom 5 and advance 9; from 0 the reference line is 15, the content ends
    // at 20 and the next line begins at 24.
    const int reference = content.lineDistance - top;
    for (PlacedItem& placed : line) placed.corner.y += reference;
    content.bottom = limitPixels(reference + bottom);
    content.lineDistance = limitPixels(reference + advance);
    content.descender = attributes_.vAlign == BlockAlign::Baseline ? limitPixels(bottom) : 0;
}

void TTFBlocks::fitBox(const Content& content) {
    Size size{content.right - content.left, content.bottom};
    Point shift{-content.left, 0};
    if (attributes_.width > 0) {
        size.width = attributes_.width;
        shift.x = anchorIn(size.width, attributes_.hAlign);
    }
    if (attributes_.height > 0) {
        size.height = attributes_.height;
        shift.y = spaceAbove(size.height - content.bottom, attributes_.vAlign);
    }
    for (PlacedItem& placed : placed_) placed.corner = placed.corner + shift;

    // Margins come on top of a fixed width or height. The corners leave them out, and
    // `paintUpright` adds them.
    const Margins& margins = attributes_.margins;
    uprightSize_ = {limitPixels(size.width + margins.left + margins.right),
                    limitPixels(size.height + margins.top + margins.bottom)};
    metrics_ = {uprightSize_.width, uprightSize_.height, size.height - content.descender, content.descender,
                content.lineDistance};
}

void TTFBlocks::turnBox() {
    const double angle = kel::toRadians(attributes_.angle), sine = std::sin(angle), cosine = std::cos(angle);
    // The allowance keeps rounding errors at right angles from adding a pixel.
    const auto extent = [](double a, double b) { return limitPixels(kel::ceilToInt(std::abs(a) + std::abs(b) - 0.1)); };
    const auto [width, height] = uprightSize_;
    // At 30 degrees a box of 100 by 20 becomes 68 high (17.3 + 50 - 0.1, rounded up) and 97 wide.
    // The whole height counts as ascender, so a turned block stands on the baseline.
    const int turnedHeight = extent(height * cosine, width * sine);
    metrics_ = {extent(height * sine, width * cosine), turnedHeight, turnedHeight, 0, turnedHeight};
    // Anything over the limit is as good as any other amount, and keeps the sums small.
    scratchPixels_ += std::min(std::int64_t{scratchSize().width} * scratchSize().height, std::int64_t{INT_MAX});
}

Size TTFBlocks::scratchSize() const {
    return {std::max(1, uprightSize_.width + 2 * kOverhang), std::max(1, uprightSize_.height)};
}

void TTFBlocks::paint(DrawArea& canvas, Point corner, int color, int alignment) const {
    if (attributes_.angle == 0) return paintUpright(canvas, corner, color, alignment);
    if (scratchPixels_ > scratchLimit(canvas)) return;

    const Owned<DrawArea> upright(canvas.subDrawArea(scratchSize().width, scratchSize().height));
    paintUpright(*upright, {kOverhang, 0}, color, alignment);
    const double angle = kel::toRadians(attributes_.angle);
    // The spare pixels turn with the block: at 90 degrees the 5 go off y and none off x.
    upright->mergeParent(corner.x - kel::roundToInt(kOverhang * std::abs(std::cos(angle))),
                         corner.y - kel::roundToInt(kOverhang * std::abs(std::sin(angle))), attributes_.angle);
}

void TTFBlocks::paintUpright(DrawArea& canvas, Point corner, int color, int alignment) const {
    paintFrame(canvas, corner);
    const Point origin = corner + Point{attributes_.margins.left, attributes_.margins.top};
    const bool isMirrored = attributes_.direction == TextDirection::RightToLeft;
    PixelBudget scratch(scratchLimit(canvas));
    forEachLine(std::span(placed_), [&](auto line) {
        const int width = widthOfLine(line);
        const int shift = DrawArea::alignX(uprightSize_.width - width + 1, alignment);
        // For a line of 80 starting at 10 the sum is 100: items 30 and 50 wide at 10 and 40 go to
        // 60 and 10, so the order is reversed within the same span.
        const int mirrorSum = width + 2 * line.front().corner.x;
        for (const auto& [item, number, offset] : line) {
            // An item refused here leaves its room empty, and the others can still be drawn.
            if (!scratch.take(item->scratchPixels())) continue;
            const int x = isMirrored ? mirrorSum - offset.x - item->getWidth() : offset.x;
            item->drawOn(&canvas, origin.x + x + shift, origin.y + offset.y, color, kTopLeft);
        }
    });
}

void TTFBlocks::paintFrame(DrawArea& canvas, Point corner) const {
    const int fill = attributes_.bgColor;
    // An edge left automatic takes the colour of the fill, so a block with neither colour set
    // draws no frame.
    const int edge = attributes_.edgeColor == kAutoColor ? fill : attributes_.edgeColor;
    if (fill == kTransparent && edge == kTransparent) return;
    const Rect box = Rect::at(corner, uprightSize_);
    canvas.rect(box.left, box.top, box.right, box.bottom, edge, fill, 0);
}

}  // namespace zovella
