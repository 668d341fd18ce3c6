/*
 * Ties a text box with line and tick colours to one value of an axis, and asks the axis for range
 * and position at each call instead of storing them.
 */
#include "engine/axis/markimpl.h"

#include <zovella/axis.h>

#include "engine/axis/axislook.h"
#include "engine/chart/imagemap.h"
#include "engine/kel/convert.h"

namespace zovella {

MarkImpl::MarkImpl(const Axis& axis, DrawArea* canvas) : TextBoxImpl2(canvas), axis_(axis) {
    setAlignment(kAutoAlignment);
}

void MarkImpl::setMarkColor(int lineColor, int textColor, int tickColor) {
    lineColor_ = lineColor;
    // Automatic colours are resolved at once, from the line colour of this call.
    setFontColor(textColor == kAutoColor ? lineColor : textColor);
    tickColor_ = tickColor == kAutoColor ? lineColor : tickColor;
}

void MarkImpl::setLineWidth(int width) { lineWidth_ = kel::limitPixels(width); }

bool MarkImpl::isInRange() const { return axis_.isInRange(value_); }

void MarkImpl::setAlignment(int alignment) {
    TextBoxImpl2::setAlignment(alignment);
    autoAlign_ = alignment == kAutoAlignment;
}

const char* MarkImpl::getImageCoor(int offsetX, int offsetY) {
    if (isInRange()) return TextBoxImpl2::getImageCoor(offsetX, offsetY);
    constexpr int nowhere[4] = {};
    // A mark off the scale gets four zero coordinates. The text is kept in a member so that the
    // returned pointer outlives the call.
    imageMapText_ = makeImageCoor({4, nowhere}, 0, 0);
    return imageMapText_.c_str();
}

double MarkImpl::getY(double /*x*/) {
    const int coor = axis_.getCoor(value_);
    // On a vertical axis the coordinate is flipped: 30 on a length of 100 gives 70.
    return axis_.isVertical() ? axis_.getLength() - coor : coor;
}

}  // namespace zovella
