#include "engine/canvas/recordasimage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/svg/drawsvg.h"

namespace zovella {
namespace {

/// The smallest rectangle that holds every pixel of `after` that differs from `before`; pixels beyond `before`
/// differ.
std::optional<Rect> changedArea(PixelView before, PixelView after) {
    std::optional<Rect> area;
    for (int y = 0; y < after.height; ++y) {
        const std::span<const Color> row = after.row(y);
        const std::span<const Color> old =
            y < before.height ? before.row(y).first(std::min(before.width, after.width)) : std::span<const Color>{};
        const auto same = [&](int x) { return x < std::ssize(old) && old[x] == row[x]; };
        int left = 0, right = after.width - 1;
        while (left <= right && same(left)) ++left;
        if (left > right) continue;
        while (same(right)) --right;
        if (!area) {
            area = Rect{left, y, right, y};
        } else {
            area->left = std::min(area->left, left);
            area->right = std::max(area->right, right);
            area->bottom = y;
        }
    }
    return area;
}

}  // namespace

RecordAsImage::RecordAsImage(DrawArea& canvas) : canvas_(DrawAreaImpl::of(canvas)), recorder_(canvas_.recorder()) {
    if (!recorder_) return;
    before_ = Image(canvas_.raster().view());
    recorder_->pause(true);
}

RecordAsImage::~RecordAsImage() {
    if (recorder_) recorder_->pause(false);
}

void RecordAsImage::finish() {
    if (!recorder_) return;
    DrawSVG& recorder = *std::exchange(recorder_, nullptr);
    recorder.pause(false);

    const PixelView before = before_.view(), after = canvas_.raster().view();
    const std::optional<Rect> area = changedArea(before, after);
    if (!area) return;
    Image changes(area->width(), area->height(), kClear);
    for (int y = area->top; y <= area->bottom; ++y) {
        for (int x = area->left; x <= area->right; ++x) {
            const Color word = after.at(x, y);
            const bool changed = x >= before.width || y >= before.height || before.at(x, y) != word;
            if (changed && !isSuperPixel(word)) changes.at(x - area->left, y - area->top) = word;
        }
    }
    before_ = {};
    kel::ostrstream png;
    if (encodePNG(png, changes.view(), PngEffort::kQuick)) recorder.embed(png.block(), {area->left, area->top});
}

}  // namespace zovella
