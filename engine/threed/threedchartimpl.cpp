/*
 * Keeps the box, view, wall and axis settings of a 3D chart and turns them into a picture in two
 * steps. Most setters just store values in the region, view and walls, while the axes are objects
 * that callers configure directly. Layout copies the size of the box to the axes and then lets the
 * derived chart scale them. Painting builds a fresh box from the stored region and view, and hands
 * that same box to the walls and to the derived chart, so both share one projection.
 */
#include "engine/threed/threedchartimpl.h"

#include <zovella/chart.h>
#include <zovella/textbox.h>

#include "engine/kel/convert.h"

namespace zovella {
namespace {

// NoValue, NaN and the infinities leave the setting as it was, so a caller can change one angle
// and pass NoValue for the others.
void updateIfGiven(double& setting, double value) {
    if (value != NoValue && std::isfinite(value)) setting = value;
}

/// Three arguments of which -1 repeats the one before.
std::array<int, 3> cascade(int first, int second, int third) {
    // The second is settled first so that the third can repeat it: 5, -1, -1 gives 5, 5, 5. A
    // leading -1 has nothing to repeat and stays for the caller to handle.
    second = givenOr(second, first);
    return {first, second, givenOr(third, second)};
}

}  // namespace

ThreeDChartImpl::ThreeDChartImpl(Size size)
    : xAxis_(makeAxis(50, 10, kCenter)),
      yAxis_(makeAxis(50, 10, kCenter)),
      zAxis_(makeAxis(20, -1, kLeft)),
      colorAxis_(ColorAxis::create(this, canvas(), getFormatter())) {
    // A chart of 600 by 400 gets a box centred at (300, 200), 300 wide, 300 deep and 200 high.
    ThreeDChartImpl::setPlotRegion(size.width / 2, size.height / 2, size.width / 2, size.width / 2, size.height / 2);
    colorAxis_->syncAxis(zAxis_.get());
    colorAxis_->setOrientation(kRight);
    colorAxis_->setAxisBorder(kTransparent, cylinderEffect());
    colorAxis_->setLength(-1);
}

// Runs while the members are still being initialised, so it must not touch the axes or the colour
// axis.
Owned<Axis> ThreeDChartImpl::makeAxis(int majorTickSpacing, int minorTickSpacing, int titleAlignment) {
    Owned<Axis> axis(Axis::create(this, canvas(), getFormatter()));
    axis->setAutoScale(0, 0, 0);
    axis->setTickDensity(majorTickSpacing, minorTickSpacing);
    axis->setLabelStyle()->setMargin(2, 2, 0, 0);
    axis->setTitle(nullptr, "bold")->setAlignment(titleAlignment);
    axis->setLabelGap(3);
    axis->setTickLength(0, 0);
    return axis;
}

void ThreeDChartImpl::setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) {
    using kel::limitPixels;
    region_ = {limitPoint(cx, cy), limitPixels(xWidth), limitPixels(yDepth), limitPixels(zHeight)};
}

void ThreeDChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    updateIfGiven(view_.elevation, elevation);
    updateIfGiven(view_.rotation, rotation);
    updateIfGiven(view_.twist, twist);
}

void ThreeDChartImpl::setPerspective(double perspective) { updateIfGiven(view_.perspective, perspective); }

ColorAxis* ThreeDChartImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    colorAxis_->setAxisPos(x, y, alignment);
    colorAxis_->setLength(length);
    colorAxis_->setOrientation(orientation);
    return colorAxis_.get();
}

void ThreeDChartImpl::setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) {
    walls_.xy.visible = xyVisible;
    walls_.yz.visible = yzVisible;
    walls_.zx.visible = zxVisible;
}

void ThreeDChartImpl::setWallColor(int xyColor, int yzColor, int zxColor, int borderColor) {
    const auto [xy, yz, zx] = cascade(xyColor, yzColor, zxColor);
    // A -1 that is left after the cascade keeps the present colour: -1, c, -1 changes yz and zx to
    // c but not xy.
    walls_.xy.color = givenOr(xy, walls_.xy.color);
    walls_.yz.color = givenOr(yz, walls_.yz.color);
    walls_.zx.color = givenOr(zx, walls_.zx.color);
    walls_.borderColor = givenOr(borderColor, walls_.borderColor);
}

void ThreeDChartImpl::setWallThickness(int xyThickness, int yzThickness, int zxThickness) {
    const auto [xy, yz, zx] = cascade(xyThickness, yzThickness, zxThickness);
    // Zero is a valid thickness; only a negative one leaves the wall alone.
    if (xy >= 0) walls_.xy.thickness = kel::limitPixels(xy);
    if (yz >= 0) walls_.yz.thickness = kel::limitPixels(yz);
    if (zx >= 0) walls_.zx.thickness = kel::limitPixels(zx);
}

void ThreeDChartImpl::setWallGrid(int majorXGridColor, int majorYGridColor, int majorZGridColor, int minorXGridColor,
                                  int minorYGridColor, int minorZGridColor) {
    const auto [x, y, z] = cascade(majorXGridColor, majorYGridColor, majorZGridColor);
    walls_.xGrid.update(x, minorXGridColor);
    walls_.yGrid.update(y, minorYGridColor);
    walls_.zGrid.update(z, minorZGridColor);
}

void ThreeDChartImpl::onLayoutChart() {
    xAxis_->setLength(region_.xWidth);
    yAxis_->setLength(region_.yDepth);
    zAxis_->setLength(region_.zHeight);
    // The constructor's -1 marks a length that nobody chose, which becomes the height of the box
    // here.
    if (colorAxis_->getLength() < 0) colorAxis_->setLength(region_.zHeight);
    onLayoutContents();
}

void ThreeDChartImpl::onPaint() {
    const PlotBox box(region_, view_);
    paintWallsAndAxes(*canvas(), box, walls_, axes(), zAxisPosition_);
    onPaintContents(box);
    colorAxis_->paint();
}

}  // namespace zovella
