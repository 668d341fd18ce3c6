/*
 * Makes the value axis of a polar chart by presetting the label style of a general axis and boxing
 * the labels of its marks.
 */
#include "engine/axis/axisimpl.h"
#include "engine/axis/polaraxes.h"

namespace zovella {
namespace {

/// Its labels stand on the grid and the data, so they come in boxes.
class RadialAxisImpl final : public AxisImpl {
public:
    RadialAxisImpl(BaseChart* chart, DrawArea* canvas, const Formatter* formatter)
        : AxisImpl(chart, canvas, formatter) {
        // A gap of 0 is what makes the radial painter centre the labels on the axis line instead
        // of beside it.
        setLabelGap(0);
        TextBox* style = setLabelStyle(nullptr, 8, kTextColor, 0);
        style->setAlignment(kCenter);
        style->setBackground(kBackgroundColor, kLineColor);
        setAutoScale(0, 0, 1);
    }

    Mark* addMark(double value, int lineColor, const char* text, const char* font, double fontSize) override {
        Mark* mark = AxisImpl::addMark(value, lineColor, text, font, fontSize);
        // The label style set in the constructor is not applied to marks here, so each mark gets
        // the same box colours itself.
        mark->setBackground(kBackgroundColor, kLineColor);
        return mark;
    }
};

}  // namespace

Owned<Axis> createRadialAxis(BaseChart* chart, DrawArea* canvas, const Formatter* formatter) {
    return Owned<Axis>(new RadialAxisImpl(chart, canvas, formatter));
}

}  // namespace zovella
