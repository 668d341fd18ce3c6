/*
 * Turns an alignment into an offset within a box: for width 10 it is 0, 5 or 9.
 */
#include <zovella/constants.h>
#include <zovella/drawarea.h>

#include "engine/kel/convert.h"

int DrawArea::alignX(int width, int align) {
    if (align == kTopCenter || align == kCenter || align == kBottomCenter) return width / 2;
    // Subtracting in 64 bits keeps the smallest int from overflowing.
    if (align == kTopRight || align == kRight || align == kBottomRight) return kel::saturate(width - std::int64_t{1});
    return 0;
}

int DrawArea::alignY(int height, int align) {
    if (align >= kLeft && align <= kRight) return height / 2;
    if (align >= kBottomLeft && align <= kBottomRight) return kel::saturate(height - std::int64_t{1});
    return 0;
}
