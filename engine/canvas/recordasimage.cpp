/*
 * Copies the canvas's pixels, pauses the vector recorder while shapes are drawn, then compares the
 * copy with the surface and hands the recorder one image, cut to the rectangle around the pixels
 * that differ. `recorder_` doubles as the state: it is null where there is nothing to record and
 * again once a finish has run, so a second finish and the destructor then do nothing.
 */
#include "engine/canvas/recordasimage.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/compositing.h"
#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/svg/drawsvg.h"

namespace zovella {
namespace {

/// The pixels of `area` within `pixels`.
Image copyOf(PixelView pixels, Rect area) {
    Image copy(area.width(), area.height(), kClear);
    for (int y = area.top; y <= area.bottom; ++y) {
        const auto part = pixels.row(y).subspan(static_cast<std::size_t>(area.left), copy.row(0).size());
        std::ranges::copy(part, copy.row(y - area.top).begin());
    }
    return copy;
}

}  // namespace

RecordAsImage::RecordAsImage(DrawArea& canvas)
    : RecordAsImage(DrawAreaImpl::of(canvas).raster(), DrawAreaImpl::of(canvas).recorder(), std::nullopt) {}

// Cutting the area to the surface keeps `copyOf` from reading outside the pixels.
RecordAsImage::RecordAsImage(Surface& surface, DrawSVG* recorder, Rect area)
    : RecordAsImage(surface, recorder, std::optional{area.intersected(surface.bounds())}) {}

// A recorder that is already paused counts as none, so a nested recording never lifts the pause of
// the one around it.
RecordAsImage::RecordAsImage(Surface& surface, DrawSVG* recorder, std::optional<Rect> area)
    : surface_(surface), recorder_(recorder && !recorder->isPaused() ? recorder : nullptr), area_(area) {
    if (!recorder_) return;
    const PixelView pixels = surface_.view();
    before_ = area_ ? (area_->empty() ? Image() : copyOf(pixels, *area_)) : Image(pixels);
    recorder_->pause(true);
}

RecordAsImage::~RecordAsImage() {
    if (recorder_) recorder_->pause(false);
}

void RecordAsImage::finish(std::vector<Point>* superPixels) {
    if (!recorder_) return;
    DrawSVG& recorder = *recorder_;
    if (std::optional<Changes> changes = takeChanges(recorder, superPixels))
        recorder.overlay(changes->pixels.view(), changes->topLeft);
}

void RecordAsImage::finishAlone() {
    if (!recorder_) return;
    DrawSVG& recorder = *recorder_;
    if (std::optional<Changes> changes = takeChanges(recorder, nullptr)) {
        const PixelView pixels = changes->pixels.view();
        recorder.merge(pixels, changes->topLeft, {pixels.width, pixels.height});
    }
}

std::optional<RecordAsImage::Changes> RecordAsImage::takeChanges(DrawSVG& recorder, std::vector<Point>* superPixels) {
    // Cleared first so that the destructor doesn't lift the pause again; the pause itself must end
    // before the caller passes the image on.
    recorder_ = nullptr;
    recorder.pause(false);

    const PixelView before = before_.view(), after = surface_.view();
    // The surface may have another size by now, so the search keeps to its present bounds.
    const Rect searched = area_ ? area_->intersected(after.bounds()) : after.bounds();
    if (searched.empty()) return std::nullopt;
    const Point origin = area_ ? Point{area_->left, area_->top} : Point{};
    // Pixels beyond what was kept were clear.
    const auto under = [&](int x, int y) {
        // With an area whose left is 10, the pixel at x = 12 is column 2 of the copy. Neither
        // offset is negative, as the search starts no earlier than the origin.
        const int u = x - origin.x, v = y - origin.y;
        return u >= before.width || v >= before.height ? kClear : before.at(u, v);
    };
    const auto changed = [&](int x, int y) {
        const int u = x - origin.x, v = y - origin.y;
        return u >= before.width || v >= before.height || before.at(u, v) != after.at(x, y);
    };
    std::optional<Rect> area;
    for (int y = searched.top; y <= searched.bottom; ++y) {
        int left = searched.left, right = searched.right;
        while (left <= right && !changed(left, y)) ++left;
        // Past this check the pixel at `left` has changed, so the scan from the right needs no
        // bound. Changes at columns 3 and 7 add 3 to 7 to the area.
        if (left > right) continue;
        while (!changed(right, y)) --right;
        area = area ? area->united({left, y, right, y}) : Rect{left, y, right, y};
    }
    if (!area) return std::nullopt;
    Image changes(area->width(), area->height(), kClear);
    for (int y = area->top; y <= area->bottom; ++y) {
        for (int x = area->left; x <= area->right; ++x) {
            const Color word = after.at(x, y);
            if (!changed(x, y)) continue;
            if (isSuperPixel(word)) {
                if (superPixels) superPixels->push_back({x, y});
                continue;
            }
            // The viewer lays the image over what the pixel showed before, which must not count twice.
            const Color old = under(x, y);
            changes.at(x - area->left, y - area->top) = isSuperPixel(old) ? word : paintedOver(old, word);
        }
    }
    // `before` is a view of this copy, so it is dropped only after the last comparison.
    before_ = {};
    return Changes{std::move(changes), {area->left, area->top}};
}

void recordCommitted(const Surface& surface, DrawSVG& recorder, std::span<const Point> pixels) {
    if (pixels.empty()) return;
    // The area grows from the first point, hence the return for none. Points (3, 5) and (6, 4)
    // give an image of 4 by 2, with the first at (0, 1); a repeated point just writes its colour
    // again.
    Rect area = Rect::between(pixels.front(), pixels.front());
    for (const Point p : pixels) area = area.united(Rect::between(p, p));
    const PixelView after = surface.view();
    Image committed(area.width(), area.height(), kClear);
    for (const Point p : pixels) committed.at(p.x - area.left, p.y - area.top) = after.at(p.x, p.y);
    recorder.overlay(committed.view(), {area.left, area.top});
}

}  // namespace zovella
