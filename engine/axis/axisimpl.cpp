/*
 * Creates and destroys a value axis, stores its look, and hands painting, image maps and 3D walls
 * to free functions that receive the axis and its look. The setters limit pixel amounts before
 * they store them. Painting and output read coordinates through the axis, possibly from a leader,
 * so scale and length must be settled before. Zones, radial mark lines and the JSON description
 * are worked out here.
 */
#include "engine/axis/axisimpl.h"

#include <zovella/drawarea.h>
#include <zovella/zvmltable.h>

#include <algorithm>

#include "engine/chart/alignment.h"
#include "engine/chart/jsonbuilder.h"
#include "engine/chart/labelfont.h"
#include "engine/kel/angle.h"
#include "engine/kel/views.h"

// The caller owns the axis and ends it with `destroy`.
Axis* Axis::create(BaseChart* chart, DrawArea* drawArea, const zovella::Formatter* formatter) {
    return new zovella::AxisImpl(chart, drawArea, formatter);
}

namespace zovella {

AxisImpl::AxisImpl(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter)
    : chart_(chart), drawArea_(drawArea), formatter_(formatter), look_(drawArea) {}

// Cuts the links in both directions, so that no other axis keeps a pointer to this one. Each
// `unfollow` removes the last follower from the list, which ends the loop; iterating over the list
// would break, since it shrinks meanwhile.
AxisImpl::~AxisImpl() {
    unfollow();
    while (!followers_.empty()) followers_.back()->unfollow();
}

TextBox* AxisImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return setLabelFont(look_.labelStyle, font, fontSize, fontColor, fontAngle);
}

void AxisImpl::setLabelGap(int d) { look_.labelGap = kel::limitPixels(d); }

TextBox* AxisImpl::setTitle(const char* text, const char* font, double fontSize, int fontColor) {
    TextBox& title = look_.title;
    title.setText(text);
    // Without a font name the title is bold.
    title.setFontStyle(kel::textOf(font).empty() ? "bold" : font);
    title.setFontSize(fontSize);
    title.setFontColor(fontColor);
    // The box is part of the axis and lives no longer than it does.
    return &title;
}

void AxisImpl::setTitlePos(int alignment, int titleGap) {
    look_.title.setAlignment(alignment);
    look_.titleGap = kel::limitPixels(titleGap);
}

// The automatic colour makes the title follow the labels and the major ticks follow the axis line.
// The colour given for minor ticks stays as it was.
void AxisImpl::setColors(int axisColor, int labelColor, int titleColor, int tickColor) {
    look_.axisColor = axisColor;
    look_.labelStyle.setFontColor(labelColor);
    look_.title.setFontColor(titleColor == kAutoColor ? labelColor : titleColor);
    look_.majorTick.color = tickColor == kAutoColor ? axisColor : tickColor;
}

// Minor ticks get half the length, rounded away from zero: 5 gives 3, and -5 gives -3.
void AxisImpl::setTickLength(int majorTickLen) { setTickLength(majorTickLen, majorTickLen - majorTickLen / 2); }

void AxisImpl::setTickLength(int majorTickLen, int minorTickLen) {
    look_.majorTick.length = kel::limitPixels(majorTickLen);
    look_.givenMinorTick.length = kel::limitPixels(minorTickLen);
}

void AxisImpl::setTickWidth(int majorTickWidth, int minorTickWidth) {
    look_.majorTick.width = kel::limitPixels(majorTickWidth);
    look_.givenMinorTick.width = kel::limitPixels(minorTickWidth);
}

void AxisImpl::setTickColor(int majorTickColor, int minorTickColor) {
    look_.majorTick.color = majorTickColor;
    look_.givenMinorTick.color = minorTickColor;
}

void AxisImpl::setWidth(int width) { look_.axisWidth = kel::limitPixels(width); }

void AxisImpl::setLength(int length) { length_ = kel::limitPixels(length); }

void AxisImpl::setAngle(double angle) { look_.angle = kel::normalizeDegrees(angle); }

void AxisImpl::setRefPos(int x, int y, int z) {
    look_.reference = limitPoint(x, y);
    look_.referenceZ = kel::limitPixels(z);
}

