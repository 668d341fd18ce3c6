// Child canvases: drawn on apart, with their parent's colours, and then painted on the parent at any angle.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/canvas/drawareaimpl.h"
#include "engine/canvas/recordasimage.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/canvas/transform/subpixelsampler.h"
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

/// Counts, along each row of the part of a picture that a merge can read, the pixels that are not clear, so that a
/// sampler's window can be passed over when it would read nothing but clear pixels.
class InkRows {
public:
    InkRows(PixelView image, Rect reach) : reach_(reach.intersected(image.bounds())) {
        if (reach_.empty()) return;
        const auto width = static_cast<std::size_t>(reach_.width());
        counts_.reserve((width + 1) * static_cast<std::size_t>(reach_.height()));
        for (int y = reach_.top; y <= reach_.bottom; ++y) {
            int count = 0;
            counts_.push_back(0);
            for (const Color color : image.row(y).subspan(static_cast<std::size_t>(reach_.left), width))
                counts_.push_back(count += color != kClear ? 1 : 0);
        }
    }

    /// Whether any pixel of columns `left`-`right` and rows `top`-`bottom` is not clear; the box may overhang the
    /// reach, beyond which no ink is counted.
    bool anyIn(int left, int top, int right, int bottom) const {
        left = std::max(left, reach_.left), right = std::min(right, reach_.right);
        top = std::max(top, reach_.top), bottom = std::min(bottom, reach_.bottom);
        if (left > right) return false;
        const auto stride = static_cast<std::size_t>(reach_.width()) + 1;
        const auto from = static_cast<std::size_t>(left - reach_.left),
                   to = static_cast<std::size_t>(right - reach_.left);
        for (int y = top; y <= bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y - reach_.top) * stride;
            if (counts_[row + to + 1] != counts_[row + from]) return true;
        }
        return false;
    }

private:
    Rect reach_;
    std::vector<int> counts_;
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
        SubPixelSampler sampler(raster().view(), Filter::of(kLinearFilter));
        const InkRows ink(raster().view(), sourceReach(area, origin, cos, sin));
        for (int row = area.top; row <= area.bottom; ++row) {
            const double dy = row - origin.y;
            ColumnSpan span{area.left, area.right};
            span.narrow(cos, -sin * dy, -1, w, origin.x);
            span.narrow(sin, cos * dy, -1, h, origin.x);
            for (int column = span.first; column <= span.last; ++column) {
                const double dx = column - origin.x;
                const PointF source{cos * dx - sin * dy, sin * dx + cos * dy};
                // Most of the box around a slanted picture is beyond the filter's reach.
                if (source.x < -1 || source.x > w || source.y < -1 || source.y > h) continue;
                // A linear filter of unit blur reads no pixel beyond the next one each way, and clear ones give clear.
                const int sourceX = kel::floorToInt(source.x), sourceY = kel::floorToInt(source.y);
                if (!ink.anyIn(sourceX - 1, sourceY - 1, sourceX + 1, sourceY + 1)) continue;
                if (const Color color = sampler.at(source, 1, 1); color != kClear) target.pixel(column, row, color);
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
