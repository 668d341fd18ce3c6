#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/image.h"

class DrawArea;

namespace zovella {

class DrawSVG;
class Surface;

/// Records what is drawn on a canvas while it lives as one image of the pixels that it changed, in place of the shapes
/// and lines that changed them. For drawing of many shapes a pixel or two across: as vector shapes they would make a
/// document that viewers take minutes over, or refuse, while the image shows exactly what the canvas shows. And for
/// paints whose pixels no vector form follows. What the drawing left alone stays clear in the image, so that the vector
/// drawing under it shows through.
///
/// On a canvas without vector output, or while its recorder is paused by another recording, it does nothing.
class RecordAsImage {
public:
    explicit RecordAsImage(DrawArea& canvas);
    /// Records only the pixels of `area` that change, on `surface`, whose recorder `recorder` may be null.
    RecordAsImage(Surface& surface, DrawSVG* recorder, Rect area);
    RecordAsImage(const RecordAsImage&) = delete;
    RecordAsImage& operator=(const RecordAsImage&) = delete;
    /// Lets drawing reach the recorder again, recording nothing of what was drawn unless `finish` was called.
    ~RecordAsImage();

    /// Records the pixels that changed, and lets drawing reach the recorder again. Super pixels that have not been
    /// committed count as clear; where they are is added to `superPixels`, if given, for `recordCommitted`.
    void finish(std::vector<Point>* superPixels = nullptr);
    /// As `finish`, but writes the pixels at once as an image of their own, packed as small as they go. For one area
    /// that may be as large as the canvas and that no later drawing joins, such as a box behind a chart.
    void finishAlone();

private:
    RecordAsImage(Surface& surface, DrawSVG* recorder, std::optional<Rect> area);

    /// The pixels that changed, over the part of the canvas that they lie in; none if none changed.
    struct Changes {
        Image pixels;
        Point topLeft;
    };
    std::optional<Changes> takeChanges(DrawSVG& recorder, std::vector<Point>* superPixels);

    Surface& surface_;
    DrawSVG* recorder_;
    /// None for the whole canvas, whatever its size when the drawing ends.
    std::optional<Rect> area_;
    /// The pixels of the area, or of the canvas, before the drawing.
    Image before_;
};

/// Whether `shapes` shapes that take `roomEach` each need more than the `room` that they share, which is when a
/// drawing is recorded as the image of its pixels rather than as shapes. Past it each shape adds little but a sliver
/// over the ones before it, and as elements they would be past what viewers open soon or at all, while the image shows
/// what the canvas shows. Each caller counts its own shapes and its own room: points along an axis, sectors round a
/// rim, cells of a surface over the area they cover, symbols over the canvas.
constexpr bool overfills(double shapes, double roomEach, double room) { return shapes * roomEach > room; }

/// How many times over shapes scattered across the canvas may cover it for them to be recorded as shapes. Beyond it
/// most of them lie hidden under later ones, and a document that holds them all takes viewers many seconds to open.
inline constexpr double kMostRecordedCover = 2;

/// Whether `items` shapes laid along `pixels` pixels lie closer than a pixel apart. At a pixel apart or more each shape
/// still shows as itself; a single shape never outnumbers them.
constexpr bool outnumbersPixels(std::int64_t items, double pixels) {
    return overfills(static_cast<double>(items), 1, std::max(pixels, 1.0));
}

/// Records, as one image over what was recorded before, the colours that `pixels` of `surface` hold.
void recordCommitted(const Surface& surface, DrawSVG& recorder, std::span<const Point> pixels);

}  // namespace zovella