void AxisImpl::setOffset(int x, int y) { look_.offset = limitPoint(x, y); }

// A mark, a title or an entry in the label table makes the axis count as visible even after
// `setVisible(false)`.
bool AxisImpl::getVisible() const {
    return look_.visible || !look_.marks.empty() || look_.hasTitle() || !labels_.empty();
}

// Runs the same function as `paint` but without a drawing area, so that measuring and painting
// agree. A radial axis gives empty bounds.
Bounds AxisImpl::measure() { return look_.orientation == kRadial ? Bounds{} : drawHV(*this, look_, nullptr); }

// The extent on the side where the axis lies. Left and top are negative coordinates there, so that
// a left bound of -30 is a thickness of 30.
int AxisImpl::getThickness() {
    const Bounds bounds = measure();
    switch (look_.orientation) {
        case kBottom: return bounds.bottom;
        case kLeft: return -bounds.left;
        case kRight: return bounds.right;
        case kTop: return -bounds.top;
        default: return 0;
    }
}

Mark* AxisImpl::addMark(double value, int lineColor, const char* text, const char* font, double fontSize) {
    // The axis owns the mark. As it is allocated on its own, the returned pointer survives the
    // growth of the list.
    Mark& mark = *look_.marks.emplace_back(std::make_unique<MarkImpl>(*this, drawArea_));
    mark.setValue(value);
    mark.setMarkColor(lineColor);
    mark.setText(text);
    mark.setFontStyle(font);
    mark.setFontSize(fontSize);
    return &mark;
}

// An index outside the list gives null.
Mark* AxisImpl::getMark(int i) { return i >= 0 && i < std::ssize(look_.marks) ? look_.marks[i].get() : nullptr; }

// Zones are painted in the order in which they were added, so a later one goes over an earlier
// one.
void AxisImpl::addZone(double startValue, double endValue, int color) {
    look_.zones.push_back({startValue, endValue, color});
}

void AxisImpl::paint() {
    if (look_.orientation == kRadial)
        drawR(*this, look_, *drawArea_);
    else
        drawHV(*this, look_, drawArea_);
}

// A zone that would reach pixel 250 on an axis of length 200 ends at 200, and one wholly outside
// collapses to a single pixel position. `std::clamp` needs ordered bounds, hence the 0 for a
// negative length. On a reversed axis the start may be the greater one.
std::pair<int, int> AxisImpl::zoneCoors(const Zone& zone) const {
    const auto coor = [this](double v) { return std::clamp(getCoor(v), 0, std::max(length_, 0)); };
    return {coor(zone.startValue), coor(zone.endValue)};
}

void AxisImpl::drawZonesH(int x, int y, int width, int depthX, int depthY) const {
    const PlotSpan plot = PlotSpan{{x, y}, width, depthX, depthY}.limited();
    // The back wall is shifted by the depth to the right and upwards; without depth it coincides
    // with the front.
    const Point back = plot.corner + Point{plot.depthX, -plot.depthY};
    for (const Zone& zone : look_.zones) {
        const auto [start, end] = zoneCoors(zone);
        // The axis runs upwards from `y` while screen coordinates grow downwards: with `back.y` at
        // 300, a zone from 20 to 50 fills 280 to 250.
        drawArea_->rect(back.x, back.y - end, back.x + plot.across, back.y - start, zone.color, zone.color);
        // The strip that joins the axis at the front to the zone on the back wall.
        if (plot.hasDepth())
            drawArea_->surface(plot.corner.x, plot.corner.y - start, plot.corner.x, plot.corner.y - end, plot.depthX,
                               plot.depthY, zone.color, zone.color);
    }
}

void AxisImpl::drawZonesV(int x, int y, int height, int depthX, int depthY) const {
    const PlotSpan plot = PlotSpan{{x, y}, height, depthX, depthY}.limited();
    const Point back = plot.corner + Point{plot.depthX, -plot.depthY};
    for (const Zone& zone : look_.zones) {
        const auto [start, end] = zoneCoors(zone);
        // The counterpart of `drawZonesH` for a horizontal axis: the coordinates now count to the
        // right from `x`, and the plot extends upwards from `y`.
        drawArea_->rect(back.x + start, back.y, back.x + end, back.y - plot.across, zone.color, zone.color);
        if (plot.hasDepth())
            drawArea_->surface(plot.corner.x + start, plot.corner.y, plot.corner.x + end, plot.corner.y, plot.depthX,
                               plot.depthY, zone.color, zone.color);
    }
}

