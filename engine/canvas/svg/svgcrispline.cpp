#include "engine/canvas/svg/svgcrispline.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/canvas/raster/coordinates.h"
#include "engine/canvas/raster/plainshape.h"

namespace zovella {
namespace {

/// Pixels from `left` to `right` on each of the rows from `top` to `bottom`.
struct PixelBlock {
    int left, right, top, bottom;
};

/// The pixels of one line, with the rows on which it keeps its column or row of pixels taken together.
void addBlocks(std::vector<PixelBlock>& blocks, const CrispLine& line) {
    const int left = std::min(line.from.x, line.to.x), right = std::max(line.from.x, line.to.x);
    const int top = std::min(line.from.y, line.to.y), bottom = std::max(line.from.y, line.to.y);
    std::optional<PixelBlock> open;
    for (int y = top; y <= bottom; ++y) {
        PixelRun run = plainLineRunAt(line.from, line.to, y);
        run = {std::max(run.first, left), std::min(run.last, right)};
        if (!line.withLast && y == line.to.y) {
            if (run.first == line.to.x) ++run.first;
            if (run.last == line.to.x) --run.last;
        }
        if (open && run.first == open->left && run.last == open->right && y == open->bottom + 1) {
            open->bottom = y;
            continue;
        }
        if (open) blocks.push_back(*open);
        open.reset();
        if (run.first <= run.last) open = PixelBlock{run.first, run.last, y, y};
    }
    if (open) blocks.push_back(*open);
}

}  // namespace

Point pixelAt(PointF p) { return nearestPixel(p - PointF{0.5, 0.5}); }

std::int64_t pixelBlocksOf(std::span<const CrispLine> lines) {
    std::int64_t blocks = 0;
    for (const CrispLine& line : lines) {
        const std::int64_t dx = std::abs(std::int64_t{line.to.x} - line.from.x);
        const std::int64_t dy = std::abs(std::int64_t{line.to.y} - line.from.y);
        blocks += std::min(dx, dy) + 1;
    }
    return blocks;
}

bool writeCrispLines(SVGBuilder& out, SVGId id, std::span<const CrispLine> lines) {
    std::vector<PixelBlock> blocks;
    for (const CrispLine& line : lines) addBlocks(blocks, line);
    if (blocks.empty()) return false;
    // Where lines cross, their blocks overlap, and every block goes round the same way.
    out.tag("path", id).av("fill-rule", "nonzero") << " d='";
    // Each block starts where the one before it did, which is where closing it leaves the pen.
    Point at{};
    for (const PixelBlock& block : blocks) {
        out << (&block == blocks.data() ? "M" : " m") << block.left - at.x << "," << block.top - at.y;
        const int width = block.right - block.left + 1, height = block.bottom - block.top + 1;
        out << "h" << width << "v" << height << "h" << -width << "z";
        at = {block.left, block.top};
    }
    (out << "'").close();
    return true;
}

}  // namespace zovella
