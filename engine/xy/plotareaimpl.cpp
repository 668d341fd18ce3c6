/*
 * Stores the settings of a plot area and turns its position, axes and layers into a layout. The
 * setters for look and scaling only fill in options, which later layout and painting read.
 * `layoutAxes` may run repeatedly, but it scales the axes just once, so a move or a packing keeps
 * the scale.
 */
#include "engine/xy/plotareaimpl.h"

#include "engine/kel/convert.h"
#include "engine/kel/views.h"
#include "engine/xy/plotlayout.h"

namespace zovella {

void PlotAreaImpl::setBackground(int color, int altBgColor, int edgeColor) {
    setAltBgColor(true, color, altBgColor, edgeColor);
}

void PlotAreaImpl::setBackground(const char* img, int align) {
    look_.imagePath = kel::textOf(img);
    look_.imageAlignment = align;
}

// Nests two colors that split at y = 0 in one that splits at x = 0. `kAutoColor` as the second
// color means no bands, so the result is a single fill.
void PlotAreaImpl::set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor) {
    const int right = chart_.yZoneColor(0, q4Color, q1Color);
    const int left = chart_.yZoneColor(0, q3Color, q2Color);
    setBackground(chart_.xZoneColor(0, left, right), kAutoColor, edgeColor);
}

void PlotAreaImpl::setAltBgColor(bool horizontal, int color1, int color2, int edgeColor) {
    look_.bandsAlongX = !horizontal;
    look_.bgColor = color1;
    look_.altBgColor = color2;
    look_.edgeColor = edgeColor;
}

void PlotAreaImpl::setGridColor(int hGridColor, int vGridColor, int minorHGridColor, int minorVGridColor) {
    look_.yGrid.color = hGridColor;
    look_.yGrid.minorColor = minorHGridColor;
    look_.xGrid.color = vGridColor;
    look_.xGrid.minorColor = minorVGridColor;
}

void PlotAreaImpl::setGridWidth(int hGridWidth, int vGridWidth, int minorHGridWidth, int minorVGridWidth) {
    look_.yGrid.width = kel::limitPixels(hGridWidth);
    look_.yGrid.minorWidth = kel::limitPixels(minorHGridWidth);
    look_.xGrid.width = kel::limitPixels(vGridWidth);
    look_.xGrid.minorWidth = kel::limitPixels(minorVGridWidth);
}

// A null axis leaves the earlier choice in place.
void PlotAreaImpl::setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) {
    if (xGridAxis) look_.xGrid.axis = xGridAxis;
    if (yGridAxis) look_.yGrid.axis = yGridAxis;
}

// The rectangle spans the front face and the back wall. With left 50, top 20, width 200, height
// 100, both depths 10 and a margin of 5, it is 45, 5, 265, 125.
int* PlotAreaImpl::getClipRect(int* rect) const {
    if (clipMargin_ >= kNoClipping || !rect) return nullptr;
    const int margin = kel::limitPixels(clipMargin_);
    const Rect back = frame_.backWall();
    rect[0] = frame_.left - margin;
    rect[1] = back.top - margin;
    rect[2] = back.right + margin;
    rect[3] = frame_.bottom() + margin;
    return rect;
}

void PlotAreaImpl::setPosition(Point topLeft, Size size) {
    frame_.left = kel::limitPixels(topLeft.x);
    frame_.top = kel::limitPixels(topLeft.y);
    frame_.width = kel::limitPixels(size.width);
    frame_.height = kel::limitPixels(size.height);
    // Before the first layout there is nothing to move, and scaling must not start early.
    if (scaled_) layoutAxes();
}

void PlotAreaImpl::setAxisAtOrigin(int originMode, int symmetryMode) {
    scaling_.originMode = originMode;
    scaling_.symmetryMode = symmetryMode;
}

// The order matters: placing the layers sets the depth of the frame, which places the axes on the
// back wall, and moving axes to the origin needs a scale to find 0 on.
void PlotAreaImpl::layoutAxes() {
    placeLayers(layers_.all(), frame_, axes_.swapped());
    placeAxes(axes_, frame_);
    if (!scaled_) scaleAxes(axes_, layers_.all(), scaling_);
    scaled_ = true;
    moveAxesToOrigin(axes_, frame_, scaling_.originMode);
}

void PlotAreaImpl::pack(Rect box, Size minSize) {
    // The thickness of an axis depends on its labels, and so on its scale.
    layoutAxes();
    // Packing needs the thicknesses and the depth from the first layout; the second puts axes and
    // layers into the new frame.
    frame_ = packFrame(frame_, axes_, box, minSize);
    layoutAxes();
}

}  // namespace zovella