void AxisImpl::drawZonesR(int cx, int cy, DoubleArray angles) const {
    for (const Zone& zone : look_.zones) {
        const auto [start, end] = zoneCoors(zone);
        // On a radial axis the coordinates of the zone serve as distances from the centre.
        drawRadialZone(drawArea_, cx, cy, start, end, angles, zone.color);
    }
}

void AxisImpl::drawMarkLinesH(int x, int y, int width, int depthX, int depthY, bool onTop, bool secondary) const {
    // The member of the same name hides the free function, so the namespace has to be spelled out;
    // otherwise the call would look for a member with these arguments.
    zovella::drawMarkLinesH(*this, look_, *drawArea_, {{x, y}, width, depthX, depthY}, onTop, secondary);
}

void AxisImpl::drawMarkLinesV(int x, int y, int height, int depthX, int depthY, bool onTop, bool secondary) const {
    zovella::drawMarkLinesV(*this, look_, *drawArea_, {{x, y}, height, depthX, depthY}, onTop, secondary);
}

void AxisImpl::drawMarkLinesR(int cx, int cy, DoubleArray angles, bool onTop) const {
    for (const auto& mark : look_.marks) {
        // One call draws one layer, so both kinds of mark need two calls. Marks outside the range
        // are skipped, as their coordinate would lie beyond the axis.
        if (mark->isOnTop() == onTop && mark->isInRange())
            drawRadialGrid(drawArea_, cx, cy, getCoor(mark->getValue()), angles, mark->getLineColor(),
                           mark->getLineWidth());
    }
}

void AxisImpl::paint3DBack(const Projection3D* projection, int wallThickness) {
    draw3DBack(*this, look_, *drawArea_, *projection, kel::limitPixels(wallThickness));
}

void AxisImpl::paint3DFront(const Projection3D* projection) { draw3DFront(*this, look_, *drawArea_, *projection); }

// Shares `mapBuffer_` with `getHTMLImageMap`: the text returned by either is valid only until the
// next map is made or the axis is destroyed.
const char* AxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                      const char* extraAttr, int offsetX, int offsetY) const {
    return zovella::getAxisImageMap(*this, look_, noOfSegments, kel::limitPixels(mapWidth),
                                    {url, queryFormat, extraAttr, limitPoint(offsetX, offsetY)}, mapBuffer_);
}

const char* AxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                      int offsetY) const {
    return getLabelImageMap(*this, look_, {url, queryFormat, extraAttr, limitPoint(offsetX, offsetY)}, mapBuffer_);
}

void AxisImpl::JSONize(JSONBuilder& json) {
    const bool horizontal = isHorizontalSide(look_.orientation);
    // Absolute pixels: a horizontal axis counts to the right from its origin, a vertical one
    // upwards, so that coordinate 50 from an origin at 300 gives 250.
    const auto pixel = [&](double v) {
        return kel::roundToInt(horizontal ? getX() + getExactCoor(v) : getY() - getExactCoor(v));
    };
    json.startObj().av("x", getX()).av("y", getY()).av("l", length_).av("dir", look_.orientation);
    // The thickness lays the axis out anew through `measure`, and the type is the resolved one, so
    // a follower reports that of its leader.
    json.av("th", getThickness()).av("st", resolveScaleType());
    json.av("minV", getMinValue()).av("maxV", getMaxValue());
    json.av("minC", pixel(getMinValue())).av("maxC", pixel(getMaxValue()));
    // Each label is keyed by its position and holds its text and its value as a pair.
    json.attr("labels").startObj();
    for (const auto& [position, label] : labels_)
        json.attr(position).startArray().val(label.text.c_str()).val(label.value).endArray();
    json.endObj().endObj();
}

}  // namespace zovella
