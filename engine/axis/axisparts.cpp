#include "engine/axis/axisparts.h"

#include "engine/chart/imagemap.h"
#include "engine/kel/views.h"

namespace zovella {

std::vector<Tick> beginTickPass(Axis& axis) {
    std::vector<Tick> ticks = beginMeasuringPass(axis);
    for (const Tick& tick : ticks) tick.label->outline.clear();
    return ticks;
}

// The thickness is measured also after painting, for the JSON model, and the label map is to show what was painted.
std::vector<Tick> beginMeasuringPass(Axis& axis) {
    std::vector<Tick> ticks;
    for (const double value : kel::elements(axis.getTicks())) ticks.push_back({value, axis.getAxisLabel(value)});
    return ticks;
}

void paintLabel(TextBoxImpl2& box, AxisLabel& label, DrawArea& d) {
    box.paint(&d);
    int corners[kMaxQuadCoors];
    label.outline = kel::toVector(box.getPreciseCoor(corners));
}

}  // namespace zovella
