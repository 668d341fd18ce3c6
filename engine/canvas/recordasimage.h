#pragma once

#include "engine/canvas/image.h"

class DrawArea;

namespace zovella {

class DrawAreaImpl;
class DrawSVG;

/// Records what is drawn on a canvas while it lives as one image of the pixels that it changed, in place of the shapes
/// and lines that changed them. For drawing of many shapes a pixel or two across: as vector shapes they would make a
/// document that viewers take minutes over, or refuse, while the image shows exactly what the canvas shows. What the
/// drawing left alone stays clear in the image, so that the vector drawing under it shows through.
///
/// On a canvas without vector output it does nothing.
class RecordAsImage {
public:
    explicit RecordAsImage(DrawArea& canvas);
    RecordAsImage(const RecordAsImage&) = delete;
    RecordAsImage& operator=(const RecordAsImage&) = delete;
    /// Lets drawing reach the recorder again, recording nothing of what was drawn unless `finish` was called.
    ~RecordAsImage();

    /// Records the pixels that changed, and lets drawing reach the recorder again. Super pixels that have not been
    /// committed count as clear.
    void finish();

private:
    DrawAreaImpl& canvas_;
    DrawSVG* recorder_;
    Image before_;
};

}  // namespace zovella
