/*
 * Resolves the settings of an axis's look that are left automatic: wrap width, title angle and
 * minor tick style. It also decides from axis direction and text angle whether labels run along
 * the axis.
 */
#include "engine/axis/axislook.h"

#include <cmath>

#include "engine/kel/angle.h"

namespace zovella {

AxisLabelPrototype::AxisLabelPrototype(DrawArea* canvas) : TextBoxImpl2(canvas) { setAlignment(kAutoAlignment); }

int AxisLabelPrototype::getMaxWidth() const {
    // A missing width and one of 0 or less both fall through to the box width, and without that to
    // no limit.
    if (const int maxWidth = findMaxWidth().value_or(0); maxWidth > 0) return maxWidth;
    return getGivenWidth() > 0 ? getGivenWidth() : INT_MAX;
}

AxisTitle::AxisTitle(DrawArea* canvas) : TextBoxImpl2(canvas) {
    setFontStyle("bold");
    setFontSize(8);
    setAlignment(kAutoAlignment);
    setFontAngle(AutoAngle);
}

double AxisTitle::getTextAngle() const {
    const double angle = TextBoxImpl2::getTextAngle();
    return angle == AutoAngle ? defaultAngle_ : angle;
}

void AxisTitle::setDefaultFontAngle(double angle) {
    const double before = getTextAngle();
    defaultAngle_ = kel::normalizeDegrees(angle);
    // A title with an angle of its own is unaffected by the default, so it needs no new layout.
    if (getTextAngle() != before) invalidate();
}

TickStyle AxisLook::minorTick() const {
    return {givenMinorTick.length, givenMinorTick.color == kAutoColor ? majorTick.color : givenMinorTick.color,
            givenMinorTick.width == -1 ? majorTick.width : givenMinorTick.width};
}

bool AxisLook::labelsRunAlongAxis() const {
    // Reduced to a half turn without sign: 270 counts as 90.
    const double textAngle = std::fmod(std::abs(labelStyle.getTextAngle()), 180);
    // A radial axis within 60 degrees of angle 0 or 180 is judged like a vertical one.
    const bool steepRadial = orientation == kRadial && (angle <= 60 || angle >= 300 || (angle >= 120 && angle <= 240));
    if (isVertical() || steepRadial) return textAngle >= 75.1 && textAngle <= 104.9;
    return !(textAngle >= 15 && textAngle <= 165);
}

}  // namespace zovella
