#pragma once

#include <zovella/drawarea.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas/brush/colorbrush.h"
#include "engine/canvas/colortable.h"
#include "engine/canvas/raster/linepainter.h"
#include "engine/canvas/raster/surface.h"
#include "engine/canvas/svg/svgbrush.h"

namespace zovella {

/// A polyline painted alone, as the canvas paints it, into pixels that stay clear wherever it leaves them alone. For a
/// line whose segments or dashes lie so densely that no compact vector form shows what the canvas shows: the document
/// holds the image of its pixels instead, over the vector drawing beneath it.
class SVGLineImage {
public:
    /// A plain colour, or the dashes of one.
    using Paint = std::variant<Color, SVGBrush::Dashes>;

    /// `size` is the canvas's, and `clip` its clip rectangle, none while it is the whole canvas. Dashes start from
    /// `dashStart`, the first pixel that the picture painted of the line's first segment and its place in the pattern,
    /// where it is known, and afresh otherwise. Dashes in a brush take its colours from `brushes`, the canvas that
    /// holds it, and are painted as they come, while it still does.
    SVGLineImage(Size size, std::optional<Rect> clip, bool antiAlias, Paint paint, int width,
                 std::optional<CountedPixel> dashStart = std::nullopt, DrawArea* brushes = nullptr);
    SVGLineImage(const SVGLineImage&) = delete;
    SVGLineImage& operator=(const SVGLineImage&) = delete;
    ~SVGLineImage();

    /// Adds the next segment of the line, in canvas coordinates: it starts where the one before ended.
    void add(PointF from, PointF to);

    /// An image element of the pixels that the line painted, where it painted them; empty when it painted none.
    std::string element();

private:
    /// Paints the points kept so far, and from then on each segment as it comes.
    void paint();

    Size size_;
    std::optional<Rect> clip_;
    bool antiAlias_;
    Paint paint_;
    int width_;
    std::optional<CountedPixel> dashStart_;
    DrawArea* brushes_;
    /// Where the line has gone since it began, until it is painted. Most long dashed lines are written as vector dashes
    /// in the end, and they are never painted.
    std::vector<PointF> points_;

    struct Painter;
    std::unique_ptr<Painter> painter_;
};

}  // namespace zovella
