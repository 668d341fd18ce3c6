#include "engine/axis/axisparts.h"

#include "engine/chart/imagemap.h"
#include "engine/kel/views.h"

namespace zovella {

std::vector<Tick> beginTickPass(Axis& axis) {
    std::vector<Tick> ticks;
    for (const double value : kel::elements(axis.getTicks())) {
        AxisLabel* label = axis.getAxisLabel(value);
        label->outline.clear();
        ticks.push_back({value, label});
    }
    return ticks;
}

void paintLabel(TextBoxImpl2& box, AxisLabel& label, DrawArea& d) {
    box.paint(&d);
    int corners[kMaxQuadCoors];
    label.outline = kel::toVector(box.getPreciseCoor(corners));
}

}  // namespace zovella
