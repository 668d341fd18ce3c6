/*
 * Paints one polyline into a clear image of the canvas's size and turns the painted part into a
 * PNG image element. Segments are first only buffered as points; painting starts when the element
 * is asked for, when the buffer grows too long, or at construction for dashes whose colour comes
 * from a brush of the canvas. From then on a painter exists and takes each new segment directly.
 */
#include "engine/canvas/svg/svglineimage.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/canvas/brush/brushes.h"
#include "engine/canvas/codec/pngcodec.h"
#include "engine/canvas/svg/drawsvg.h"
#include "engine/canvas/svg/svgimage.h"

namespace zovella {
namespace {

/// The points buffered before the line is painted anyway, which bounds its buffer to a few megabytes.
constexpr std::size_t kMostBufferedPoints = 1 << 20;

/// Brings a fresh dash brush to `start`: it counts one place for each pixel that it is asked for next to the last,
/// so stepping back and forth beside the pixel, ending on it, leaves the brush there at its place.
void countUpTo(ColorBrush& brush, CountedPixel start) {
    const Point beside = {start.pixel.x + 1, start.pixel.y};
    // A place of 3 asks for beside, pixel, beside, pixel: four calls, the first of which is place
    // 0. The count runs down so that the last call, at 0, is even and falls on the pixel itself.
    for (int left = start.place; left >= 0; --left) brush.getColor(left % 2 ? beside.x : start.pixel.x, start.pixel.y);
}

/// The colours of a brush that the canvas holds, for a colour table of its own that cannot.
class CanvasBrush final : public ColorBrush {
public:
    CanvasBrush(DrawArea& canvas, Color word) : canvas_(canvas), word_(word) {}
    int getColor(int x, int y) override { return canvas_.getARGBColor(static_cast<int>(word_), x, y); }

private:
    DrawArea& canvas_;
    Color word_;
};

}  // namespace

// The order of the members matters: `surface` is built from `colors`, and `lines` from `surface`
// and `noRecorder`, so each must be declared after what it uses.
struct SVGLineImage::Painter {
    ColorTable colors;
    Surface surface{colors};
    std::unique_ptr<DrawSVG> noRecorder;
    LinePainter lines{surface, noRecorder};
    Color color = kClear;
};

SVGLineImage::SVGLineImage(Size size, std::optional<Rect> clip, bool antiAlias, Paint paint, int width,
                           std::optional<CountedPixel> dashStart, DrawArea* brushes)
    : size_(size),
      clip_(clip),
      antiAlias_(antiAlias),
      paint_(paint),
      width_(width),
      dashStart_(dashStart),
      brushes_(brushes) {
    const auto* dashes = std::get_if<SVGBrush::Dashes>(&paint_);
    // `this->` is needed because the parameter `paint` hides the method. No points exist yet, so
    // this only sets up the painter.
    if (dashes && isDynamicColor(dashes->color) && brushes_) this->paint();
}

SVGLineImage::~SVGLineImage() = default;

void SVGLineImage::add(PointF from, PointF to) {
    if (painter_) return painter_->lines.lineTo(from, to, painter_->color, width_);
    // Only the first segment's `from` is kept; later ones are taken to equal the previous `to`, so
    // n segments make n + 1 points.
    if (points_.empty()) points_.push_back(from);
    points_.push_back(to);
    if (points_.size() > kMostBufferedPoints) paint();
}

void SVGLineImage::paint() {
    painter_ = std::make_unique<Painter>();
    Surface& surface = painter_->surface;
    surface.setImage(Image(size_.width, size_.height, kClear));
    if (clip_) surface.setClip(*clip_);
    surface.setAntiAlias(antiAlias_);
    if (const auto* dashes = std::get_if<SVGBrush::Dashes>(&paint_)) {
        Color color = dashes->color;
        // The colour word belongs to the canvas's table and means nothing in this painter's own,
        // so a brush that asks the canvas is added here and its new word used instead. The surface
        // has the canvas's size, so both agree on coordinates.
        if (isDynamicColor(color) && brushes_)
            color = painter_->colors.add(std::make_unique<CanvasBrush>(*brushes_, color));
        std::unique_ptr<ColorBrush> brush = createDashLineBrush(color, dashes->pattern);
        // The brush must be counted on before the first segment is painted, as painting moves its
        // place along.
        if (dashStart_) countUpTo(*brush, *dashStart_);
        painter_->color = painter_->colors.add(std::move(brush));
    } else
        painter_->color = std::get<Color>(paint_);
    for (std::size_t i = 1; i < points_.size(); ++i)
        painter_->lines.lineTo(points_[i - 1], points_[i], painter_->color, width_);
    points_ = {};
}

std::string SVGLineImage::element() {
    // Painting again would replace the painter, and with it the segments already drawn.
    if (!painter_) paint();
    Surface& surface = painter_->surface;
    surface.commitSuperPixels();
    const PixelView pixels = surface.view();
    std::optional<Rect> area;
    const auto painted = [](Color word) { return word != kClear; };
    for (int y = 0; y < pixels.height; ++y) {
        const std::span<const Color> row = pixels.row(y);
        const auto first = std::ranges::find_if(row, painted);
        if (first == row.end()) continue;
        const auto last = std::ranges::find_if(row | std::views::reverse, painted);
        // `last` runs backwards: in a row of 10 with its last painted pixel at 6, `rend() - last`
        // is 7, and one less gives 6. The right and bottom edges are inclusive.
        const Rect run{static_cast<int>(first - row.begin()), y, static_cast<int>(row.rend() - last) - 1, y};
        area = area ? area->united(run) : run;
    }
    if (!area) return {};
    Image image(area->width(), area->height(), kClear);
    for (int y = area->top; y <= area->bottom; ++y) {
        const auto part = pixels.row(y).subspan(static_cast<std::size_t>(area->left), image.row(0).size());
        std::ranges::copy(part, image.row(y - area->top).begin());
    }
    kel::ostrstream png;
    // A failed encoding gives the same empty string as a line that painted nothing.
    if (!encodePNG(png, image.view(), PngEffort::kQuick)) return {};
    SVGBuilder out;
    makeImageTag(out, {area->left, area->top}, {area->width(), area->height()}, png.block());
    return out.toString();
}

}  // namespace zovella
