#pragma once

#include <zovella/drawarea.h>

#include "engine/kel/convert.h"
#include "engine/kel/geometry.h"

namespace zovella {

/// How far the point that an `Alignment` names lies from the top-left corner of a box.
inline Point anchorOffset(Size box, int alignment) {
    return {DrawArea::alignX(box.width, alignment), DrawArea::alignY(box.height, alignment)};
}

/// The top-left corner of a box that has the point `alignment` at a caller's (x, y).
inline Point alignedCorner(int x, int y, Size box, int alignment) {
    return limitPoint(x, y) - anchorOffset(box, alignment);
}

}  // namespace zovella
