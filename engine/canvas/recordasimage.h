#pragma once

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

private:
    RecordAsImage(Surface& surface, DrawSVG* recorder, std::optional<Rect> area);

    Surface& surface_;
    DrawSVG* recorder_;
    /// None for the whole canvas, whatever its size when the drawing ends.
    std::optional<Rect> area_;
    /// The pixels of the area, or of the canvas, before the drawing.
    Image before_;
};

/// Records, as one image over what was recorded before, the colours that `pixels` of `surface` hold.
void recordCommitted(const Surface& surface, DrawSVG& recorder, std::span<const Point> pixels);

}  // namespace zovella
