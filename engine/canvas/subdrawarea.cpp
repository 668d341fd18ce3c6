// Child canvases: drawn on apart, with their parent's colours, and then painted on the parent at any angle.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/canvas/transform/linearsampler.h"
#include "engine/kel/angle.h"
#include "engine/kel/convert.h"

namespace zovella {

namespace {

/// A turn that maps pixels to pixels: where the child's first pixel lands, and the steps along its rows and columns.
struct QuarterTurn {
    Point origin, alongRow, alongColumn;
};

/// Turned pictures start from the far side of their box, so they land one pixel beyond it.
std::optional<QuarterTurn> asQuarterTurn(double degrees, Point corner, Size size) {
    const auto near = [=](double exact) { return std::abs(degrees - exact) < 0.1; };
    if (near(0)) return QuarterTurn{corner, {1, 0}, {0, 1}};
    if (near(90)) return QuarterTurn{corner + Point{0, size.width}, {0, -1}, {1, 0}};
    if (near(180)) return QuarterTurn{corner + Point{size.width, size.height}, {-1, 0}, {0, -1}};
    if (near(270)) return QuarterTurn{corner + Point{size.height, 0}, {0, 1}, {-1, 0}};
    return std::nullopt;
}

/// Marks the pixels, of the part of a picture that a merge can read, that have a pixel that is not clear within one
/// step each way: a linear filter of unit blur that reads nothing but clear pixels gives clear, and so paints nothing.
class NearInk {
public:
    /// Only points within a pixel of the picture are asked about, so the marks stop two pixels past it.
    NearInk(PixelView image, Rect reach)
        : reach_(reach.intersected({-2, -2, image.width + 1, image.height + 1})), stride_(std::max(reach_.width(), 0)) {
        const Rect inside = reach_.intersected(image.bounds());
        if (inside.empty()) return;
        const auto width = static_cast<std::size_t>(stride_);
        marks_.assign(width * static_cast<std::size_t>(reach_.height()), 0);
        // Each row's ink, with a clear pixel on either side, and then with its neighbours.
        std::vector<std::uint8_t> ink(width + 2), near(width), anyInColumn(width);
        const auto offset = static_cast<std::size_t>(inside.left - reach_.left);
        for (int y = inside.top; y <= inside.bottom; ++y) {
            const std::span<const Color> pixels =
                image.row(y).subspan(static_cast<std::size_t>(inside.left), static_cast<std::size_t>(inside.width()));
            std::uint8_t any = 0;
            for (std::size_t x = 0; x < pixels.size(); ++x) any |= ink[offset + x + 1] = pixels[x] != kClear;
            if (!any) continue;
            inkBox_.top = std::min(inkBox_.top, y), inkBox_.bottom = std::max(inkBox_.bottom, y);
            for (std::size_t x = 0; x < width; ++x) {
                near[x] = ink[x] | ink[x + 1] | ink[x + 2];
                anyInColumn[x] |= ink[x + 1];
            }
            for (int row = std::max(y - 1, reach_.top); row <= std::min(y + 1, reach_.bottom); ++row) {
                std::uint8_t* marks = &marks_[static_cast<std::size_t>(row - reach_.top) * width];
                for (std::size_t x = 0; x < width; ++x) marks[x] |= near[x];
            }
        }
        if (inkBox_.top > inkBox_.bottom) return;
        inkBox_.left = reach_.left + static_cast<int>(std::ranges::find(anyInColumn, 1) - anyInColumn.begin());
        inkBox_.right = reach_.right -
                        static_cast<int>(std::find(anyInColumn.rbegin(), anyInColumn.rend(), 1) - anyInColumn.rbegin());
    }

    /// The box of the pixels that are not clear; empty when there are none.
    Rect inkBox() const { return inkBox_; }

    bool at(int x, int y) const {
        if (!reach_.contains(x, y) || marks_.empty()) return false;
        return marks_[static_cast<std::size_t>(y - reach_.top) * static_cast<std::size_t>(stride_) +
                      static_cast<std::size_t>(x - reach_.left)] != 0;
    }

private:
    Rect reach_, inkBox_{0, INT_MAX, -1, INT_MIN};
    int stride_;
    std::vector<std::uint8_t> marks_;
};

/// The columns of a row that a slanted picture may reach.
struct ColumnSpan {
    int first, last;

    /// Keeps the columns where `slope * (column - originX) + offset` may lie in `low`-`high`, with a pixel to spare
    /// each way, so that the exact test of each pixel still decides. A long picture at a slight slant reaches beyond
    /// `int`, so the spare pixel is added before the bound saturates.
    void narrow(double slope, double offset, double low, double high, double originX) {
        if (std::abs(slope) < 1e-6) return;
        double from = (low - offset) / slope, to = (high - offset) / slope;
        if (from > to) std::swap(from, to);
        first = std::max(first, kel::floorToInt(originX + from - 1));
        last = std::min(last, kel::ceilToInt(originX + to + 1));
    }
};

class SubDrawArea final : public DrawAreaImpl {
public:
    explicit SubDrawArea(DrawAreaImpl& parent) : DrawAreaImpl(parent.colors()), parent_(parent) {}

