#pragma once

#include <ostream>

#include "engine/kel/geometry.h"

// How failed expectations show the engine's small values.

namespace zovella {

inline void PrintTo(Point p, std::ostream* out) { *out << p.x << ',' << p.y; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }
inline void PrintTo(Rect r, std::ostream* out) {
    *out << r.left << ',' << r.top << " to " << r.right << ',' << r.bottom;
}

}  // namespace zovella
