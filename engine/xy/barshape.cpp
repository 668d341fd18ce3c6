/*
 * Clamps a bar's corner numbers to the pixel limits, wraps corner indexes and reads the winding
 * from summed cross products; point(-1) is the last corner, so the closing side counts too.
 */
#include "engine/xy/barshape.h"

#include "engine/kel/convert.h"

namespace zovella {

BarShape::BarShape(std::vector<int> coor) {
    for (int& v : coor) v = kel::limitPixels(v);
    coor_ = std::make_shared<const std::vector<int>>(std::move(coor));
}

Point BarShape::point(int index) const {
    const std::size_t at = (index + pointCount()) % pointCount();
    return {coor()[2 * at], coor()[2 * at + 1]};
}

bool BarShape::isClockwise() const {
    double area = 0;
    for (int k = 0; k < pointCount(); ++k) area += cross(toPointF(point(k - 1)), toPointF(point(k)));
    return area < 0;
}

}  // namespace zovella