    int adjustBrightness(int color, double factor) override { return parent_.adjustBrightness(color, factor); }
    Shape* getRegisteredShape(int index) override { return parent_.getRegisteredShape(index); }

    void freeColor(int color) override {
        if (recorder() && colors().isTop(color)) recorder()->paints().release(color);
        parent_.freeColor(color);
    }

    void mergeParent(int x, int y, double angle) override {
        raster().commitSuperPixels();
        const Point corner = limitPoint(x, y);
        const double degrees = kel::normalizeDegrees(angle);
        const auto turn = asQuarterTurn(degrees, corner, {getWidth(), getHeight()});
        // A child made before its parent had vector output records nothing, so the parent records what it paints.
        std::optional<RecordAsImage> unrecorded;
        if (parent_.recorder() && !recorder()) unrecorded.emplace(parent_);
        const PointF origin = turn ? paintTurned(*turn) : paintResampled(corner, degrees);
        if (unrecorded)
            unrecorded->finish();
        else if (parent_.recorder())
            parent_.recorder()->merge(recorder(), origin, degrees);
    }

private:
    // These two return where the child's top-left corner has landed.

    PointF paintTurned(const QuarterTurn& turn) {
        Point rowStart = turn.origin;
        for (int y = 0; y < getHeight(); ++y, rowStart = rowStart + turn.alongColumn) {
            Point target = rowStart;
            for (const Color color : raster().view().row(y)) {
                if (color != kClear) parent_.raster().pixel(target.x, target.y, color);
                target = target + turn.alongRow;
            }
        }
        return toPointF(turn.origin);
    }

    PointF paintResampled(Point corner, double degrees) {
        const double cos = std::cos(kel::toRadians(degrees)), sin = std::sin(kel::toRadians(degrees));
        const double x = corner.x, y = corner.y, w = getWidth(), h = getHeight();
        const PointF origin = degrees <= 90    ? PointF{x, y + w * sin}
                              : degrees <= 180 ? PointF{x - w * cos, y + w * sin - h * cos}
                              : degrees <= 270 ? PointF{x - w * cos - h * sin, y - h * cos}
                                               : PointF{x - h * sin, y};
        const Rect box{corner.x, corner.y, corner.x + kel::ceilToInt(std::abs(w * cos) + std::abs(h * sin)),
                       corner.y + kel::ceilToInt(std::abs(h * cos) + std::abs(w * sin))};

        Surface& target = parent_.raster();
        const Rect area = box.intersected(target.clip());
        if (area.empty()) return origin;
        const NearInk ink(raster().view(), sourceReach(area, origin, cos, sin));
        const Rect inked = ink.inkBox();
        if (inked.empty()) return origin;
        // Beyond a pixel past the ink, and past the picture, the filter reads only clear pixels.
        const double left = std::max(-1, inked.left - 1), right = std::min<double>(w, inked.right + 2);
        const double top = std::max(-1, inked.top - 1), bottom = std::min<double>(h, inked.bottom + 2);
        LinearSampler sampler(raster().view());
        for (int row = area.top; row <= area.bottom; ++row) {
            const double dy = row - origin.y;
            ColumnSpan span{area.left, area.right};
            span.narrow(cos, -sin * dy, left, right, origin.x);
            span.narrow(sin, cos * dy, top, bottom, origin.x);
            for (int column = span.first; column <= span.last; ++column) {
                const double dx = column - origin.x;
                const PointF source{cos * dx - sin * dy, sin * dx + cos * dy};
                // Most of the box around a slanted picture is beyond the filter's reach.
                if (source.x < -1 || source.x > w || source.y < -1 || source.y > h) continue;
                if (!ink.at(kel::floorNear(source.x), kel::floorNear(source.y))) continue;
                if (const Color color = sampler.at(source); color != kClear) target.pixel(column, row, color);
            }
        }
        return origin;
    }

    /// The child's pixels within the filter's reach of the points that `area` reads, its corners being the extremes.
    static Rect sourceReach(Rect area, PointF origin, double cos, double sin) {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const int column : {area.left, area.right})
            for (const int row : {area.top, area.bottom}) {
                const double dx = column - origin.x, dy = row - origin.y;
                const double x = cos * dx - sin * dy, y = sin * dx + cos * dy;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        // Two pixels to spare each way: one that the filter reads, one for rounding.
        return {kel::floorToInt(left - 2), kel::floorToInt(top - 2), kel::ceilToInt(right + 2),
                kel::ceilToInt(bottom + 2)};
    }

    DrawAreaImpl& parent_;
};

}  // namespace

DrawArea* DrawAreaImpl::subDrawArea(int width, int height) {
    auto child = std::make_unique<SubDrawArea>(*this);
    if (recorder_) of(*child).recorder_ = recorder_->createChild(child.get());
    // The first call leaves the child transparent even if the second is refused as too large.
    child->setSize(1, 1, kTransparent);
    child->setSize(width, height, kTransparent);
    child->setSearchPath(getSearchPath());
    child->setAntiAlias(surface_.antiAlias(), textAntiAlias_);
    return child.release();
}

void DrawAreaImpl::mergeParent(int /*x*/, int /*y*/, double /*angle*/) {}

}  // namespace zovella
